/*
 * Asks whether a piece may be removed for good and hands the confirmed one to the drop manager.
 * OnInit finds the widgets; OnOpen takes the piece, decides whether it is removable and sets the
 * texts, the OK button and the icon to match; the OK button then fetches the piece again through
 * Piece before it acts. The form keeps a weak reference and an id instead of a plain pointer,
 * because the piece can go while the question is open.
 */
#include "board/grid/ShovelForm.h"

#include <string>

#include "board/grid/DropManager.h"
#include "board/panels/WuiParts.h"
#include "board/pieces/BoxEntity.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/kits/ISoundExtension.h"
#include "frame/kits/SoundID.h"
#include "frame/kits/UIExtension.h"
#include "frame/startup/Mossvale.h"
#include "tov/core/Game.h"
#include "tov/ui/EntityManager.h"

namespace Mossvale {

// A kind missing from this list is refused, so a new BoxType stays unremovable until it is added
// here.
bool ShovelForm::CanRemove(BoxType type) {
    return type == BoxType::Plant || type == BoxType::Building || type == BoxType::Key || type == BoxType::Attack;
}

void ShovelForm::OnInit(const std::any& userData) {
    UGuiForm::OnInit(userData);
    Engine::GameObject& root = GetGameObject();
    IconImage = WuiParts::Get<Engine::Image>(root, "Panel/Bg/IconImage");
    HeadImage = WuiParts::Get<Engine::Image>(root, "Panel/Bg/HeadImage");
    OkBtnObj = root.Find("Panel/Bg/OkBtn");
    DecText = WuiParts::Get<Engine::Text>(root, "Panel/Bg/DecText");
    NoText = WuiParts::Get<Engine::Text>(root, "Panel/Bg/NoBtn/NoText");
    if (!IconImage || !OkBtnObj || !DecText || !NoText) {
        Engine::Log::Warning("Form '" + UIFormAssetName() + "' lacks its icon, text or buttons.");
    }
    if (HeadImage) {
        if (auto banner = UIExtension::GetHeadSprite()) HeadImage->SetSprite(*banner);
        HeadImage->SetNativeSize();
    }
    WuiParts::OnClick(root, "Panel/Bg/OkBtn", [this] { OkBtnClick(); });
    WuiParts::OnClick(root, "Panel/Bg/NoBtn", [this] { CancelBtnClick(); });
    WuiParts::OnClick(root, "Panel/Bg/CloseBtn", [this] { CloseBtnClick(); });
}

void ShovelForm::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    // The cast matches the exact type only: a pointer to a const or derived piece also gives null,
    // and the form closes.
    const auto* given = std::any_cast<BoxEntity*>(&userData);
    BoxEntity* piece = given ? *given : nullptr;
    if (!piece || !piece->Data()) {
        Engine::Log::Error("The shovel form was opened without a piece; it closes.");
        Close();
        return;
    }
    boxEntity = Engine::WeakRef<BoxEntity>(piece);
    boxEntityId = piece->Id();
    canRemove = CanRemove(piece->BoxType());
    // For a piece that must stay, the OK button is hidden below and this button carries its label
    // instead.
    if (NoText) NoText->SetText(WuiParts::Localised(canRemove ? "No" : "Ok"));
    if (DecText) {
        DecText->SetText(WuiParts::Localised(canRemove ? "Are you sure you want to remove it permanently?"
                                                       : "This resource cannot be removed."));
    }
    if (OkBtnObj) OkBtnObj->SetActive(canRemove);
    if (IconImage) {
        // The size from before the sprite changes, put back when the native width reaches the
        // limit: a sprite 320 wide returns to it, one 299 wide keeps its native size. The height
        // is not tested.
        const Engine::Vec2 shown = IconImage->Rect().SizeDelta();
        IconImage->SetSprite(piece->Data()->Image());
        IconImage->SetNativeSize();
        if (IconImage->Rect().SizeDelta().x >= NativeSizeLimit) IconImage->Rect().SetSizeDelta(shown);
    }
}

// The id test catches an entity that is still alive but has been given to another piece since the
// form opened.
BoxEntity* ShovelForm::Piece() const {
    BoxEntity* piece = boxEntity.Get();
    return piece && piece->Id() == boxEntityId && piece->Data() ? piece : nullptr;
}

// A piece that went while the form was open (a bubble's time ran out) is not dug.
void ShovelForm::OkBtnClick() {
    BoxEntity* piece = Piece();
    if (canRemove && piece) {
        if (DropManager* drops = Mossvale::DropManager) drops->RemoveBox(*piece);
    }
    Close();
}

void ShovelForm::CancelBtnClick() {
    ISoundExtension().PlayUISound(SoundID::UI_Close);
    Close();
}

void ShovelForm::CloseBtnClick() {
    ISoundExtension().PlayUISound(SoundID::UI_Close);
    Close();
}

}  // namespace Mossvale
