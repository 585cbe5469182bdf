/*
 * Fills an information window once at init, giving its banner the sprite that UIExtension supplies
 * and tying its close button to a sound and the closing.
 */
#include "store/EventDayForm.h"

#include "board/panels/WuiParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "frame/kits/ISoundExtension.h"
#include "frame/kits/SoundID.h"
#include "frame/kits/UIExtension.h"

namespace Mossvale {

void EventInfoForm::OnInit(const std::any& userData) {
    UGuiForm::OnInit(userData);
    Engine::GameObject& root = GetGameObject();
    HeadImage = WuiParts::Get<Engine::Image>(root, "Panel/Bg/HeadImage");
    if (HeadImage) {
        // Without a supplied sprite the image keeps the one it has; the native size is set in both
        // cases.
        if (auto sprite = UIExtension::GetHeadSprite()) HeadImage->SetSprite(*sprite);
        HeadImage->SetNativeSize();
    } else {
        Engine::Log::Warning("Form '" + UIFormAssetName() + "' has no banner.");
    }
    WuiParts::OnClick(root, "Panel/Bg/CloseBtn", [this] { CloseBtnClick(); });
}

void EventInfoForm::CloseBtnClick() {
    ISoundExtension().PlayUISound(SoundID::UI_Close);
    Close();
}

}  // namespace Mossvale
