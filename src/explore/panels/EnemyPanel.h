// The explore monster's world panel under it: its hit points as a bar and
// "cur/max" and the area it guards. Its parts are the template's children
// "ProgressImage" (a filled image), "HpText" and "LevelText".
#pragma once
#include <string>

#include "board/panels/BaseWuiPanel.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Mossvale {

class EnemyPanel : public BaseWuiPanel {
public:
    void Init(int curHp, int maxHp, int level);

    std::string HpShown() const;
    float FillShown() const;

protected:
    void Awake() override;

private:
    Engine::Image* ProgressImage = nullptr;
    Engine::Text* HpText = nullptr;
    Engine::Text* LevelText = nullptr;
};

}  // namespace Mossvale
