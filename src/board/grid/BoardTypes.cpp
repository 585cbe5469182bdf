#include "board/grid/BoardTypes.h"

#include "board/grid/TouchController.h"
#include "board/pieces/AnimalForm.h"
#include "board/pieces/MoveUpDown.h"
#include "engine/core/TypeRegistry.h"

namespace Mossvale {

void BoardTypes::Register(Engine::TypeRegistry& types) {
    types.Register<TouchController>("TouchController");
    types.Register<MoveUpDown>("MoveUpDown");
    types.Register<AnimalForm>("AnimalForm");
}

}  // namespace Mossvale
