/*
 * Fills the caged-animal form from the tapped piece's data. OnInit looks up the title, pictures
 * and close button once, and OnOpen then writes the animal's name, image and key into them at each
 * opening. Missing parts are skipped, so the rest still shows.
 */
#include "board/pieces/AnimalForm.h"

#include <memory>
#include <string>

#include "board/panels/WuiParts.h"
#include "board/pieces/BoxData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/kits/ISoundExtension.h"
#include "frame/kits/SoundID.h"
#include "frame/tables/DRBox.h"
#include "frame/tables/GameConstant.h"
#include "tov/core/Game.h"
#include "tov/data/DataTableManager.h"

namespace Mossvale {

namespace {

// Null when the table manager, the table or the row is missing; callers must check.
const DRBox* BoxRow(int id) {
    auto* tables = TovFramework::Game::DataTable;
    const auto* table = tables ? tables->GetDataTable<DRBox>() : nullptr;
    return table ? table->GetDataRow(id) : nullptr;
}

void ShowSprite(Engine::Image* image, const std::string& sprite) {
    if (!image) return;
    image->SetSprite(sprite);
    // The size is taken from the sprite just set, so this has to come second.
    image->SetNativeSize();
}

}  // namespace

void AnimalForm::OnInit(const std::any& userData) {
    UGuiForm::OnInit(userData);
    Engine::GameObject& root = GetGameObject();
    TitleText = WuiParts::Get<Engine::Text>(root, "Panel/Bg/TitleText");
    AnimalBig = WuiParts::Get<Engine::Image>(root, "Panel/Bg/AnimalBig");
    AnimalSmall = WuiParts::Get<Engine::Image>(root, "Panel/Bg/Hint/AnimalSmall");
    AnimalKey = WuiParts::Get<Engine::Image>(root, "Panel/Bg/Hint/AnimalKey");
    if (!TitleText || !AnimalBig || !AnimalSmall || !AnimalKey) {
        Engine::Log::Warning("Form '" + UIFormAssetName() + "' lacks some of its title and pictures.");
    }
    WuiParts::OnClick(root, "Panel/Bg/CloseBtn", [this] { CloseBtnClick(); });
}

void AnimalForm::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    // The pointer form of any_cast gives null for another type instead of throwing; an empty
    // shared pointer is caught below as well.
    const auto* given = std::any_cast<std::shared_ptr<BoxData>>(&userData);
    const BoxData* animal = given ? given->get() : nullptr;
    if (!animal) {
        Engine::Log::Error("The caged-animal form was opened without an animal; it closes.");
        Close();
        return;
    }
    const DRBox& row = animal->Table();
    if (TitleText) TitleText->SetText(WuiParts::Localised(row.Name()));
    ShowSprite(AnimalBig, row.Image());
    ShowSprite(AnimalSmall, row.Image());
    const int island = animal->Index();
    if (island >= 1 && island <= static_cast<int>(GameConstant::KeyMaxLevel.size())) {
        // The key's piece id is built from the island: island 3 with a top level of 8 gives 3000 +
        // 500 + 8 = 3508.
        const int key = island * 1000 + TopKeyBase + GameConstant::KeyMaxLevel[static_cast<size_t>(island - 1)];
        if (const DRBox* keyRow = BoxRow(key)) ShowSprite(AnimalKey, keyRow->Image());
    }
}

void AnimalForm::CloseBtnClick() {
    ISoundExtension().PlayUISound(SoundID::UI_Close);
    Close();
}

}  // namespace Mossvale
