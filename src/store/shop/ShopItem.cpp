/*
 * Fills an offer cell and keeps its stored state in step with what is drawn. Every Init operation
 * starts with SetFields, which finds the child widgets, stores kind, id, price, page and amount,
 * and shows the button of that kind; texts and the grey look follow. A tap later reads the same
 * fields, so what is charged comes from the last fill. A waiting advert cell also runs a countdown
 * that turns it ready without a new fill.
 */
#include "store/shop/ShopItem.h"

#include <utility>

#include "activity/ActivityManager.h"
#include "board/grid/MapManager.h"
#include "board/panels/WuiParts.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/tables/DRActivityBox.h"
#include "frame/tables/DRBox.h"
#include "frame/tables/GameConstant.h"
#include "progression/tasks/TaskForms.h"
#include "store/ShopManager.h"
#include "store/shop/ShopCells.h"
#include "tov/platform/TimeUtility.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

namespace {

// The buttons under "Btns", in the order of ShopItemType.
constexpr std::array<const char*, ShopItem::Kinds> BtnNames = {"Free", "Ads", "Time", "Diamond", "Gold"};

// The enum value is used directly as an index into the name, button and label arrays, so a new
// kind needs a matching name and a larger Kinds.
std::size_t Slot(ShopItemType type) { return static_cast<std::size_t>(type); }


}  // namespace

void ShopItem::Awake() {
    Bind();
    // All the buttons share one handler; the stored page and kind decide what the tap does, not
    // the button pressed.
    for (const char* name : BtnNames) WuiParts::OnClick(GetGameObject(), std::string("Btns/") + name, [this] { BtnClick(); });
}

// Reached from Awake and from SetFields, so a page may fill a cell before it wakes. Widgets that
// are missing stay null and each user checks for that.
void ShopItem::Bind() {
    if (bound) return;
    bound = true;
    const Engine::GameObject& root = GetGameObject();
    NameText = WuiParts::Get<Engine::Text>(root, "NameText");
    NumText = WuiParts::Get<Engine::Text>(root, "NumText");
    Image = WuiParts::Get<Engine::Image>(root, "Image");
    for (std::size_t i = 0; i < BtnNames.size(); ++i) {
        const std::string path = std::string("Btns/") + BtnNames[i];
        BtnObjs[i] = WuiParts::Get<Engine::Image>(root, path);
        BtnTexts[i] = WuiParts::Get<Engine::Text>(root, path + "/Text");
    }
}

// The advert wait belongs to the cell: it ends when the cell is put away.
void ShopItem::OnDisable() { StopAds(); }

// ---- Filling ----

void ShopItem::SetFields(ShopItemType type, int id, int price, ShopItemIndex index, int num) {
    // Binding comes first because SetBtnState needs the buttons, and curType is set before it
    // because it picks the one to show.
    Bind();
    curType = type;
    itemId = id;
    itemPrice = price;
    tabIndex = index;
    itemNum = num;
    SetBtnState();
}

// SetFields must run first: SetBtnGrey acts on the button of the current kind, and initById prints
// the amount stored there. The callback is cleared so that one from an earlier fill cannot run.
void ShopItem::Init(ShopItemType type, int id, int price, ShopItemIndex index, int event) {
    SetFields(type, id, price, index, 1);
    eventId = event;
    BuyCallback = nullptr;
    SetBtnGrey(false);
    SetText(type, std::to_string(price));
    initById(id);
}

void ShopItem::InitFreeBox(ShopItemType type, int id, int time, Action callback) {
    // A free box has no price of its own, so the old itemPrice is passed back in unchanged.
    SetFields(type, id, itemPrice, ShopItemIndex::Res, 1);
    eventId = 0;
    BuyCallback = std::move(callback);
    SetBtnGrey(false);
    if (type == ShopItemType::Free) SetText(type, WuiParts::Localised("Free"));
    if (type == ShopItemType::Time) ChangeTime(time);
    initById(id);
}

void ShopItem::InitEnergy(ShopItemType type, int num, int price, Action callback) {
    SetFields(type, itemId, price, ShopItemIndex::Energy, num);
    eventId = 0;
    BuyCallback = std::move(callback);
    SetName(WuiParts::Localised("Energy"));
    SetNum();
    switch (type) {
        case ShopItemType::Free:
            SetText(type, WuiParts::Localised("Free"));
            // Greying changes the look alone; the refusal of a used-up cell is made in
            // EnergyClick, which takes only price 1.
            SetBtnGrey(price == -1);
            break;
        case ShopItemType::Ads:
            // A countdown from an earlier fill is stopped first, or two of them would write to the
            // same label and the older could mark the cell ready too soon.
            StopAds();
            if (price <= 0) {
                SetAdsEnergy();
            } else {
                // The first text is written here because the countdown waits a second before it
                // writes its own.
                SetAdsTime(price);
                adsCoroutine = StartRoutine(IETime(price));
            }
            SetBtnGrey(price != 0);
            break;
        case ShopItemType::Time: ChangeTime(price); break;
        case ShopItemType::Gold: SetText(type, std::to_string(price)); break;
        case ShopItemType::Diamond: break;
    }
}

void ShopItem::InitGold(int num, int price) {
    // The item id is left as it was, since a gold cell is described by its amount and price alone.
    SetFields(ShopItemType::Diamond, itemId, price, ShopItemIndex::Gold, num);
    eventId = 0;
    BuyCallback = nullptr;
    SetBtnGrey(false);
    SetName(WuiParts::Localised("Gold"));
    SetNum();
    SetText(ShopItemType::Diamond, std::to_string(price));
}

void ShopItem::InitDiamond(int index, const std::string& price) {
    const int diamonds = index >= 0 && index < static_cast<int>(ShopManager::DiamondNums.size())
                             ? ShopManager::DiamondNums[static_cast<std::size_t>(index)]
                             : 0;
    // The id field holds the index of the diamond product, which DiamondClick uses to choose what
    // to buy. The price is a ready-made text, so the numeric price stays 0. An index outside the
    // table shows an amount of 0.
    SetFields(ShopItemType::Free, index, 0, ShopItemIndex::Diamond, diamonds);
    eventId = 0;
    BuyCallback = nullptr;
    SetBtnGrey(false);
    SetName(WuiParts::Localised("Diamond"));
    SetNum();
    SetText(ShopItemType::Free, price);
}

void ShopItem::InitActivityEnergy(int num, int price, Action callback) {
    // Price 0 makes the cell free and any other price makes it a gold purchase, so the kind is
    // never passed in.
    SetFields(price != 0 ? ShopItemType::Gold : ShopItemType::Free, itemId, price, ShopItemIndex::ActivityEnergy, num);
    eventId = 0;
    BuyCallback = std::move(callback);
    SetName(WuiParts::Localised("Energy"));
    SetNum();
    SetBtnGrey(false);
    SetText(curType, curType == ShopItemType::Free ? WuiParts::Localised("Free") : std::to_string(price));
}

void ShopItem::InitActivityRes(int id, int price) {
    SetFields(ShopItemType::Diamond, id, price, ShopItemIndex::ActivityRes, 1);
    eventId = 0;
    BuyCallback = nullptr;
    SetBtnGrey(false);
    SetText(ShopItemType::Diamond, std::to_string(price));
    // Activity boxes have their own table, so the name and picture come from the activity manager
    // here and not through initById.
    const IActivityManager* activity = Mossvale::ActivityManager;
    const DRActivityBox* row = activity ? activity->GetBoxTable(id) : nullptr;
    SetName(row ? WuiParts::Localised(row->Name()) : std::string());
    SetNum();
    if (Image) Image->SetSprite(row ? GameConstant::PicName(row->Image()) : std::string());
}

// A box id's name and picture; a row missing from the table shows neither.
void ShopItem::initById(int id) {
    // For an id of zero or less the name, amount and picture keep what they showed before.
    if (id <= 0) return;
    const MapManager* board = Mossvale::MapManager;
    const DRBox* row = board ? board->GetBoxTable(id) : nullptr;
    SetName(row ? WuiParts::Localised(row->Name()) : std::string());
    SetNum();
    if (Image) Image->SetSprite(row ? GameConstant::PicName(row->Image()) : std::string());
}

void ShopItem::SetName(const std::string& name) {
    if (NameText) NameText->SetText(name);
}

void ShopItem::SetNum() {
    if (NumText) NumText->SetText("x" + std::to_string(itemNum));
}

void ShopItem::SetText(ShopItemType type, const std::string& text) {
    if (Engine::Text* label = BtnTexts[Slot(type)]) label->SetText(text);
}

void ShopItem::SetBtnState() {
    // Switches on the button of the current kind and off the rest, so a refill also undoes the
    // swap made by SetAdsEnergy.
    for (std::size_t i = 0; i < BtnObjs.size(); ++i) {
        if (BtnObjs[i]) BtnObjs[i]->GetGameObject().SetActive(i == Slot(curType));
    }
}

void ShopItem::SetBtnGrey(bool enable) {
    // Acts on the current kind's button, so curType must be set beforehand. A default material
    // takes the grey look away.
    if (Engine::Image* button = BtnObjs[Slot(curType)]) {
        button->SetMaterial(enable ? TaskForms::GreyMaterial() : Engine::Material{});
    }
}

void ShopItem::ChangeTime(int time) { SetText(ShopItemType::Time, TovFramework::TimeUtility::SecToHour(time)); }

void ShopItem::SetAdsTime(int time) { SetText(ShopItemType::Ads, TovFramework::TimeUtility::SecToMinSec(time)); }

// With the advert-free pass the advert is skipped: the free button stands
// in for the advert button and the tap still runs the advert branch.
void ShopItem::SetAdsEnergy() {
    if (ShopCells::FreeAds()) {
        if (Engine::Image* ads = BtnObjs[Slot(ShopItemType::Ads)]) ads->GetGameObject().SetActive(false);
        if (Engine::Image* free = BtnObjs[Slot(ShopItemType::Free)]) {
            free->GetGameObject().SetActive(true);
            // curType stays Ads during the swap, so SetBtnGrey would reach the hidden advert
            // button; the free button's look is therefore set directly.
            free->SetMaterial(itemPrice != 0 ? TaskForms::GreyMaterial() : Engine::Material{});
        }
        SetText(ShopItemType::Free, WuiParts::Localised("Free"));
        return;
    }
    SetText(ShopItemType::Ads, WuiParts::Localised("Claim"));
}

// Counts down in whole seconds. From 2 it waits, shows 1, waits, shows 0, and then makes the cell
// ready.
Engine::Routine ShopItem::IETime(int leftTime) {
    while (leftTime > 0) {
        co_await Engine::WaitForSeconds(1.0);
        --leftTime;
        SetAdsTime(leftTime);
    }
    // The routine is about to end by itself, so its handle is dropped and a later StopAds finds
    // nothing to stop.
    adsCoroutine = {};
    curType = ShopItemType::Ads;
    SetBtnGrey(false);
    // Price 0 means ready. It is set before SetAdsEnergy, which would otherwise still draw the
    // free button grey, and EnergyClick accepts no other value.
    itemPrice = 0;
    SetAdsEnergy();
}

// Can be called with no countdown running; the cleared handle makes a second call do nothing.
void ShopItem::StopAds() {
    if (adsCoroutine) StopRoutine(adsCoroutine);
    adsCoroutine = {};
}

// ---- What the cell shows ----

std::string ShopItem::Name() const { return NameText ? NameText->GetText() : std::string(); }
std::string ShopItem::Num() const { return NumText ? NumText->GetText() : std::string(); }
std::string ShopItem::BtnText(ShopItemType type) const {
    const Engine::Text* label = BtnTexts[Slot(type)];
    return label ? label->GetText() : std::string();
}
std::string ShopItem::Picture() const { return Image ? Image->Sprite() : std::string(); }
bool ShopItem::BtnShown(ShopItemType type) const {
    const Engine::Image* button = BtnObjs[Slot(type)];
    // Reads the button's own active flag, so the answer does not depend on whether the page around
    // it is visible.
    return button && button->GetGameObject().ActiveSelf();
}
bool ShopItem::BtnGrey(ShopItemType type) const {
    const Engine::Image* button = BtnObjs[Slot(type)];
    return button && button->GetMaterial().name == TaskForms::GreyMat;
}
Engine::Vec3 ShopItem::PicturePosition() const { return TaskForms::PositionOf(Image); }

}  // namespace Mossvale
