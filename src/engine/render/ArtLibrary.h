// Turns sprite names into drawings. A name's art is its vector file:
// data/Art/**/<name>.svg (read when the name is first asked for), and
// "UI_pic_X" or "UI_pic_X_Head" without a file of its own draws X's file.
// A name without a file draws from the JSON recipes in data/Art/ (exact
// names, and name prefixes for whole piece chains whose trailing digits
// give the level), and any other name gets a drawing derived from the name
// itself; either is logged once per name.
// Each name is resolved once: renderers keep an ArtRef, so a frame looks its
// sprites up by key and never by name.
//
//   {"recipes":  {"Icon_Diamond": {"shape": "gem", "colors": ["#4fc3f7", "#0277bd"],
//                                  "size": [96, 96]}},
//    "prefixes": {"Box_1": {"shape": "leaf", "colors": ["#8bc34a", "#33691e"], "level": true}}}
#pragma once
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

enum class ArtShape {
    Square, Rounded, Circle, Diamond, Hexagon, Star, Drop, Leaf, Shield, Heart, Cloud, House, Gem, Coin, Bolt,
    Arrow, Ring, Tree, Flower, Crate, Cage
};

struct ArtRecipe {
    ArtShape shape = ArtShape::Rounded;
    Color body{0.8f, 0.8f, 0.8f, 1};
    Color edge{0.3f, 0.3f, 0.3f, 1};
    std::string glyph;    // a few characters drawn on top
    Color glyphColor = Color::White();
    Vec2 size{100, 100};  // native pixels
    int level = 0;        // > 0: shows this level in a badge
    bool fallback = false;
    // The drawing's SVG text when the name has an art file (then shape,
    // colours and glyph are only what is painted should it not draw).
    std::shared_ptr<const std::string> svg{};
    std::string file{};   // that file, for messages
};

class ArtLibrary {
public:
    // A sprite name resolved in one library; valid in that library only.
    using Key = std::uint32_t;

    ArtLibrary() = default;
    // Reads every *.json under `folder` and lists every *.svg in it and its
    // sub-folders; a malformed recipe file is logged and skipped.
    explicit ArtLibrary(const std::filesystem::path& folder);

    // Names already resolved keep their keys and take the new recipe where it applies.
    void AddRecipe(const std::string& name, ArtRecipe recipe);
    // The recipe for a name (never fails: unknown names get the fallback).
    ArtRecipe Resolve(const std::string& name) const { return Recipe(KeyOf(name)); }
    Vec2 NativeSize(const std::string& name) const { return Recipe(KeyOf(name)).size; }
    bool Knows(const std::string& name) const;
    // The art file that draws a name by the rules above, if any.
    std::optional<std::filesystem::path> ArtFile(const std::string& name) const;
    // Every art file by sprite name.
    const std::map<std::string, std::filesystem::path>& ArtFiles() const { return files; }

    // The key of a name: resolved the first time it is asked for, looked up after.
    Key KeyOf(const std::string& name) const;
    const ArtRecipe& Recipe(Key key) const { return resolved[key]; }
    // Tells this library apart from every other one and from its own earlier
    // values (a copy or an assignment gets a new one): keys kept with it
    // stay with the library they came from.
    std::uint64_t Generation() const { return stamp.value; }

    static bool ParseShape(const std::string& text, ArtShape& out);
    static ArtRecipe Fallback(const std::string& name);

private:
    struct Stamp {
        std::uint64_t value = Next();
        Stamp() = default;
        Stamp(const Stamp&) : value(Next()) {}
        Stamp& operator=(const Stamp&) {
            value = Next();
            return *this;
        }
        static std::uint64_t Next();
    };

    void Load(const std::filesystem::path& file);
    void ListFiles(const std::filesystem::path& folder);
    ArtRecipe ResolveName(const std::string& name) const;
    ArtRecipe RecipeOf(const std::string& name) const;
    // Puts the file's drawing into the recipe; false when it cannot be read.
    bool ReadArt(const std::filesystem::path& file, ArtRecipe& recipe) const;

    std::map<std::string, std::filesystem::path> files;
    std::map<std::string, ArtRecipe> recipes;
    struct Prefix {
        std::string prefix;
        ArtRecipe recipe;
        bool level = false;
    };
    std::vector<Prefix> prefixes;  // longest first
    mutable std::set<std::string> warned;
    mutable std::unordered_map<std::string, Key> keys;
    mutable std::deque<ArtRecipe> resolved;  // by key; a deque keeps earlier recipes in place
    Stamp stamp;
};

// What a renderer keeps of its sprite name: its key in the library that
// resolved it. Forget it when the name changes.
class ArtRef {
public:
    const ArtRecipe& Recipe(const ArtLibrary& art, const std::string& name) const {
        if (generation != art.Generation()) {
            key = art.KeyOf(name);
            generation = art.Generation();
        }
        return art.Recipe(key);
    }
    ArtLibrary::Key KeyIn(const ArtLibrary& art, const std::string& name) const {
        Recipe(art, name);
        return key;
    }
    void Forget() { generation = 0; }

private:
    mutable std::uint64_t generation = 0;  // no library has 0
    mutable ArtLibrary::Key key = 0;
};

}  // namespace Engine
