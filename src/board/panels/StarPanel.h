// The three stars over a built palace: the stars it has are full, the one
// it works towards is filled as far as its experience goes. Its parts are
// the template's images "Star1", "Star2" and "Star3" (filled images).
#pragma once
#include <vector>

#include "board/panels/BaseWuiPanel.h"

namespace Engine {
class Image;
}

namespace Mossvale {

class StarPanel : public BaseWuiPanel {
public:
    static constexpr int StarCount = 3;

    // Star i is full below `starNum`, filled to `progress` at `starNum`, empty above.
    void Init(int starNum, float progress);
    // The fill of star i (0, 1 or 2); 0 for a star the template lacks.
    float Fill(int i) const;

protected:
    void Awake() override;

private:
    std::vector<Engine::Image*> StarImages;
};

}  // namespace Mossvale
