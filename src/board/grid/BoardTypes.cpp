/*
 * Binds each board component class to the text name under which the engine's type registry can
 * find it. Register is one flat list of independent calls, and a class has to be in the registry
 * before a template naming it can be built.
 */
#include "board/grid/BoardTypes.h"

#include "board/bundles/ShopBoxForm.h"
#include "board/grid/ActivityEnter.h"
#include "board/grid/ShovelForm.h"
#include "board/grid/TouchController.h"
#include "board/palace/LandForm.h"
#include "board/palace/PalaceReward.h"
#include "board/palace/PalaceStarPanel.h"
#include "board/palace/PlaceForm.h"
#include "board/palace/PlaceLockForm.h"
#include "board/palace/PlaceStarForm.h"
#include "board/pieces/AnimalForm.h"
#include "board/pieces/MoveUpDown.h"
#include "board/pieces/TestSprite.h"
#include "board/pieces/TrailBall.h"
#include "board/pieces/zhuan.h"
#include "engine/core/TypeRegistry.h"

namespace Mossvale {

void BoardTypes::Register(Engine::TypeRegistry& types) {
    // Each text repeats the class name letter for letter, lower-case zhuan included. Templates
    // hold the text, so renaming a class in code must leave its text alone.
    types.Register<TouchController>("TouchController");
    types.Register<MoveUpDown>("MoveUpDown");
    types.Register<zhuan>("zhuan");
    types.Register<TestSprite>("TestSprite");
    types.Register<AnimalForm>("AnimalForm");
    types.Register<PlaceForm>("PlaceForm");
    types.Register<PlaceLockForm>("PlaceLockForm");
    types.Register<PlaceStarForm>("PlaceStarForm");
    types.Register<LandForm>("LandForm");
    types.Register<PalaceStarPanel>("PalaceStarPanel");
    types.Register<PalaceReward>("PalaceReward");
    types.Register<ShopBoxForm>("ShopBoxForm");
    types.Register<ShovelForm>("ShovelForm");
    types.Register<TrailBall>("TrailBall");
    types.Register<ActivityEnter>("ActivityEnter");
}

}  // namespace Mossvale
