/*
 * Handles SVG text in two ways. NativeSize and Sized scan the raw bytes for the root start tag
 * through FindRoot, because they need its attributes as written and its exact place in the text.
 * Problems parses the whole document with pugixml and hands the tree to a Checker, which compares
 * elements, attributes and style properties with the name sets below and gathers messages in
 * document order. Pixels and ViewBoxSize serve both ways, so a size that is reported as unreadable
 * is also one that NativeSize does not use. Nothing is kept between calls.
 */
#include "engine/render/VectorArt.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <set>

#include <pugixml.hpp>

namespace Engine {
namespace {

// What the loader draws. Elements of editors' own namespaces ("inkscape:...")
// and the text-only ones below are read past and draw nothing.
const std::set<std::string, std::less<>> kElements = {
    "svg", "g", "path", "rect", "circle", "ellipse", "line", "polyline", "polygon",
    "defs", "linearGradient", "radialGradient", "stop"};
const std::set<std::string, std::less<>> kSilentElements = {"title", "desc", "metadata"};
// Accepted both as attributes and as properties inside style. Of their values only the paints
// (fill, stroke, stop-color) are checked, in CheckProperty.
const std::set<std::string, std::less<>> kPresentation = {
    "fill", "fill-opacity", "fill-rule", "stroke", "stroke-width", "stroke-opacity", "stroke-linejoin",
    "stroke-linecap", "stroke-miterlimit", "stroke-dasharray", "stroke-dashoffset", "opacity", "display",
    "stop-color", "stop-opacity"};
// Accepted by name alone; CheckAttribute looks inside just one of them, style.
const std::set<std::string, std::less<>> kGeometry = {
    "id", "transform", "style", "d", "points", "x", "y", "width", "height", "rx", "ry", "cx", "cy", "r",
    "x1", "y1", "x2", "y2", "fx", "fy", "offset", "gradientUnits", "gradientTransform", "spreadMethod",
    "xmlns", "version", "viewBox", "preserveAspectRatio"};

// The four characters XML counts as white space, whatever the locale.
bool Space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The result is a view into the same text, so that text must outlive it. A string of nothing but
// white space comes back empty.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && Space(s.front())) s.remove_prefix(1);
    while (!s.empty() && Space(s.back())) s.remove_suffix(1);
    return s;
}

// The attributes of the root <svg> start tag, in order, and where the tag is.
struct RootTag {
    // Byte offsets into the searched text; Sized replaces exactly this range.
    size_t begin = std::string_view::npos, end = 0;  // '<' .. one past '>'
    // Values are kept raw, with entities undecoded, so they can be written back unchanged.
    std::vector<std::pair<std::string, std::string>> attributes;
    bool selfClosing = false;
};

// Reads the tag by hand, attribute by attribute. A tag that breaks the name="value" form or does
// not end before the text does gives nullopt, never a half-filled RootTag.
std::optional<RootTag> FindRoot(std::string_view text) {
    size_t at = 0;
    while ((at = text.find("<svg", at)) != std::string_view::npos) {
        const size_t after = at + 4;
        // The name must end here, so a longer element name that merely begins with "svg" is passed
        // over and the search goes on behind it.
        if (after < text.size() && (Space(text[after]) || text[after] == '>' || text[after] == '/')) break;
        at = after;
    }
    if (at == std::string_view::npos) return std::nullopt;
    RootTag tag;
    tag.begin = at;
    size_t i = at + 4;
    while (i < text.size()) {
        while (i < text.size() && Space(text[i])) ++i;
        if (i >= text.size()) return std::nullopt;
        if (text[i] == '>') {
            tag.end = i + 1;
            return tag;
        }
        if (text[i] == '/' && i + 1 < text.size() && text[i + 1] == '>') {
            tag.selfClosing = true;
            tag.end = i + 2;
            return tag;
        }
        const size_t nameStart = i;
        while (i < text.size() && !Space(text[i]) && text[i] != '=' && text[i] != '>') ++i;
        std::string name(text.substr(nameStart, i - nameStart));
        while (i < text.size() && Space(text[i])) ++i;
        // An attribute without a value is not XML, and the whole tag is given up rather than
        // guessed at.
        if (i >= text.size() || text[i] != '=') return std::nullopt;
        ++i;
        while (i < text.size() && Space(text[i])) ++i;
        if (i >= text.size() || (text[i] != '"' && text[i] != '\'')) return std::nullopt;
        const char quote = text[i++];
        // Looks for the same quote that opened the value, so a '>' or the other kind of quote
        // inside it does not end the tag.
        const size_t valueEnd = text.find(quote, i);
        if (valueEnd == std::string_view::npos) return std::nullopt;
        tag.attributes.emplace_back(std::move(name), std::string(text.substr(i, valueEnd - i)));
        i = valueEnd + 1;
    }
    return std::nullopt;
}

// A length in pixels: a plain number or one in "px".
std::optional<float> Pixels(std::string_view value) {
    value = Trim(value);
    if (value.ends_with("px")) value.remove_suffix(2);
    float out = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), out);
    // The number must use up the whole value: "120px" gives 120, while "50%" and "12em" leave
    // characters over and give nothing.
    if (error != std::errc() || end != value.data() + value.size()) return std::nullopt;
    return out;
}

// Reads numbers parted by white space, commas or nothing at all: "0 0,24 24" gives four, and
// "10-5" gives 10 and -5 because from_chars stops at the minus sign.
std::vector<float> Numbers(std::string_view value) {
    std::vector<float> out;
    size_t i = 0;
    while (i < value.size()) {
        while (i < value.size() && (Space(value[i]) || value[i] == ',')) ++i;
        // Only separators were left at the end, which is no error.
        if (i >= value.size()) break;
        float v = 0;
        const auto [end, error] = std::from_chars(value.data() + i, value.data() + value.size(), v);
        // One unreadable item discards the whole list, so a caller that checks the count sees zero
        // instead of a short list.
        if (error != std::errc()) return {};
        out.push_back(v);
        i = static_cast<size_t>(end - value.data());
    }
    return out;
}

// Takes the third and fourth numbers: "0 0 24 32" gives 24 x 32. A zero or negative side is
// refused, since no size can be taken from it.
std::optional<Vec2> ViewBoxSize(std::string_view value) {
    const auto n = Numbers(value);
    if (n.size() != 4 || n[2] <= 0 || n[3] <= 0) return std::nullopt;
    return Vec2{n[2], n[3]};
}

bool Namespaced(std::string_view name) { return name.find(':') != std::string_view::npos; }

// A paint the loader knows: none, a colour (#hex, rgb(), a name) or a gradient of the file.
bool KnownPaint(std::string_view value, const std::set<std::string>& ids, std::string& gradient) {
    value = Trim(value);
    if (value.starts_with("url(")) {
        const size_t close = value.find(')');
        // The shortest reference has six characters, "url(#)", and must point into this file with
        // '#'.
        if (close == std::string_view::npos || value.size() < 6 || value[4] != '#') return false;
        // In "url(#sky)" the bracket closes at index 8, so three characters from index 5 give
        // "sky". The name is set even when the lookup then fails; CheckProperty picks its message
        // by it.
        gradient = std::string(value.substr(5, close - 5));
        return ids.contains(gradient);
    }
    if (value.starts_with('#')) {
        const auto digits = value.substr(1);
        // Three or six hex digits; forms with an alpha digit, such as "#11223344", are refused.
        return (digits.size() == 3 || digits.size() == 6) &&
               std::all_of(digits.begin(), digits.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
    }
    if (value.starts_with("rgb(")) return value.ends_with(')');
    // Any word of letters passes, "none" and "red" alike; it is not looked up in a list of
    // colours.
    return !value.empty() && std::all_of(value.begin(), value.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
}

// Walks one parsed document. The ids and problems pile up in the object, so each document takes a
// fresh Checker.
class Checker {
public:
    std::vector<std::string> problems;

    void Run(const pugi::xml_node& root) {
        // Ids come first because a shape may refer to a gradient that stands later in the file.
        CollectIds(root);
        Visit(root);
    }

private:
    std::set<std::string> ids;
    std::set<std::string> gradients;

    // Goes down to any depth and does not ask whether a gradient sits inside <defs>.
    void CollectIds(const pugi::xml_node& node) {
        for (auto child : node.children()) {
            if (child.type() != pugi::node_element) continue;
            const std::string name = child.name();
            if (name == "linearGradient" || name == "radialGradient") {
                if (auto id = child.attribute("id")) ids.insert(id.value());
            }
            CollectIds(child);
        }
    }

    void Visit(const pugi::xml_node& node) {
        const std::string name = node.name();
        // The return skips the children too, so nothing inside an editor's element or a <metadata>
        // block is reported.
        if (Namespaced(name) || kSilentElements.contains(name)) return;
        if (!kElements.contains(name)) {
            problems.push_back("<" + name + "> is not drawn by the game's loader");
            // An unknown element gives one message for its whole subtree; its attributes and
            // children are not looked at.
            return;
        }
        for (auto attribute : node.attributes()) CheckAttribute(name, attribute.name(), attribute.value());
        for (auto child : node.children()) {
            // White space between tags is ignored, and text directly inside <svg> is let through
            // without a message.
            if (child.type() == pugi::node_element) Visit(child);
            else if (child.type() == pugi::node_pcdata && !Trim(child.value()).empty() && name != "svg") {
                problems.push_back("<" + name + "> holds text, which is not drawn");
            }
        }
    }

    void CheckAttribute(const std::string& element, std::string_view attribute, std::string_view value) {
        const std::string a(attribute);
        if (Namespaced(a)) return;  // xmlns:..., inkscape:..., xlink:href of a gradient
        if (kPresentation.contains(a)) return CheckProperty(element, a, value);
        if (!kGeometry.contains(a)) {
            problems.push_back("<" + element + "> attribute '" + a + "' is not drawn by the game's loader");
            return;
        }
        if (a == "style") {
            size_t i = 0;
            while (i < value.size()) {
                // The last item may lack its semicolon: find then gives npos and min turns it into
                // the length. For "fill:red;stroke:none" semi is 8, then 20, and i becomes 21,
                // which ends the loop.
                const size_t semi = std::min(value.find(';', i), value.size());
                const std::string_view item = Trim(value.substr(i, semi - i));
                i = semi + 1;
                // Comes from a trailing or doubled semicolon.
                if (item.empty()) continue;
                const size_t colon = item.find(':');
                if (colon == std::string_view::npos) {
                    problems.push_back("<" + element + "> style '" + std::string(item) + "' is not a property");
                    continue;
                }
                const std::string property(Trim(item.substr(0, colon)));
                if (!kPresentation.contains(property)) {
                    problems.push_back("<" + element + "> style property '" + property + "' is not drawn by the game's loader");
                } else {
                    CheckProperty(element, property, item.substr(colon + 1));
                }
            }
        }
    }

    void CheckProperty(const std::string& element, const std::string& property, std::string_view value) {
        // Numbers and keywords of the other properties pass unread.
        if (property != "fill" && property != "stroke" && property != "stop-color") return;
        std::string gradient;
        if (!KnownPaint(value, ids, gradient)) {
            problems.push_back("<" + element + "> " + property + " '" + std::string(Trim(value)) + "' " +
                               (gradient.empty() ? "is not a colour the loader reads" : "names no gradient of this file"));
        }
    }
};

}  // namespace

std::optional<Vec2> VectorArt::NativeSize(std::string_view svg) {
    const auto root = FindRoot(svg);
    if (!root) return std::nullopt;
    std::optional<float> width, height;
    std::optional<Vec2> box;
    for (const auto& [name, value] : root->attributes) {
        if (name == "width") width = Pixels(value);
        else if (name == "height") height = Pixels(value);
        else if (name == "viewBox") box = ViewBoxSize(value);
    }
    // Both sides must be readable and positive; with width="100%", or with only one of them given,
    // the viewBox decides.
    if (width && height && *width > 0 && *height > 0) return Vec2{*width, *height};
    return box;
}

// Text that does not parse or has another root gives a single message, as nothing further could be
// judged. After that the messages add up.
std::vector<std::string> VectorArt::Problems(std::string_view svg) {
    pugi::xml_document doc;
    const auto parsed = doc.load_buffer(svg.data(), svg.size());
    if (!parsed) {
        return {std::string("not XML: ") + parsed.description() + " at byte " + std::to_string(parsed.offset)};
    }
    const pugi::xml_node root = doc.document_element();
    if (std::string(root.name()) != "svg") return {"the root element is <" + std::string(root.name()) + ">, not <svg>"};
    std::vector<std::string> problems;
    // A missing attribute reads as an empty string in pugixml, so it fails here as a malformed one
    // does.
    if (!ViewBoxSize(root.attribute("viewBox").value())) problems.push_back("the <svg> root has no viewBox of four numbers");
    for (const char* side : {"width", "height"}) {
        // Leaving the side out is allowed; only one that is present and unreadable is reported.
        if (auto a = root.attribute(side); a && !Pixels(a.value())) {
            problems.push_back(std::string("the root's ") + side + " '" + a.value() + "' is not in pixels");
        }
    }
    Checker checker;
    checker.Run(root);
    problems.insert(problems.end(), checker.problems.begin(), checker.problems.end());
    return problems;
}

std::string VectorArt::Sized(std::string_view svg, int width, int height) {
    const auto root = FindRoot(svg);
    if (!root) return std::string(svg);
    std::string tag = "<svg";
    bool viewBox = false;
    for (const auto& [name, value] : root->attributes) {
        // These three are written anew below, and an attribute given twice would make the tag
        // invalid XML.
        if (name == "width" || name == "height" || name == "preserveAspectRatio") continue;
        viewBox = viewBox || name == "viewBox";
        // A raw value cannot contain the quote that enclosed it in the source, so at least one of
        // the two kinds is free to enclose it again.
        const char quote = value.find('"') == std::string::npos ? '"' : '\'';
        tag += " " + name + "=" + quote + value + quote;
    }
    // Without a viewBox the drawing would keep its own pixels: its old size becomes the box.
    if (const auto size = NativeSize(svg); !viewBox && size) {
        // A root of 64 by 32 pixels gets "0 0 64.000000 32.000000".
        tag += " viewBox=\"0 0 " + std::to_string(size->x) + " " + std::to_string(size->y) + "\"";
    }
    // With "none" both axes are scaled on their own, so the drawing fills the size even when the
    // proportions differ.
    tag += " width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) +
           "\" preserveAspectRatio=\"none\"";
    tag += root->selfClosing ? "/>" : ">";
    std::string out(svg.substr(0, root->begin));
    out += tag;
    out += svg.substr(root->end);
    return out;
}

}  // namespace Engine
