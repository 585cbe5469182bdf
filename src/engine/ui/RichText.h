// The rich-text tags texts may carry: <color=#rrggbb> ... </color> (also
// #rrggbbaa), nestable. Anything else is plain text, a broken tag included.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

struct TextRun {
    std::string text;
    Color color;
};

class RichText {
public:
    // Runs of text with the colour each shows in; `base` outside any tag.
    static std::vector<TextRun> Parse(std::string_view text, Color base);
    // The text without its tags.
    static std::string Plain(std::string_view text);
};

}  // namespace Engine
