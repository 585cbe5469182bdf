/*
 * Counts game time from zero at each opening, so a reused form gets a fresh allowance before it
 * closes itself.
 */
#include "frame/startup/WaitForm.h"

namespace Mossvale {

void WaitForm::OnInit(const std::any& userData) {
    UGuiForm::OnInit(userData);
    openFade = false;
}

void WaitForm::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    time = 0;
}

void WaitForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
    time += elapseSeconds;
    // At exactly 60 it stays open.
    if (time > MaxSeconds) Close();
}

}  // namespace Mossvale
