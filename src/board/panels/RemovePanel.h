// The sell panel of a piece that can be sold (a tree, or a magic ball once
// every area is open, or an explore map's magic ball with no monster to
// throw at): its price in gold and a "Sell" button. Its parts are
// the template's children "NumText" and "SellObject" (a button) with
// "SellObject/SellText".
#pragma once
#include <string>

#include "board/panels/BaseCutPanel.h"

namespace Engine {
class Text;
}

namespace Mossvale {

class RemovePanel : public BaseCutPanel {
public:
    using BaseCutPanel::Show;
    void Show(int num);

    std::string NumShown() const;
    std::string SellShown() const;

protected:
    void Awake() override;
    // A panel whose piece has gone some other way (merged, taken away)
    // closes itself rather than float over an empty tile.
    void Update() override;

private:
    Engine::Text* NumText = nullptr;
    Engine::Text* SellText = nullptr;
};

}  // namespace Mossvale
