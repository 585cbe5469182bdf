// What the task forms share: the pointing arrows on the main island, reward
// icons by kind, pictures at their native size, where a part of a form
// stands, and the banner of the season.
#pragma once
#include <string>

#include "frame/kits/ArrowTipType.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace Engine {
class Component;
class Image;
}  // namespace Engine

namespace Mossvale {

class TaskForms {
public:
    // Points at a kind of piece (or main-screen button) on the main island;
    // false when there is nothing to point at.
    static bool OpenArrowTip(ArrowTipType kind, int boxId);
    // The interface sprite of a RewardType; empty outside the table.
    static std::string RewardIcon(int kind);
    static void ShowNative(Engine::Image* image, const std::string& sprite);
    // The world position of a form's part, where a reward flies from; the
    // zero point when the part is missing.
    static Engine::Vec3 PositionOf(const Engine::Component* part);
    // The grey look of a chest not reached yet.
    static constexpr const char* GreyMat = "UIGreyMat";
    static Engine::Material GreyMaterial();
    // The season's banner on `image`, when the atlas has one.
    static void ShowHead(Engine::Image* image);
};

}  // namespace Mossvale
