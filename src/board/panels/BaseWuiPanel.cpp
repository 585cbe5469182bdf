/*
 * Shows and hides a floating panel by switching its whole object on or off, places it at its
 * owner's position plus an offset, and prepares its drawing once at start.
 */
#include "board/panels/BaseWuiPanel.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "frame/kits/UGuiForm.h"

namespace Mossvale {

void BaseWuiPanel::Show() { GetGameObject().SetActive(true); }

void BaseWuiPanel::Hide() { GetGameObject().SetActive(false); }

void BaseWuiPanel::SetPos(Engine::Vec3 boxPos, Engine::Vec3 top) {
    GetTransform().SetPosition(boxPos + top);
    TopPos = top;
}

void BaseWuiPanel::Start() {
    if (auto* canvas = GetGameObject().GetComponent<Engine::Canvas>()) canvas->SetOverrideSorting(true);
    // With no main font the texts keep their own.
    if (UGuiForm::MainFont().empty()) return;
    std::vector<Engine::Text*> texts;
    GetGameObject().GetComponentsInChildren(texts, true);
    for (Engine::Text* text : texts) text->SetFont(UGuiForm::MainFont());
}

}  // namespace Mossvale
