// The engine's current Android activity, as the Android helpers read it
// through the platform bridge: open the engine's player class, read its
// static current activity, and let the class go whether or not the read
// worked. None when the bridge has no such class.
#pragma once
#include "tov/platform/PlatformBridge.h"

namespace TovFramework {

class AndroidActivity {
public:
    static constexpr const char* PlayerClass = "com.mossvale.engine.GamePlayer";
    static constexpr const char* CurrentActivity = "currentActivity";

    static BridgeObject Read(IPlatformBridge& bridge);
};

}  // namespace TovFramework
