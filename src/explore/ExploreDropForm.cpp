#include "explore/ExploreDropForm.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Presentation.h"
#include "engine/render/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "frame/kits/SoundExtension.h"
#include "tov/core/Game.h"

namespace Mossvale {

void ExploreDropForm::OnInit(const std::any& userData) {
    openFade = false;
    UGuiForm::OnInit(userData);
    for (const auto& child : GetGameObject().Children()) {
        if (auto* image = child->GetComponent<Engine::Image>()) images.push_back(image);
    }
}

void ExploreDropForm::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    const auto* given = std::any_cast<DropEffectArgs>(&userData);
    args = given ? *given : DropEffectArgs{};
    const Engine::Vec3 first = FirstPoint();
    if (TovFramework::Game::Sound) SoundExtension::PlayUISound(*TovFramework::Game::Sound, args.Sound);
    time = 0;
    for (size_t i = 0; i < images.size(); ++i) {
        auto* icon = images[i];
        auto& object = icon->GetGameObject();
        Engine::Tweens::Kill(object.GetTransform());
        if (static_cast<int>(i) >= args.Num) {
            object.SetActive(false);
            continue;
        }
        icon->SetSprite(args.ShowSprite);
        icon->SetNativeSize();
        object.SetActive(true);
        if (args.isWorld) object.GetTransform().SetLocalPosition(first);
        else object.GetTransform().SetPosition(first);
        Fly(*icon);
    }
}

Engine::Vec3 ExploreDropForm::FirstPoint() const {
    if (!args.isWorld) return args.Position;
    const auto* camera = Engine::Camera::Main(GetWorld());
    const auto* canvas = UICanvas();
    if (!camera || !canvas) return {};
    const Engine::Vec3 screen = camera->WorldToScreenPoint(args.Position);
    const Engine::Vec3 local = GetTransform().InverseTransformPoint(canvas->ScreenToWorld(screen.XY()));
    return {local.x, local.y, 0};
}

void ExploreDropForm::Fly(Engine::Image& icon) {
    auto* hub = Engine::Presentation::Of(GetWorld());
    if (!hub) return;
    auto& random = hub->App().GetRandom();
    auto& transform = icon.GetTransform();
    const float burstY = random.Range(0.5f, 1.0f) * (args.Dir == DropEffectDir::Down ? -1.0f : 1.0f);
    const Engine::Vec3 burst{random.Range(-1.0f, 1.0f) * UnitsPerMapUnit, burstY * UnitsPerMapUnit, 0};
    const float side = random.Range(0, 2) == 0 ? -1.0f : 1.0f;
    const float sideStep = random.Range(0.5f, 1.5f) * UnitsPerMapUnit;
    const float lift = random.Range(-0.5f, 1.0f) * UnitsPerMapUnit;
    const float delay = random.Range(0.0f, 0.1f);
    const Engine::Vec3 end = args.EndPosition;
    Engine::Image* target = &icon;
    Engine::Tweens::Move(transform, burst, 0.2f)->SetRelative()->OnComplete([target, side, sideStep, lift, delay, end] {
        auto& t = target->GetTransform();
        const Engine::Vec3 at = t.Position();
        const Engine::Vec3 middle{at.x + side * sideStep, at.y + lift, 0};
        Engine::Tweens::Path(t, {middle, end}, 1.0f, Engine::PathType::CatmullRom)
            ->SetDelay(delay)
            ->SetEase(Engine::Ease::InQuad)
            ->OnComplete([target] { target->GetGameObject().SetActive(false); });
    });
}

void ExploreDropForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
    time += elapseSeconds;
    if (time < EffectTime) return;
    time = 0;
    auto endAction = std::move(args.EndAction);
    args.EndAction = nullptr;
    if (endAction) endAction();
    Close();
}

void ExploreDropForm::OnClose(bool isShutdown, const std::any& userData) {
    for (auto* icon : images) Engine::Tweens::Kill(icon->GetTransform());
    args = DropEffectArgs{};
    UGuiForm::OnClose(isShutdown, userData);
}

}  // namespace Mossvale
