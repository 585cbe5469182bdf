// The caged-animal form: the animal's name and picture and the top key of
// its island that frees it. Opened by a tap on a caged animal with the
// piece's data; a tap beside the panel or the close button closes it.
#pragma once
#include "frame/kits/UGuiForm.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Mossvale {

class AnimalForm : public UGuiForm {
public:
    static constexpr int TopKeyBase = 500;

    void OnInit(const std::any& userData) override;
    // Opened with the animal's std::shared_ptr<BoxData>.
    void OnOpen(const std::any& userData) override;
    bool ClickBgClose() const override { return true; }
    void CloseBtnClick();

    const Engine::Text* Title() const { return TitleText; }
    const Engine::Image* Big() const { return AnimalBig; }
    const Engine::Image* Small() const { return AnimalSmall; }
    const Engine::Image* Key() const { return AnimalKey; }

private:
    Engine::Text* TitleText = nullptr;
    Engine::Image* AnimalBig = nullptr;
    Engine::Image* AnimalSmall = nullptr;
    Engine::Image* AnimalKey = nullptr;
};

}  // namespace Mossvale
