// Paints an art recipe into an RGBA image (8 bits a channel, straight
// alpha, rows top to bottom): the shape filled with a soft top-lit
// gradient, a darker rim, a highlight. Glyphs and level badges are drawn
// over it by the renderer, which has the fonts.
#pragma once
#include "engine/render/ArtImage.h"
#include "engine/render/ArtLibrary.h"

namespace Engine {

class ArtPainter {
public:
    // `gray` paints the recipe in greys (the grey material).
    static ArtImage Paint(const ArtRecipe& recipe, int width, int height, bool gray = false);
    // Whether (x, y) in -1..1 (y up) lies inside the shape.
    static bool Inside(ArtShape shape, float x, float y);
};

}  // namespace Engine
