/*
 * Offers one of two lands for diamonds and unlocks it when bought. The two arrays are read side by
 * side by the land's index: one fills the number in the description, the other gives the price.
 * Configure may replace their defaults, OnOpen checks and stores the index, and BuyBtnClick relies
 * on that stored index for both the price and the unlocking.
 */
#include "board/palace/LandForm.h"

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "board/grid/MapManager.h"
#include "board/panels/WuiParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "frame/kits/ISoundExtension.h"
#include "frame/kits/SoundID.h"
#include "frame/player/GameManager.h"
#include "frame/player/SaveBatch.h"
#include "tov/core/Game.h"
#include "tov/data/LocalizationManager.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

namespace {

// A missing key keeps the defaults silently, a wrong shape keeps them with a warning. Entries are
// taken one by one: [5, "x"] replaces the first number and leaves the second.
void ReadPair(const nlohmann::json& fields, const char* key, std::array<int, 2>& into) {
    const auto found = fields.find(key);
    if (found == fields.end()) return;
    if (!found->is_array() || found->size() != into.size()) {
        Engine::Log::Warning(std::string("The land form's '") + key + "' is not a pair of numbers; the defaults stay.");
        return;
    }
    for (size_t i = 0; i < into.size(); ++i) {
        if ((*found)[i].is_number_integer()) into[i] = (*found)[i].get<int>();
    }
}

}  // namespace

void LandForm::Configure(const nlohmann::json& fields) {
    UGuiForm::Configure(fields);
    ReadPair(fields, "LandNum", LandNum);
    ReadPair(fields, "DiamondNum", DiamondNum);
}

void LandForm::OnInit(const std::any& userData) {
    UGuiForm::OnInit(userData);
    Engine::GameObject& root = GetGameObject();
    DesText = WuiParts::Get<Engine::Text>(root, "Panel/Bg/DesText");
    DiamondText = WuiParts::Get<Engine::Text>(root, "Panel/Bg/BuyBtn/DiamondText");
    if (!DesText || !DiamondText) Engine::Log::Warning("Form '" + UIFormAssetName() + "' lacks its description or price.");
    WuiParts::OnClick(root, "Panel/Bg/BuyBtn", [this] { BuyBtnClick(); });
    WuiParts::OnClick(root, "Panel/Bg/CloseBtn", [this] { CloseBtnClick(); });
}

void LandForm::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    // The index must be passed as exactly a 32-bit signed integer; any other type gives null and
    // closes the form.
    const auto* given = std::any_cast<std::int32_t>(&userData);
    // Testing against LandNum also covers DiamondNum, as both hold two entries.
    if (!given || *given < 0 || *given >= static_cast<int>(LandNum.size())) {
        Engine::Log::Error("The land form was opened without a land's index; it closes.");
        Close();
        return;
    }
    index = *given;
    const auto* dictionary = TovFramework::Game::Localization;
    // Without a dictionary the key itself is shown, with no number in it.
    const std::string des = dictionary ? dictionary->GetString("Magic Island Des", LandNum[static_cast<size_t>(index)])
                                       : std::string("Magic Island Des");
    if (DesText) DesText->SetText(des);
    if (DiamondText) DiamondText->SetText(std::to_string(DiamondNum[static_cast<size_t>(index)]));
}

// The diamonds, the bought land and its freed pieces reach the disk in one write.
void LandForm::BuyBtnClick() {
    GameManager* wallet = Mossvale::GameManager;
    MapManager* board = Mossvale::MapManager;
    const int price = DiamondNum[static_cast<size_t>(index)];
    // When the diamonds do not suffice, nothing is spent and the form stays open.
    if (!wallet || !board || !wallet->DiamondEnough(price, true)) return;
    {
        // The batch lives only inside these braces, so it ends before the form closes; the payment
        // and the unlocking must both stay within them.
        SaveBatch together;
        wallet->AddDiamond(-price, true);
        board->Analytics().DiamondConsume(LandSpend, price);
        board->UnlockLand(index);
    }
    Close();
}

void LandForm::CloseBtnClick() {
    ISoundExtension().PlayUISound(SoundID::UI_Close);
    Close();
}

}  // namespace Mossvale
