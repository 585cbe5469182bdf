/*
 * Appends one frame's draw commands in painting order, so later commands cover earlier ones. World
 * sprites and world canvas batches are gathered and sorted afresh for each enabled camera, then
 * emitted. Particle effects standing in screen canvases are held back from that pass and merged
 * with the screen batches afterwards. Sprites and graphics add their own commands through
 * AppendDraw, and the builder then stamps the new ones with the path of their object.
 */
#include "engine/render/FrameBuilder.h"

#include <algorithm>
#include <tuple>
#include <typeinfo>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/DrawList.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SceneIndex.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiScene.h"

namespace Engine {
namespace {

// Names the object that drew the commands from `first` on.
void NameSource(DrawList& out, size_t first, const GameObject& object) {
    for (size_t i = first; i < out.commands.size(); ++i) out.commands[i].source = object.Path();
}

void EmitBatch(const UiBatch& batch, DrawList& out) {
    for (const UiItem& item : batch.items) {
        DrawCommand base;
        base.screenRect = item.screen;
        base.rotation = item.rotation;
        const Color c = item.graphic->GetColor(), t = item.graphic->Tint();
        // Graphic colour and tint multiply by channel, and the item's alpha fades the result: 0.5
        // x 1 x 0.5 gives 0.25.
        base.color = {c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a * item.alpha};
        if (base.color.a <= 0.001f) continue;
        base.clipped = item.clipped;
        base.clipRect = item.clip;
        base.fontSize = item.pixelsPerUnit;
        // AppendDraw decides how many commands it adds, so the old count marks where this item's
        // begin.
        const size_t before = out.commands.size();
        item.graphic->AppendDraw(base, out);
        NameSource(out, before, item.graphic->GetGameObject());
    }
}

// The root of the screen canvas a particle effect stands in, or none: such
// an effect draws with the screen's batches rather than through a camera.
const Canvas* ScreenCanvasOf(const SpriteRenderer& sprite) {
    // Compares the exact type, so other renderers skip the walk up the parents.
    if (typeid(sprite) != typeid(ParticleSystem)) return nullptr;
    const Canvas* canvas = sprite.GetGameObject().GetComponentInParent<Canvas>();
    if (!canvas) return nullptr;
    // The root's mode decides, even when the effect sits in a nested canvas.
    const Canvas* root = const_cast<Canvas*>(canvas)->RootCanvas();
    return root->GetRenderMode() == RenderMode::WorldSpace ? nullptr : root;
}

bool OnScreen(const Rect& r, Vec2 screen) {
    // The longer side is allowed as slack all round, since a turned quad can reach outside its
    // upright rectangle. A 100 x 20 rectangle at x = -150 is kept (-50 + 100 >= 0), but at x =
    // -250 it is dropped.
    const float margin = std::max(r.width, r.height);
    return r.x + r.width + margin >= 0 && r.y + r.height + margin >= 0 && r.x - margin <= screen.x &&
           r.y - margin <= screen.y;
}

}  // namespace

void FrameBuilder::Build(const SceneIndex& scene, SortingLayers& layers, Vec2 screen, const UiScene& ui,
                         DrawList& out) {
    cameras.clear();
    for (Camera* c : scene.Cameras()) {
        if (c->IsActiveAndEnabled()) cameras.push_back(c);
    }
    // Stable, so cameras of equal depth keep the scene index's order.
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->Depth() < b->Depth(); });
    // Only the first camera to draw can set the clear colour; if it does not clear, `out` keeps
    // the colour it came with.
    if (!cameras.empty() && cameras.front()->ClearsScreen()) out.clearColor = cameras.front()->BackgroundColor();
    const Camera* main = scene.MainCamera();
    const auto& live = scene.LiveRenderers();

    for (const Camera* camera : cameras) {
        const CameraView view = camera->View();
        const int mask = camera->CullingMask();
        items.clear();
        for (const auto& [sprite, sequence] : live) {
            const GameObject& object = sprite->GetGameObject();
            // The & 31 keeps the shift within the bits of an int; a mask of -1 lets every layer
            // through.
            if ((mask & (1 << (object.Layer() & 31))) == 0) continue;
            // Left for the screen pass below; drawing it here too would show it once more for each
            // camera that sees its layer.
            if (ScreenCanvasOf(*sprite)) continue;
            // A plain sprite draws exactly its own quad, so one off screen can be left out before sorting.
            if (typeid(*sprite) == typeid(SpriteRenderer) && !OnScreen(sprite->ScreenRect(view, out.art), screen)) continue;
            items.push_back({sprite, nullptr, sprite->SortingLayerIndex(layers), sprite->SortingOrder(),
                             object.GetTransform().Position().z, sequence});
        }
        for (const UiBatch& batch : ui.WorldBatches()) {
            // A canvas without a camera of its own is shown by the main one. A batch whose camera
            // is not in the enabled list matches no pass and is not drawn.
            const Camera* seen = batch.canvas->WorldCamera() ? batch.canvas->WorldCamera() : main;
            if (seen == camera) items.push_back({nullptr, &batch, batch.layer, batch.order, batch.depth, batch.sequence});
        }
        std::stable_sort(items.begin(), items.end(), [](const WorldItem& a, const WorldItem& b) {
            // z is negated so that farther items come first: z 10 sorts as -10, ahead of z 2 as
            // -2. Sequence settles the remaining ties.
            return std::tuple(a.layer, a.order, -a.z, a.sequence) < std::tuple(b.layer, b.order, -b.z, b.sequence);
        });
        for (const WorldItem& item : items) {
            if (item.batch) {
                EmitBatch(*item.batch, out);
                continue;
            }
            const size_t before = out.commands.size();
            item.sprite->AppendDraw(view, out);
            // Only a lone command can be judged by its rectangle. With several, the last being off
            // screen says nothing about the others, so they all stay.
            if (out.commands.size() == before + 1 && !OnScreen(out.commands.back().screenRect, screen)) {
                out.commands.pop_back();
                continue;
            }
            NameSource(out, before, item.sprite->GetGameObject());
        }
    }
    // Effects inside screen canvases draw after the screen batches that sort
    // at or below them (rank, sorting layer, order), in the canvas's own view.
    struct ScreenEffect {
        const SpriteRenderer* sprite;
        const Canvas* root;
        std::tuple<int, int, int> key;
    };
    std::vector<ScreenEffect> effects;
    for (const auto& [sprite, sequence] : live) {
        if (const Canvas* root = ScreenCanvasOf(*sprite)) {
            // Overlay canvases rank above the other screen canvases, whatever their layer and
            // order.
            const int rank = root->GetRenderMode() == RenderMode::ScreenSpaceOverlay ? 1 : 0;
            effects.push_back({sprite, root, {rank, sprite->SortingLayerIndex(layers), sprite->SortingOrder()}});
        }
    }
    std::stable_sort(effects.begin(), effects.end(), [](const ScreenEffect& a, const ScreenEffect& b) { return a.key < b.key; });
    // With the eye at the screen's centre and one unit a pixel, world coordinates equal screen
    // pixels: on a 540 wide screen, x = 100 becomes 270 + (100 - 270) = 100.
    const CameraView overlay{{screen.x / 2, screen.y / 2, 0}, {0, 0, screen.x, screen.y}, 1};
    auto emitEffect = [&](const ScreenEffect& effect) {
        const Camera* camera = effect.root->EventCamera();
        const size_t before = out.commands.size();
        effect.sprite->AppendDraw(camera ? camera->View() : overlay, out);
        NameSource(out, before, effect.sprite->GetGameObject());
    };
    size_t next = 0;
    for (const UiBatch& batch : ui.ScreenBatches()) {
        // A merge of two lists, which needs the batches in ascending order of the same key. The
        // strict < makes an effect wait for batches equal to it: one keyed (1, 0, 5) draws after
        // batch (1, 0, 5) and before (1, 0, 6). Effects left over draw last.
        while (next < effects.size() && effects[next].key < std::tuple(batch.rank, batch.layer, batch.order)) {
            emitEffect(effects[next++]);
        }
        EmitBatch(batch, out);
    }
    while (next < effects.size()) emitEffect(effects[next++]);
}

}  // namespace Engine
