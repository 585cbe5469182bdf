/*
 * Compares a palace's previous star with its new one on two panels. OnOpen starts the right
 * panel's breathing and a timer, then fills both sides from the palace. Taps are ignored until the
 * timer runs ShowClick, because Click takes the visibility of the prompt as its permission to
 * close. OnClose stops the timer and the tween, which would otherwise outlive the opening.
 */
#include "board/palace/PlaceStarForm.h"

#include "board/grid/MapManager.h"
#include "board/palace/PalaceForms.h"
#include "board/palace/PalaceStarPanel.h"
#include "board/panels/WuiParts.h"
#include "board/pieces/PalaceBoxEntity.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Tweens.h"
#include "frame/kits/ISoundExtension.h"
#include "frame/kits/SoundID.h"
#include "frame/tables/DRCastle.h"

namespace Mossvale {

void PlaceStarForm::OnInit(const std::any& userData) {
    UGuiForm::OnInit(userData);
    Engine::GameObject& root = GetGameObject();
    Left = WuiParts::Get<PalaceStarPanel>(root, "Panel/Left");
    Right = WuiParts::Get<PalaceStarPanel>(root, "Panel/Right");
    Particle = root.Find("Panel/Particle");
    ClickTextObj = root.Find("Panel/ClickText");
    if (!Left || !Right || !ClickTextObj) Engine::Log::Warning("Form '" + UIFormAssetName() + "' lacks its star panels.");
    WuiParts::OnClick(root, "Panel", [this] { Click(); });
}

void PlaceStarForm::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    if (Right) {
        Engine::Transform& breath = Right->GetTransform();
        // A tween left running would compete with the new one, and stopping it can leave the panel
        // partly scaled, so the scale is reset before the endless back-and-forth starts.
        Engine::Tweens::Kill(breath);
        breath.SetLocalScale({1, 1, 1});
        Engine::Tweens::Scale(breath, BreathScale, 1.0f)->SetLoops(-1, Engine::LoopType::Yoyo);
    }
    if (ClickTextObj) ClickTextObj->SetActive(false);
    // Drops a timer still pending from before, which could show the prompt too early.
    CancelInvoke();
    Invoke("ShowClick", ClickDelay, [this] { ShowClick(); });
    PalaceBoxEntity* palace = PalaceForms::PalaceOf(userData).Get();
    // The prompt's timer is already running, so a form opened without a palace can still be tapped
    // away; its panels keep their earlier content.
    if (!palace || !palace->Data()) return;
    const int stars = palace->Star();
    const std::string sprite = palace->GetSprite();
    ISoundExtension().PlayUISound(SoundID::UI_StarUp);
    const MapManager* board = palace->Board();
    // Castle row ids are index times 100 plus the star: index 2 at 3 stars reads 202 for the star
    // before.
    const DRCastle* before = board ? board->GetPalceTable(palace->Data()->Index() * 100 + stars - 1) : nullptr;
    if (Left) {
        Left->SetPalace(sprite);
        // The left side shows one star and 10 points of bonus less: a bonus of 30 appears as +20%
        // here and +30% on the right. A null row leaves the old amounts.
        Left->Init(stars - 1, before, palace->AttackAdd() - 10);
    }
    if (Right) {
        Right->SetPalace(sprite);
        Right->Init(stars, palace->Table(), palace->AttackAdd());
    }
}

void PlaceStarForm::OnClose(bool isShutdown, const std::any& userData) {
    // Without this, ShowClick could still run after the form has closed.
    CancelInvoke();
    if (Right) Engine::Tweens::Kill(Right->GetTransform());
    UGuiForm::OnClose(isShutdown, userData);
}

void PlaceStarForm::ShowClick() {
    if (ClickTextObj) ClickTextObj->SetActive(true);
}

bool PlaceStarForm::ClickShown() const { return ClickTextObj && ClickTextObj->ActiveSelf(); }

void PlaceStarForm::Click() {
    if (ClickShown()) Close();
}

// The form's particles draw just above the form.
void PlaceStarForm::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
    UGuiForm::OnDepthChanged(uiGroupDepth, depthInUIGroup);
    if (Particle) Engine::ParticleSystem::SortAllBelow(*Particle, Depth() + 1);
}

}  // namespace Mossvale
