/*
 * Resolves a sprite name to a recipe and stores it under a small integer key. The constructor
 * loads the JSON recipes, orders the prefixes and indexes the SVG files by stem, but reads no SVG
 * yet. KeyOf resolves a name on first use: RecipeOf picks the painted look, then ReadArt lays the
 * SVG over it if ArtFile finds one. The key cache and the set of warned names are mutable, so
 * const lookups change them.
 */
#include "engine/render/ArtLibrary.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/JsonFields.h"
#include "engine/core/Log.h"
#include "engine/render/VectorArt.h"

namespace Engine {
namespace {

// Must stay in the order of ArtShape, since ParseShape casts the index found here to the enum.
constexpr const char* ShapeNames[] = {"square", "rounded", "circle", "diamond", "hexagon", "star",  "drop",
                                      "leaf",   "shield",  "heart",  "cloud",   "house",   "gem",   "coin",
                                      "bolt",   "arrow",   "ring",   "tree",    "flower",  "crate", "cage"};

Color Hsv(float h, float s, float v) {
    // Expects a hue from 0 up to 360 and s and v from 0 to 1. Here c is the strongest channel
    // above the floor m, and x the middle one: hue 90 gives h / 60 = 1.5, so x is half of c, and
    // the second branch makes a yellowish green.
    const float c = v * s, x = c * (1 - std::abs(std::fmod(h / 60.0f, 2.0f) - 1)), m = v - c;
    float r = 0, g = 0, b = 0;
    if (h < 60) r = c, g = x;
    else if (h < 120) r = x, g = c;
    else if (h < 180) g = c, b = x;
    else if (h < 240) g = x, b = c;
    else if (h < 300) r = x, b = c;
    else r = c, b = x;
    return {r + m, g + m, b + m, 1};
}

std::uint32_t Hash(const std::string& text) {
    std::uint32_t h = 2166136261u;
    for (unsigned char ch : text) h = (h ^ ch) * 16777619u;
    return h;
}

// "Box_1203" -> ("Box_12", 3): the last two digits are the level.
int TrailingLevel(const std::string& name, std::string& stem) {
    size_t end = name.size();
    while (end > 0 && std::isdigit(static_cast<unsigned char>(name[end - 1]))) --end;
    stem = name.substr(0, end);
    // Without trailing digits the level is 0 and the stem is the whole name.
    if (end == name.size()) return 0;
    const std::string digits = name.substr(end);
    // Keeps the last six digits at most, so that stoi cannot overflow on a long number; the level
    // needs no more than two of them.
    const int value = std::stoi(digits.size() > 6 ? digits.substr(digits.size() - 6) : digits);
    // One or two digits are all level ("Box_12" gives "Box_" and 12); from three on, the leading
    // ones stay in the stem as part of the chain's name.
    if (digits.size() >= 3) {
        stem = name.substr(0, name.size() - 2);
        return value % 100;
    }
    return value;
}

ArtRecipe ReadRecipe(const nlohmann::json& j, const std::string& where) {
    ArtRecipe r;
    const std::string shape = JsonFields::ReadString(j, "shape", "rounded");
    // ParseShape leaves its output alone on failure, so an unknown name keeps the default rounded
    // shape.
    if (!ArtLibrary::ParseShape(shape, r.shape)) Log::Warning("art " + where + ": unknown shape '" + shape + "'");
    if (auto it = j.find("colors"); it != j.end() && it->is_array()) {
        // ReadColor looks a colour up by key, so the array's entries are put under made-up keys; a
        // missing entry becomes null.
        nlohmann::json wrap = {{"a", it->size() > 0 ? (*it)[0] : nlohmann::json()},
                               {"b", it->size() > 1 ? (*it)[1] : nlohmann::json()}};
        r.body = JsonFields::ReadColor(wrap, "a", r.body);
        // Read after the body, because the default edge is the body colour at half brightness.
        r.edge = JsonFields::ReadColor(wrap, "b", {r.body.r * 0.5f, r.body.g * 0.5f, r.body.b * 0.5f, 1});
    }
    r.glyph = JsonFields::ReadString(j, "glyph", "");
    r.glyphColor = JsonFields::ReadColor(j, "glyphColor", r.glyphColor);
    r.size = JsonFields::ReadVec2(j, "size", r.size);
    r.level = JsonFields::ReadInt(j, "level", 0);
    return r;
}

}  // namespace

ArtLibrary::ArtLibrary(const std::filesystem::path& folder) {
    std::error_code ec;
    // The error_code overload reports a failed lookup as "not a directory" instead of throwing;
    // the library then stays empty but usable.
    if (!std::filesystem::is_directory(folder, ec)) {
        Log::Warning("art folder " + folder.string() + " is missing; every sprite draws from its name");
        return;
    }
    std::vector<std::filesystem::path> recipeFiles;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.path().extension() == ".json") recipeFiles.push_back(entry.path());
    }
    // Directory order is unspecified. Sorting makes the outcome repeatable when files define the
    // same recipe name: the last one loaded wins.
    std::sort(recipeFiles.begin(), recipeFiles.end());
    for (const auto& f : recipeFiles) Load(f);
    // RecipeOf takes the first prefix that matches, so longer ones must come first: "Box_12" has
    // to be tried before "Box_1". The stable sort lets the earlier entry win among equal prefixes.
    std::stable_sort(prefixes.begin(), prefixes.end(),
                     [](const Prefix& a, const Prefix& b) { return a.prefix.size() > b.prefix.size(); });
    ListFiles(folder);
}

void ArtLibrary::ListFiles(const std::filesystem::path& folder) {
    std::error_code ec;
    std::vector<std::filesystem::path> found;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->path().extension() == ".svg" && it->is_regular_file(ec)) found.push_back(it->path());
    }
    // Files in different sub-folders can share a stem. With sorted paths, emplace keeps the first
    // one on every run and the others are only logged.
    std::sort(found.begin(), found.end());
    for (const auto& file : found) {
        const auto [at, added] = files.emplace(file.stem().string(), file);
        if (!added) Log::Warning("art file " + file.string() + " names the sprite of " + at->second.string() + "; ignored");
    }
}

void ArtLibrary::Load(const std::filesystem::path& file) {
    auto text = Files::ReadAll(file.string());
    nlohmann::json j;
    try {
        // A file that cannot be read is parsed as empty text, which is a parse error too, so it is
        // logged and skipped like a malformed one.
        j = nlohmann::json::parse(text ? *text : std::string{});
    } catch (const nlohmann::json::parse_error& e) {
        Log::Error("art " + file.string() + ": malformed at byte " + std::to_string(e.byte) + "; skipped");
        return;
    }
    if (auto it = j.find("recipes"); it != j.end() && it->is_object()) {
        for (auto& [name, value] : it->items()) recipes[name] = ReadRecipe(value, file.filename().string() + "/" + name);
    }
    if (auto it = j.find("prefixes"); it != j.end() && it->is_object()) {
        for (auto& [name, value] : it->items()) {
            prefixes.push_back({name, ReadRecipe(value, file.filename().string() + "/" + name),
                                JsonFields::ReadBool(value, "levels", true)});
        }
    }
}

bool ArtLibrary::ParseShape(const std::string& text, ArtShape& out) {
    for (size_t i = 0; i < std::size(ShapeNames); ++i) {
        if (text == ShapeNames[i]) {
            out = static_cast<ArtShape>(i);
            return true;
        }
    }
    return false;
}

bool ArtLibrary::Knows(const std::string& name) const {
    if (recipes.contains(name) || ArtFile(name)) return true;
    // The fallback does not count as knowing a name, though Resolve would still return a drawing
    // for it.
    return std::any_of(prefixes.begin(), prefixes.end(), [&](const Prefix& p) { return name.starts_with(p.prefix); });
}

ArtRecipe ArtLibrary::Fallback(const std::string& name) {
    std::string stem;
    const int level = TrailingLevel(name, stem);
    // Hashing the stem gives a whole chain one look: "Plant_3" and "Plant_4" both hash "Plant_",
    // so they share shape and hue and differ in level. A name made only of digits can have an
    // empty stem and is then hashed whole.
    const std::uint32_t h = Hash(stem.empty() ? name : stem);
    ArtRecipe r;
    // Shapes that read as objects; the plain square is left for tiles and panels.
    static constexpr ArtShape shapes[] = {ArtShape::Rounded, ArtShape::Circle, ArtShape::Hexagon, ArtShape::Star,
                                          ArtShape::Drop,    ArtShape::Leaf,   ArtShape::Shield,  ArtShape::Heart,
                                          ArtShape::House,   ArtShape::Gem,    ArtShape::Tree,    ArtShape::Flower,
                                          ArtShape::Crate,   ArtShape::Cloud};
    r.shape = shapes[h % std::size(shapes)];
    const float hue = static_cast<float>((h >> 8) % 360);
    r.body = Hsv(hue, 0.55f, 0.92f);
    r.edge = Hsv(hue, 0.7f, 0.45f);
    r.level = level;
    // The glyph is the first ASCII letter in upper case; it stays empty if there is none.
    for (char ch : stem.empty() ? name : stem) {
        if (std::isalpha(static_cast<unsigned char>(ch))) {
            r.glyph = std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(ch))));
            break;
        }
    }
    r.fallback = true;
    return r;
}

std::uint64_t ArtLibrary::Stamp::Next() {
    // One counter for all libraries, starting at 1, so that 0 can mean "not resolved yet" in
    // ArtRef.
    static std::uint64_t last = 0;
    return ++last;
}

void ArtLibrary::AddRecipe(const std::string& name, ArtRecipe recipe) {
    recipes[name] = std::move(recipe);
    // Every known name is resolved again, because a recipe can also change the picture names that
    // borrow it. Entries are overwritten in place and the generation stays the same, so kept keys
    // remain valid and see the new recipe.
    for (const auto& [known, key] : keys) resolved[key] = ResolveName(known);
}

ArtLibrary::Key ArtLibrary::KeyOf(const std::string& name) const {
    if (auto it = keys.find(name); it != keys.end()) return it->second;
    // The key is the index the recipe is about to get. ResolveName must therefore not add to
    // resolved itself, or the key would point at another entry.
    const Key key = static_cast<Key>(resolved.size());
    resolved.push_back(ResolveName(name));
    keys.emplace(name, key);
    return key;
}

std::optional<std::filesystem::path> ArtLibrary::ArtFile(const std::string& name) const {
    auto find = [&](const std::string& candidate) -> std::optional<std::filesystem::path> {
        if (auto it = files.find(candidate); it != files.end()) return it->second;
        return std::nullopt;
    };
    // An exact file wins. "UI_pic_Alpaca_Head" then tries "UI_pic_Alpaca" and last "Alpaca".
    if (auto file = find(name)) return file;
    // A picture of a piece ("UI_pic_Plant_1_2", "UI_pic_Alpaca_Head") draws as the piece.
    constexpr std::string_view picture = "UI_pic_", head = "_Head";
    if (!name.starts_with(picture) || name.size() == picture.size()) return std::nullopt;
    std::string inner = name.substr(picture.size());
    // The size test keeps a bare "_Head" from being trimmed to an empty name.
    if (inner.ends_with(head) && inner.size() > head.size()) {
        inner.resize(inner.size() - head.size());
        if (auto file = find(std::string(picture) + inner)) return file;
    }
    return find(inner);
}

bool ArtLibrary::ReadArt(const std::filesystem::path& file, ArtRecipe& recipe) const {
    auto text = Files::ReadAll(file.string());
    // Everything that can fail comes before the first write to the recipe, so a false return
    // leaves it as it was.
    const auto size = text ? VectorArt::NativeSize(*text) : std::nullopt;
    if (!size) {
        Log::Error("art file " + file.string() + (text ? " has no <svg> root with a size" : " cannot be read") +
                   "; drawn from its recipe");
        return false;
    }
    if (const auto problems = VectorArt::Problems(*text); !problems.empty()) {
        Log::Warning("art file " + file.string() + ": " + problems.front() + " (" + std::to_string(problems.size()) +
                     " such); drawn as far as the loader reads it");
    }
    // Moved only after the size and problem checks have read the text. Copies of the recipe share
    // this one string.
    recipe.svg = std::make_shared<const std::string>(std::move(*text));
    recipe.file = file.string();
    // The drawing's own size replaces the recipe's, and the badge level and glyph are dropped;
    // shape and colours stay.
    recipe.size = *size;
    recipe.level = 0;
    recipe.glyph.clear();
    recipe.fallback = false;
    return true;
}

ArtRecipe ArtLibrary::ResolveName(const std::string& name) const {
    ArtRecipe r = RecipeOf(name);
    if (auto file = ArtFile(name)) {
        ReadArt(*file, r);  // a file that cannot be read leaves the recipe, and says so
        return r;
    }
    // The set outlives a single resolve, so AddRecipe can resolve names again without repeating
    // the warning.
    if (!name.empty() && warned.insert(name).second) {
        Log::Warning("sprite '" + name + "' has no art file; drawn from " +
                     (r.fallback ? std::string("its name") : std::string("its recipe")));
    }
    return r;
}

// The painted look of a name: its recipe, its chain's prefix, the piece a
// picture shows, or one derived from the name.
ArtRecipe ArtLibrary::RecipeOf(const std::string& name) const {
    if (auto it = recipes.find(name); it != recipes.end()) return it->second;
    for (const auto& p : prefixes) {
        if (!name.starts_with(p.prefix)) continue;
        ArtRecipe r = p.recipe;
        // The digits override the level written in the prefix's recipe: "Box_1203" under "Box_1"
        // gets level 3. Without the flag the recipe's own level stays.
        if (p.level) {
            std::string stem;
            r.level = TrailingLevel(name, stem);
        }
        return r;
    }
    if (name.starts_with("UI_pic_") && name.size() > 7) {
        std::string inner = name.substr(7);
        if (inner.ends_with("_Head")) inner.resize(inner.size() - 5);
        // Recursing only when the piece has a recipe or prefix ends the recursion after one step.
        // Otherwise the full picture name goes to Fallback, which hashes it rather than the
        // piece's name.
        if (recipes.contains(inner) ||
            std::any_of(prefixes.begin(), prefixes.end(), [&](const Prefix& p) { return inner.starts_with(p.prefix); })) {
            return RecipeOf(inner);
        }
    }
    return Fallback(name);
}

}  // namespace Engine
