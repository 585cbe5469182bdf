#include "engine/render/FrameBuilder.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/DrawList.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiScene.h"

namespace Engine {
namespace {

struct WorldItem {
    const SpriteRenderer* sprite = nullptr;
    const UiBatch* batch = nullptr;
    int layer = 0, order = 0;
    float z = 0;
    long sequence = 0;
};

void CollectSprites(const GameObject& object, std::vector<WorldItem>& out, SortingLayers& layers, int mask,
                    long& sequence) {
    if (!object.ActiveInHierarchy() || object.IsDestroyed()) return;
    ++sequence;
    if ((mask & (1 << (object.Layer() & 31))) != 0) {
        for (const auto& component : object.Components()) {
            auto* sprite = dynamic_cast<const SpriteRenderer*>(component.get());
            if (!sprite || !sprite->IsActiveAndEnabled()) continue;
            out.push_back({sprite, nullptr, layers.IndexOf(sprite->SortingLayerName()), sprite->SortingOrder(),
                           object.GetTransform().Position().z, sequence});
        }
    }
    for (const auto& child : object.Children()) CollectSprites(*child, out, layers, mask, sequence);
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
        base.source = item.graphic->GetGameObject().Path();
        item.graphic->AppendDraw(base, out);
    }
}

bool OnScreen(const Rect& r, Vec2 screen) {
    const float margin = std::max(r.width, r.height);
    return r.x + r.width + margin >= 0 && r.y + r.height + margin >= 0 && r.x - margin <= screen.x &&
           r.y - margin <= screen.y;
}

}  // namespace

void FrameBuilder::Build(const UiScene& ui, DrawList& out) {
    std::vector<Camera*> cameras;
    for (const auto& root : world.Roots()) {
        std::vector<Camera*> found;
        root->GetComponentsInChildren(found, false);
        for (Camera* c : found) {
            if (c->IsActiveAndEnabled()) cameras.push_back(c);
        }
    }
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->Depth() < b->Depth(); });
    if (!cameras.empty() && cameras.front()->ClearsScreen()) out.clearColor = cameras.front()->BackgroundColor();
    Camera* main = Camera::Main(world);
    for (Camera* camera : cameras) {
        std::vector<WorldItem> items;
        long sequence = 0;
        for (const auto& root : world.Roots()) CollectSprites(*root, items, layers, camera->CullingMask(), sequence);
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
            item.sprite->AppendDraw(*camera, out);
            if (out.commands.size() == before + 1 && !OnScreen(out.commands.back().screenRect, screen)) {
                out.commands.pop_back();
            }
        }
    }
    for (const UiBatch& batch : ui.ScreenBatches()) EmitBatch(batch, out);
}

}  // namespace Engine
