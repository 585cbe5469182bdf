/*
 * Looks up the bar and texts in Awake and fills them from plain numbers in Init, which skips
 * absent parts and stores nothing else.
 */
#include "explore/panels/EnemyPanel.h"

#include "board/panels/WuiParts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Mossvale {

void EnemyPanel::Awake() {
    Engine::GameObject& root = GetGameObject();
    ProgressImage = WuiParts::Get<Engine::Image>(root, "ProgressImage");
    HpText = WuiParts::Get<Engine::Text>(root, "HpText");
    LevelText = WuiParts::Get<Engine::Text>(root, "LevelText");
}

void EnemyPanel::Init(int curHp, int maxHp, int level) {
    if (LevelText) LevelText->SetText(std::to_string(level));
    // The casts avoid integer division: 30 of 40 gives 0.75, not 0. A maximum of 0 or less gives
    // an empty bar instead of a division by zero.
    if (ProgressImage) ProgressImage->SetFillAmount(maxHp > 0 ? static_cast<float>(curHp) / static_cast<float>(maxHp) : 0.0f);
    if (HpText) HpText->SetText(std::to_string(curHp) + "/" + std::to_string(maxHp));
}

std::string EnemyPanel::HpShown() const { return HpText ? HpText->GetText() : std::string(); }
float EnemyPanel::FillShown() const { return ProgressImage ? ProgressImage->FillAmount() : 0.0f; }

}  // namespace Mossvale
