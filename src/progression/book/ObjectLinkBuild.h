// A row of the collection book's building, plant, resource and money tabs:
// its entries, under the island's (or money row's) caption "TileText",
// which the layout sets.
#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace Mossvale {

class ObjectLinkItem;
struct ObjectAttr;

class ObjectLinkBuild : public Engine::Component {
public:
    void Init(const std::vector<ObjectAttr*>& entries, int category);
    const std::vector<ObjectLinkItem*>& Items() const { return objectLinkItems; }

protected:
    void Awake() override { Bind(); }

private:
    void Bind();

    std::vector<ObjectLinkItem*> objectLinkItems;
    bool bound = false;
};

}  // namespace Mossvale
