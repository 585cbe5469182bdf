// Draws a frame's draw list with an SDL renderer: the window's, or a
// software renderer over a surface for screenshots and headless captures.
// Sprites are drawn from their art (vector files through SDL_image, recipes
// painted where a name has none) into cached pictures (grey variants for
// grey materials) at the size steps of ArtPicture, with a recipe's glyph and
// level badge on top, drawn as textured quads; on a software renderer an upright
// sprite is copied instead from a texture of exactly its size on screen
// (scaled once from the picture and kept while it is drawn), a fast blit;
// texts are laid out in their rects with word wrap, colour tags and
// shrink-to-fit, in the Latin or the CJK font.
#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/platform/DrawList.h"
#include "engine/render/ArtLibrary.h"
#include "engine/sdl/SvgRasteriser.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace Engine::Sdl {

class FontSet;

class SdlRenderer {
public:
    // Uses `fonts` when given (the window keeps one set), else opens its own.
    explicit SdlRenderer(SDL_Renderer* renderer, FontSet* fonts = nullptr);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Draws the list onto a renderer of the given pixel height (the draw list's y runs upwards).
    void Draw(const DrawList& frame, int height);
    // How many pictures have been drawn from art so far: each sprite once per size step.
    std::size_t PicturesDrawn() const { return picturesDrawn; }

    // A piece of text a line may break around: a word, a space, one CJK character.
    struct Token {
        std::string text;
        Color color;
        bool space = false;
        bool newline = false;
        int width = 0;
    };

private:
    bool LayOut(TTF_Font* font, std::vector<Token>& tokens, const Rect& r, std::vector<std::vector<Token*>>& lines);
    void DrawLines(TTF_Font* font, std::vector<std::vector<Token*>>& lines, const DrawCommand& c);
    using ArtKey = std::tuple<std::string, bool, int, int>;  // sprite, grey, width, height
    struct Kept {
        SDL_Texture* texture = nullptr;
        std::uint64_t used = 0;  // the frame it was last drawn in
    };
    // The sprite drawn at a size step, and as a texture of that size.
    SDL_Surface* ArtPicture(const std::string& sprite, const ArtRecipe& recipe, bool gray, int w, int h);
    SDL_Texture* ArtTexture(const std::string& sprite, const ArtRecipe& recipe, bool gray, int w, int h);
    // The picture scaled to exactly w x h pixels.
    SDL_Texture* SizedTexture(const std::string& sprite, const ArtRecipe& recipe, bool gray, int w, int h);
    // Draws art into the command's rect: copied when upright on a software renderer, a quad otherwise.
    void DrawArt(const std::string& sprite, const ArtRecipe& recipe, bool gray, const DrawCommand& command, Color color);
    SDL_Texture* TextTexture(TTF_Font* font, const std::string& text, int& w, int& h);
    void DrawSprite(const DrawCommand& command, const DrawList& frame);
    void DrawFill(const DrawCommand& command);
    void DrawText(const DrawCommand& command);
    void DrawBadges(const DrawCommand& command, const ArtRecipe& recipe);
    void DrawString(const std::string& text, float cx, float cy, float size, Color color, bool shadow);
    void DrawQuad(SDL_Texture* texture, const DrawCommand& command, Color color);
    void DrawRadial(SDL_Texture* texture, const DrawCommand& command, Color color);
    void ApplyClip(const DrawCommand& command);
    void Trim();

    SDL_Renderer* renderer;
    std::unique_ptr<FontSet> ownFonts;
    FontSet* fonts;
    int height = 0;
    bool software = false;  // the renderer draws on the CPU
    SvgRasteriser rasteriser;
    std::set<std::string> failedArt;  // art files that did not draw, told once
    std::map<ArtKey, SDL_Surface*> pictures;
    std::map<ArtKey, SDL_Texture*> art;
    std::map<ArtKey, Kept> sized;
    std::uint64_t frameNumber = 0;
    std::size_t picturesDrawn = 0;
    std::map<std::tuple<TTF_Font*, std::string>, std::tuple<SDL_Texture*, int, int>> texts;
};

// Renders a draw list in software and writes it as PNG.
bool WriteFramePng(const DrawList& frame, int width, int height, const std::filesystem::path& file);

}  // namespace Engine::Sdl
