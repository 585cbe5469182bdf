// The fonts text is drawn with: a list of Latin font files and a list of
// CJK ones (Chinese, Japanese, Korean), tried in order. A file that cannot
// be opened is logged once and the next one is used.
#pragma once
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace Engine::Sdl {

class FontSet {
public:
    // The Debian fonts: DejaVu Sans for Latin, Noto Sans CJK for the rest.
    FontSet();
    FontSet(std::vector<std::string> latin, std::vector<std::string> cjk);
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    // A font of `size` pixels for text with (cjk) or without CJK characters;
    // null when no file of the list opens.
    TTF_Font* Get(bool cjk, int size);
    static bool HasCjk(const std::string& utf8);

private:
    std::vector<std::string> latin, cjk;
    std::map<std::pair<bool, int>, TTF_Font*> open;
    std::set<std::string> failed;
    bool ttfReady = false;
};

}  // namespace Engine::Sdl
