// The framework's base settings: frame rate, game speed, the quality level,
// and whether resources come straight from the editor (never on desktop
// builds).
#pragma once
#include <string>

#include "engine/core/Component.h"

namespace TovFramework {

class BaseComponent : public Engine::Component {
public:
    int FrameRate = 60;
    float GameSpeed = 1;
    int QualityLevel = 5;
    // Editor runs skip the resource handshake and may pin a language.
    bool EditorResourceMode = false;
    std::string EditorLanguage;  // empty: unspecified
};

}  // namespace TovFramework
