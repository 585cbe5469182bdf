// The screen of a side mode (the explore or the activity screen) as its
// procedure holds it: opened with the procedure as user data, known once
// it reports open, closed when the procedure is left.
#pragma once
#include <functional>

#include "engine/core/Math.h"
#include "frame/kits/UIFormId.h"
#include "tov/core/EventPool.h"

namespace Mossvale {

class UGuiForm;

class SideModeForm {
public:
    // `opened` runs when the form of this owner reports open.
    void Open(UIFormId id, const void* owner, std::function<void(UGuiForm&)> opened);
    void Close(bool isShutdown);
    UGuiForm* Form() const;
    // The world position of the form's "MainBtnTrans"; the zero point without one.
    Engine::Vec3 MainBtnPos() const;

private:
    TovFramework::EventSubscription subscription = 0;
    int serial = 0;
};

}  // namespace Mossvale
