// Holds the distance-field font of rich texts. Start-up leaves it empty: the
// texts draw with the main font the preload installs.
#pragma once
#include <string>

#include "engine/core/Component.h"

namespace TovFramework {

class FontComponent : public Engine::Component {
public:
    const std::string& FontAsset() const { return fontAsset; }
    void SetFontAsset(std::string asset) { fontAsset = std::move(asset); }

private:
    std::string fontAsset;
};

}  // namespace TovFramework
