// A chain of the collection book drawn with arrows between its entries, four
// entries to a line: an island's keys leading to its animal.
#pragma once
#include <array>
#include <vector>

#include "engine/core/Component.h"

namespace Engine {
class GameObject;
}

namespace Mossvale {

class ObjectLinkItem;
struct ObjectAttr;

class ObjectLink : public Engine::Component {
public:
    static constexpr int PerLine = 4;
    // Arrows shown by number of entries (0 .. 11): one between each two
    // neighbours on a line.
    static constexpr std::array<int, 12> arrowNum = {0, 0, 1, 2, 3, 3, 4, 5, 6, 6, 7, 8};

    void Init(const std::vector<ObjectAttr*>& entries, int category);

    const std::vector<ObjectLinkItem*>& Items() const { return objectLinkItems; }
    int ArrowsShown() const;

protected:
    void Awake() override { Bind(); }

private:
    void Bind();

    std::vector<ObjectLinkItem*> objectLinkItems;
    std::vector<Engine::GameObject*> ArrowObjects;
    bool bound = false;
};

}  // namespace Mossvale
