// A UI text: font name, size, colour, alignment in its rect (the nine
// anchors, upper left to lower right) and <color=#rrggbb> tags. Callers
// format "{0}" arguments before setting the text.
#pragma once
#include <string>

#include "engine/ui/Graphic.h"

namespace Engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                        LowerLeft, LowerCenter, LowerRight };

class Text : public Graphic {
public:
    Text() { raycastTarget = false; color = {0.2f, 0.2f, 0.2f, 1}; }

    const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }
    const std::string& Font() const { return font; }
    void SetFont(std::string name) { font = std::move(name); }
    int FontSize() const { return fontSize; }
    void SetFontSize(int size) { fontSize = size > 1 ? size : 1; }
    TextAnchor Alignment() const { return alignment; }
    void SetAlignment(TextAnchor a) { alignment = a; }
    bool SupportRichText() const { return richText; }
    void SetSupportRichText(bool v) { richText = v; }
    // Shrinks to fit the rect when the text is too long.
    bool BestFit() const { return bestFit; }
    void SetBestFit(bool v) { bestFit = v; }

    // A width estimate without a font at hand (0.55 em per character).
    float PreferredWidth() const;

    void AppendDraw(const DrawCommand& base, DrawList& out) const override;
    void Configure(const nlohmann::json& fields) override;

private:
    std::string text;
    std::string font = "Default";
    int fontSize = 36;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool richText = true;
    bool bestFit = true;
};

}  // namespace Engine
