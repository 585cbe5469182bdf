// One target of the end form: the small objects whose curse is lifted, or
// the boxes of one id on the map, against the number the level asks for,
// with a find button while short and a done mark once reached. A reached
// box target keeps the boxes it would hand over.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Liveness.h"
#include "explore/VectorInt.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Mossvale {

class ExploreEndForm;
class LevelBoxEntity;

class ExploreTargetView : public Engine::Component {
public:
    static constexpr float ArrowSeconds = 3;
    // Where the find button points: the small objects, else the box row's kind.
    static constexpr int FindSmall = 0;

    // Finds the view's parts; the form calls it once.
    void Bind();
    // Counts the target `id` against `count` and shows it; true when reached.
    bool Show(ExploreEndForm& form, int id, int count);
    void FindBtnClick();

    // The first target-number boxes found, once reached.
    std::vector<LevelBoxEntity*> NeedBoxs() const;
    int FindType() const { return findType; }
    const Vector2Int& TargetNeed() const { return targetNeed; }
    Engine::Text* RewardText() const { return rewardText; }
    Engine::Image* RewardImage() const { return rewardImage; }
    Engine::GameObject* FindBtnObj() const { return findBtnObj; }
    Engine::GameObject* DoneObj() const { return doneObj; }

private:
    Vector2Int targetNeed;
    int findType = -1;
    std::vector<Engine::WeakRef<LevelBoxEntity>> needEntities;
    Engine::Image* rewardImage = nullptr;
    Engine::Text* rewardText = nullptr;
    Engine::GameObject* findBtnObj = nullptr;
    Engine::GameObject* doneObj = nullptr;
    ExploreEndForm* endForm = nullptr;
};

}  // namespace Mossvale
