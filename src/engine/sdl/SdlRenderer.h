// Draws a frame's draw list with an SDL renderer: the window's, or a
// software renderer over a surface for screenshots and headless captures.
// Sprites are painted from their art recipes into cached textures (grey
// variants for grey materials), with their glyph and level badge on top;
// texts are laid out in their rects with word wrap, colour tags and
// shrink-to-fit, in the Latin or the CJK font.
#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/platform/DrawList.h"
#include "engine/render/ArtLibrary.h"

struct SDL_Renderer;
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
    SDL_Texture* ArtTexture(const std::string& sprite, const ArtRecipe& recipe, bool gray, int w, int h);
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
    ArtLibrary noArt;
    std::map<std::tuple<std::string, bool, int, int>, SDL_Texture*> art;
    std::map<std::tuple<TTF_Font*, std::string>, std::tuple<SDL_Texture*, int, int>> texts;
};

// Renders a draw list in software and writes it as PNG.
bool WriteFramePng(const DrawList& frame, int width, int height, const std::filesystem::path& file);

}  // namespace Engine::Sdl
