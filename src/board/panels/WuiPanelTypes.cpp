/*
 * Ties each panel's component class to the text name under which the type registry knows it, so
 * that a template naming a component can lead to an object of that class.
 */
#include "board/panels/WuiPanelTypes.h"

#include "board/panels/AnimalPanel.h"
#include "board/panels/ArrowPanel.h"
#include "board/panels/CountPanel.h"
#include "board/panels/CutPanel.h"
#include "board/panels/InfoPanel.h"
#include "board/panels/LocationPanel.h"
#include "board/panels/PlantCutPanel.h"
#include "board/panels/PlantPanel.h"
#include "board/panels/ProgressPanel.h"
#include "board/panels/RemovePanel.h"
#include "board/panels/StarPanel.h"
#include "board/panels/TimePanel.h"
#include "board/panels/TipPanel.h"
#include "board/witch/WitchPanel.h"
#include "engine/core/TypeRegistry.h"

namespace Mossvale {

// The strings have to match the names in the templates letter for letter, so a renamed class needs
// both sides changed. Registration must come before anything looks one of these names up.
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
    types.Register<AnimalPanel>("AnimalPanel");
    types.Register<StarPanel>("StarPanel");
    types.Register<TimePanel>("TimePanel");
}

}  // namespace Mossvale
