// A row of the collection book's animal tab: an island's head frame and
// animal picture beside its chain of keys and animal. A freed island whose
// rewards are all taken shows its description instead of the chain; the
// island being worked on wears the current-island marker; later islands show
// as locked.
#pragma once
#include <array>
#include <vector>

#include "engine/core/Component.h"

namespace Engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Mossvale {

class ObjectLink;
struct ObjectAttr;

class ObjectAnimalItem : public Engine::Component {
public:
    static constexpr float Width = 570;
    static constexpr float ClosedHeight = 155;
    // Row height by number of entries (0 .. 11).
    static constexpr std::array<float, 12> heights = {155, 155, 155, 155, 310, 310, 310, 310, 450, 450, 450, 450};

    // Shows island `island` with `entries`, `unlockAnim` animals freed so
    // far; answers the row's height.
    float Init(int island, int unlockAnim, const std::vector<ObjectAttr*>& entries);

    const ObjectLink* Link() const { return objectLink; }
    bool ChainShown() const;
    bool MarkerShown() const;
    const Engine::Text* Description() const { return DesText; }
    const Engine::Image* Frame() const { return HeadBg; }
    const Engine::Image* Head() const { return HeadImage; }

protected:
    void Awake() override { Bind(); }

private:
    void Bind();

    Engine::RectTransform* rectTransform = nullptr;
    Engine::Image* HeadBg = nullptr;
    Engine::Image* HeadImage = nullptr;
    Engine::GameObject* CurTipObject = nullptr;
    Engine::Text* DesText = nullptr;
    ObjectLink* objectLink = nullptr;
    bool bound = false;
};

}  // namespace Mossvale
