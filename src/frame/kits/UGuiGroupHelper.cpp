/*
 * Gives a form group its own canvas and raycaster in Awake, then sets its sorting order and fits
 * it to the safe area in Start.
 */
#include "frame/kits/UGuiGroupHelper.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/render/Presentation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Mossvale {

void UGuiGroupHelper::Awake() {
    auto& object = GetGameObject();
    m_CachedCanvas = object.GetComponent<Engine::Canvas>();
    if (!m_CachedCanvas) m_CachedCanvas = object.AddComponent<Engine::Canvas>();
    if (!object.GetComponent<Engine::GraphicRaycaster>()) object.AddComponent<Engine::GraphicRaycaster>();
}

void UGuiGroupHelper::SetDepth(int depth) {
    UIGroupHelper::SetDepth(depth);
    if (!m_CachedCanvas) return;
    m_CachedCanvas->SetOverrideSorting(true);
    m_CachedCanvas->SetSortingOrder(depth * DepthFactor);
}

void UGuiGroupHelper::Start() {
    // A depth set before Awake reached only the base class, since there was no canvas yet; this
    // applies it.
    SetDepth(Depth());
    const auto* hub = Engine::Presentation::Of(GetWorld());
    if (!hub) return;
    const Engine::Vec2 screen = hub->ScreenSize();
    if (screen.x <= 0 || screen.y <= 0) return;
    const Engine::Rect safe = hub->SafeArea();
    auto& rect = Engine::RectTransform::Of(GetGameObject());
    // On a 1000 by 2000 screen, a safe area at (50, 100) of 900 by 1800 gives x anchors 0.05 to
    // 0.95 and a top anchor of 0.95.
    rect.SetAnchorMin({safe.x / screen.x, 0});
    rect.SetAnchorMax({(safe.x + safe.width) / screen.x, (safe.y + safe.height) / screen.y});
    rect.SetAnchoredPosition({0, 0});
    rect.SetSizeDelta({0, 0});
}

}  // namespace Mossvale
