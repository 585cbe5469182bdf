// A bouncing arrow over a piece. With a lifetime it goes back by itself when
// the time is up (through its owner, so the owner forgets it); with a
// negative one it stays until its owner takes it away. Its part is the
// template's child "ArrowImage".
#pragma once
#include <cstdint>
#include <functional>

#include "board/panels/BaseWuiPanel.h"

namespace Engine {
class Transform;
}

namespace Mossvale {

class ArrowPanel : public BaseWuiPanel {
public:
    // Starts the bounce; `time` seconds of life, negative for no end.
    void Init(float time);
    // What gives the arrow back when its life ends; the panel manager sets it.
    void SetExpire(std::function<void()> action) { expire = std::move(action); }

    float MaxTime() const { return maxTime; }

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Transform* ArrowImage = nullptr;
    float curTime = 0;
    float maxTime = -1;
    Engine::Vec3 restPos{};
    std::int64_t initFrame = -1;
    std::function<void()> expire;
};

}  // namespace Mossvale
