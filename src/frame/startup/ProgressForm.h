// The cloud-save dialog (form 144): the level of the server's copy, taken
// from the opener's number (its ten-millions), with a button to take that
// copy and restart and one to keep playing and upload instead.
#pragma once
#include "frame/kits/UGuiForm.h"

namespace Mossvale {

class ProgressForm : public UGuiForm {
public:
    void OnOpen(const std::any& userData) override;
    void OkBtnClick();
    void CloseBtnClick();

private:
    void Bind(const char* path, void (ProgressForm::*action)());
    bool bound = false;
};

}  // namespace Mossvale
