/*
 * Puts the arrow at the world point given on opening, shifts it 100 local units up or down and
 * keeps it bouncing until the form closes. OnInit has to find the arrow first; without one the
 * form still opens and keeps its time, but moves nothing.
 */
#include "progression/ArrowTipForm.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Tweens.h"

namespace Mossvale {

void ArrowTipForm::OnInit(const std::any& userData) {
    UGuiForm::OnInit(userData);
    if (auto* object = GetGameObject().Find("ArrowTip")) arrowTip = &object->GetTransform();
    if (!arrowTip) Engine::Log::Warning("Form '" + UIFormAssetName() + "' has no ArrowTip.");
}

void ArrowTipForm::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    const auto* given = std::any_cast<ArrowTipArgs>(&userData);
    args = given ? *given : ArrowTipArgs{};
    time = 0;
    if (!arrowTip) return;
    arrowTip->SetPosition(args.Position);
    const Engine::Vec3 scale = arrowTip->LocalScale();
    // The sign is set outright rather than multiplied, so a form reopened after a flipped use
    // comes up the right way round.
    arrowTip->SetLocalScale({scale.x, args.IsUp ? -1.0f : 1.0f, scale.z});
    const Engine::Vec3 at = arrowTip->LocalPosition() + Engine::Vec3{0, args.IsUp ? -Offset : Offset, 0};
    arrowTip->SetLocalPosition(at);
    if (jump) jump->Kill();
    jump = Engine::Tweens::LocalJump(*arrowTip, at, 20, 1, 1)->SetLoops(-1);
}

void ArrowTipForm::OnClose(bool isShutdown, const std::any& userData) {
    if (jump) jump->Kill();
    jump.reset();
    UGuiForm::OnClose(isShutdown, userData);
}

void ArrowTipForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
    if (!args.AutoHide) return;
    time += elapseSeconds;
    if (time > HideSeconds) Close();
}

}  // namespace Mossvale
