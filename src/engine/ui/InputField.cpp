/*
 * Edits a UTF-8 string while focused and mirrors it into child objects. Typing and backspace build
 * a new string and pass it to SetText, which raises the change event only when the text differs.
 * LateUpdate copies text and focus state to the children, and Configure sets the text without an
 * event.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/core/JsonFields.h"
#include "engine/ui/Text.h"

namespace Engine {
namespace {

// Counts code points by skipping continuation bytes (10xxxxxx), so a two-byte "é" counts as one.
size_t Glyphs(const std::string& s) {
    size_t n = 0;
    for (unsigned char ch : s) {
        if ((ch & 0xC0) != 0x80) ++n;
    }
    return n;
}

}  // namespace

void InputField::SetText(std::string value) {
    if (value == text) return;
    text = std::move(value);
    onValueChanged.Invoke(text);
}

void InputField::Type(const std::string& typed) {
    if (!focused) return;
    std::string next = text;
    for (size_t i = 0; i < typed.size();) {
        size_t len = 1;
        const unsigned char lead = static_cast<unsigned char>(typed[i]);
        if (lead >= 0xF0) len = 4;
        else if (lead >= 0xE0) len = 3;
        else if (lead >= 0xC0) len = 2;
        // Checked before each character: with limit 5, "abcd" plus typed "xyz" becomes
        // "abcde"-length "abcdx".
        if (characterLimit > 0 && Glyphs(next) >= static_cast<size_t>(characterLimit)) break;
        next += typed.substr(i, len);
        i += len;
    }
    SetText(std::move(next));
}

void InputField::Backspace() {
    if (!focused || text.empty()) return;
    std::string next = text;
    // Walks back to the lead byte so a whole code point goes: in "aé" cut moves from 2 to 1.
    size_t cut = next.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(next[cut]) & 0xC0) == 0x80) --cut;
    next.erase(cut);
    SetText(std::move(next));
}

void InputField::EndEdit() {
    if (!focused) return;
    // Cleared before the event, so listeners already see the field unfocused.
    focused = false;
    onEndEdit.Invoke(text);
}

void InputField::OnPointerClick(PointerEventData&) { Focus(); }

void InputField::LateUpdate() {
    Selectable::LateUpdate();
    GameObject* shown = GetGameObject().Find(textChild);
    GameObject* placeholder = GetGameObject().Find(placeholderChild);
    if (shown) {
        // The caret exists only in the shown copy.
        if (auto* t = shown->GetComponent<Text>()) t->SetText(focused ? text + "|" : text);
    }
    if (placeholder) placeholder->SetActive(text.empty() && !focused);
}

void InputField::Configure(const nlohmann::json& fields) {
    using namespace JsonFields;
    Selectable::Configure(fields);
    text = ReadString(fields, "text", text);
    characterLimit = ReadInt(fields, "characterLimit", characterLimit);
    textChild = ReadString(fields, "textComponent", textChild);
    placeholderChild = ReadString(fields, "placeholder", placeholderChild);
}

}  // namespace Engine
