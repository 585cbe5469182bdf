/*
 * Enters two board components in the type registry, each under a string equal to its class name.
 */
#include "board/BoardTypes.h"

#include "board/MoveUpDown.h"
#include "board/TouchController.h"
#include "engine/TypeRegistry.h"

namespace Mossvale {

void BoardTypes::Register(Engine::TypeRegistry& types) {
    types.Register<TouchController>("TouchController");
    types.Register<MoveUpDown>("MoveUpDown");
}

}  // namespace Mossvale
