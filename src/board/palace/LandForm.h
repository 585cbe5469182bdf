// The form that sells a special land: how many treasures the land holds
// and its price in diamonds. Opened by a tap on a locked piece of the land
// with the land's index (0 the tile type 90, 1 the 91); buying pays the
// diamonds and opens the land. A tap beside the panel or the close button
// closes it.
#pragma once
#include <array>

#include "frame/kits/UGuiForm.h"

namespace Engine {
class Text;
}

namespace Mossvale {

class LandForm : public UGuiForm {
public:
    static constexpr int LandSpend = 9;

    // The number in each land's description and its price; the template's
    // record may set its own ("LandNum", "DiamondNum").
    std::array<int, 2> LandNum{22, 14};
    std::array<int, 2> DiamondNum{699, 499};

    void Configure(const nlohmann::json& fields) override;
    void OnInit(const std::any& userData) override;
    // Opened with the land index as a std::int32_t.
    void OnOpen(const std::any& userData) override;
    bool ClickBgClose() const override { return true; }
    void BuyBtnClick();
    void CloseBtnClick();

    int Index() const { return index; }
    const Engine::Text* Description() const { return DesText; }
    const Engine::Text* Price() const { return DiamondText; }

private:
    Engine::Text* DesText = nullptr;
    Engine::Text* DiamondText = nullptr;
    int index = 0;
};

}  // namespace Mossvale
