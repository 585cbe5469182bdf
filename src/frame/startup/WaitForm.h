// The waiting overlay (form 108): a tap on it does nothing, and it closes
// itself after a minute of game time should nobody close it.
#pragma once
#include "frame/kits/UGuiForm.h"

namespace Mossvale {

class WaitForm : public UGuiForm {
public:
    static constexpr float MaxSeconds = 60;

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    float Elapsed() const { return time; }

private:
    float time = 0;
};

}  // namespace Mossvale
