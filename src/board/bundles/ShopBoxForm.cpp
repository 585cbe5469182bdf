/*
 * Runs the panel that collects reward icons and then carries them to the middle of the screen.
 * OnOpen resets the panel, registers it with the bundle service and adds the first icon and those
 * that waited; AddItem flies each one to a slot. MoveToCenter slides the panel in, closes it and
 * has the service show the bundle on the map. Num, the slot for the next icon, and moving, which
 * marks that final slide, are reset on every valid opening.
 */
#include "board/bundles/ShopBoxForm.h"

#include <any>

#include "board/panels/WuiParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Liveness.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "frame/kits/ISoundExtension.h"
#include "frame/kits/SoundID.h"
#include "store/ShopManager.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

void ShopBoxForm::OnInit(const std::any& userData) {
    UGuiForm::OnInit(userData);
    Engine::GameObject& root = GetGameObject();
    BgTransform = WuiParts::Get<Engine::RectTransform>(root, "Bg");
    EndPositions.clear();
    ItemImages.clear();
    for (int i = 1; i <= Slots; ++i) {
        const std::string n = std::to_string(i);
        Engine::GameObject* end = root.Find("Bg/End" + n);
        // A missing part is stored as null, so both lists keep one entry per slot and share the
        // same index.
        EndPositions.push_back(end ? &end->GetTransform() : nullptr);
        ItemImages.push_back(WuiParts::Get<Engine::Image>(root, "Bg/Item" + n));
    }
    if (!BgTransform) Engine::Log::Warning("Form '" + UIFormAssetName() + "' lacks its panel 'Bg'.");
}

// Only the main island's bundles are served here; the activity board has no
// bundle service yet, so its panel closes at once.
ShopManager* ShopBoxForm::Bundles() const { return MapIndex == ShopBoxArgs::MainMap ? Mossvale::ShopManager : nullptr; }

void ShopBoxForm::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    // The cast wants exactly a ShopBoxArgs; any other argument, or none, gives null.
    const auto* args = std::any_cast<ShopBoxArgs>(&userData);
    if (!args) {
        Engine::Log::Error("The bundle panel was opened without its first icon; it closes.");
        Close();
        return;
    }
    ISoundExtension().PlaySound(SoundID::BubbleCreate);
    Num = 0;
    moving = false;
    // Starts at the second slot, because AddItem below fills the first at once.
    for (size_t i = 1; i < ItemImages.size(); ++i) {
        if (ItemImages[i]) ItemImages[i]->GetGameObject().SetActive(false);
    }
    // Must come before Bundles(), which picks the service by this index.
    MapIndex = args->MapIndex;
    ShopManager* bundles = Bundles();
    if (!bundles) {
        Engine::Log::Error("The bundle panel was opened for board " + std::to_string(MapIndex) +
                           ", which has no bundle service; it closes.");
        Close();
        return;
    }
    bundles->SetBoxForm(this);
    if (BgTransform) {
        // Any type other than Daily and DropAds gets the shop's place.
        BgTransform->SetAnchoredPosition(args->ShowType == ShopBoxType::Daily     ? DailyPos
                                         : args->ShowType == ShopBoxType::DropAds ? DropAdsPos
                                                                                  : ShopPos);
    }
    AddItem(args->Image, args->Position);
    // These icons were queued with the service before the panel was ready; they follow the first,
    // so they take the next slots.
    for (const ShopBoxArgs& waiting : bundles->AddBoxArgs()) AddItem(waiting.Image, waiting.Position);
    // The granting form may have closed while the panel was still opening.
    if (bundles->TakeMoveBox()) MoveToCenter();
}

void ShopBoxForm::AddItem(const std::string& image, Engine::Vec3 position) {
    const size_t slot = static_cast<size_t>(Num);
    if (slot < ItemImages.size() && ItemImages[slot]) {
        Engine::Image& icon = *ItemImages[slot];
        icon.GetGameObject().SetActive(true);
        Engine::Transform& t = icon.GetTransform();
        // A reused slot may still be flying its last icon, which would pull the new one away from
        // its start.
        Engine::Tweens::Kill(t);
        t.SetPosition(position);
        icon.SetSprite(image);
        // The slot's place is read once the panel has been laid out, a frame on.
        Engine::Tweens::DelayedCall(GetWorld(), 0, [self = Engine::WeakRef<ShopBoxForm>(this), slot] {
            ShopBoxForm* form = self.Get();
            // The form may be gone a frame later. Without an end point the icon stays where it was
            // put.
            if (!form || !form->EndPositions[slot]) return;
            // A newer icon in the same slot flies from where it was put.
            Engine::Transform& icon = form->ItemImages[slot]->GetTransform();
            Engine::Tweens::Kill(icon);
            Engine::Tweens::Move(icon, form->EndPositions[slot]->Position(), FlySeconds);
        });
    }
    // Stops at the last slot, so later icons replace the one there: with three slots Num runs 0,
    // 1, 2, 2.
    if (Num < Slots - 1) ++Num;
}

void ShopBoxForm::MoveToCenter() {
    // A second call during the slide would start another one and finish twice.
    if (moving) return;
    moving = true;
    auto done = [self = Engine::WeakRef<ShopBoxForm>(this)] {
        ShopBoxForm* form = self.Get();
        if (!form) return;
        // Fetched before closing, while the form's MapIndex is sure to be at hand; the map's
        // bundle is shown after Close has been called.
        ShopManager* bundles = form->Bundles();
        form->Close();
        if (bundles) bundles->ShowMapBox();
    };
    // With no panel to slide, the closing steps run at once, so the bundle still reaches the map.
    if (!BgTransform) {
        done();
        return;
    }
    Engine::Tweens::AnchorPos(*BgTransform, {0, 0}, FlySeconds)->OnComplete(done);
}

void ShopBoxForm::OnClose(bool isShutdown, const std::any& userData) {
    // Stops the slide and the icon flights, so that none goes on moving parts of a closed form.
    if (BgTransform) Engine::Tweens::Kill(GetWorld(), BgTransform);
    for (Engine::Image* icon : ItemImages) {
        if (icon) Engine::Tweens::Kill(icon->GetTransform());
    }
    // Signs off only if the service still holds this form; another panel may have registered
    // since.
    if (ShopManager* bundles = Bundles(); bundles && bundles->BoxForm() == this) bundles->CloseBox();
    UGuiForm::OnClose(isShutdown, userData);
}

Engine::Vec2 ShopBoxForm::PanelPosition() const { return BgTransform ? BgTransform->AnchoredPosition() : Engine::Vec2{}; }

std::vector<std::string> ShopBoxForm::SlotsShown() const {
    std::vector<std::string> shown;
    for (const Engine::Image* icon : ItemImages) {
        // Hidden or missing slots give an empty string, so positions in the result match the
        // slots.
        shown.push_back(icon && icon->GetGameObject().ActiveSelf() ? icon->Sprite() : std::string());
    }
    return shown;
}

}  // namespace Mossvale
