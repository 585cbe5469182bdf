// The animal tab of the collection book: one row per island in a scroll
// view, each sized by what it shows.
#pragma once
#include <vector>

#include "tov/ui/UITabContext.h"

namespace Engine {
class ScrollRect;
}

namespace Mossvale {

class ObjectAnimalItem;

class ObjectAnimalContext : public TovFramework::UITabContext {
public:
    static constexpr float Gap = 20;

    void Show() override;
    const std::vector<ObjectAnimalItem*>& Rows() const { return objectAnimals; }
    float ContentHeight() const;

protected:
    void Awake() override;

private:
    std::vector<ObjectAnimalItem*> objectAnimals;
    Engine::ScrollRect* ScrollRect = nullptr;
};

}  // namespace Mossvale
