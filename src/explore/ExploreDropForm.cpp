#include "explore/ExploreDropForm.h"

#include "frame/kits/SoundExtension.h"
#include "tov/core/Game.h"

namespace Mossvale {

void ExploreDropForm::OnInit(const std::any& userData) {
    openFade = false;
    UGuiForm::OnInit(userData);
    icons.Find(GetGameObject());
}

void ExploreDropForm::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    const auto* given = std::any_cast<DropEffectArgs>(&userData);
    args = given ? *given : DropEffectArgs{};
    const Engine::Vec3 first = FlyingIcons::StartPoint(*this, args.Position, args.isWorld);
    if (TovFramework::Game::Sound) SoundExtension::PlayUISound(*TovFramework::Game::Sound, args.Sound);
    time = 0;
    icons.Launch(*this, args.ShowSprite, args.Num, first, args.isWorld, args.Dir == DropEffectDir::Down ? -1.0f : 1.0f,
                 args.EndPosition);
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
    icons.Stop();
    args = DropEffectArgs{};
    UGuiForm::OnClose(isShutdown, userData);
}

}  // namespace Mossvale
