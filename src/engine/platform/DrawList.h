// What a frame would draw, in back-to-front order. Backends present it; the
// headless backend keeps its source so tests can ask what is on screen.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class ArtLibrary;

struct DrawCommand {
    enum class Kind { Sprite, Text, Fill };
    Kind kind = Kind::Sprite;
    std::string sprite;  // sprite name (Sprite) or font name (Text)
    std::string text;
    Rect screenRect;     // pixels, origin bottom left
    float rotation = 0;
    Color color;
    float fontSize = 0;
    int alignment = 0;   // text: 0 left, 1 centre, 2 right
    float fill = 1;      // filled images: the visible part
    int fillMethod = 0;
    float grayScale = 0;
    std::string source;  // object path, for tests and debugging
    int verticalAlignment = 0;  // text: 0 top, 1 middle, 2 bottom
    bool richText = true;       // text: <color=#rrggbb> tags apply
    bool clipped = false;       // only the part inside clipRect shows
    Rect clipRect;
    int fillOrigin = 0;         // filled images: where the visible part starts
    bool fillClockwise = true;
    bool flipX = false, flipY = false;
    float effect = 0;           // stand-ins: 0..1 phase of a flash or sparkle
    bool shrinkToFit = false;   // text: smaller font until it fits the rect
};

struct DrawList {
    std::vector<DrawCommand> commands;
    Color clearColor{0.35f, 0.62f, 0.80f, 1};
    // The art the sprite names resolve to while this frame is presented; null
    // draws every sprite as its name's fallback.
    const ArtLibrary* art = nullptr;
    void Clear() { commands.clear(); }
};

// The draw list of the current frame, built from the scene the first time a
// backend asks for it in that frame: a window asks every frame, a headless
// run only for a screenshot or a look at what is on screen.
class FrameSource {
public:
    virtual const DrawList& Frame() = 0;

protected:
    ~FrameSource() = default;
};

}  // namespace Engine
