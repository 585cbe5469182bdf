/*
 * Reaches the activity in two bridge calls, holding the player class only between them.
 */
#include "tov/platform/AndroidActivity.h"

namespace TovFramework {

BridgeObject AndroidActivity::Read(IPlatformBridge& bridge) {
    const BridgeObject player = bridge.OpenClass(PlayerClass).AsObject();
    if (!player) return {};
    const BridgeObject activity = bridge.GetStatic(player, CurrentActivity).AsObject();
    // The activity is not released here; that falls to the caller.
    bridge.Release(player);
    return activity;
}

}  // namespace TovFramework
