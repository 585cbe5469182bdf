/*
 * Fits the layout's fixed items and arrows to the length of the chain: the first ones are shown,
 * the rest hidden, so the same row can be filled again with a longer or shorter chain. Entries
 * beyond the last item are not drawn.
 */
#include "progression/book/ObjectLink.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "progression/ObjectAttr.h"
#include "progression/book/ObjectLinkItem.h"

namespace Mossvale {

void ObjectLink::Bind() {
    if (bound) return;
    bound = true;
    if (Engine::GameObject* items = GetGameObject().Find("Items")) items->GetComponentsInChildren(objectLinkItems, true);
    if (Engine::GameObject* arrows = GetGameObject().Find("Arrows")) {
        for (const auto& arrow : arrows->Children()) ArrowObjects.push_back(arrow.get());
    }
}

void ObjectLink::Init(const std::vector<ObjectAttr*>& entries, int category) {
    Bind();
    for (size_t j = 0; j < objectLinkItems.size(); ++j) {
        const bool shown = j < entries.size();
        objectLinkItems[j]->GetGameObject().SetActive(shown);
        if (shown) objectLinkItems[j]->Init(*entries[j], category);
    }
    // Not simply entries minus one, as no arrow leads to a new line: 4 entries show 3 arrows, 5
    // still show 3 and 6 show 4. From 11 entries on it stays at 8.
    const size_t count = std::min(entries.size(), arrowNum.size() - 1);
    for (size_t j = 0; j < ArrowObjects.size(); ++j) {
        ArrowObjects[j]->SetActive(static_cast<int>(j) < arrowNum[count]);
    }
}

int ObjectLink::ArrowsShown() const {
    return static_cast<int>(std::count_if(ArrowObjects.begin(), ArrowObjects.end(),
                                          [](const Engine::GameObject* arrow) { return arrow->ActiveSelf(); }));
}

}  // namespace Mossvale
