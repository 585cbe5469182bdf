// One day chest of the daily task form: its liveness threshold, a glow when
// reached, and the chest itself, grey until reached and gone once taken. A
// tap on a reached chest hands its board item to the island's reward
// bundles. Its parts are the children "OnObject", "RewardImage" (with a
// button) and "NumText".
#pragma once
#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Mossvale {

class DayReward : public Engine::Component {
public:
    void Init(int index, bool reached, bool taken);
    void Reflash();
    void GetReward();

    int mIndex = 0;
    bool isGot = false;
    bool canGet = false;
    const Engine::Image* Chest() const { return RewardImage; }
    bool Glows() const;
    bool Grey() const;

protected:
    void Awake() override;

private:
    void Bind();

    Engine::GameObject* OnObject = nullptr;
    Engine::Image* RewardImage = nullptr;
    Engine::Text* NumText = nullptr;
    Engine::Material ownMaterial;
    bool bound = false;
};

}  // namespace Mossvale
