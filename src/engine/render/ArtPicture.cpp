/*
 * Chooses the step size for a sprite's picture, then fills it from the recipe's SVG text when that
 * can be drawn, or else from the painter.
 */
#include "engine/render/ArtPicture.h"

#include <cmath>

#include "engine/render/ArtPainter.h"
#include "engine/render/ArtRasteriser.h"

namespace Engine {

int ArtPicture::StepUp(float pixels) {
    // Negated so that NaN also ends here instead of reaching the integer casts below.
    if (!(pixels > Smallest)) return Smallest;
    if (pixels >= Largest) return Largest;
    // Step k is Smallest x 2^(k / StepsPerDoubling), rounded up to whole pixels.
    const double k = std::ceil(std::log2(pixels / Smallest) * StepsPerDoubling - 1e-6);
    // For 100 pixels k is 15, so the side is 8 x 2^3.75 = 107.6, rounded up to 108.
    const int side = static_cast<int>(std::ceil(Smallest * std::exp2(k / StepsPerDoubling) - 1e-6));
    return std::min(Largest, std::max(side, static_cast<int>(std::ceil(pixels))));
}

ArtImage ArtPicture::Draw(const ArtRecipe& recipe, int width, int height, bool gray, ArtRasteriser* rasteriser,
                          bool* vectorFailed) {
    if (recipe.svg) {
        ArtImage image = rasteriser ? rasteriser->Rasterise(*recipe.svg, width, height) : ArtImage{};
        if (!image.Empty()) {
            if (gray) image.MakeGray();
            return image;
        }
        if (vectorFailed) *vectorFailed = true;
    }
    return ArtPainter::Paint(recipe, width, height, gray);
}

}  // namespace Engine
