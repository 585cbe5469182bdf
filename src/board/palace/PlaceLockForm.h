// The grey palace's form: the palace's name and picture and the island's
// top building, three of which merged build it. Opened by a tap on a grey
// palace with the palace's data; a tap beside the panel or the close
// button closes it.
#pragma once
#include <vector>

#include "frame/kits/UGuiForm.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Mossvale {

class PlaceLockForm : public UGuiForm {
public:
    static constexpr int PalacePiece = 701;
    static constexpr int BuildingPiece = 300;

    void OnInit(const std::any& userData) override;
    // Opened with the palace's std::shared_ptr<BoxData>.
    void OnOpen(const std::any& userData) override;
    bool ClickBgClose() const override { return true; }
    void CloseBtnClick();

    const Engine::Text* Title() const { return TitleText; }
    const Engine::Image* Palace() const { return PlaceImage; }
    const std::vector<Engine::Image*>& HouseImages() const { return Houses; }

private:
    Engine::Text* TitleText = nullptr;
    Engine::Image* PlaceImage = nullptr;
    std::vector<Engine::Image*> Houses;
};

}  // namespace Mossvale
