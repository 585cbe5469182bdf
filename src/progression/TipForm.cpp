/*
 * Shows the text it is opened with and closes itself once more than ShowSeconds of update time
 * have passed.
 */
#include "progression/TipForm.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace Mossvale {

void TipForm::OnInit(const std::any& userData) {
    UGuiForm::OnInit(userData);
    if (auto* object = GetGameObject().Find("Bg/TipText")) tipText = object->GetComponent<Engine::Text>();
    if (!tipText) Engine::Log::Warning("Form '" + UIFormAssetName() + "' has no text at Bg/TipText.");
}

void TipForm::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    const auto* text = std::any_cast<std::string>(&userData);
    // Opening data that is not a std::string gives an empty line.
    if (tipText) tipText->SetText(text ? *text : std::string());
    // Starts the count afresh, so a form opened again gets its full time.
    time = 0;
}

void TipForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
    time += elapseSeconds;
    if (time > ShowSeconds) Close();
}

}  // namespace Mossvale
