// A food the shown order needs: its picture and "in store/needed". Its
// parts are the children "FoodIcon" and "NumText"; the icon jumps to the
// animal when the order starts.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "frame/player/FoodInfo.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Mossvale {

class OrderViewFood : public Engine::Component {
public:
    static constexpr float JumpPower = 1;
    static constexpr float JumpSeconds = 0.5f;

    // `stock` is the food as in store, `need` how many the order asks for.
    void Init(const FoodAttr& stock, int need);
    // The icon jumps to `position` and hides on arrival.
    void JumpTo(Engine::Vec3 position);

    std::string NumShown() const;
    std::string IconShown() const;
    bool IconVisible() const;
    bool Short() const { return shortOf; }

protected:
    void Awake() override;

private:
    Engine::Image* FoodIcon = nullptr;
    Engine::Text* NumText = nullptr;
    bool shortOf = false;
};

}  // namespace Mossvale
