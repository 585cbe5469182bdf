// A one-line text entry: shows its text in its text child (or the
// placeholder child while empty); a click focuses it, typed text and
// backspace edit it while focused, and ending the edit runs onEndEdit.
#pragma once
#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace Engine {

class Text;

class InputField : public Selectable, public IPointerClickHandler {
public:
    const std::string& GetText() const { return text; }
    void SetText(std::string value);
    int CharacterLimit() const { return characterLimit; }
    void SetCharacterLimit(int limit) { characterLimit = limit; }
    bool IsFocused() const { return focused; }
    void Focus() { focused = IsInteractable(); }
    // Adds typed text (UTF-8) while focused, within the character limit.
    void Type(const std::string& typed);
    void Backspace();
    void EndEdit();
    UiEvent<const std::string&>& OnValueChanged() { return onValueChanged; }
    UiEvent<const std::string&>& OnEndEdit() { return onEndEdit; }

    void OnPointerClick(PointerEventData& data) override;
    void Configure(const nlohmann::json& fields) override;

protected:
    void LateUpdate() override;

private:
    std::string text;
    int characterLimit = 0;  // 0: no limit
    bool focused = false;
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;
    std::string textChild = "Text";
    std::string placeholderChild = "Placeholder";
};

}  // namespace Engine
