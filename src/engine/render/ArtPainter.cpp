/*
 * Rasterises a recipe's shape and colours into an RGBA image, without its glyph, level or SVG.
 * Shapes are yes-or-no tests on a point in a square from -1 to 1 with y pointing up. Paint runs
 * nine sample points per pixel through such a test twice, once for the outline and once for a
 * slightly smaller inner shape, and colours the band between them as the edge. Averaging the
 * samples smooths the borders. No state is kept between calls.
 */
#include "engine/render/ArtPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {

struct P {
    float x, y;
};

// Even-odd test: counts the edges crossed by a ray going right from the point, so concave outlines
// such as the star work too.
bool InPolygon(const P* pts, int n, float x, float y) {
    bool inside = false;
    for (int i = 0, j = n - 1; i < n; j = i++) {
        // The strict comparison on both ends counts a shared corner once and skips horizontal
        // edges, which also keeps the division below from dividing by zero.
        if ((pts[i].y > y) != (pts[j].y > y) &&
            x < (pts[j].x - pts[i].x) * (y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x) {
            inside = !inside;
        }
    }
    return inside;
}

bool InCircle(float x, float y, float cx, float cy, float r) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; }

bool InRounded(float x, float y, float hw, float hh, float r) {
    // Measures from the core rectangle left after taking r off each side. With half sides 0.94 and
    // r 0.32 the core reaches 0.62: (0.9, 0) is 0.28 away and inside, while (0.9, 0.9) is about
    // 0.40 away and falls outside the round corner.
    const float qx = std::abs(x) - (hw - r), qy = std::abs(y) - (hh - r);
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) <= r;
}

bool InStar(float x, float y, float outer, float inner, int points) {
    // Room for ten points at most, as each takes an outer and an inner corner.
    P pts[20];
    const int n = points * 2;
    for (int i = 0; i < n; ++i) {
        const float a = std::numbers::pi_v<float> / 2 + static_cast<float>(i) * std::numbers::pi_v<float> / static_cast<float>(points);
        const float r = i % 2 == 0 ? outer : inner;
        // The first corner points straight up; the whole star sits 0.05 lower.
        pts[i] = {std::cos(a) * r, std::sin(a) * r - 0.05f};
    }
    return InPolygon(pts, n, x, y);
}

Color Gray(Color c) {
    // The same weights as ArtImage::MakeGray.
    const float l = c.r * 0.3f + c.g * 0.59f + c.b * 0.11f;
    return {l, l, l, c.a};
}

Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

bool ArtPainter::Inside(ArtShape shape, float x, float y) {
    switch (shape) {
        case ArtShape::Square: return std::abs(x) <= 0.96f && std::abs(y) <= 0.96f;
        case ArtShape::Rounded: return InRounded(x, y, 0.94f, 0.94f, 0.32f);
        case ArtShape::Circle: return InCircle(x, y, 0, 0, 0.94f);
        case ArtShape::Coin: return InCircle(x, y, 0, 0, 0.94f);
        case ArtShape::Ring: return InCircle(x, y, 0, 0, 0.94f) && !InCircle(x, y, 0, 0, 0.5f);
        case ArtShape::Diamond: return std::abs(x) + std::abs(y) <= 0.98f;
        case ArtShape::Hexagon: {
            static const P h[] = {{0, 0.95f}, {0.82f, 0.48f}, {0.82f, -0.48f}, {0, -0.95f}, {-0.82f, -0.48f}, {-0.82f, 0.48f}};
            return InPolygon(h, 6, x, y);
        }
        case ArtShape::Star: return InStar(x, y, 0.98f, 0.45f, 5);
        case ArtShape::Drop:
            // At y = -0.3 the cone is 0.62 wide to each side, just the circle's radius, so the two
            // parts join without a step; it narrows to a point at 0.95.
            return InCircle(x, y, 0, -0.3f, 0.62f) ||
                   (y >= -0.3f && y <= 0.95f && std::abs(x) <= 0.62f * (0.95f - y) / 1.25f + 0.0f);
        case ArtShape::Leaf: {
            // Turns the axes by 45 degrees, so that the overlap of the two circles, a lens along
            // u, points to the upper right.
            const float u = (x + y) * 0.7071f, v = (y - x) * 0.7071f;
            return InCircle(u, v, 0, 0.55f, 1.1f) && InCircle(u, v, 0, -0.55f, 1.1f) && std::abs(u) < 0.95f;
        }
        case ArtShape::Shield:
            // 0.7225 and 0.9025 are 0.85 and 0.95 squared: the lower half-ellipse begins as wide
            // as the straight upper part.
            return (y >= 0 && std::abs(x) <= 0.85f && y <= 0.9f) || (y < 0 && x * x / 0.7225f + y * y / 0.9025f <= 1);
        case ArtShape::Heart: {
            // The implicit heart curve (x² + y² - 1)³ = x²y³; the factor 1.2 shrinks it to fit the
            // square and the offset moves it down.
            const float hx = x * 1.2f, hy = y * 1.2f + 0.15f;
            const float a = hx * hx + hy * hy - 1;
            return a * a * a - hx * hx * hy * hy * hy <= 0;
        }
        case ArtShape::Cloud:
            return InCircle(x, y, -0.45f, -0.15f, 0.45f) || InCircle(x, y, 0.1f, 0.15f, 0.55f) ||
                   InCircle(x, y, 0.55f, -0.15f, 0.4f) || InRounded(x, y + 0.3f, 0.9f, 0.3f, 0.28f);
        case ArtShape::House: {
            static const P roof[] = {{-0.95f, 0.15f}, {0, 0.95f}, {0.95f, 0.15f}};
            return InPolygon(roof, 3, x, y) || (std::abs(x) <= 0.7f && y <= 0.2f && y >= -0.92f);
        }
        case ArtShape::Gem: {
            static const P g[] = {{-0.55f, 0.7f}, {0.55f, 0.7f}, {0.95f, 0.2f}, {0, -0.92f}, {-0.95f, 0.2f}};
            return InPolygon(g, 5, x, y);
        }
        case ArtShape::Bolt: {
            static const P b[] = {{0.2f, 0.95f}, {-0.6f, -0.05f}, {-0.05f, -0.05f}, {-0.25f, -0.95f}, {0.6f, 0.1f}, {0.05f, 0.1f}};
            return InPolygon(b, 6, x, y);
        }
        case ArtShape::Arrow: {
            static const P a[] = {{0, 0.95f}, {0.8f, 0.1f}, {0.3f, 0.1f}, {0.3f, -0.95f}, {-0.3f, -0.95f}, {-0.3f, 0.1f}, {-0.8f, 0.1f}};
            return InPolygon(a, 7, x, y);
        }
        case ArtShape::Tree: {
            static const P c[] = {{-0.85f, -0.35f}, {0, 0.95f}, {0.85f, -0.35f}};
            // The trunk reaches above the crown's base at -0.35, so no gap shows between them.
            return InPolygon(c, 3, x, y) || (std::abs(x) <= 0.18f && y < -0.3f && y >= -0.95f);
        }
        case ArtShape::Flower: {
            if (InCircle(x, y, 0, 0, 0.32f)) return true;
            for (int i = 0; i < 5; ++i) {
                const float a = std::numbers::pi_v<float> / 2 + static_cast<float>(i) * 2 * std::numbers::pi_v<float> / 5;
                if (InCircle(x, y, std::cos(a) * 0.55f, std::sin(a) * 0.55f, 0.4f)) return true;
            }
            return false;
        }
        case ArtShape::Crate: return InRounded(x, y, 0.9f, 0.9f, 0.1f);
        case ArtShape::Cage: {
            // Bars between a floor rail and a domed roof; what stands behind shows through.
            if (std::abs(x) > 0.92f || y < -0.95f) return false;
            if (y > 0.55f) return InCircle(x, y, 0, 0.1f, 0.92f) && !InCircle(x, y, 0, 0.1f, 0.78f);
            if (y < -0.78f || (y > 0.4f && y <= 0.55f)) return true;
            // x is at least -0.92 here, so the remainder is never negative. A bar 0.09 wide starts
            // every 0.307; the pattern has no bar at the right end, so the second test adds the
            // post there.
            const float bar = std::fmod(x + 0.92f, 0.307f);
            return bar < 0.09f || std::abs(x) > 0.83f;
        }
    }
    return false;
}

ArtImage ArtPainter::Paint(const ArtRecipe& recipe, int width, int height, bool gray) {
    ArtImage image;
    // A size of at least one pixel keeps the divisions below from dividing by zero.
    image.width = std::max(1, width);
    image.height = std::max(1, height);
    image.rgba.assign(static_cast<size_t>(image.width) * image.height * 4, 0);
    const Color body = gray ? Gray(recipe.body) : recipe.body;
    const Color edge = gray ? Gray(recipe.edge) : recipe.edge;
    const Color light = Mix(body, Color::White(), 0.45f);
    const Color dark = Mix(body, edge, 0.35f);
    // The rim is a band as thick as 6% of the smaller side, in shape units.
    const float rim = 0.12f * static_cast<float>(std::min(image.width, image.height)) /
                      static_cast<float>(std::max(image.width, image.height)) + 0.02f;
    constexpr int S = 3;  // samples per pixel side
    const bool boxy = recipe.shape == ArtShape::Rounded || recipe.shape == ArtShape::Crate;
    const float shortSide = static_cast<float>(std::min(image.width, image.height));
    // The shorter side counts as 1 and the longer as its ratio: 200 by 50 pixels gives ax = 4 and
    // ay = 1, so a radius of 0.32 is 8 pixels in both directions.
    const float ax = static_cast<float>(image.width) / shortSide, ay = static_cast<float>(image.height) / shortSide;
    for (int py = 0; py < image.height; ++py) {
        for (int px = 0; px < image.width; ++px) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < S; ++sy) {
                for (int sx = 0; sx < S; ++sx) {
                    const float x = ((static_cast<float>(px) + (sx + 0.5f) / S) / static_cast<float>(image.width)) * 2 - 1;
                    // Image rows run downwards while the shapes have y up, hence the flip.
                    const float y = 1 - ((static_cast<float>(py) + (sy + 0.5f) / S) / static_cast<float>(image.height)) * 2;
                    bool outer = false, inner = false;
                    if (boxy) {
                        // Panels and buttons keep round corners of one radius however wide they are.
                        const float px = x * ax, py = y * ay, r = 0.32f * (recipe.shape == ArtShape::Rounded ? 1.0f : 0.3f);
                        outer = InRounded(px, py, ax * 0.96f, ay * 0.96f, r);
                        inner = InRounded(px, py, ax * 0.96f - 0.08f, ay * 0.96f - 0.08f, std::max(0.02f, r - 0.08f));
                    } else {
                        outer = Inside(recipe.shape, x, y);
                        const float k = 1 + rim;
                        // Testing a point pushed outwards is the same as shrinking the shape about
                        // the centre. In a square image rim is 0.14, so a circle of 0.94 has an
                        // inner radius of about 0.82.
                        inner = Inside(recipe.shape, x * k, y * k);
                    }
                    if (!outer) continue;
                    // The fill runs from dark at the bottom to light at the top.
                    Color c = inner ? Mix(dark, light, (y + 1) / 2) : edge;
                    if (inner && recipe.shape == ArtShape::Coin && !InCircle(x, y, 0, 0, 0.7f) && InCircle(x, y, 0, 0, 0.78f)) c = edge;
                    // The two diagonal planks use the unstretched coordinates, so they run corner
                    // to corner in a crate of any proportions.
                    if (inner && recipe.shape == ArtShape::Crate && (std::abs(x - y) < 0.12f || std::abs(x + y) < 0.12f)) c = Mix(edge, body, 0.4f);
                    // A soft shine on the upper left.
                    const float shine = 1 - ((x + 0.35f) * (x + 0.35f) / 0.12f + (y - 0.45f) * (y - 0.45f) / 0.05f);
                    if (inner && shine > 0 && recipe.shape != ArtShape::Square && recipe.shape != ArtShape::Diamond) {
                        c = Mix(c, Color::White(), std::min(0.5f, shine * 0.6f));
                    }
                    r += c.r, g += c.g, b += c.b, a += 1;
                }
            }
            // With no sample hit the pixel stays transparent, and the averages below would divide
            // by zero.
            if (a <= 0) continue;
            const size_t i = (static_cast<size_t>(py) * image.width + px) * 4;
            // Divides by the samples hit, not by all nine, so border pixels keep their full colour
            // as straight alpha needs.
            image.rgba[i + 0] = static_cast<std::uint8_t>(std::clamp(r / a, 0.0f, 1.0f) * 255);
            image.rgba[i + 1] = static_cast<std::uint8_t>(std::clamp(g / a, 0.0f, 1.0f) * 255);
            image.rgba[i + 2] = static_cast<std::uint8_t>(std::clamp(b / a, 0.0f, 1.0f) * 255);
            // Coverage goes into alpha alone: 5 of 9 samples with an opaque body give 141. The
            // body's alpha applies to the edge band as well.
            image.rgba[i + 3] = static_cast<std::uint8_t>(std::clamp(a / (S * S) * body.a, 0.0f, 1.0f) * 255);
        }
    }
    return image;
}

}  // namespace Engine
