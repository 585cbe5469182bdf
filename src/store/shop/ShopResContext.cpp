/*
 * Fills the resources page's cells from the player's state and redraws the free chest cell
 * whenever its state changes. Showing the page binds the cells once, fills the four groups in turn
 * and then sizes the scroll content to fit them. The building rows share one rule for turning a
 * top building id into two offers, and the second row depends on the island the first one stored.
 * The free chest cell follows a countdown owned elsewhere, so it is detached before each redraw
 * and on closing.
 */
#include "store/shop/ShopResContext.h"

#include <algorithm>
#include <string>

#include "board/grid/MapInfo.h"
#include "board/grid/MapManager.h"
#include "board/pieces/RewardSystem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "frame/player/UserInfo.h"
#include "frame/tables/GameConstant.h"
#include "frame/kits/CountDown.h"
#include "progression/ObjectManager.h"
#include "store/FreeBoxEventArgs.h"
#include "store/ShopManager.h"
#include "store/shop/ShopCells.h"
#include "store/shop/ShopItem.h"
#include "tov/core/Game.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

namespace {

// Passed to the cells as the event number of their offer; ShowOffers adds the cell's position,
// giving 4 and 5.
constexpr int BuildEvent = 4;  // and 5 for the second cell
constexpr int KeyGoldEvent = 3, KeyDiamondEvent = 2;

// Looks up prefix0, prefix1 and so on under the scroll content. Objects that are missing or lack a
// ShopItem are left out, so the result can be shorter than count and callers check its size before
// indexing.
std::vector<ShopItem*> Cells(const Engine::GameObject& root, const std::string& prefix, int count) {
    std::vector<ShopItem*> cells;
    for (int i = 0; i < count; ++i) {
        Engine::GameObject* cell = root.Find("Scroll/Content/" + prefix + std::to_string(i));
        if (ShopItem* item = cell ? cell->GetComponent<ShopItem>() : nullptr) cells.push_back(item);
    }
    return cells;
}

}  // namespace

std::array<ShopResContext::Offer, 2> ShopResContext::BuildOffers(int top) {
    const int level = top % 100;
    // Starts two levels below the top, held between 1 and 5 so that the second offer never passes
    // level 6, the last price. A top of 1305 gives level 5 and first 3: 1303 for 90 gold and 1304
    // for 270 gold. From level 7 up the pair is level 5 for 810 gold and level 6 for 180 diamonds.
    const int first = level <= 2 ? 1 : level <= 7 ? level - 2 : 5;
    std::array<Offer, 2> offers;
    for (int i = 0; i < 2; ++i) {
        const int l = first + i;
        offers[static_cast<std::size_t>(i)] = {top - level + l, BuildPrices[static_cast<std::size_t>(l)],
                                               l <= 5 ? ShopItemType::Gold : ShopItemType::Diamond};
    }
    return offers;
}

int ShopResContext::PalaceTop(int island) {
    if (island < 1 || island > static_cast<int>(GameConstant::BuildMaxLevel.size())) return 0;
    // Ids are island * 1000 + 300 + level, so island 2 with a highest level of 10 gives 2309. An
    // island outside the table gives 0, which ShowStarBuilds takes as nothing to offer.
    return island * 1000 + 300 + GameConstant::BuildMaxLevel[static_cast<std::size_t>(island - 1)] - 1;
}

int ShopResContext::PalaceIsland(const std::vector<int>& built, const std::function<int(int)>& starOf) {
    // The order of built decides: the first island with few enough stars wins, even if a later one
    // has fewer.
    for (int island : built) {
        if (starOf(island) <= MaxOfferStars) return island;
    }
    return 0;
}

void ShopResContext::Awake() {
    Bind();
    UITabContext::Awake();
}

void ShopResContext::Bind() {
    // Awake, Show and ShowFreeBox all call this, so whichever comes first does the lookup and the
    // cells are not collected twice.
    if (bound) return;
    bound = true;
    const Engine::GameObject& root = GetGameObject();
    boxItems = Cells(root, "Box", 4);
    buildItems = Cells(root, "Build", 2);
    keyItems = Cells(root, "Key", 2);
    starBuildItems = Cells(root, "StarBuild", 2);
    if (Engine::GameObject* found = root.Find("Scroll/Content")) content = &Engine::RectTransform::Of(*found);
}

void ShopResContext::Open() {
    // A token of 0 means not subscribed, so opening twice without closing adds no second handler.
    if (auto* events = TovFramework::Game::Event; events && !freeBoxSub) {
        freeBoxSub = events->Subscribe<FreeBoxEventArgs>([this](const void*, FreeBoxEventArgs&) { ShowFreeBox(); });
    }
}

void ShopResContext::Close() {
    if (auto* events = TovFramework::Game::Event; events && freeBoxSub) events->Unsubscribe(FreeBoxEventArgs::EventId, freeBoxSub);
    freeBoxSub = 0;
    LeaveCountDown();
}

void ShopResContext::LeaveCountDown() {
    const ShopManager* shop = Mossvale::ShopManager;
    // The stored pointer is used only while the manager still hands out that same countdown;
    // otherwise it is just forgotten, as it may no longer be valid.
    if (followed && shop && shop->FreeBoxCountDown() == followed && boxItems.size() > 1) {
        followed->RemoveDownAction(boxItems[1]);
    }
    followed = nullptr;
}

void ShopResContext::Show() {
    UITabContext::Show();
    Bind();
    ShowBoxes();
    // Must run before ShowStarBuilds, which compares its island with the maxBuild set here.
    ShowBuilds();
    ShowKeys();
    ShowStarBuilds();
    std::vector<ShopItem*> all = boxItems;
    for (const auto* group : {&buildItems, &keyItems, &starBuildItems}) all.insert(all.end(), group->begin(), group->end());
    // Comes after all groups are filled, because they decide which cells are shown and so how tall
    // the content is.
    const float height = ShopCells::Arrange(all);
    if (content) content->SetSizeDelta({content->SizeDelta().x, height});
}

void ShopResContext::ShowBoxes() {
    for (std::size_t i = 0; i < boxItems.size() && i < BoxPrices.size(); ++i) {
        const int id = FirstBox + static_cast<int>(i);
        if (id == FreeBox) continue;
        const ShopItemType type = id == FirstBox + 3 ? ShopItemType::Diamond : ShopItemType::Gold;
        boxItems[i]->Init(type, id, BoxPrices[i], ShopItemIndex::Res, 0);
    }
    ShowFreeBox();
}

// While the chest's wait runs the cell counts it down each second; then it is free.
void ShopResContext::ShowFreeBox() {
    Bind();
    if (boxItems.size() < 2) return;
    ShopItem* cell = boxItems[1];
    // Detaching first keeps the cell from being registered twice when the page is redrawn during
    // the same wait.
    LeaveCountDown();
    CountDown* count = Mossvale::ShopManager ? Mossvale::ShopManager->FreeBoxCountDown() : nullptr;
    if (count) {
        cell->InitFreeBox(ShopItemType::Time, FreeBox, count->LeftTime(), [this] { TakeFreeBox(); });
        count->AddDownAction(cell, [cell](std::int32_t left) { cell->ChangeTime(left); });
        followed = count;
    } else {
        cell->InitFreeBox(ShopItemType::Free, FreeBox, 0, [this] { TakeFreeBox(); });
    }
}

void ShopResContext::TakeFreeBox() {
    // The redraw afterwards picks up whatever countdown the manager then has.
    if (ShopManager* shop = Mossvale::ShopManager) shop->GetFreeBox();
    ShowFreeBox();
}

void ShopResContext::ShowOffers(const std::vector<ShopItem*>& cells, int top, int firstEvent) {
    const auto offers = BuildOffers(top);
    for (std::size_t i = 0; i < cells.size() && i < offers.size(); ++i) {
        cells[i]->Init(offers[i].type, offers[i].id, offers[i].price, ShopItemIndex::Res, firstEvent + static_cast<int>(i));
    }
}

void ShopResContext::SetShown(const std::vector<ShopItem*>& cells, bool shown) {
    for (ShopItem* cell : cells) cell->GetGameObject().SetActive(shown);
}

// No building to offer leaves no island behind, so the palace cells are
// never compared with the island of an earlier showing.
void ShopResContext::ShowBuilds() {
    const ObjectManager* book = Mossvale::ObjectManager;
    const int top = book ? book->CurMaxBuild() : 0;
    // The thousands of the id are the island, so 3304 gives 3.
    maxBuild = top > 0 ? top / 1000 : 0;
    SetShown(buildItems, top > 0);
    if (top > 0) ShowOffers(buildItems, top, BuildEvent);
}

void ShopResContext::ShowKeys() {
    // Once the unlocked count reaches the number of animals there is no cage left to open, and the
    // key cells are hidden.
    const bool allFreed = UserInfo::CurMapInfo().UnlockAnim >= GameConstant::AnimalNum;
    SetShown(keyItems, !allFreed);
    if (allFreed || keyItems.size() < 2) return;
    const int key = RewardSystem::KeyId();
    keyItems[0]->Init(ShopItemType::Gold, key, KeyGold, ShopItemIndex::Res, KeyGoldEvent);
    // The diamond cell sells the id after the gold cell's, not the same key at another price.
    keyItems[1]->Init(ShopItemType::Diamond, key + 1, KeyDiamond, ShopItemIndex::Res, KeyDiamondEvent);
}

void ShopResContext::ShowStarBuilds() {
    const MapManager* board = Mossvale::MapManager;
    const int island = board ? PalaceIsland(UserInfo::CurMapInfo().UnlockBuild,
                                            [board](int s) { return board->GetPlaceStar(s); })
                             : 0;
    // The island already offered by ShowBuilds is not offered twice; the row is then hidden rather
    // than moved on to the next island.
    const bool shown = island > 0 && island != maxBuild && PalaceTop(island) > 0;
    SetShown(starBuildItems, shown);
    if (shown) ShowOffers(starBuildItems, PalaceTop(island), BuildEvent);
}

}  // namespace Mossvale
