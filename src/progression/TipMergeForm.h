// The merge hint: a piece beside the piece it merges into, for two seconds.
// Opened with the piece's box id; a piece that merges into nothing shows
// nothing.
#pragma once
#include "frame/kits/UGuiForm.h"

namespace Engine { class Image; }

namespace Mossvale {

class TipMergeForm : public UGuiForm {
public:
    static constexpr float ShowSeconds = 2.0f;

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    const Engine::Image* LeftImage() const { return leftImage; }
    const Engine::Image* RightImage() const { return rightImage; }

private:
    Engine::Image* leftImage = nullptr;
    Engine::Image* rightImage = nullptr;
    float time = 0;
};

}  // namespace Mossvale
