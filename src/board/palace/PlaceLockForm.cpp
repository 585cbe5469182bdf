/*
 * Fills a locked palace's form from the island index in its data. OnInit finds the parts and wires
 * the close button; OnOpen derives two Box row ids from the index, one for the palace and one for
 * its highest building, and shows their pictures. A row that isn't found leaves its parts as they
 * were.
 */
#include "board/palace/PlaceLockForm.h"

#include <memory>
#include <string>

#include "board/palace/PalaceForms.h"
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

namespace Mossvale {

void PlaceLockForm::OnInit(const std::any& userData) {
    UGuiForm::OnInit(userData);
    Engine::GameObject& root = GetGameObject();
    TitleText = WuiParts::Get<Engine::Text>(root, "Panel/Bg/TitleText");
    PlaceImage = WuiParts::Get<Engine::Image>(root, "Panel/Bg/PlaceImage");
    if (Engine::GameObject* houses = root.Find("Panel/Bg/Houses")) houses->GetComponentsInChildren(Houses, true);
    if (!TitleText || !PlaceImage || Houses.empty()) {
        Engine::Log::Warning("Form '" + UIFormAssetName() + "' lacks its title, palace or houses.");
    }
    WuiParts::OnClick(root, "Panel/Bg/CloseBtn", [this] { CloseBtnClick(); });
}

void PlaceLockForm::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    // The cast needs exactly a shared_ptr<BoxData>; a raw pointer would count as no palace. The
    // plain pointer taken from it is used only during this call.
    const auto* given = std::any_cast<std::shared_ptr<BoxData>>(&userData);
    const BoxData* palace = given ? given->get() : nullptr;
    if (!palace) {
        Engine::Log::Error("The grey palace form was opened without a palace; it closes.");
        Close();
        return;
    }
    const int index = palace->Index();
    // Index 2 looks up row 2701.
    if (const DRBox* row = PalaceForms::BoxRow(index * 1000 + PalacePiece)) {
        if (TitleText) TitleText->SetText(WuiParts::Localised(row->Name()));
        PalaceForms::ShowNative(PlaceImage, row->Image());
    }
    // The index counts from 1 and the level list from 0, so this guards the access below; the
    // title and palace picture are already set.
    if (index < 1 || index > static_cast<int>(GameConstant::BuildMaxLevel.size())) return;
    // Levels start at the base id, hence the - 1: index 2 with a top level of 5 gives 2000 + 300 +
    // 5 - 1 = 2304.
    const int top = index * 1000 + BuildingPiece + GameConstant::BuildMaxLevel[static_cast<size_t>(index - 1)] - 1;
    if (const DRBox* house = PalaceForms::BoxRow(top)) {
        for (Engine::Image* image : Houses) PalaceForms::ShowNative(image, house->Image());
    }
}

void PlaceLockForm::CloseBtnClick() {
    ISoundExtension().PlayUISound(SoundID::UI_Close);
    Close();
}

}  // namespace Mossvale
