// One drop flight of the explore drop form: icons of `ShowSprite` burst from
// Position and land on EndPosition, with a sound, then EndAction runs.
#pragma once
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace Mossvale {

enum class DropEffectDir : int { Up = 0, Down = 1 };

struct DropEffectArgs {
    std::string ShowSprite;
    Engine::Vec3 Position{};
    Engine::Vec3 EndPosition{};
    int Num = 0;
    int Sound = 0;
    DropEffectDir Dir = DropEffectDir::Up;
    std::function<void()> EndAction;
    bool isWorld = false;  // Position is a world point, not a screen one

    static DropEffectArgs Create(std::string sprite, Engine::Vec3 position, Engine::Vec3 endPosition, int num,
                                 int sound, DropEffectDir dir, std::function<void()> endAction, bool isWorld) {
        return {std::move(sprite), position, endPosition, num, sound, dir, std::move(endAction), isWorld};
    }
};

}  // namespace Mossvale
