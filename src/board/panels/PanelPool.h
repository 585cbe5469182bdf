// A first-in first-out free list of world panels of one kind. A panel in
// the list belongs to nobody; giving back a panel that is already free is
// ignored, so a panel returned twice is never handed out twice.
#pragma once
#include <algorithm>
#include <deque>

namespace Mossvale {

template <class T>
class PanelPool {
public:
    // The panel free longest, or none.
    T* Take() {
        if (free.empty()) return nullptr;
        T* panel = free.front();
        free.pop_front();
        return panel;
    }
    void Give(T& panel) {
        if (Holds(panel)) return;
        free.push_back(&panel);
    }
    bool Holds(const T& panel) const { return std::find(free.begin(), free.end(), &panel) != free.end(); }
    std::size_t Size() const { return free.size(); }

private:
    std::deque<T*> free;
};

}  // namespace Mossvale
