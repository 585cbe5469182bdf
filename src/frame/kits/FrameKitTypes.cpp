/*
 * Ties each component class to the type name that templates use, so the registry can create it
 * from its name.
 */
#include "frame/kits/FrameKitTypes.h"

#include "engine/core/TypeRegistry.h"
#include "frame/kits/DelayDisactive.h"
#include "frame/kits/FloatingEffect.h"
#include "frame/kits/RotationUtility.h"
#include "frame/kits/UGuiForm.h"
#include "frame/kits/UIFrameAnimation.h"
#include "frame/kits/UISetNativeSize.h"
#include "tov/ui/UITabManager.h"

namespace Mossvale {

// Has to run before a template naming one of these types is built. The strings are the keys, so
// renaming a class must leave its string alone.
void FrameKitTypes::Register(Engine::TypeRegistry& types) {
    types.Register<UGuiForm>("UGuiForm");
    types.Register<UIFrameAnimation>("UIFrameAnimation");
    types.Register<FloatingEffect>("FloatingEffect");
    types.Register<DelayDisactive>("DelayDisactive");
    types.Register<UISetNativeSize>("UISetNativeSize");
    types.Register<RotationUtility>("RotationUtility");
    // The tab groups of the forms with pages.
    TovFramework::UITabManager::RegisterTypes(types);
}

}  // namespace Mossvale
