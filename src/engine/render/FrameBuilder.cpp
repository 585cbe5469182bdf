#include "engine/render/FrameBuilder.h"

#include <algorithm>
#include <tuple>
#include <typeinfo>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/DrawList.h"
#include "engine/render/Camera.h"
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
        base.color = {c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a * item.alpha};
        if (base.color.a <= 0.001f) continue;
        base.clipped = item.clipped;
        base.clipRect = item.clip;
        base.fontSize = item.pixelsPerUnit;
        const size_t before = out.commands.size();
        item.graphic->AppendDraw(base, out);
        NameSource(out, before, item.graphic->GetGameObject());
    }
}

bool OnScreen(const Rect& r, Vec2 screen) {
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
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->Depth() < b->Depth(); });
    if (!cameras.empty() && cameras.front()->ClearsScreen()) out.clearColor = cameras.front()->BackgroundColor();
    const Camera* main = scene.MainCamera();
    const auto& live = scene.LiveRenderers();

    for (const Camera* camera : cameras) {
        const CameraView view = camera->View();
        const int mask = camera->CullingMask();
        items.clear();
        for (const auto& [sprite, sequence] : live) {
            const GameObject& object = sprite->GetGameObject();
            if ((mask & (1 << (object.Layer() & 31))) == 0) continue;
            // A plain sprite draws exactly its own quad, so one off screen can be left out before sorting.
            if (typeid(*sprite) == typeid(SpriteRenderer) && !OnScreen(sprite->ScreenRect(view, out.art), screen)) continue;
            items.push_back({sprite, nullptr, sprite->SortingLayerIndex(layers), sprite->SortingOrder(),
                             object.GetTransform().Position().z, sequence});
        }
        for (const UiBatch& batch : ui.WorldBatches()) {
            const Camera* seen = batch.canvas->WorldCamera() ? batch.canvas->WorldCamera() : main;
            if (seen == camera) items.push_back({nullptr, &batch, batch.layer, batch.order, batch.depth, batch.sequence});
        }
        std::stable_sort(items.begin(), items.end(), [](const WorldItem& a, const WorldItem& b) {
            return std::tuple(a.layer, a.order, -a.z, a.sequence) < std::tuple(b.layer, b.order, -b.z, b.sequence);
        });
        for (const WorldItem& item : items) {
            if (item.batch) {
                EmitBatch(*item.batch, out);
                continue;
            }
            const size_t before = out.commands.size();
            item.sprite->AppendDraw(view, out);
            if (out.commands.size() == before + 1 && !OnScreen(out.commands.back().screenRect, screen)) {
                out.commands.pop_back();
                continue;
            }
            NameSource(out, before, item.sprite->GetGameObject());
        }
    }
    for (const UiBatch& batch : ui.ScreenBatches()) EmitBatch(batch, out);
}

}  // namespace Engine
