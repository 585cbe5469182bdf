/*
 * Plays one reward flight for each opening: the record handed to OnOpen picks the sound, the icon,
 * the start and the target, and FlyingIcons does the moving. OnUpdate then counts the time, closes
 * the form and fires the change event that matches the kind. The record is held from OnOpen to
 * OnClose, so what the event needs is copied out before closing. A missing record or an unknown
 * kind still runs the full time, but flies nothing and fires nothing.
 */
#include "store/GoldEffectForm.h"

#include <nlohmann/json.hpp>

#include "activity/ActivityEnergyChangeEventArgs.h"
#include "engine/core/JsonFields.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "frame/kits/SoundExtension.h"
#include "frame/kits/UIExtension.h"
#include "frame/player/DiamondChangeEventArgs.h"
#include "frame/player/EnergyChangeEventArgs.h"
#include "frame/player/ExpChangeEventArgs.h"
#include "frame/player/GoldChangeEventArgs.h"
#include "progression/LiveChangeEventArgs.h"
#include "store/SugerChangeEventArgs.h"
#include "tov/core/EventPool.h"
#include "tov/core/Game.h"

namespace Mossvale {

using TovFramework::Game;

namespace {

// This range check guards the per-kind tables: OnOpen indexes YDir and SoundId without a bounds
// test once a kind has passed it.
bool Known(EffectType type) { return type >= EffectType::Gold && type <= EffectType::Food; }
// Kinds count from 1 and the tables from 0. A kind of 0 wraps to the largest size_t, which
// IconOf's size test then rejects.
size_t Index(EffectType type) { return static_cast<size_t>(type) - 1; }

}  // namespace

void GoldEffectForm::Configure(const nlohmann::json& fields) {
    UGuiForm::Configure(fields);
    using namespace Engine::JsonFields;
    if (const auto found = fields.find("EffectSprites"); found != fields.end() && found->is_array()) {
        EffectSprites.clear();
        // An entry that is not a string becomes an empty name instead of being skipped, since
        // dropping it would shift the icon of every later kind.
        for (const auto& name : *found) EffectSprites.push_back(name.is_string() ? name.get<std::string>() : "");
    }
    ActivityExpSprite = ReadString(fields, "ActivityExpSprite", ActivityExpSprite);
    ActivityEnergySprite = ReadString(fields, "ActivityEnergySprite", ActivityEnergySprite);
}

void GoldEffectForm::OnInit(const std::any& userData) {
    openFade = false;
    UGuiForm::OnInit(userData);
    icons.Find(GetGameObject());
}

std::string GoldEffectForm::IconOf(const GoldEffectArgs& flight) const {
    // The order matters: food brings its own sprite in the record, and the activity icons must be
    // tried before the table, which would give the ordinary experience or energy icon.
    if (flight.EffectType == EffectType::Food) return flight.ShowSprite;
    if (flight.IsActivity && flight.EffectType == EffectType::Exp) return ActivityExpSprite;
    if (flight.IsActivity && flight.EffectType == EffectType::Energy) return ActivityEnergySprite;
    const size_t index = Index(flight.EffectType);
    return index < EffectSprites.size() ? EffectSprites[index] : std::string();
}

void GoldEffectForm::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    time = 0;
    // Remembered so that OnUpdate can leave out the rest of this frame; its elapsed time belongs
    // to the period before the flight.
    openedFrame = GetWorld().GetTime().FrameCount();
    // The pointer form of any_cast gives null for another type instead of throwing, so wrong user
    // data ends in the warning below, as an empty pointer does.
    const auto* given = std::any_cast<std::shared_ptr<GoldEffectArgs>>(&userData);
    args = given ? *given : nullptr;
    if (!args || !Known(args->EffectType)) {
        Engine::Log::Warning("Reward flight opened without a record of a known kind (" +
                             std::to_string(args ? static_cast<int>(args->EffectType) : 0) +
                             "); it shows nothing and closes.");
        args.reset();
        // Launching zero icons keeps the form on its usual course; with args empty, OnUpdate
        // closes it after EffectTime and skips the event.
        icons.Launch(*this, "", 0, {}, false, 1, {});
        return;
    }
    const GoldEffectArgs& flight = *args;
    const size_t index = Index(flight.EffectType);
    const Engine::Vec3 start = FlyingIcons::StartPoint(*this, flight.Position, flight.isWorld);
    if (Game::Sound) SoundExtension::PlayUISound(*Game::Sound, SoundId[index]);
    // An end position in the record wins over the default target of the kind.
    const Engine::Vec3 end = flight.HasEndPos() ? flight.EndPosition()
                                                : UIExtension::GetGoldEffectPos(static_cast<int>(flight.EffectType));
    const std::string sprite = IconOf(flight);
    int num = flight.Num;
    // Only the icons are dropped here. The record stays, so the landing event still fires and the
    // counters still redraw.
    if (sprite.empty() && num > 0) {
        Engine::Log::Warning("Reward flight of kind " + std::to_string(index + 1) + " has no icon; none flies.");
        num = 0;
    }
    icons.Launch(*this, sprite, num, start, flight.isWorld, static_cast<float>(YDir[index]), end);
}

void GoldEffectForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
    if (GetWorld().GetTime().FrameCount() == openedFrame) return;
    time += elapseSeconds;
    // With updates of 0.5 s after the opening frame, time reads 0.5, 1.0 and 1.5, so the third one
    // closes the form.
    if (time < EffectTime) return;
    time = 0;
    // Read before the record goes back to its pool with the close.
    const bool landed = args != nullptr;
    const EffectType type = landed ? args->EffectType : EffectType::Undefined;
    const int gold = landed ? args->Gold : 0;
    const bool isActivity = landed && args->IsActivity;
    Close();
    // Fired after Close, so listeners run when this flight has already let go of its record; hence
    // the copied values.
    if (landed) FireLanding(type, gold, isActivity);
}

void GoldEffectForm::FireLanding(EffectType type, int gold, bool isActivity) {
    auto* events = Game::Event;
    if (!events) return;
    switch (type) {
        case EffectType::Gold: events->Fire(this, GoldChangeEventArgs::Create(*events, gold)); break;
        case EffectType::Diamond: events->Fire(this, DiamondChangeEventArgs::Create(*events, gold)); break;
        case EffectType::Energy:
            // Energy is the one kind whose event depends on the activity flag; activity experience
            // changes its icon but fires the ordinary experience event.
            if (isActivity) events->Fire(this, ActivityEnergyChangeEventArgs::Create(*events, gold));
            else events->Fire(this, EnergyChangeEventArgs::Create(*events, gold));
            break;
        case EffectType::Exp: events->Fire(this, ExpChangeEventArgs::Create(*events, gold)); break;
        case EffectType::Activity: events->Fire(this, LiveChangeEventArgs::Create(*events, gold)); break;
        case EffectType::Suger:
        // Both candy kinds share one event, which carries the kind and not the amount, so
        // listeners can tell which currency changed.
        case EffectType::SugerTwo: events->Fire(this, SugerChangeEventArgs::Create(*events, type)); break;
        case EffectType::Food:
        case EffectType::Undefined: break;
    }
}

void GoldEffectForm::OnClose(bool isShutdown, const std::any& userData) {
    icons.Stop();
    args.reset();
    UGuiForm::OnClose(isShutdown, userData);
}

}  // namespace Mossvale
