#include "board/BoardTypes.h"

#include "board/TouchController.h"
#include "engine/TypeRegistry.h"

namespace Mossvale {

void BoardTypes::Register(Engine::TypeRegistry& types) { types.Register<TouchController>("TouchController"); }

}  // namespace Mossvale
