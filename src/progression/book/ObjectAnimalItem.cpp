/*
 * Derives a row's look from its island number, the count of freed animals and the entries' states,
 * then shows either the chain or a line of text, never both. The height that goes with the choice
 * is set on the row and returned, so that the tab can place the next row. Parts are looked up
 * once, by whichever of Awake and Init comes first, and each is tested before use, so a layout
 * without one still works.
 */
#include "progression/book/ObjectAnimalItem.h"

#include <algorithm>

#include "board/grid/MapManager.h"
#include "board/panels/WuiParts.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/ObjectAttr.h"
#include "progression/book/ObjectLink.h"
#include "tov/core/Game.h"
#include "tov/data/LocalizationManager.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

namespace {

constexpr const char* OpenFrame = "UI_picframe_2";
constexpr const char* LockedFrame = "UI_picframe_3";

}  // namespace

void ObjectAnimalItem::Bind() {
    if (bound) return;
    bound = true;
    Engine::GameObject& root = GetGameObject();
    rectTransform = &Engine::RectTransform::Of(root);
    HeadBg = WuiParts::Get<Engine::Image>(root, "HeadBg");
    HeadImage = WuiParts::Get<Engine::Image>(root, "HeadBg/HeadImage");
    CurTipObject = root.Find("CurTipObject");
    DesText = WuiParts::Get<Engine::Text>(root, "DesText");
    objectLink = WuiParts::Get<ObjectLink>(root, "ObjectLink");
}

float ObjectAnimalItem::Init(int island, int unlockAnim, const std::vector<ObjectAttr*>& entries) {
    Bind();
    // Clamped to the last index of the table: 12 or more entries take the height for 11, which is
    // 450.
    const size_t count = std::min(entries.size(), heights.size() - 1);
    // With 3 animals freed, islands 1 to 3 are freed, 4 is the current one and 5 onwards are
    // locked.
    const bool freed = island <= unlockAnim;
    const bool current = island == unlockAnim + 1;
    // State 3 is a taken reward. The test for empty is needed because all_of is true for no
    // elements; without it a freed island with no entries would count as finished.
    const bool allTaken = !entries.empty() && std::all_of(entries.begin(), entries.end(),
                                                          [](const ObjectAttr* e) { return e->State == 3; });
    const bool chain = (freed && !allTaken) || current;
    if (HeadBg) HeadBg->SetSprite(freed || current ? OpenFrame : LockedFrame);
    if (HeadImage) {
        HeadImage->GetGameObject().SetActive(freed || current);
        const MapManager* board = Mossvale::MapManager;
        if ((freed || current) && board) HeadImage->SetSprite(board->GetPicHeadSprite(island * 1000 + 101));
    }
    if (CurTipObject) CurTipObject->SetActive(current);
    if (objectLink) {
        objectLink->GetGameObject().SetActive(chain);
        if (chain) objectLink->Init(entries, 0);
    }
    if (DesText) {
        DesText->GetGameObject().SetActive(!chain);
        const auto* localization = TovFramework::Game::Localization;
        if (freed && !chain) {
            DesText->SetText(localization ? localization->GetString("AnimalDes_{0}", island) : "AnimalDes_{0}");
        } else if (!chain) {
            DesText->SetText(WuiParts::Localised("Locked"));
        }
    }
    // A chain of 5 entries needs a second line and gets 310; a row showing text gets 155 however
    // many entries it has.
    const float height = chain ? heights[count] : ClosedHeight;
    if (rectTransform) rectTransform->SetSizeDelta({Width, height});
    return height;
}

bool ObjectAnimalItem::ChainShown() const { return objectLink && objectLink->GetGameObject().ActiveSelf(); }
bool ObjectAnimalItem::MarkerShown() const { return CurTipObject && CurTipObject->ActiveSelf(); }

}  // namespace Mossvale
