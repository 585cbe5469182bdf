// A sprite's picture at a size: what a backend turns into a texture. Sizes
// come in steps, four to each doubling, so a sprite drawn at any size or
// through a zoom is drawn from a few pictures, each made once and scaled.
#pragma once
#include "engine/render/ArtImage.h"
#include "engine/render/ArtLibrary.h"

namespace Engine {

class ArtRasteriser;

class ArtPicture {
public:
    static constexpr int StepsPerDoubling = 4;
    static constexpr int Smallest = 8;
    static constexpr int Largest = 1024;

    // The picture side for a drawn side of `pixels`: the next step up from it.
    static int StepUp(float pixels);

    // The recipe drawn at width x height: its vector art through the
    // rasteriser, else the painted recipe; greys when `gray`. Vector art
    // that will not draw (or no rasteriser) paints the fallback instead and
    // sets `vectorFailed`, so the caller can say so once.
    static ArtImage Draw(const ArtRecipe& recipe, int width, int height, bool gray, ArtRasteriser* rasteriser,
                         bool* vectorFailed = nullptr);
};

}  // namespace Engine
