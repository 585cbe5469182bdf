/*
 * Fills its rows from the book again at each showing, so entries that changed in the meantime are
 * drawn in their new state.
 */
#include "progression/book/ObjectLinkContext.h"

#include "engine/core/GameObject.h"
#include "progression/ObjectManager.h"
#include "progression/book/ObjectLinkBuild.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

void ObjectLinkContext::Awake() {
    if (Engine::GameObject* content = GetGameObject().Find("Scroll/Content")) {
        content->GetComponentsInChildren(LinkBuilds, true);
    }
    UITabContext::Awake();
}

void ObjectLinkContext::Show() {
    UITabContext::Show();
    const ObjectManager* book = Mossvale::ObjectManager;
    if (!book) return;
    // Rows count from 0 and chains from 1, so row 0 takes chain 1.
    for (size_t i = 0; i < LinkBuilds.size(); ++i) {
        LinkBuilds[i]->Init(book->Chain(Index, static_cast<int>(i) + 1), Index);
    }
}

}  // namespace Mossvale
