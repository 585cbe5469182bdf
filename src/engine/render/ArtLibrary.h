// Turns sprite names into drawings made by our code. Recipes come from the
// JSON files in data/Art/ (exact names, and name prefixes for whole piece
// chains whose trailing digits give the level); "UI_pic_X" draws as X; any
// other name gets a drawing derived from the name itself, logged once per name.
//
//   {"recipes":  {"Icon_Diamond": {"shape": "gem", "colors": ["#4fc3f7", "#0277bd"],
//                                  "size": [96, 96]}},
//    "prefixes": {"Box_1": {"shape": "leaf", "colors": ["#8bc34a", "#33691e"], "level": true}}}
#pragma once
#include <filesystem>
#include <map>
#include <set>
#include <string>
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
};

class ArtLibrary {
public:
    ArtLibrary() = default;
    // Reads every *.json under `folder`; a malformed file is logged and skipped.
    explicit ArtLibrary(const std::filesystem::path& folder);

    void AddRecipe(const std::string& name, ArtRecipe recipe) { recipes[name] = std::move(recipe); }
    // The recipe for a name (never fails: unknown names get the fallback).
    ArtRecipe Resolve(const std::string& name) const;
    Vec2 NativeSize(const std::string& name) const { return Resolve(name).size; }
    bool Knows(const std::string& name) const;

    static bool ParseShape(const std::string& text, ArtShape& out);
    static ArtRecipe Fallback(const std::string& name);

private:
    void Load(const std::filesystem::path& file);

    std::map<std::string, ArtRecipe> recipes;
    struct Prefix {
        std::string prefix;
        ArtRecipe recipe;
        bool level = false;
    };
    std::vector<Prefix> prefixes;  // longest first
    mutable std::set<std::string> warned;
};

}  // namespace Engine
