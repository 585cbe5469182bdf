#include "engine/ui/UiScene.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The screen quad of a rect transform through its canvas.
void ScreenQuad(const RectTransform& rect, const Canvas& canvas, UiItem& item) {
    Vec3 corners[4];
    rect.GetWorldCorners(corners);
    Vec2 s[4];
    for (int i = 0; i < 4; ++i) s[i] = canvas.WorldToScreen(corners[i]);
    const Vec2 centre = (s[0] + s[2]) * 0.5f;
    const float w = Vec2::Distance(s[0], s[3]), h = Vec2::Distance(s[0], s[1]);
    item.screen = {centre.x - w / 2, centre.y - h / 2, w, h};
    item.rotation = std::atan2(s[3].y - s[0].y, s[3].x - s[0].x) * 180.0f / std::numbers::pi_v<float>;
    const Rect local = rect.LocalRect();
    item.pixelsPerUnit = local.width > 0 ? w / local.width : (local.height > 0 ? h / local.height : 1);
}

Rect Bounds(const RectTransform& rect, const Canvas& canvas) {
    Vec3 corners[4];
    rect.GetWorldCorners(corners);
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (auto& c : corners) {
        const Vec2 p = canvas.WorldToScreen(c);
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

void UiScene::Collect(const World& world, SortingLayers& sortingLayers, Vec2 screenSize, bool doLayout) {
    layers = &sortingLayers;
    screen = screenSize;
    layout = doLayout;
    sequence = 0;
    screenBatches.clear();
    worldBatches.clear();
    for (const auto& root : world.Roots()) VisitRoot(*root);
    auto key = [](const UiBatch& b) { return std::tuple(b.rank, b.layer, b.order, b.sequence); };
    std::stable_sort(screenBatches.begin(), screenBatches.end(),
                     [&](const UiBatch& a, const UiBatch& b) { return key(a) < key(b); });
}

void UiScene::VisitRoot(GameObject& object) {
    if (!object.ActiveInHierarchy() || object.IsDestroyed()) return;
    if (auto* canvas = object.GetComponent<Canvas>(); canvas && canvas->Enabled()) {
        StartBatch(*canvas, State{});
        return;
    }
    for (const auto& child : object.Children()) VisitRoot(*child);
}

void UiScene::StartBatch(Canvas& canvas, const State& state) {
    GameObject& object = canvas.GetGameObject();
    if (layout && canvas.IsRootCanvas()) {
        const auto* scaler = object.GetComponent<CanvasScaler>();
        canvas.FitToScreen(screen, scaler ? scaler->ScaleFactorFor(screen) : 1.0f);
    }
    UiBatch batch;
    batch.canvas = &canvas;
    batch.worldSpace = canvas.EffectiveRenderMode() == RenderMode::WorldSpace;
    batch.rank = canvas.EffectiveRenderMode() == RenderMode::ScreenSpaceOverlay ? 1 : 0;
    batch.layer = layers->IndexOf(canvas.EffectiveSortingLayer());
    batch.order = canvas.EffectiveSortingOrder();
    batch.sequence = ++sequence;
    batch.depth = canvas.GetTransform().Position().z;
    // Batches nested inside this one are added while it is visited; keep ours by index.
    auto& list = batch.worldSpace ? worldBatches : screenBatches;
    list.push_back(std::move(batch));
    const size_t index = list.size() - 1;
    UiBatch working = std::move(list[index]);
    Visit(object, working, state, true);
    list[index] = std::move(working);
}

void UiScene::Visit(GameObject& object, UiBatch& batch, State state, bool first) {
    if (!object.ActiveInHierarchy() || object.IsDestroyed()) return;
    if (!first) {
        if (auto* canvas = object.GetComponent<Canvas>(); canvas && canvas->Enabled() && canvas->OverrideSorting()) {
            StartBatch(*canvas, state);
            return;
        }
    }
    if (auto* group = object.GetComponent<CanvasGroup>(); group && group->Enabled()) {
        if (group->IgnoreParentGroups()) state.alpha = 1, state.blocks = true;
        state.alpha *= group->Alpha();
        state.blocks = state.blocks && group->BlocksRaycasts();
    }
    auto* rect = object.GetComponent<RectTransform>();
    if (rect && layout) rect->RefreshLayout();
    const Canvas& canvas = *batch.canvas;
    if (rect) {
        for (const auto& component : object.Components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (!graphic || !graphic->IsActiveAndEnabled()) continue;
            UiItem item;
            item.graphic = graphic;
            ScreenQuad(*rect, canvas, item);
            item.alpha = state.alpha;
            item.blocksRaycasts = state.blocks;
            item.clipped = state.clipped;
            item.clip = state.clip;
            batch.items.push_back(item);
        }
        if (auto* mask = object.GetComponent<RectMask2D>(); mask && mask->Enabled()) {
            const Rect bounds = Bounds(*rect, canvas);
            state.clip = state.clipped ? Intersect(state.clip, bounds) : bounds;
            state.clipped = true;
        }
    }
    for (const auto& child : object.Children()) Visit(*child, batch, state, false);
}

bool UiScene::Contains(const UiItem& item, Vec2 p) {
    if (item.clipped && !item.clip.Contains(p)) return false;
    const Vec2 centre{item.screen.x + item.screen.width / 2, item.screen.y + item.screen.height / 2};
    Vec2 d = p - centre;
    if (item.rotation != 0) {
        const float r = -item.rotation * std::numbers::pi_v<float> / 180.0f;
        d = {d.x * std::cos(r) - d.y * std::sin(r), d.x * std::sin(r) + d.y * std::cos(r)};
    }
    return std::abs(d.x) <= item.screen.width / 2 && std::abs(d.y) <= item.screen.height / 2;
}

namespace {

// The topmost item of a batch that takes touches at `p`.
const UiItem* HitIn(const UiBatch& batch, Vec2 p) {
    const auto* raycaster = batch.canvas->GetGameObject().GetComponent<GraphicRaycaster>();
    if (raycaster && !raycaster->Enabled()) return nullptr;
    for (auto it = batch.items.rbegin(); it != batch.items.rend(); ++it) {
        if (it->graphic->RaycastTarget() && it->blocksRaycasts && UiScene::Contains(*it, p)) return &*it;
    }
    return nullptr;
}

}  // namespace

UiScene::Hit UiScene::Raycast(Vec2 p) const {
    for (auto b = screenBatches.rbegin(); b != screenBatches.rend(); ++b) {
        if (const UiItem* item = HitIn(*b, p)) return {&item->graphic->GetGameObject(), item->graphic, b->canvas->EventCamera()};
    }
    // World canvases: the frontmost by layer and order, then nearest the camera.
    const UiBatch* best = nullptr;
    const UiItem* bestItem = nullptr;
    auto front = [](const UiBatch* b) { return std::tuple(b->layer, b->order, -b->depth, b->sequence); };
    for (const auto& b : worldBatches) {
        if (best && front(&b) < front(best)) continue;
        if (const UiItem* item = HitIn(b, p)) best = &b, bestItem = item;
    }
    if (!best) return {};
    return {&bestItem->graphic->GetGameObject(), bestItem->graphic, best->canvas->EventCamera()};
}

}  // namespace Engine
