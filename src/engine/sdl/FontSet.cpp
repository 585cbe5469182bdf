/*
 * Opens fonts on demand and keeps them by CJK flag and size until the set is destroyed, so a
 * pointer from Get stays valid as long as the set lives. Get tries the files in order and
 * remembers the ones that failed. HasCjk is the test callers use to choose the flag.
 */
#include "engine/sdl/FontSet.h"

#include <SDL_ttf.h>

#include "engine/core/Log.h"

namespace Engine::Sdl {

FontSet::FontSet()
    : FontSet({"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
              {"/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
               "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
               "/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc"}) {}

FontSet::FontSet(std::vector<std::string> latin_, std::vector<std::string> cjk_)
    : latin(std::move(latin_)), cjk(std::move(cjk_)) {
    ttfReady = TTF_Init() == 0;
    if (!ttfReady) Log::Error(std::string("fonts: SDL_ttf does not start: ") + TTF_GetError());
}

FontSet::~FontSet() {
    for (auto& [key, font] : open) {
        // Null entries stand for sizes at which no file opened. Fonts must be closed before
        // TTF_Quit.
        if (font) TTF_CloseFont(font);
    }
    if (ttfReady) TTF_Quit();
}

TTF_Font* FontSet::Get(bool wantCjk, int size) {
    if (!ttfReady) return nullptr;
    // Clamped before the key is built, so sizes 2 and 4 share one entry.
    size = std::max(4, size);
    const auto key = std::make_pair(wantCjk, size);
    if (auto it = open.find(key); it != open.end()) return it->second;
    TTF_Font* font = nullptr;
    // CJK fonts carry Latin too, so a text falls back to them when its own list fails.
    std::vector<std::string> order = wantCjk ? cjk : latin;
    for (const auto& f : wantCjk ? latin : cjk) order.push_back(f);
    for (const auto& path : order) {
        // A file that failed once is skipped at every size, which also keeps its warning to one
        // line.
        if (failed.contains(path)) continue;
        font = TTF_OpenFont(path.c_str(), size);
        if (font) break;
        failed.insert(path);
        Log::Warning("font " + path + " cannot be opened (" + TTF_GetError() + "); trying the next font");
    }
    if (!font) Log::Error("fonts: no font of the list opens; texts are not drawn");
    // A null is stored too, so the next request for this size returns at once without another
    // error line.
    open[key] = font;
    return font;
}

// Decodes the UTF-8 by hand: E4 B8 AD becomes 0x4E2D, which lies in the first range. A sequence
// cut off by the end of the string counts as single bytes, so nothing is read past it.
bool FontSet::HasCjk(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        char32_t cp = c;
        size_t len = 1;
        if (c >= 0xF0 && i + 3 < s.size()) {
            cp = ((c & 0x07u) << 18) | ((s[i + 1] & 0x3Fu) << 12) | ((s[i + 2] & 0x3Fu) << 6) | (s[i + 3] & 0x3Fu);
            len = 4;
        } else if (c >= 0xE0 && i + 2 < s.size()) {
            cp = ((c & 0x0Fu) << 12) | ((s[i + 1] & 0x3Fu) << 6) | (s[i + 2] & 0x3Fu);
            len = 3;
        } else if (c >= 0xC0 && i + 1 < s.size()) {
            cp = ((c & 0x1Fu) << 6) | (s[i + 1] & 0x3Fu);
            len = 2;
        }
        if ((cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
            (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x1100 && cp <= 0x11FF)) {
            return true;
        }
        i += len;
    }
    return false;
}

}  // namespace Engine::Sdl
