/*
 * Gives the object's Image its native size on Awake; without an Image nothing happens.
 */
#include "frame/UISetNativeSize.h"

#include "engine/GameObject.h"
#include "engine/Image.h"

namespace Mossvale {

void UISetNativeSize::Awake() {
    if (auto* image = GetGameObject().GetComponent<Engine::Image>()) image->SetNativeSize();
}

}  // namespace Mossvale
