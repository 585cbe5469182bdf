/*
 * Stacks the animal rows by hand: each showing gives every row its island's entries, takes back
 * the height the row chose and places the next one below it, then sizes the scroll content to the
 * total. Rows count in the order they were collected, the first being island 1.
 */
#include "progression/book/ObjectAnimalContext.h"

#include "board/panels/WuiParts.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "frame/player/UserInfo.h"
#include "progression/ObjectManager.h"
#include "progression/book/ObjectAnimalItem.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

void ObjectAnimalContext::Awake() {
    ScrollRect = WuiParts::Get<Engine::ScrollRect>(GetGameObject(), "Scroll");
    if (Engine::GameObject* content = GetGameObject().Find("Scroll/Content")) {
        content->GetComponentsInChildren(objectAnimals, true);
    }
    UITabContext::Awake();
}

void ObjectAnimalContext::Show() {
    UITabContext::Show();
    const ObjectManager* book = Mossvale::ObjectManager;
    const int freed = UserInfo::CurMapInfo().UnlockAnim;
    // Goes down as negative values: after a first row 155 high, the second is placed at -20 - 155
    // - 20 = -195.
    float y = -Gap;
    for (size_t i = 0; i < objectAnimals.size(); ++i) {
        const int island = static_cast<int>(i) + 1;
        ObjectAnimalItem* row = objectAnimals[i];
        const float height =
            row->Init(island, freed, book ? book->Chain(ObjectManager::Animals, island) : std::vector<ObjectAttr*>{});
        // Rows hang from the content's top edge.
        Engine::RectTransform::Of(row->GetGameObject()).SetAnchoredPosition({0, y});
        y -= height + Gap;
    }
    // Has to follow the loop, since ContentHeight reads the sizes the rows were given there.
    if (ScrollRect && ScrollRect->Content()) {
        Engine::RectTransform& content = *ScrollRect->Content();
        content.SetSizeDelta({content.SizeDelta().x, ContentHeight()});
        ScrollRect->SetVerticalNormalizedPosition(1);
    }
}

// One gap above the first row and one below each: rows of 155 and 310 give 20 + 175 + 330 = 525.
float ObjectAnimalContext::ContentHeight() const {
    float height = Gap;
    for (const ObjectAnimalItem* row : objectAnimals) {
        height += Engine::RectTransform::Of(row->GetGameObject()).SizeDelta().y + Gap;
    }
    return height;
}

}  // namespace Mossvale
