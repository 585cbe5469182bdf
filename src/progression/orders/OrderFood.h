// A cell of the food stock: a food's picture and how many are in store.
// Its parts are the children "FoodIcon" and "FoodNum". The buy-food form
// shows its entries with these cells too.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "frame/player/FoodInfo.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Mossvale {

class OrderFood : public Engine::Component {
public:
    void Init(const FoodAttr& food);
    void ChangeNum(int num);

    int FoodId() const { return foodId; }
    std::string NumShown() const;
    std::string IconShown() const;

protected:
    void Awake() override;

private:
    Engine::Image* FoodIcon = nullptr;
    Engine::Text* FoodNum = nullptr;
    int foodId = 0;
};

}  // namespace Mossvale
