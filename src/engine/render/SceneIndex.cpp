#include "engine/render/SceneIndex.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace Engine {

void SceneIndex::Refresh(const World& of) {
    if (world == &of && version == of.HierarchyVersion()) return;
    world = &of;
    version = of.HierarchyVersion();
    nodes.clear();
    cameraNodes.clear();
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
    for (const auto& component : object.Components()) {
        Component* c = component.get();
        if (c->IsDestroyed()) continue;
        if (auto* camera = dynamic_cast<Camera*>(c)) cameras.push_back(camera);
        if (auto* renderer = dynamic_cast<SpriteRenderer*>(c)) renderers.push_back(renderer);
        if (auto* collider = dynamic_cast<PolygonCollider2D*>(c)) colliders.push_back(collider);
    }
    node.cameraCount = static_cast<std::uint32_t>(cameras.size()) - node.cameras;
    node.rendererCount = static_cast<std::uint32_t>(renderers.size()) - node.renderers;
    node.colliderCount = static_cast<std::uint32_t>(colliders.size()) - node.colliders;
    if (node.cameraCount > 0) cameraNodes.push_back(static_cast<std::uint32_t>(at));
    nodes.push_back(node);
    for (const auto& child : object.Children()) Add(*child);
    nodes[at].end = static_cast<std::uint32_t>(nodes.size());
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
