/*
 * Ties an SDL window to the engine. Open creates window and renderer or gives up cleanly,
 * PollEvents turns SDL's events into the engine's, and Present has the SdlRenderer draw a frame
 * and shows it. Positions leave here in output pixels with y running up, while SDL counts window
 * units with y running down; ToScreen converts them. A requested capture waits in captureFile
 * until the next Present.
 */
#include "engine/sdl/SdlBackend.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/sdl/SdlRenderer.h"

namespace Engine::Sdl {

// Each failure undoes the steps before it, so a null result leaves neither a window nor a running
// SDL behind.
std::unique_ptr<SdlBackend> SdlBackend::Open(int width, int height, const std::string& title) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Warning(std::string("no window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        Log::Warning(std::string("no window: ") + SDL_GetError());
        SDL_Quit();
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Without an accelerated renderer the software one is tried; SdlRenderer asks which it got and
    // draws upright sprites differently on it.
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        Log::Warning(std::string("no renderer: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_Quit();
        return nullptr;
    }
    return std::unique_ptr<SdlBackend>(new SdlBackend(window, renderer));
}

// The drawer keeps a pointer to fonts, so fonts must be declared before drawer in the class to be
// built first.
SdlBackend::SdlBackend(SDL_Window* window_, SDL_Renderer* renderer_)
    : window(window_), renderer(renderer_), drawer(std::make_unique<SdlRenderer>(renderer_, &fonts)) {}

SdlBackend::~SdlBackend() {
    // The drawer's textures belong to the renderer, so it has to go before the renderer does.
    drawer.reset();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
}

// Asks the renderer, not the window: on a high-density display the output has more pixels than the
// window has units.
Vec2 SdlBackend::ScreenSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

// With a 400 x 800 window and an 800 x 1600 output both factors are 2, so the mouse at (100, 200)
// becomes (200, 1600 - 400) = (200, 1200).
Vec2 SdlBackend::ToScreen(int x, int y) const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    Vec2 size = ScreenSize();
    const float sx = size.x / static_cast<float>(ww), sy = size.y / static_cast<float>(wh);
    return {static_cast<float>(x) * sx, size.y - static_cast<float>(y) * sy};
}

void SdlBackend::PollEvents(std::vector<InputEvent>& out) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT: out.push_back(QuitEvent{}); break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT) {
                    mouseDown = true;
                    out.push_back(TouchEvent{0, ToScreen(event.button.x, event.button.y), TouchPhase::Began});
                }
                break;
            case SDL_MOUSEBUTTONUP:
                // A release counts only after a press seen here, so each Ended has its Began.
                if (event.button.button == SDL_BUTTON_LEFT && mouseDown) {
                    mouseDown = false;
                    out.push_back(TouchEvent{0, ToScreen(event.button.x, event.button.y), TouchPhase::Ended});
                }
                break;
            case SDL_MOUSEMOTION:
                // Moves without the button held are dropped, as a finger that does not touch sends
                // nothing.
                if (mouseDown) out.push_back(TouchEvent{0, ToScreen(event.motion.x, event.motion.y), TouchPhase::Moved});
                break;
            case SDL_MOUSEWHEEL: {
                int mx = 0, my = 0;
                // The position is asked for separately, to place the wheel step where the pointer
                // is.
                SDL_GetMouseState(&mx, &my);
                out.push_back(WheelEvent{static_cast<float>(event.wheel.y), ToScreen(mx, my)});
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                Key key = Key::Other;
                switch (event.key.keysym.sym) {
                    case SDLK_w: key = Key::W; break;
                    case SDLK_a: key = Key::A; break;
                    case SDLK_s: key = Key::S; break;
                    case SDLK_d: key = Key::D; break;
                    case SDLK_ESCAPE: key = Key::Escape; break;
                    case SDLK_BACKSPACE: key = Key::Backspace; break;
                    case SDLK_RETURN: key = Key::Return; break;
                    default: break;
                }
                // Keys outside the list and the repeats of a held key are dropped, so holding W
                // gives one press and one release.
                if (key != Key::Other && !event.key.repeat) out.push_back(KeyEvent{key, event.type == SDL_KEYDOWN});
                break;
            }
            case SDL_TEXTINPUT: out.push_back(TextEvent::Of(event.text.text)); break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    // Losing focus sends two events, focus first and then pause; gaining it sends
                    // the same pair reversed in value.
                    out.push_back(FocusEvent{false});
                    out.push_back(PauseEvent{true});
                } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                    out.push_back(FocusEvent{true});
                    out.push_back(PauseEvent{false});
                } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    out.push_back(ResizeEvent{event.window.data1, event.window.data2});
                }
                break;
            default: break;
        }
    }
}

// The frame is fetched once, and a capture draws that same list again into an image of its own, so
// the file shows the frame just presented. The request is cleared whether or not the file could be
// written.
void SdlBackend::Present(FrameSource& source) {
    const DrawList& frame = source.Frame();
    const Vec2 size = ScreenSize();
    drawer->Draw(frame, static_cast<int>(size.y));
    SDL_RenderPresent(renderer);
    if (captureFile) {
        WriteFramePng(frame, static_cast<int>(size.x), static_cast<int>(size.y), *captureFile);
        captureFile.reset();
    }
}

bool SdlBackend::CaptureNextFrame(const std::filesystem::path& file) {
    captureFile = file;
    // True means the request is noted; the file is written during the next Present.
    return true;
}

std::string SdlBackend::Clipboard() const {
    char* text = SDL_GetClipboardText();
    std::string result = text ? text : "";
    // SDL allocated the text, so SDL frees it, after the copy is made.
    SDL_free(text);
    return result;
}

void SdlBackend::SetClipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

DeviceInfo SdlBackend::Device() const {
    DeviceInfo info;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        // The list ends with an entry whose language is null. Entries without a country are passed
        // over: "en" followed by "de_DE" gives "DE". With no country at all the region keeps its
        // default.
        for (const SDL_Locale* locale = locales; locale->language; ++locale) {
            if (locale->country) {
                info.region = locale->country;
                break;
            }
        }
        SDL_free(locales);
    }
    return info;
}

}  // namespace Engine::Sdl
