// One entry of the collection book: the piece's picture (grey until it is
// discovered) with its name or value, a question mark while it is hidden,
// and the reward button while its 10 gold wait.
#pragma once
#include "engine/core/Component.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Mossvale {

struct ObjectAttr;

class ObjectLinkItem : public Engine::Component {
public:
    void Init(const ObjectAttr& entry, int category);
    void ClickReward();

    int EntryId() const { return id; }
    int Category() const { return con; }
    bool RewardShown() const;
    bool QuestionShown() const;
    bool Grey() const;
    const Engine::Image* Picture() const { return ObjectImage; }

    // A picture at most this wide or high is shown at its native size;
    // a larger one is scaled down into the slot.
    static constexpr float SlotSize = 110;

protected:
    void Awake() override;

private:
    void Bind();

    Engine::Image* ObjectImage = nullptr;
    Engine::Text* ObjectName = nullptr;
    Engine::GameObject* RewardObject = nullptr;
    Engine::GameObject* WenObject = nullptr;
    Engine::GameObject* NumObject = nullptr;
    Engine::Text* NumText = nullptr;
    int id = 0;  // the entry's box id: the entry is looked up again at the tap
    int con = 0;
    bool bound = false;
};

}  // namespace Mossvale
