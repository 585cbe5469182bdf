// The cloud cover of a scene change (form 104): it opens without a fade and
// plays its clouds closing in ("1"); CloseCloud plays them parting ("3").
#pragma once
#include "frame/kits/UGuiForm.h"

namespace Engine { class SkeletonAnimation; }

namespace Mossvale {

class LoadForm : public UGuiForm {
public:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void CloseCloud();

private:
    Engine::SkeletonAnimation* armatureComponent = nullptr;
};

}  // namespace Mossvale
