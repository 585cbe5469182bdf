// Flips an image through a list of sprites at a fixed frame rate, once or
// in a loop (sparkles, spinning coins and the like in forms and panels).
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Engine { class Image; }

namespace Mossvale {

class UIFrameAnimation : public Engine::Component {
public:
    std::vector<std::string> Sprites;
    int Frame = 0;  // frames per second
    bool Loop = false;
    bool StartOnAwake = false;

    // Starts, or resumes where it stopped.
    void Play() {
        if (span > 0) play = true;
    }
    // Back to the first sprite, stopped.
    void Reinit();

    int Index() const { return index; }
    bool Playing() const { return play; }

    void Configure(const nlohmann::json& fields) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowCurrent();

    Engine::Image* image = nullptr;
    float time = 0;
    float span = 0;
    int index = 0;
    int count = 0;
    bool play = false;
};

}  // namespace Mossvale
