// The delivery panel over a thorn or a cursed object: the box it asks for,
// how many stand on the map against the one needed ("{0}/{1}"), and a
// button that points to where such a box comes from or, once one stands,
// hands it over. It counts again once a second while the box is missing.
// Its parts are the template's children "NeedText", "NeedImage",
// "FindBtnObj" with "FindBtnObj/FindText" and "DoneBtnObj" with
// "DoneBtnObj/DoneText" (both buttons).
#pragma once
#include <string>
#include <vector>

#include "board/panels/BaseWuiPanel.h"
#include "engine/core/Liveness.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Mossvale {

class DRExploreBox;
class LevelBoxEntity;
class ObsEntity;

class WRemovePanel : public BaseWuiPanel {
public:
    static constexpr float ArrowSeconds = 3;

    void Init(ObsEntity& entity);
    // Counts the shown boxes of the needed id.
    void reflash();
    void FindBtnClick();
    void DoneBtnClick();
    void Step(float seconds);

    ObsEntity* Obstacle() const { return obsEntity.Get(); }
    std::string NeedShown() const;
    bool FindShown() const;
    bool DoneShown() const;

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Text* NeedText = nullptr;
    Engine::Image* NeedImage = nullptr;
    Engine::GameObject* FindBtnObj = nullptr;
    Engine::GameObject* DoneBtnObj = nullptr;
    Engine::WeakRef<ObsEntity> obsEntity;
    std::vector<Engine::WeakRef<LevelBoxEntity>> datas;
    const DRExploreBox* table = nullptr;
    int needNum = 1;
    int needId = 0;
    Engine::Text* FindText = nullptr;
    Engine::Text* DoneText = nullptr;
    float time = 0;
    bool reflashNum = false;
};

}  // namespace Mossvale
