// A list of listeners that a UI control calls (a button's click, a toggle's
// change). Listeners added or removed while it runs take effect next time.
#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace Engine {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    int AddListener(Listener listener) {
        listeners.emplace_back(++lastId, std::move(listener));
        return lastId;
    }
    void RemoveListener(int id) { std::erase_if(listeners, [id](auto& l) { return l.first == id; }); }
    void RemoveAllListeners() { listeners.clear(); }
    size_t Count() const { return listeners.size(); }
    void Invoke(Args... args) const {
        auto copy = listeners;
        for (auto& [id, listener] : copy) listener(args...);
    }

private:
    std::vector<std::pair<int, Listener>> listeners;
    int lastId = 0;
};

}  // namespace Engine
