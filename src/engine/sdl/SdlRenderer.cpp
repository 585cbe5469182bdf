/*
 * Draws a frame's commands in order through an SDL_Renderer, from cached pictures and texts. Draw
 * stores the target height, trims the caches and sends each command to DrawSprite, DrawFill or
 * DrawText. Commands use y running up and SDL uses y running down, so each drawing method flips
 * with that height just before it hands over coordinates. Cached textures are shared between
 * commands, so tint and alpha are set before each copy, and a changed blend mode is put back.
 * WriteFramePng runs the same drawing on an image in memory.
 */
#include "engine/sdl/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/ArtPicture.h"
#include "engine/sdl/FontSet.h"
#include "engine/ui/RichText.h"

namespace Engine::Sdl {
namespace {

// Adding 0.5 rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128. Values outside 0..1 are
// clamped first, since the cast would not hold them.
Uint8 Channel(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Weights the channels by how bright they look, green most; the weights add up to 1, so white
// stays white. Alpha is kept.
Color GrayColor(Color c) {
    const float l = c.r * 0.3f + c.g * 0.59f + c.b * 0.11f;
    return {l, l, l, c.a};
}

// Splits runs into words, spaces and (for CJK) single characters, the places a line may break.
std::vector<SdlRenderer::Token> Tokenise(const std::vector<TextRun>& runs) {
    using Token = SdlRenderer::Token;
    std::vector<Token> out;
    for (const auto& run : runs) {
        std::string word;
        // Ends the word in progress. It also runs at the end of each run, so a colour change
        // inside a word makes two tokens.
        auto flush = [&] {
            if (!word.empty()) out.push_back({word, run.color});
            word.clear();
        };
        for (size_t i = 0; i < run.text.size();) {
            const unsigned char c = static_cast<unsigned char>(run.text[i]);
            // The lead byte tells the length of the UTF-8 character, so a character is not split
            // between tokens.
            const size_t len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
            const std::string ch = run.text.substr(i, len);
            i += len;
            if (ch == "\n") {
                flush();
                out.push_back({"", run.color, false, true});
            } else if (ch == " ") {
                flush();
                out.push_back({" ", run.color, true});
            } else if (len >= 3) {
                flush();
                out.push_back({ch, run.color});
            } else {
                word += ch;
            }
        }
        flush();
    }
    return out;
}

}  // namespace

// Passing null for the font set makes the renderer create and own one; a set that is passed in
// must outlive it.
SdlRenderer::SdlRenderer(SDL_Renderer* r, FontSet* f) : renderer(r), fonts(f) {
    SDL_RendererInfo info;
    software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (!fonts) {
        ownFonts = std::make_unique<FontSet>();
        fonts = ownFonts.get();
    }
}

// Must run before the SDL_Renderer is destroyed, because the textures belong to it.
SdlRenderer::~SdlRenderer() {
    for (auto& [key, surface] : pictures) SDL_FreeSurface(surface);
    for (auto& [key, texture] : art) SDL_DestroyTexture(texture);
    for (auto& [key, kept] : sized) SDL_DestroyTexture(kept.texture);
    for (auto& [key, entry] : texts) SDL_DestroyTexture(std::get<0>(entry));
}

// Runs at the start of a frame, when no texture fetched from the caches is still in use. Texts and
// pictures are dropped as a whole and made again when next drawn.
void SdlRenderer::Trim() {
    if (texts.size() > 3000) {
        for (auto& [key, entry] : texts) SDL_DestroyTexture(std::get<0>(entry));
        texts.clear();
    }
    if (pictures.size() > 2000) {
        for (auto& [key, surface] : pictures) SDL_FreeSurface(surface);
        // ArtTexture makes its entries from pictures under the same keys, so the two are emptied
        // together.
        for (auto& [key, texture] : art) SDL_DestroyTexture(texture);
        pictures.clear();
        art.clear();
    }
    // Sizes come and go with zooming: what the last frames did not draw goes first.
    if (sized.size() > 3000) {
        std::erase_if(sized, [this](const auto& entry) {
            // Draw has already counted the new frame: in frame 10 an entry used in frame 9 stays
            // and one last used in frame 8 goes. The texture is destroyed here because erase_if
            // removes only the map entry.
            if (entry.second.used + 1 >= frameNumber) return false;
            SDL_DestroyTexture(entry.second.texture);
            return true;
        });
    }
}

// The key holds the sprite's name and not its recipe, so two recipes drawn under one name would
// share the first one's picture. The cache owns the surface; callers must not free it.
SDL_Surface* SdlRenderer::ArtPicture(const std::string& sprite, const ArtRecipe& recipe, bool gray, int w, int h) {
    const ArtKey key{sprite, gray, w, h};
    if (auto it = pictures.find(key); it != pictures.end()) return it->second;
    bool vectorFailed = false;
    // The Engine:: is needed because the member function ArtPicture hides the outer name here.
    const ArtImage image = Engine::ArtPicture::Draw(recipe, w, h, gray, &rasteriser, &vectorFailed);
    ++picturesDrawn;
    // insert tells whether the file is new to the set, so each failing file is logged once and not
    // once per size.
    if (vectorFailed && failedArt.insert(recipe.file).second) {
        Log::Error("art file " + recipe.file + " does not draw; its fallback is painted instead");
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface) {
        // Copied row by row, since a surface row may be longer than width * 4 bytes.
        for (int y = 0; y < image.height; ++y) {
            std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch,
                        image.rgba.data() + static_cast<size_t>(y) * image.width * 4, static_cast<size_t>(image.width) * 4);
        }
        // Without blending, SizedTexture's scaled copy takes over colour and alpha as they are
        // instead of mixing them with the empty target.
        SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
    }
    // A null is cached as well, so a failed picture is not drawn again each frame.
    pictures[key] = surface;
    return surface;
}

SDL_Texture* SdlRenderer::ArtTexture(const std::string& sprite, const ArtRecipe& recipe, bool gray, int w, int h) {
    const ArtKey key{sprite, gray, w, h};
    if (auto it = art.find(key); it != art.end()) return it->second;
    SDL_Surface* picture = ArtPicture(sprite, recipe, gray, w, h);
    SDL_Texture* texture = picture ? SDL_CreateTextureFromSurface(renderer, picture) : nullptr;
    // A texture takes over its surface's blend mode, which ArtPicture set to none; without this
    // line transparent parts would overwrite what lies behind.
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    art[key] = texture;
    return texture;
}

// Makes a texture of exactly w x h pixels by scaling a picture drawn at the sizes StepUp gives.
// Exact sizes for which StepUp gives the same values share one picture, so zooming mostly costs a
// scaling and not a new drawing.
SDL_Texture* SdlRenderer::SizedTexture(const std::string& sprite, const ArtRecipe& recipe, bool gray, int w, int h) {
    const ArtKey key{sprite, gray, w, h};
    if (auto it = sized.find(key); it != sized.end()) {
        // Marks the entry as drawn in this frame, which keeps it through the next Trim.
        it->second.used = frameNumber;
        return it->second.texture;
    }
    SDL_Texture* texture = nullptr;
    SDL_Surface* picture = ArtPicture(sprite, recipe, gray, Engine::ArtPicture::StepUp(static_cast<float>(w)),
                                      Engine::ArtPicture::StepUp(static_cast<float>(h)));
    // In the pixel order of the usual window surface, which blits fastest.
    SDL_Surface* scaled = picture ? SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888) : nullptr;
    if (scaled) {
        SDL_BlitScaled(picture, nullptr, scaled, nullptr);
        texture = SDL_CreateTextureFromSurface(renderer, scaled);
        SDL_FreeSurface(scaled);
    }
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    sized[key] = {texture, frameNumber};
    return texture;
}

void SdlRenderer::DrawArt(const std::string& sprite, const ArtRecipe& recipe, bool gray, const DrawCommand& c,
                          Color color) {
    const Rect& r = c.screenRect;
    // On a software renderer, a whole sprite that is neither turned nor mirrored is copied pixel
    // for pixel from a texture of its exact size. Everything else goes through the triangles of
    // DrawQuad or DrawRadial.
    const bool upright = software && c.rotation == 0 && !c.flipX && !c.flipY && c.fill >= 1 && r.width > 0 && r.height > 0;
    if (!upright) {
        // The sides may be negative in a command, but a picture needs a positive size.
        SDL_Texture* texture = ArtTexture(sprite, recipe, gray, Engine::ArtPicture::StepUp(std::abs(r.width)),
                                          Engine::ArtPicture::StepUp(std::abs(r.height)));
        if (!texture) return;
        if (c.fill < 1 && c.fillMethod >= 2) DrawRadial(texture, c, color);
        else DrawQuad(texture, c, color);
        // The effect draws the sprite once more, adding its light to what is there. At effect 1
        // and full alpha half of its own colour is added.
        if (c.effect > 0.01f) {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_ADD);
            DrawQuad(texture, c, {1, 1, 1, c.effect * 0.5f * c.color.a});
            // The texture is shared through the cache, so leaving it in add mode would brighten
            // its later uses.
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        }
        return;
    }
    // Whole pixels, edges rounded, so neighbouring sprites meet without a gap (y down on the target).
    const int left = static_cast<int>(std::lround(r.x)), right = static_cast<int>(std::lround(r.x + r.width));
    // At a height of 800, a rect with y 100 and height 50 runs from row 650 to row 700.
    const int top = static_cast<int>(std::lround(static_cast<float>(height) - r.y - r.height));
    const int bottom = static_cast<int>(std::lround(static_cast<float>(height) - r.y));
    // A sprite that rounds to no pixels is skipped before a texture is made for it.
    if (right <= left || bottom <= top) return;
    SDL_Texture* texture = SizedTexture(sprite, recipe, gray, right - left, bottom - top);
    if (!texture) return;
    const SDL_Rect dst{left, top, right - left, bottom - top};
    auto copy = [&](Color tint) {
        SDL_SetTextureColorMod(texture, Channel(tint.r), Channel(tint.g), Channel(tint.b));
        SDL_SetTextureAlphaMod(texture, Channel(tint.a));
        SDL_RenderCopy(renderer, texture, nullptr, &dst);
    };
    copy(color);
    if (c.effect > 0.01f) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_ADD);
        copy({1, 1, 1, c.effect * 0.5f * c.color.a});
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
}

// Texts are rendered in white and coloured when drawn, so one texture serves every colour and the
// key needs only font and text. The font pointer is part of the key, which holds as long as the
// FontSet keeps its fonts open.
SDL_Texture* SdlRenderer::TextTexture(TTF_Font* font, const std::string& text, int& w, int& h) {
    const auto key = std::make_tuple(font, text);
    if (auto it = texts.find(key); it != texts.end()) {
        w = std::get<1>(it->second);
        h = std::get<2>(it->second);
        return std::get<0>(it->second);
    }
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer, surface) : nullptr;
    w = surface ? surface->w : 0;
    h = surface ? surface->h : 0;
    if (surface) SDL_FreeSurface(surface);
    // A text that cannot be rendered is kept as null with size 0, and callers skip it.
    texts[key] = {texture, w, h};
    return texture;
}

// Called before each command, so an earlier command's clip does not carry over to one without.
void SdlRenderer::ApplyClip(const DrawCommand& c) {
    if (!c.clipped) {
        SDL_RenderSetClipRect(renderer, nullptr);
        return;
    }
    // The top row comes from the upper edge: at a height of 800, a clip with y 100 and height 50
    // starts at 800 - 150 = 650.
    SDL_Rect r{static_cast<int>(std::floor(c.clipRect.x)), height - static_cast<int>(std::ceil(c.clipRect.y + c.clipRect.height)),
               static_cast<int>(std::ceil(c.clipRect.width)), static_cast<int>(std::ceil(c.clipRect.height))};
    SDL_RenderSetClipRect(renderer, &r);
}

// Draws the command's rect (cropped for straight fills), rotated about its centre.
void SdlRenderer::DrawQuad(SDL_Texture* texture, const DrawCommand& c, Color color) {
    // A fill of 0.25 along method 0 shows u from 0 to 0.25, the left quarter, or from 0.75 to 1
    // with origin 1. Method 1 does the same from the bottom or the top. The texture is cut along
    // with the shape, so the picture is not squeezed.
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;  // visible part of the rect, y up
    if (c.fill < 1 && c.fillMethod == 0) {
        if (c.fillOrigin == 1) u0 = 1 - c.fill;
        else u1 = c.fill;
    } else if (c.fill < 1 && c.fillMethod == 1) {
        if (c.fillOrigin == 1) v0 = 1 - c.fill;
        else v1 = c.fill;
    }
    const Rect& r = c.screenRect;
    const float cx = r.x + r.width / 2, cy = r.y + r.height / 2;
    const float a = c.rotation * std::numbers::pi_v<float> / 180.0f, cs = std::cos(a), sn = std::sin(a);
    const SDL_Color col{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
    // Takes a point of the unit square, turns it about the rect's centre while y still runs up,
    // and flips y last. The flip flags mirror only the texture coordinates, so the shape stays
    // where it is.
    auto vertex = [&](float u, float v) {
        const float lx = (u - 0.5f) * r.width, ly = (v - 0.5f) * r.height;
        const float x = cx + lx * cs - ly * sn, y = cy + lx * sn + ly * cs;
        const float tu = c.flipX ? 1 - u : u, tv = c.flipY ? v : 1 - v;
        return SDL_Vertex{SDL_FPoint{x, static_cast<float>(height) - y}, col, SDL_FPoint{tu, tv}};
    };
    const SDL_Vertex v[4] = {vertex(u0, v0), vertex(u1, v0), vertex(u1, v1), vertex(u0, v1)};
    // Two triangles that share the diagonal from corner 0 to corner 2.
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    // With a null texture SDL fills the shape with the plain colour, which DrawFill relies on.
    SDL_RenderGeometry(renderer, texture, v, 4, indices, 6);
}

// Draws the fill as a fan of triangles around the rect's centre. With a full-circle method, origin
// 2, fill 0.25 and clockwise, it starts at 90 degrees and sweeps -90, which shows the upper right
// quarter.
void SdlRenderer::DrawRadial(SDL_Texture* texture, const DrawCommand& c, Color color) {
    const Rect& r = c.screenRect;
    const float cx = r.x + r.width / 2, cy = r.y + r.height / 2;
    const float rot = c.rotation * std::numbers::pi_v<float> / 180.0f;
    const float sweepTotal = c.fillMethod == 2 ? 90.0f : c.fillMethod == 3 ? 180.0f : 360.0f;
    // Origin 0 bottom, 1 right, 2 top, 3 left, as angles (degrees, counter-clockwise from +x).
    const float start = -90.0f + 90.0f * static_cast<float>(c.fillOrigin % 4);
    const float sweep = sweepTotal * c.fill * (c.fillClockwise ? -1.0f : 1.0f);
    // About one step for every 6 degrees: a sweep of 90 takes 15 steps. At least two are used, so
    // a small sweep still has a fan.
    const int steps = std::max(2, static_cast<int>(std::abs(sweep) / 6));
    const SDL_Color col{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
    auto vertex = [&](float u, float v) {
        const float lx = (u - 0.5f) * r.width, ly = (v - 0.5f) * r.height;
        const float x = cx + lx * std::cos(rot) - ly * std::sin(rot), y = cy + lx * std::sin(rot) + ly * std::cos(rot);
        return SDL_Vertex{SDL_FPoint{x, static_cast<float>(height) - y}, col, SDL_FPoint{u, 1 - v}};
    };
    std::vector<SDL_Vertex> v{vertex(0.5f, 0.5f)};
    for (int i = 0; i <= steps; ++i) {
        const float a = (start + sweep * static_cast<float>(i) / static_cast<float>(steps)) * std::numbers::pi_v<float> / 180;
        // Project the ray onto the rect's border so the whole square fills at 1.
        const float dx = std::cos(a), dy = std::sin(a);
        // Stretches the ray until its longer part is 0.5. At 0 degrees it ends at (1, 0.5), the
        // middle of the right side; at 45 degrees at (1, 1), the corner.
        const float k = 0.5f / std::max(std::abs(dx), std::abs(dy));
        v.push_back(vertex(0.5f + dx * k, 0.5f + dy * k));
    }
    std::vector<int> indices;
    // Each triangle joins the centre, vertex 0, with two neighbouring rim points; 15 steps give 17
    // vertices and 15 triangles.
    for (int i = 1; i + 1 < static_cast<int>(v.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
    SDL_RenderGeometry(renderer, texture, v.data(), static_cast<int>(v.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void SdlRenderer::DrawSprite(const DrawCommand& c, const DrawList& frame) {
    // Without a library every sprite draws as its name's fallback.
    const ArtRecipe fallback = frame.art ? ArtRecipe{} : ArtLibrary::Fallback(c.sprite);
    // The reference may be bound to fallback, which is why that is a named local that lives to the
    // end of the call.
    const ArtRecipe& recipe = frame.art ? frame.art->Recipe(frame.art->KeyOf(c.sprite)) : fallback;
    const bool gray = c.grayScale > 0.5f;
    DrawArt(c.sprite, recipe, gray, c, gray ? GrayColor(c.color) : c.color);
    // A partly filled sprite gets no glyph or level, as those are not cropped with it.
    if (c.fill >= 1) DrawBadges(c, recipe);
}

// Centres one line of text on (cx, cy), given with y up.
void SdlRenderer::DrawString(const std::string& text, float cx, float cy, float size, Color color, bool shadow) {
    TTF_Font* font = fonts->Get(FontSet::HasCjk(text), static_cast<int>(size));
    if (!font) return;
    int w = 0, h = 0;
    SDL_Texture* texture = TextTexture(font, text, w, h);
    if (!texture) return;
    SDL_FRect dst{cx - static_cast<float>(w) / 2, static_cast<float>(height) - cy - static_cast<float>(h) / 2,
                  static_cast<float>(w), static_cast<float>(h)};
    if (shadow) {
        SDL_FRect s = dst;
        // A sixteenth of the size to the right and down: 2 pixels at size 32. The target's y runs
        // down here, so adding moves the shadow lower.
        s.x += size / 16, s.y += size / 16;
        SDL_SetTextureColorMod(texture, 0, 0, 0);
        SDL_SetTextureAlphaMod(texture, Channel(color.a * 0.45f));
        SDL_RenderCopyF(renderer, texture, nullptr, &s);
    }
    // Set again after the shadow, which left the shared texture tinted black.
    SDL_SetTextureColorMod(texture, Channel(color.r), Channel(color.g), Channel(color.b));
    SDL_SetTextureAlphaMod(texture, Channel(color.a));
    SDL_RenderCopyF(renderer, texture, nullptr, &dst);
}

void SdlRenderer::DrawBadges(const DrawCommand& c, const ArtRecipe& recipe) {
    const float side = std::min(std::abs(c.screenRect.width), std::abs(c.screenRect.height));
    // Below 14 pixels a glyph could not be read.
    if (side < 14) return;
    const float cx = c.screenRect.x + c.screenRect.width / 2, cy = c.screenRect.y + c.screenRect.height / 2;
    if (!recipe.glyph.empty()) {
        // size() counts bytes, so one or two ASCII letters are set larger than longer glyphs: on a
        // side of 100, 42 pixels against 30. A single CJK character has three bytes and takes the
        // smaller size.
        DrawString(recipe.glyph, cx, cy, side * (recipe.glyph.size() > 2 ? 0.3f : 0.42f),
                   {recipe.glyphColor.r, recipe.glyphColor.g, recipe.glyphColor.b, recipe.glyphColor.a * c.color.a}, true);
    }
    if (recipe.level > 0 && side >= 24) {
        ArtRecipe badge;
        badge.shape = ArtShape::Circle;
        badge.body = {1, 1, 1, 1};
        badge.edge = recipe.edge;
        const float d = side * 0.36f;
        DrawCommand b;
        // On a side of 100 the badge is 36 wide and sits in the lower right corner, reaching 1.8
        // pixels past the right edge and starting 1.8 above the bottom.
        b.screenRect = {c.screenRect.x + c.screenRect.width - d * 0.95f, c.screenRect.y + d * 0.05f, d, d};
        // The art caches go by sprite name, so the edge colour is worked into the name; under one
        // fixed name every badge would show the colour of the first.
        DrawArt("[level badge]" + std::to_string(recipe.edge.r + recipe.edge.g * 7 + recipe.edge.b * 49), badge, false, b,
                {1, 1, 1, c.color.a});
        DrawString(std::to_string(recipe.level), b.screenRect.x + d / 2, b.screenRect.y + d / 2, d * 0.62f,
                   {recipe.edge.r * 0.8f, recipe.edge.g * 0.8f, recipe.edge.b * 0.8f, c.color.a}, false);
    }
}

void SdlRenderer::DrawFill(const DrawCommand& c) {
    const Color color = c.grayScale > 0.5f ? GrayColor(c.color) : c.color;
    if (c.fill < 1 && c.fillMethod >= 2) DrawRadial(nullptr, c, color);
    else DrawQuad(nullptr, c, color);
}

// Breaks the tokens into lines of the rect's width; false when they do not fit its height.
bool SdlRenderer::LayOut(TTF_Font* font, std::vector<Token>& tokens, const Rect& r, std::vector<std::vector<Token*>>& lines) {
    // Starts afresh, as DrawText calls this once for each size it tries. The lines hold pointers
    // into tokens, so that vector must not grow or move until the lines are drawn.
    lines.assign(1, {});
    int lineWidth = 0, widest = 0;
    for (Token& t : tokens) {
        if (t.newline) {
            lines.emplace_back();
            lineWidth = 0;
            continue;
        }
        int th = 0;
        // Stores the width in the token, where DrawLines reads it; the widths therefore belong to
        // the font of the latest call.
        TTF_SizeUTF8(font, t.text.c_str(), &t.width, &th);
        // In a rect 100 wide, "Hello" (60), a space (5) and "world" (50) would come to 115, so
        // "world" starts a new line. A word wider than the rect stays whole on its own line and
        // makes the text count as not fitting.
        if (lineWidth > 0 && !t.space && lineWidth + t.width > r.width) {
            lines.emplace_back();
            lineWidth = 0;
        }
        // A line does not begin with a space.
        if (t.space && lineWidth == 0) continue;
        lines.back().push_back(&t);
        lineWidth += t.width;
        widest = std::max(widest, lineWidth);
    }
    const float total = static_cast<float>(lines.size() * TTF_FontLineSkip(font));
    // One pixel of tolerance, so that rounding does not make a fitting text shrink.
    return total <= r.height + 1 && widest <= r.width + 1;
}

void SdlRenderer::DrawLines(TTF_Font* font, std::vector<std::vector<Token*>>& lines, const DrawCommand& c) {
    const Rect& r = c.screenRect;
    const float skip = static_cast<float>(TTF_FontLineSkip(font));
    const float blockHeight = skip * static_cast<float>(lines.size());
    float top = r.y + r.height;  // y up
    // With y 100, height 90 and two lines of 20 each, the middle is 145 and the block starts at
    // 165, with the second line at 145. Alignment 2 puts the last line on the bottom edge.
    if (c.verticalAlignment == 1) top = r.y + r.height / 2 + blockHeight / 2;
    else if (c.verticalAlignment == 2) top = r.y + blockHeight;
    for (size_t i = 0; i < lines.size(); ++i) {
        auto& line = lines[i];
        while (!line.empty() && line.back()->space) line.pop_back();
        int width = 0;
        for (Token* t : line) width += t->width;
        float x = r.x;
        if (c.alignment == 1) x = r.x + (r.width - static_cast<float>(width)) / 2;
        else if (c.alignment == 2) x = r.x + r.width - static_cast<float>(width);
        const float y = top - skip * static_cast<float>(i);
        for (Token* t : line) {
            int w = 0, h = 0;
            // Each word has its own cached texture, so texts that share words share the textures.
            // A space draws nothing and only moves x on.
            SDL_Texture* texture = t->space ? nullptr : TextTexture(font, t->text, w, h);
            if (texture) {
                SDL_FRect dst{x, static_cast<float>(height) - y, static_cast<float>(w), static_cast<float>(h)};
                SDL_SetTextureColorMod(texture, Channel(t->color.r), Channel(t->color.g), Channel(t->color.b));
                SDL_SetTextureAlphaMod(texture, Channel(t->color.a));
                SDL_RenderCopyF(renderer, texture, nullptr, &dst);
            }
            x += static_cast<float>(t->width);
        }
    }
}

void SdlRenderer::DrawText(const DrawCommand& c) {
    const std::vector<TextRun> runs =
        c.richText ? RichText::Parse(c.text, c.color) : std::vector<TextRun>{{c.text, c.color}};
    std::vector<Token> tokens = Tokenise(runs);
    // One font is chosen for the whole text, from its plain form without markup, so all words
    // share the same line height.
    const bool cjk = FontSet::HasCjk(RichText::Plain(c.text));
    float size = std::max(6.0f, c.fontSize);
    TTF_Font* font = nullptr;
    std::vector<std::vector<Token*>> lines;
    // Shrinks in steps until the text fits, when asked to.
    for (int attempt = 0; attempt < 8; ++attempt) {
        font = fonts->Get(cjk, static_cast<int>(size));
        if (!font) return;
        // The order matters: the text is laid out at the new size before the loop may end, so
        // lines and font match in each case. From size 20 it goes through 17 and 14.45 down to
        // 7.54 and stops there; from 60 it ends after eight tries near 19, even if the text still
        // does not fit.
        if (LayOut(font, tokens, c.screenRect, lines) || !c.shrinkToFit || size <= 8) break;
        size *= 0.85f;
    }
    DrawLines(font, lines, c);
}

void SdlRenderer::Draw(const DrawList& frame, int pixelHeight) {
    height = pixelHeight;
    // Counted before Trim, which compares the entries' last use with this number.
    ++frameNumber;
    Trim();
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, Channel(frame.clearColor.r), Channel(frame.clearColor.g),
                           Channel(frame.clearColor.b), 255);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    // Later commands paint over earlier ones.
    for (const auto& command : frame.commands) {
        ApplyClip(command);
        switch (command.kind) {
            case DrawCommand::Kind::Sprite: DrawSprite(command, frame); break;
            case DrawCommand::Kind::Fill: DrawFill(command); break;
            case DrawCommand::Kind::Text: DrawText(command); break;
        }
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

// Draws the frame anew on a software renderer, because the window's textures cannot be used by
// another renderer. The caches start empty, so a capture costs far more than a normal frame.
bool WriteFramePng(const DrawList& frame, int width, int height, const std::filesystem::path& file) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error(std::string("screenshot: no surface: ") + SDL_GetError());
        return false;
    }
    SDL_Renderer* software = SDL_CreateSoftwareRenderer(surface);
    bool ok = false;
    if (software) {
        {
            SdlRenderer drawer(software);
            drawer.Draw(frame, height);
        }
        // Makes sure the queued drawing has reached the surface before it is saved.
        SDL_RenderPresent(software);
        ok = IMG_SavePNG(surface, file.c_str()) == 0;
        if (!ok) Log::Error("screenshot " + file.string() + ": " + IMG_GetError());
        SDL_DestroyRenderer(software);
    }
    // The surface goes last, since the renderer draws into it.
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace Engine::Sdl
