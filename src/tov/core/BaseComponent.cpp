/*
 * Passes a restart request to the application, or logs an error and carries on when there is none.
 */
#include "tov/core/BaseComponent.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"

namespace TovFramework {

void BaseComponent::Restart() {
    if (!app) {
        Engine::Log::Error("restart asked of a framework without an application; the game goes on");
        return;
    }
    app->RequestRestart();
}

}  // namespace TovFramework
