/*
 * Runs a flight in two chained tweens per icon: a short relative burst, whose completion starts a
 * curved path to the target, whose completion hides the icon. Find must fill the slots before
 * Launch can show anything. A launch reuses the same slots, so it first kills whatever tween is
 * still moving them.
 */
#include "frame/kits/FlyingIcons.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Presentation.h"
#include "engine/render/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "frame/kits/UGuiForm.h"

namespace Mossvale {

namespace {

// World units of the form's canvas per map unit: the root canvas scales
// canvas units to the screen.
float MapUnit(const UGuiForm& form) {
    Engine::Canvas* canvas = form.UICanvas();
    const Engine::Canvas* root = canvas ? canvas->RootCanvas() : nullptr;
    const float scale = root ? root->GetTransform().LocalScale().x : 1.0f;
    // With a root canvas scale of 0.01, a map unit is 100 * 0.01 = 1 world unit. A missing root or
    // a scale of zero or less counts as 1.
    return FlyingIcons::CanvasUnitsPerMapUnit * (scale > 0 ? scale : 1.0f);
}

}  // namespace

void FlyingIcons::Find(Engine::GameObject& root) {
    images.clear();
    for (const auto& child : root.Children()) {
        if (auto* image = child->GetComponent<Engine::Image>()) images.push_back(image);
    }
}

Engine::Vec3 FlyingIcons::StartPoint(const UGuiForm& form, Engine::Vec3 position, bool isWorld) {
    if (!isWorld) return position;
    const auto* camera = Engine::Camera::Main(form.GetWorld());
    const auto* canvas = form.UICanvas();
    if (!camera || !canvas) return {};
    const Engine::Vec3 screen = camera->WorldToScreenPoint(position);
    // The board point goes from world to screen through the camera, from screen to the canvas
    // plane, and then into the form's local space, so Launch needs `startIsLocal` for it.
    const Engine::Vec3 local = form.GetTransform().InverseTransformPoint(canvas->ScreenToWorld(screen.XY()));
    return {local.x, local.y, 0};
}

void FlyingIcons::Launch(UGuiForm& form, const std::string& sprite, int num, Engine::Vec3 start, bool startIsLocal,
                         float yDir, Engine::Vec3 end) {
    auto* hub = Engine::Presentation::Of(form.GetWorld());
    Engine::Random* random = hub ? &hub->App().GetRandom() : nullptr;
    const float unit = MapUnit(form);
    for (size_t i = 0; i < images.size(); ++i) {
        Engine::Image* icon = images[i];
        auto& object = icon->GetGameObject();
        auto& transform = object.GetTransform();
        Engine::Tweens::Kill(transform);
        // A `num` above the slot count just uses every slot; without a presentation hub there is
        // no random source and all slots are hidden.
        if (static_cast<int>(i) >= num || !random) {
            object.SetActive(false);
            continue;
        }
        icon->SetSprite(sprite);
        icon->SetNativeSize();
        object.SetActive(true);
        if (startIsLocal) transform.SetLocalPosition(start);
        else transform.SetPosition(start);

        // All draws happen now, in slot order, and not when a burst ends, so tween timing cannot
        // change the random sequence. At a unit of 1 and `yDir` -1 the icon drops by 0.5 to 1.
        const Engine::Vec3 burst{random->Range(-1.0f, 1.0f) * unit, random->Range(0.5f, 1.0f) * yDir * unit, 0};
        const float side = random->Range(0, 2) == 0 ? -1.0f : 1.0f;
        const float across = random->Range(0.5f, 1.5f) * unit;
        const float lift = random->Range(-0.5f, 1.0f) * unit;
        const float delay = random->Range(0.0f, MaxStartDelay);
        Engine::Tweens::BlendableMoveBy(transform, burst, BurstSeconds)
            ->OnComplete([icon, side, across, lift, delay, end] {
                auto& t = icon->GetTransform();
                // Read when the burst has ended, so the middle point is measured from where the
                // icon really is.
                const Engine::Vec3 at = t.Position();
                const Engine::Vec3 middle{at.x + side * across, at.y + lift, 0};
                Engine::Tweens::Path(t, {middle, end}, FlySeconds, Engine::PathType::CatmullRom)
                    ->SetDelay(delay)
                    ->SetEase(Engine::Ease::InQuad)
                    ->OnComplete([icon] { icon->GetGameObject().SetActive(false); });
            });
    }
}

void FlyingIcons::Stop() {
    // The icons stay visible; the next Launch hides or reuses them.
    for (auto* icon : images) Engine::Tweens::Kill(icon->GetTransform());
}

}  // namespace Mossvale
