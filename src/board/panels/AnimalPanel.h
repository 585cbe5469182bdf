// A caged animal's speech bubble: one line of text over the animal. Its part
// is the template's child "DialogText"; the panel manager pools it.
#pragma once
#include <string>

#include "board/panels/BaseWuiPanel.h"

namespace Engine {
class Text;
}

namespace Mossvale {

class AnimalPanel : public BaseWuiPanel {
public:
    // Shows the line of `key` in the player's language.
    void ShowDialog(const std::string& key);

    std::string DialogShown() const;

protected:
    void Awake() override;

private:
    Engine::Text* DialogText = nullptr;
};

}  // namespace Mossvale
