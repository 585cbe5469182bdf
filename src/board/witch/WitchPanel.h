// The witch's world panel: her hit points as a bar and "cur/max", the
// stage number, and the speech bubble of her lines. Its parts are the
// template's children "ProgressImage", "HpText", "LevelText", "DialogObject"
// and "DialogObject/DialogText".
#pragma once
#include <string>

#include "engine/core/Component.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Mossvale {

class WitchPanel : public Engine::Component {
public:
    void Init(int curHp, int MaxHp, int level);
    // Shows the localised line of `text` (a dictionary key) in the bubble.
    void ShowDialog(const std::string& text);
    void HideDialog();

    std::string HpShown() const;
    bool DialogShown() const;

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Image* ProgressImage = nullptr;
    Engine::Text* HpText = nullptr;
    Engine::Text* LevelText = nullptr;
    Engine::GameObject* DialogObject = nullptr;
    Engine::Text* DialogText = nullptr;
};

}  // namespace Mossvale
