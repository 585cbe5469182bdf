/*
 * Enters six types in the engine's type registry, each under a string equal to its class name. The
 * strings are separate from the C++ identifiers, so renaming a class leaves its registered name as
 * it was until the literal is edited too.
 */
#include "frame/FrameKitTypes.h"

#include "engine/TypeRegistry.h"
#include "frame/DelayDisactive.h"
#include "frame/FloatingEffect.h"
#include "frame/RotationUtility.h"
#include "frame/UGuiForm.h"
#include "frame/UIFrameAnimation.h"
#include "frame/UISetNativeSize.h"

namespace Mossvale {

void FrameKitTypes::Register(Engine::TypeRegistry& types) {
    types.Register<UGuiForm>("UGuiForm");
    types.Register<UIFrameAnimation>("UIFrameAnimation");
    types.Register<FloatingEffect>("FloatingEffect");
    types.Register<DelayDisactive>("DelayDisactive");
    types.Register<UISetNativeSize>("UISetNativeSize");
    types.Register<RotationUtility>("RotationUtility");
}

}  // namespace Mossvale
