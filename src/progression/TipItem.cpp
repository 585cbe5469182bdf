/*
 * Fills a speaker's head, name and line into child objects that Awake looks up once. The keyed
 * methods translate the line and pass it to their Raw counterparts, which do the writing. Until
 * Awake has run the parts are null, so text set earlier is dropped.
 */
#include "progression/TipItem.h"

#include "board/panels/WuiParts.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/tables/GameConstant.h"

namespace Mossvale {

void TipItem::Awake() {
    Engine::GameObject& root = GetGameObject();
    HeadImage = WuiParts::Get<Engine::Image>(root, "HeadImage");
    NameText = WuiParts::Get<Engine::Text>(root, "NameText");
    TipText = WuiParts::Get<Engine::Text>(root, "TipText");
    rect = root.GetComponent<Engine::RectTransform>();
}

void TipItem::Show(const std::string& picture, const std::string& nameKey, const std::string& textKey) {
    ShowRaw(picture, nameKey, WuiParts::Localised(textKey));
}

// Only the line is taken as it is; the name is still a key and gets translated.
void TipItem::ShowRaw(const std::string& picture, const std::string& nameKey, const std::string& text) {
    if (HeadImage) HeadImage->SetSprite(GameConstant::PicHeadName(picture));
    if (NameText) NameText->SetText(WuiParts::Localised(nameKey));
    ShowTipRaw(text);
}

void TipItem::ShowTip(const std::string& textKey) { ShowTipRaw(WuiParts::Localised(textKey)); }

void TipItem::ShowTipRaw(const std::string& text) {
    if (TipText) TipText->SetText(text);
}

// The three getters read back from the widgets and give an empty string for a missing part.
std::string TipItem::HeadShown() const { return HeadImage ? HeadImage->Sprite() : std::string(); }
std::string TipItem::NameShown() const { return NameText ? NameText->GetText() : std::string(); }
std::string TipItem::TipShown() const { return TipText ? TipText->GetText() : std::string(); }

}  // namespace Mossvale
