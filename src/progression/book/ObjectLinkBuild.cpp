/*
 * Hands the entries to the row's fixed items in order and hides the items left over, so an empty
 * list hides them all and entries beyond the last item are not drawn.
 */
#include "progression/book/ObjectLinkBuild.h"

#include "engine/core/GameObject.h"
#include "progression/ObjectAttr.h"
#include "progression/book/ObjectLinkItem.h"

namespace Mossvale {

void ObjectLinkBuild::Bind() {
    if (bound) return;
    bound = true;
    if (Engine::GameObject* items = GetGameObject().Find("Items")) items->GetComponentsInChildren(objectLinkItems, true);
}

void ObjectLinkBuild::Init(const std::vector<ObjectAttr*>& entries, int category) {
    // Init may come before Awake; without this the list would still be empty.
    Bind();
    for (size_t j = 0; j < objectLinkItems.size(); ++j) {
        const bool shown = j < entries.size();
        objectLinkItems[j]->GetGameObject().SetActive(shown);
        if (shown) objectLinkItems[j]->Init(*entries[j], category);
    }
}

}  // namespace Mossvale
