#include "engine/platform/Backend.h"

#include "engine/core/Log.h"

namespace Engine {

void Backend::OpenUrl(const std::string& url) {
    // The desktop build never starts a browser on its own; the player sees the link.
    Log::Info("open url: " + url);
}

}  // namespace Engine
