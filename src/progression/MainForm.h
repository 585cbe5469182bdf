// The main screen over the island (form 100). So far it holds the column of
// main tasks (`MainTaskView`): while it is open it is the wallet's
// MainForm, hands the wallet's ShowTask and HideTask to the column and shows
// every main task's progress there as it is reported.
#pragma once
#include "frame/kits/UGuiForm.h"
#include "progression/IMainForm.h"
#include "tov/core/EventPool.h"

namespace Mossvale {

class TaskViewController;

class MainForm : public UGuiForm, public IMainForm {
public:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    void ShowTask(const MainTaskInfo& info) override;
    void HideTask(int type) override;

    TaskViewController* MainTaskView = nullptr;

private:
    TovFramework::EventSubscription taskDone = 0;
};

}  // namespace Mossvale
