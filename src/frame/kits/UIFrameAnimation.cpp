/*
 * Steps an Image through sprite names by gathering frame time until one sprite's span is used up.
 * Configure has to come before Awake, which fixes the count and span that Update works with. Later
 * changes to Sprites or Frame do not alter those two.
 */
#include "frame/kits/UIFrameAnimation.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/JsonFields.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"

namespace Mossvale {

void UIFrameAnimation::Configure(const nlohmann::json& fields) {
    using namespace Engine::JsonFields;
    if (auto found = fields.find("Sprites"); found != fields.end() && found->is_array()) {
        Sprites.clear();
        for (const auto& sprite : *found) {
            if (sprite.is_string()) Sprites.push_back(sprite.get<std::string>());
        }
    }
    Frame = ReadInt(fields, "Frame", Frame);
    Loop = ReadBool(fields, "Loop", Loop);
    StartOnAwake = ReadBool(fields, "StartOnAwake", StartOnAwake);
}

void UIFrameAnimation::Awake() {
    image = GetGameObject().GetComponent<Engine::Image>();
    count = static_cast<int>(Sprites.size());
    // With no sprites there is nothing to step, so the component switches itself off.
    if (count == 0) {
        SetEnabled(false);
        return;
    }
    index = 0;
    ShowCurrent();
    // A rate of 0 would never advance; show the first sprite and hold it.
    span = Frame > 0 ? 1.0f / static_cast<float>(Frame) : 0;
    play = StartOnAwake && Frame > 0;
}

void UIFrameAnimation::Reinit() {
    index = 0;
    time = 0;
    play = false;
    ShowCurrent();
}

void UIFrameAnimation::Update() {
    if (!play || count == 0) return;
    time += GetWorld().GetTime().DeltaTime();
    if (time < span) return;
    ++index;
    if (index >= count) {
        if (!Loop) {
            // The last sprite stays on screen, since ShowCurrent is skipped.
            play = false;
            return;
        }
        index = 0;
    }
    ShowCurrent();
    // Keeps the remainder: at 10 frames per second, 0.13 gathered seconds leave 0.03 for the next
    // sprite.
    time -= span;
}

void UIFrameAnimation::ShowCurrent() {
    if (image && index >= 0 && index < count) image->SetSprite(Sprites[static_cast<size_t>(index)]);
}

}  // namespace Mossvale
