/*
 * Scans the text once, collecting characters into a run and ending it where a colour tag opens or
 * closes. Open colours form a stack with the base at the bottom, so closing a tag restores the
 * surrounding colour.
 */
#include "engine/ui/RichText.h"

#include "engine/core/JsonFields.h"

namespace Engine {

std::vector<TextRun> RichText::Parse(std::string_view text, Color base) {
    std::vector<TextRun> runs;
    std::vector<Color> stack{base};
    std::string current;
    // Has to run before the stack changes, because the finished run takes the colour on top.
    auto flush = [&] {
        if (!current.empty()) runs.push_back({std::move(current), stack.back()});
        current.clear();
    };
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                const std::string_view tag = text.substr(i + 1, close - i - 1);
                Color c;
                if (tag.starts_with("color=") && JsonFields::ParseHexColor(tag.substr(6), c)) {
                    flush();
                    // Fading the base fades tagged text too: 0.5 under a base of 0.5 gives 0.25.
                    c.a *= base.a;
                    stack.push_back(c);
                    i = close + 1;
                    continue;
                }
                if (tag == "/color" && stack.size() > 1) {
                    flush();
                    stack.pop_back();
                    i = close + 1;
                    continue;
                }
            }
        }
        current += text[i++];
    }
    flush();
    return runs;
}

std::string RichText::Plain(std::string_view text) {
    std::string out;
    for (const auto& run : Parse(text, Color::White())) out += run.text;
    return out;
}

}  // namespace Engine
