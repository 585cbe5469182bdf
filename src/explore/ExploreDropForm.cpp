/*
 * Runs one drop flight over the life of a form. OnInit finds the icons, OnOpen takes the record,
 * plays the sound and launches, and OnUpdate counts to EffectTime before it runs the end action
 * and closes. OnClose stops the icons and clears the record.
 */
#include "explore/ExploreDropForm.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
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
    time = 0;
    openedFrame = GetWorld().GetTime().FrameCount();
    const auto* given = std::any_cast<DropEffectArgs>(&userData);
    if (!given) {
        Engine::Log::Warning("Drop flight opened without a drop record; it shows nothing and closes.");
        // The record of an earlier flight must not linger, or its end action would run again. The
        // timer still runs, so the form closes after EffectTime.
        args = DropEffectArgs{};
        icons.Launch(*this, "", 0, {}, false, 1, {});
        return;
    }
    args = *given;
    const Engine::Vec3 first = FlyingIcons::StartPoint(*this, args.Position, args.isWorld);
    if (TovFramework::Game::Sound) SoundExtension::PlayUISound(*TovFramework::Game::Sound, args.Sound);
    int num = args.Num;
    if (args.ShowSprite.empty() && num > 0) {
        Engine::Log::Warning("Drop flight of " + std::to_string(num) + " icons has no picture; none flies.");
        num = 0;
    }
    icons.Launch(*this, args.ShowSprite, num, first, args.isWorld, args.Dir == DropEffectDir::Down ? -1.0f : 1.0f,
                 args.EndPosition);
}

void ExploreDropForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
    if (GetWorld().GetTime().FrameCount() == openedFrame) return;
    time += elapseSeconds;
    if (time < EffectTime) return;
    time = 0;
    // Moved out before the call, so the action runs once and is not destroyed while running if it
    // closes the form, as OnClose resets the record.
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
