/*
 * Draws one entry from its state and pays its reward on a tap. State 0 shows the question mark,
 * states below 2 grey the picture and state 2 alone shows the reward button. Init keeps just the
 * id and category, and ClickReward uses them to find the entry in the book again, so a tap acts on
 * the entry as it is then. The claim comes first, then the gold, and only after both the button,
 * the report and the coin flight.
 */
#include "progression/book/ObjectLinkItem.h"

#include <algorithm>

#include "board/grid/MapManager.h"
#include "board/panels/WuiParts.h"
#include "board/pieces/BoxType.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/kits/UIExtension.h"
#include "frame/kits/UIFormId.h"
#include "frame/player/GameManager.h"
#include "frame/player/SaveBatch.h"
#include "frame/tables/DRBox.h"
#include "frame/tables/GameConstant.h"
#include "progression/ObjectAttr.h"
#include "progression/ObjectManager.h"
#include "progression/tasks/TaskForms.h"
#include "services/EventSDKController.h"
#include "store/GoldEffectArgs.h"
#include "tov/core/EventPool.h"
#include "tov/core/Game.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

namespace {

constexpr int GoldSource = 5;  // the collection book, in the gold report
constexpr int FlightIcons = 8;

// Tells which pieces show their table name as it is, in NumObject, instead of a localised name in
// ObjectName.
bool MoneyRow(const DRBox& row) {
    return row.Type() == static_cast<int>(BoxType::Money) || row.Type() == static_cast<int>(BoxType::Attack);
}

}  // namespace

void ObjectLinkItem::Awake() {
    Bind();
    WuiParts::OnClick(GetGameObject(), "RewardObject", [this] { ClickReward(); });
}

void ObjectLinkItem::Bind() {
    if (bound) return;
    bound = true;
    const Engine::GameObject& root = GetGameObject();
    ObjectImage = WuiParts::Get<Engine::Image>(root, "ObjectImage");
    ObjectName = WuiParts::Get<Engine::Text>(root, "ObjectName");
    RewardObject = root.Find("RewardObject");
    WenObject = root.Find("WenObject");
    NumObject = root.Find("NumObject");
    NumText = WuiParts::Get<Engine::Text>(root, "NumObject/NumText");
}

void ObjectLinkItem::Init(const ObjectAttr& entry, int category) {
    Bind();
    id = entry.Id;
    con = category;
    const MapManager* board = Mossvale::MapManager;
    // Stays null without a board, and the code below takes a null row as a piece with no picture
    // and an empty name.
    const DRBox* row = board ? board->GetBoxTable(entry.Id) : nullptr;
    const bool money = row && MoneyRow(*row);
    if (ObjectImage) {
        TaskForms::ShowNative(ObjectImage, row ? GameConstant::PicName(row->Image()) : std::string());
        auto& rect = Engine::RectTransform::Of(ObjectImage->GetGameObject());
        // Measured after ShowNative, so that the scale starts from the picture's own size and not
        // from what an earlier Init left. A picture of 220 by 160 is scaled by 110 / 220 = 0.5 to
        // 110 by 80; one of 100 by 60 is left as it is.
        const Engine::Vec2 size = rect.Size();
        const float largest = std::max(size.x, size.y);
        if (largest > SlotSize) rect.SetSizeDelta(size * (SlotSize / largest));
        // The default material is set explicitly, or an item that was grey would stay so once its
        // entry is discovered.
        ObjectImage->SetMaterial(entry.State < 2 ? TaskForms::GreyMaterial() : Engine::Material{});
    }
    if (NumObject) NumObject->SetActive(money);
    if (NumText && money) NumText->SetText(row->Name());
    if (ObjectName) {
        ObjectName->GetGameObject().SetActive(!money);
        if (!money) ObjectName->SetText(row ? WuiParts::Localised(row->Name()) : std::string());
    }
    if (RewardObject) RewardObject->SetActive(entry.State == 2);
    if (WenObject) WenObject->SetActive(entry.State == 0);
}

void ObjectLinkItem::ClickReward() {
    ObjectManager* book = Mossvale::ObjectManager;
    ObjectAttr* entry = book ? book->Find(con, id) : nullptr;
    if (!entry) return;
    {
        // The gold and the taken reward reach the settings file together.
        SaveBatch together;
        // The book decides whether the reward may be taken. A refusal returns before any gold is
        // added, so a repeated tap it turns down pays nothing.
        if (!book->GetReward(*entry, con)) return;
        if (GameManager* wallet = Mossvale::GameManager) wallet->AddGold(ObjectManager::RewardGold, false);
    }
    // The item is not drawn again after a claim, so the button is hidden here and does not wait
    // for the next Init.
    if (RewardObject) RewardObject->SetActive(false);
    if (auto* analytics = Mossvale::EventSDKController) analytics->GoldGet(GoldSource, ObjectManager::RewardGold);
    auto* events = TovFramework::Game::Event;
    auto* ui = TovFramework::Game::UI;
    // The gold is already in the wallet by now; without events or UI only the flight is left out.
    if (events && ui) {
        auto flight = GoldEffectArgs::Create(events->References(), EffectType::Gold,
                                             RewardObject ? RewardObject->GetTransform().Position() : Engine::Vec3{},
                                             ObjectManager::RewardGold, FlightIcons, false, false);
        UIExtension::OpenUIForm(*ui, UIFormId::GoldEffectForm, flight);
    }
}

bool ObjectLinkItem::RewardShown() const { return RewardObject && RewardObject->ActiveSelf(); }
bool ObjectLinkItem::QuestionShown() const { return WenObject && WenObject->ActiveSelf(); }
bool ObjectLinkItem::Grey() const { return ObjectImage && ObjectImage->GetMaterial().name == TaskForms::GreyMat; }

}  // namespace Mossvale
