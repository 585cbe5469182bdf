// The framework's base settings: frame rate, game speed, the quality level,
// and whether resources come straight from the editor (never on desktop
// builds). It also restarts the game.
#pragma once
#include <string>

#include "engine/core/Component.h"

namespace Engine { class Application; }

namespace TovFramework {

class BaseComponent : public Engine::Component {
public:
    explicit BaseComponent(Engine::Application* app = nullptr) : app(app) {}

    int FrameRate = 60;
    float GameSpeed = 1;
    int QualityLevel = 5;
    // Editor runs skip the resource handshake and may pin a language.
    bool EditorResourceMode = false;
    std::string EditorLanguage;  // empty: unspecified

    // Shuts the framework down at the end of this frame and starts the game
    // again from its first scene, which loads the save anew. Nothing of this
    // run reaches the next: its objects, routines, pause handlers and
    // pending web requests go with it, and no game code runs on the way out.
    void Restart();

private:
    Engine::Application* app;
};

}  // namespace TovFramework
