// The main island's phase. Preload hands over to it once the island, the
// main screen and the tutorial's start are ready.
#pragma once
#include "tov/ProcedureBase.h"

namespace Mossvale {

class ProcedureMain : public TovFramework::ProcedureBase {};

}  // namespace Mossvale
