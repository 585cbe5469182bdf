/*
 * Turns a text component's settings into one draw command for the renderer, and reads those
 * settings from JSON. AppendDraw copies the placement from the base command and adds the text
 * fields on top.
 */
#include "engine/ui/Text.h"

#include "engine/core/JsonFields.h"
#include "engine/ui/RichText.h"

namespace Engine {

float Text::PreferredWidth() const {
    const std::string plain = richText ? RichText::Plain(text) : text;
    size_t glyphs = 0;
    for (unsigned char ch : plain) {
        // UTF-8 continuation bytes (10xxxxxx) are skipped, so a two-byte "é" counts as one glyph.
        if ((ch & 0xC0) != 0x80) ++glyphs;
    }
    return static_cast<float>(glyphs) * static_cast<float>(fontSize) * 0.55f;
}

void Text::AppendDraw(const DrawCommand& base, DrawList& out) const {
    if (text.empty()) return;
    DrawCommand c = base;
    c.kind = DrawCommand::Kind::Text;
    c.sprite = font;
    c.text = text;
    // The font size is in canvas units; the base rect is in pixels.
    c.fontSize = static_cast<float>(fontSize) * base.fontSize;
    // The anchors run row by row: MiddleRight is 5, which gives column 5 % 3 = 2 and row 5 / 3 =
    // 1.
    c.alignment = static_cast<int>(alignment) % 3;
    c.verticalAlignment = static_cast<int>(alignment) / 3;
    c.richText = richText;
    c.shrinkToFit = bestFit;
    out.commands.push_back(std::move(c));
}

void Text::Configure(const nlohmann::json& fields) {
    using namespace JsonFields;
    Graphic::Configure(fields);
    raycastTarget = ReadBool(fields, "raycastTarget", raycastTarget);
    text = ReadString(fields, "text", text);
    font = ReadString(fields, "font", font);
    SetFontSize(ReadInt(fields, "fontSize", fontSize));
    static const char* names[] = {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                  "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};
    const std::string a = ReadString(fields, "alignment", "");
    for (int i = 0; i < 9; ++i) {
        // A missing or unknown name matches nothing, so the present alignment stays.
        if (a == names[i]) alignment = static_cast<TextAnchor>(i);
    }
    richText = ReadBool(fields, "richText", richText);
    bestFit = ReadBool(fields, "bestFit", bestFit);
}

}  // namespace Engine
