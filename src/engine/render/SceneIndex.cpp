#include "engine/render/SceneIndex.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace Engine {

void SceneIndex::Refresh(const World& of) {
    if (world == &of && version == of.HierarchyVersion()) {
        if (activation != of.ActivationVersion()) liveKnown = false;
        activation = of.ActivationVersion();
        return;
    }
    world = &of;
    version = of.HierarchyVersion();
    activation = of.ActivationVersion();
    liveKnown = false;
    nodes.clear();
    cameraNodes.clear();
    colliderNodes.clear();
    cameras.clear();
    renderers.clear();
    colliders.clear();
    for (const auto& root : of.Roots()) Add(*root);
}

void SceneIndex::Add(GameObject& object) {
    const size_t at = nodes.size();
    Node node;
    node.object = &object;
    node.cameras = static_cast<std::uint32_t>(cameras.size());
    node.renderers = static_cast<std::uint32_t>(renderers.size());
    node.colliders = static_cast<std::uint32_t>(colliders.size());
    // The object remembers its first component of each kind, so only objects that have one are
    // searched, and that first one is known without a cast (the kinds share no class).
    Camera* firstCamera = object.GetComponent<Camera>();
    SpriteRenderer* firstRenderer = object.GetComponent<SpriteRenderer>();
    PolygonCollider2D* firstCollider = object.GetComponent<PolygonCollider2D>();
    if (firstCamera || firstRenderer || firstCollider) {
        for (const auto& component : object.Components()) {
            Component* c = component.get();
            if (c->IsDestroyed()) continue;
            if (c == firstCamera) cameras.push_back(firstCamera);
            else if (c == firstRenderer) renderers.push_back(firstRenderer);
            else if (c == firstCollider) colliders.push_back(firstCollider);
            else if (auto* camera = firstCamera ? dynamic_cast<Camera*>(c) : nullptr) cameras.push_back(camera);
            else if (auto* renderer = firstRenderer ? dynamic_cast<SpriteRenderer*>(c) : nullptr) renderers.push_back(renderer);
            else if (auto* collider = firstCollider ? dynamic_cast<PolygonCollider2D*>(c) : nullptr) colliders.push_back(collider);
        }
    }
    node.cameraCount = static_cast<std::uint32_t>(cameras.size()) - node.cameras;
    node.rendererCount = static_cast<std::uint32_t>(renderers.size()) - node.renderers;
    node.colliderCount = static_cast<std::uint32_t>(colliders.size()) - node.colliders;
    if (node.cameraCount > 0) cameraNodes.push_back(static_cast<std::uint32_t>(at));
    if (node.colliderCount > 0) colliderNodes.push_back(static_cast<std::uint32_t>(at));
    nodes.push_back(node);
    for (const auto& child : object.Children()) Add(*child);
    nodes[at].end = static_cast<std::uint32_t>(nodes.size());
}

const std::vector<SceneIndex::LiveRenderer>& SceneIndex::LiveRenderers() const {
    if (liveKnown) return live;
    live.clear();
    ForEachActive([&](const Node& node, long sequence) {
        for (const SpriteRenderer* sprite : RenderersOf(node)) {
            if (sprite->IsActiveAndEnabled()) live.push_back({sprite, sequence});
        }
    });
    liveKnown = true;
    return live;
}

Camera* SceneIndex::MainCamera() const {
    Camera* tagged = nullptr;
    Camera* lowest = nullptr;
    // An object is active and kept only when all above it are, so the camera nodes alone tell.
    for (std::uint32_t index : cameraNodes) {
        const Node& n = nodes[index];
        if (!n.object->ActiveInHierarchy() || n.object->IsDestroyed()) continue;
        Camera* camera = cameras[n.cameras];
        if (!camera->Enabled()) continue;
        if (!tagged && n.object->Tag() == "MainCamera") tagged = camera;
        if (!lowest || camera->Depth() < lowest->Depth()) lowest = camera;
    }
    return tagged ? tagged : lowest;
}

}  // namespace Engine
