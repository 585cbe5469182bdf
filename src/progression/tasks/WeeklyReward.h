// One week chest of the daily task form: its weekly liveness threshold and
// the chest, grey until reached; the whole chest goes once taken. A tap on a
// reached chest hands its board item to the island's reward bundles. Its
// parts are the children "RewardImage" (with a button) and "NumText".
#pragma once
#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Mossvale {

class WeeklyReward : public Engine::Component {
public:
    void Init(int index, int num, bool reached, bool taken);
    void Reflash(bool reached, bool taken);
    void Click();

    int mIndex = 0;
    bool mCanGet = false;
    bool mIsGet = false;
    const Engine::Image* Chest() const { return RewardImage; }
    bool Grey() const;

protected:
    void Awake() override;

private:
    void Bind();

    Engine::Image* RewardImage = nullptr;
    Engine::Text* NumText = nullptr;
    Engine::Material ownMaterial;
    bool bound = false;
};

}  // namespace Mossvale
