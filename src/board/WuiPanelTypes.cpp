/*
 * Enters the world panel components in the type registry, each under a string equal to its class
 * name.
 */
#include "board/WuiPanelTypes.h"

#include "board/ArrowPanel.h"
#include "board/CountPanel.h"
#include "board/CutPanel.h"
#include "board/InfoPanel.h"
#include "board/LocationPanel.h"
#include "board/PlantCutPanel.h"
#include "board/PlantPanel.h"
#include "board/ProgressPanel.h"
#include "board/RemovePanel.h"
#include "board/TipPanel.h"
#include "board/WitchPanel.h"
#include "engine/TypeRegistry.h"

namespace Mossvale {

// The names are plain strings, so renaming a class does not change its key; whatever looks a panel
// up must use the same spelling. A new panel type needs its own line here and its header above.
void WuiPanelTypes::Register(Engine::TypeRegistry& types) {
    types.Register<CountPanel>("CountPanel");
    types.Register<InfoPanel>("InfoPanel");
    types.Register<PlantCutPanel>("PlantCutPanel");
    types.Register<RemovePanel>("RemovePanel");
    types.Register<CutPanel>("CutPanel");
    types.Register<ProgressPanel>("ProgressPanel");
    types.Register<TipPanel>("TipPanel");
    types.Register<PlantPanel>("PlantPanel");
    types.Register<ArrowPanel>("ArrowPanel");
    types.Register<LocationPanel>("LocationPanel");
    types.Register<WitchPanel>("WitchPanel");
}

}  // namespace Mossvale
