/*
 * Flattens the world's canvases into batches of screen-space items and finds the item under a
 * point. Collect refreshes the node index when the hierarchy version moved, then walks it:
 * StartBatch opens a batch and Visit fills it, calling StartBatch again for nested canvases with
 * their own sorting. Nodes lie parent first, each with the end of its subtree, so a walk can skip
 * a whole branch by one jump. Raycast reads the batches of the last Collect, so its answers are as
 * old as that pass.
 */
#include "engine/ui/UiScene.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/EarlierNodes.h"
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
    // Rectangles that do not meet give a size of zero, not a negative one: spans 0 to 10 and 20 to
    // 30 give 10 - 20, raised to 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The screen quad of a rect transform through its batch's projection.
template <class Projection>
void ScreenQuad(const RectTransform& rect, const Rect& local, const Projection& projection, UiItem& item) {
    Vec3 corners[4];
    rect.GetWorldCorners(local, corners);
    Vec2 s[4];
    for (int i = 0; i < 4; ++i) s[i] = projection.ToScreen(corners[i]);
    const Vec2 centre = (s[0] + s[2]) * 0.5f;
    // Corners 0 to 3 span the width and 0 to 1 the height. Measuring edge lengths keeps the size
    // right under rotation, which is stored apart.
    const float w = Vec2::Distance(s[0], s[3]), h = Vec2::Distance(s[0], s[1]);
    item.screen = {centre.x - w / 2, centre.y - h / 2, w, h};
    item.rotation = std::atan2(s[3].y - s[0].y, s[3].x - s[0].x) * 180.0f / std::numbers::pi_v<float>;
    // A rect 100 units wide that covers 200 pixels gives 2. With no width the height serves, and
    // with neither the scale is 1.
    item.pixelsPerUnit = local.width > 0 ? w / local.width : (local.height > 0 ? h / local.height : 1);
}

// The upright box around the projected corners. For a rotated rect it is larger than the rect: a
// square of side 10 turned by 45 degrees gives about 14.1 each way.
template <class Projection>
Rect Bounds(const RectTransform& rect, const Rect& local, const Projection& projection) {
    Vec3 corners[4];
    rect.GetWorldCorners(local, corners);
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (auto& c : corners) {
        const Vec2 p = projection.ToScreen(c);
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
    if (indexed != &world || indexedVersion != world.HierarchyVersion()) Index(world);
    for (std::uint32_t i = 0; i < nodes.size();) {
        const Node& n = nodes[i];
        // Jumping to the end skips the object and everything below it; the plain increment further
        // down steps into the children instead.
        if (!n.canvasBelow || !n.object->ActiveInHierarchy() || n.object->IsDestroyed()) {
            i = n.end;
            continue;
        }
        if (n.canvas && n.canvas->Enabled()) {
            // Visit covers the whole subtree, nested canvases included, so the walk goes on behind
            // it. A disabled canvas does not get here, and its children are searched for canvases
            // of their own.
            StartBatch(i, State{}, n.rect ? n.rect->ParentRect() : Rect{});
            i = n.end;
            continue;
        }
        ++i;
    }
    // The sequence comes last, so batches equal in rank, layer and order keep the order they were
    // found in, later ones on top. World batches stay unsorted; Raycast compares them itself.
    auto key = [](const UiBatch& b) { return std::tuple(b.rank, b.layer, b.order, b.sequence); };
    std::stable_sort(screenBatches.begin(), screenBatches.end(),
                     [&](const UiBatch& a, const UiBatch& b) { return key(a) < key(b); });
}

void UiScene::Index(const World& world) {
    // The last build becomes the source for Copy, and its older storage is reused for the new one.
    std::swap(nodes, previousNodes);
    std::swap(graphics, previousGraphics);
    nodes.clear();
    graphics.clear();
    // Nodes of another world point to that world's objects, so none of them may be carried over.
    if (indexed != &world) {
        previousNodes.clear();
        previousGraphics.clear();
    }
    indexed = &world;
    indexedVersion = world.HierarchyVersion();
    EarlierNodes<Node> earlier(previousNodes, EarlierNodes<Node>::None);
    for (const auto& root : world.Roots()) Add(*root, false, earlier.Find(root.get()));
}

bool UiScene::Add(GameObject& object, bool insideCanvas, std::uint32_t before) {
    if (before != EarlierNodes<Node>::None) {
        const Node& earlier = previousNodes[before];
        // The version alone is not enough: a subtree indexed outside a canvas has no UI components
        // recorded, so it must be read anew once it lies inside one.
        if (earlier.version == object.SubtreeVersion() && earlier.insideCanvas == insideCanvas) return Copy(before);
    }
    const auto at = static_cast<std::uint32_t>(nodes.size());
    Node node;
    node.object = &object;
    node.version = object.SubtreeVersion();
    node.canvas = object.GetComponent<Canvas>();
    node.graphics = static_cast<std::uint32_t>(graphics.size());
    // Outside every canvas only the way down to one matters.
    node.insideCanvas = insideCanvas || node.canvas;
    if (node.insideCanvas) {
        node.scaler = object.GetComponent<CanvasScaler>();
        node.group = object.GetComponent<CanvasGroup>();
        node.rect = object.GetComponent<RectTransform>();
        node.mask = object.GetComponent<RectMask2D>();
        if (object.GetComponent<Graphic>()) {
            for (const auto& component : object.Components()) {
                if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && !graphic->IsDestroyed()) {
                    graphics.push_back(graphic);
                }
            }
        }
    }
    node.graphicCount = static_cast<std::uint32_t>(graphics.size()) - node.graphics;
    nodes.push_back(node);
    bool hasCanvas = node.canvas != nullptr;
    const bool below = node.insideCanvas;
    if (before == EarlierNodes<Node>::None) {
        // Add stands before the || on purpose. The other way round, the first child with a canvas
        // would stop its later siblings from being added.
        for (const auto& child : object.Children()) hasCanvas = Add(*child, below, before) || hasCanvas;
    } else {
        EarlierNodes<Node> earlier(previousNodes, before);
        for (const auto& child : object.Children()) hasCanvas = Add(*child, below, earlier.Find(child.get())) || hasCanvas;
    }
    // Adding children may have reallocated the vector, so the node is reached by index and not
    // through a reference.
    nodes[at].end = static_cast<std::uint32_t>(nodes.size());
    nodes[at].canvasBelow = hasCanvas;
    return hasCanvas;
}

bool UiScene::Copy(std::uint32_t from) {
    const std::uint32_t end = previousNodes[from].end;
    const auto shift = static_cast<std::uint32_t>(nodes.size()) - from;  // modulo 2^32, so a move down works too
    for (std::uint32_t k = from; k < end; ++k) {
        Node node = previousNodes[k];
        // The end is an absolute index and moves with the subtree: nodes 10 to 13 copied to
        // position 7 have a shift of -3, so an end of 14 becomes 11.
        node.end += shift;
        const auto first = previousGraphics.begin() + node.graphics;
        node.graphics = static_cast<std::uint32_t>(graphics.size());
        graphics.insert(graphics.end(), first, first + node.graphicCount);
        nodes.push_back(node);
    }
    return previousNodes[from].canvasBelow;
}

void UiScene::StartBatch(std::uint32_t index, const State& state, const Rect& parentRect) {
    const Node& node = nodes[index];
    Canvas& canvas = *node.canvas;
    // A batch starts at a root canvas or at one overriding sorting, so its own sorting applies.
    const Canvas* root = canvas.RootCanvas();
    // Only a root canvas is fitted to the screen, and before Visit, which reads the rectangles
    // that depend on it.
    if (layout && root == &canvas) canvas.FitToScreen(screen, node.scaler ? node.scaler->ScaleFactorFor(screen) : 1.0f);
    UiBatch batch;
    batch.canvas = &canvas;
    batch.worldSpace = root->GetRenderMode() == RenderMode::WorldSpace;
    batch.rank = root->GetRenderMode() == RenderMode::ScreenSpaceOverlay ? 1 : 0;
    batch.layer = layers->IndexOf(canvas.SortingLayerName());
    batch.order = canvas.SortingOrder();
    // Counted before the children are visited, so a nested batch gets a higher number than the one
    // around it and wins a tie.
    batch.sequence = ++sequence;
    batch.depth = canvas.GetTransform().Position().z;
    Projection projection;
    if (const Camera* camera = root->EventCamera()) projection.view = camera->View();
    // Batches nested inside this one are added while it is visited; keep ours by index.
    auto& list = batch.worldSpace ? worldBatches : screenBatches;
    list.push_back(std::move(batch));
    const size_t at = list.size() - 1;
    // Items are gathered in a local, as a reference into the list would dangle when a nested batch
    // makes it grow. The emptied entry holds the place until the result is moved back.
    UiBatch working = std::move(list[at]);
    Visit(index, working, projection, state, true, parentRect);
    list[at] = std::move(working);
}

void UiScene::Visit(std::uint32_t index, UiBatch& batch, const Projection& projection, State state, bool first,
                    const Rect& parentRect) {
    const Node& node = nodes[index];
    const GameObject& object = *node.object;
    if (!object.ActiveInHierarchy() || object.IsDestroyed()) return;
    // `first` marks the canvas that opened this batch; without it StartBatch and Visit would call
    // each other forever. The state goes along, so a nested batch keeps the alpha and clip from
    // above.
    if (!first && node.canvas && node.canvas->Enabled() && node.canvas->OverrideSorting()) {
        StartBatch(index, state, parentRect);
        return;
    }
    if (CanvasGroup* group = node.group; group && group->Enabled()) {
        // Ignoring the parents drops their alpha and blocking but not the clip. A group of 0.5
        // inside another of 0.5 gives 0.25, or 0.5 when it ignores its parents.
        if (group->IgnoreParentGroups()) state.alpha = 1, state.blocks = true;
        state.alpha *= group->Alpha();
        state.blocks = state.blocks && group->BlocksRaycasts();
    }
    RectTransform* rect = node.rect;
    // The rectangle children lay out in (empty below an object without a rect transform).
    Rect local{0, 0, 0, 0};
    if (rect) {
        // Layout comes before the rectangle is read, since the items and the children below build
        // on it.
        if (layout) rect->RefreshLayout(parentRect);
        local = rect->LocalRect(parentRect);
        for (std::uint32_t g = node.graphics; g < node.graphics + node.graphicCount; ++g) {
            Graphic* graphic = graphics[g];
            if (!graphic->IsActiveAndEnabled()) continue;
            UiItem item;
            item.graphic = graphic;
            ScreenQuad(*rect, local, projection, item);
            item.alpha = state.alpha;
            item.blocksRaycasts = state.blocks;
            item.clipped = state.clipped;
            item.clip = state.clip;
            batch.items.push_back(item);
        }
        // The mask is applied after the object's own graphics are listed, so it clips only what
        // lies below. The state is passed by value, so siblings are not clipped by it.
        if (RectMask2D* mask = node.mask; mask && mask->Enabled()) {
            const Rect bounds = Bounds(*rect, local, projection);
            state.clip = state.clipped ? Intersect(state.clip, bounds) : bounds;
            state.clipped = true;
        }
    }
    // The first child follows its parent directly, and each child's end is the next sibling. With
    // node 3 ending at 9 and node 4 ending at 7, the children visited are 4 and 7.
    for (std::uint32_t child = index + 1; child < node.end; child = nodes[child].end) {
        Visit(child, batch, projection, state, false, local);
    }
}

bool UiScene::Contains(const UiItem& item, Vec2 p) {
    if (item.clipped && !item.clip.Contains(p)) return false;
    const Vec2 centre{item.screen.x + item.screen.width / 2, item.screen.y + item.screen.height / 2};
    Vec2 d = p - centre;
    if (item.rotation != 0) {
        // Turning the point back by the item's rotation allows a plain comparison with half the
        // width and height. Points on the edge count as inside.
        const float r = -item.rotation * std::numbers::pi_v<float> / 180.0f;
        d = {d.x * std::cos(r) - d.y * std::sin(r), d.x * std::sin(r) + d.y * std::cos(r)};
    }
    return std::abs(d.x) <= item.screen.width / 2 && std::abs(d.y) <= item.screen.height / 2;
}

namespace {

// The topmost item of a batch that takes touches at `p`.
const UiItem* HitIn(const UiBatch& batch, Vec2 p) {
    const auto* raycaster = batch.canvas->GetGameObject().GetComponent<GraphicRaycaster>();
    // Only a disabled raycaster shuts the batch off; a canvas without one still takes touches.
    if (raycaster && !raycaster->Enabled()) return nullptr;
    // Later items are drawn over earlier ones, so the search runs from the back of the list.
    for (auto it = batch.items.rbegin(); it != batch.items.rend(); ++it) {
        if (it->graphic->RaycastTarget() && it->blocksRaycasts && UiScene::Contains(*it, p)) return &*it;
    }
    return nullptr;
}

}  // namespace

UiScene::Hit UiScene::Raycast(Vec2 p) const {
    // A hit on a screen batch ends the search, so screen canvases take touches before world ones.
    for (auto b = screenBatches.rbegin(); b != screenBatches.rend(); ++b) {
        if (const UiItem* item = HitIn(*b, p)) return {&item->graphic->GetGameObject(), item->graphic, b->canvas->EventCamera()};
    }
    // World canvases: the frontmost by layer and order, then nearest the camera.
    const UiBatch* best = nullptr;
    const UiItem* bestItem = nullptr;
    // The depth is negated so that a smaller z ranks higher: at equal layer and order, z 2 beats z
    // 5 because -2 > -5.
    auto front = [](const UiBatch* b) { return std::tuple(b->layer, b->order, -b->depth, b->sequence); };
    for (const auto& b : worldBatches) {
        if (best && front(&b) < front(best)) continue;
        // A batch becomes the best only with a hit, so a canvas in front that is missed does not
        // hide those behind it.
        if (const UiItem* item = HitIn(b, p)) best = &b, bestItem = item;
    }
    if (!best) return {};
    return {&bestItem->graphic->GetGameObject(), bestItem->graphic, best->canvas->EventCamera()};
}

}  // namespace Engine
