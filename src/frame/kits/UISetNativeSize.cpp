/*
 * Has the object's Image take its native size once, in Awake; without an Image nothing happens.
 */
#include "frame/kits/UISetNativeSize.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace Mossvale {

void UISetNativeSize::Awake() {
    if (auto* image = GetGameObject().GetComponent<Engine::Image>()) image->SetNativeSize();
}

}  // namespace Mossvale
