/*
 * Init sizes the content and computes one normalized scroll position per page. Update then watches
 * the scroll area's drag state: the end of a drag picks a target page, and the following frames
 * ease the view onto it. pageTo skips the easing and jumps. Both ways report through SetPageIndex
 * and the indicator toggles.
 */
#include "frame/kits/PageView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/JsonFields.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"

namespace Mossvale {

void PageView::Configure(const nlohmann::json& fields) {
    using namespace Engine::JsonFields;
    sensitivity = ReadFloat(fields, "sensitivity", sensitivity);
    smooting = ReadFloat(fields, "smooting", smooting);
    contentPath = ReadString(fields, "content", contentPath);
    toggleListPath = ReadString(fields, "toggleList", toggleListPath);
}

void PageView::Init() {
    if (isInited) return;
    isInited = true;
    auto& self = GetGameObject();
    rect = self.GetComponent<Engine::ScrollRect>();
    // Content given through SetContent wins over the path, and the scroll area's own content is
    // the last resort.
    if (!content.Get() && !contentPath.empty()) {
        if (auto* found = self.Find(contentPath)) content = &Engine::RectTransform::Of(*found);
    }
    if (!content.Get() && rect.Get()) content = rect.Get()->Content();
    // The path is tried across the world first and below this object second.
    if (!toggleList && !toggleListPath.empty()) toggleList = self.GetWorld().Find(toggleListPath);
    if (!toggleList && !toggleListPath.empty()) toggleList = self.Find(toggleListPath);
    auto* area = rect.Get();
    auto* pages = content.Get();
    if (!area || !pages) {
        Engine::Log::Warning("PageView " + self.Path() + ": no scroll area or content; paging is off");
        return;
    }
    const auto view = Engine::RectTransform::Of(self).Size();
    const int count = static_cast<int>(pages->GetGameObject().Children().size());
    const float contentWidth = view.x * static_cast<float>(count);
    pages->SetSizeWithCurrentAnchors(0, contentWidth);
    pages->SetSizeWithCurrentAnchors(1, view.y);
    posList.clear();
    // Normalized scroll runs over the content width minus one view. Three pages in a view of 100
    // give a content width of 300 and positions 0, 100 / 200 = 0.5 and 1.
    for (int i = 0; i < count; ++i) posList.push_back(view.x * static_cast<float>(i) / (contentWidth - view.x));
    CanDrag = true;
}

float PageView::Position() const {
    auto* area = rect.Get();
    return area ? area->HorizontalNormalizedPosition() : 0.0f;
}

void PageView::SwitchToggle(int index) {
    if (!toggleList || index < 0 || index >= static_cast<int>(toggleList->Children().size())) return;
    if (auto* toggle = toggleList->Children()[static_cast<std::size_t>(index)]->GetComponent<Engine::Toggle>()) {
        toggle->SetIsOn(true);
    }
}

void PageView::pageTo(int index) {
    // NextPage on the last page and PrevPage on the first end here, so paging does not wrap
    // around.
    if (index < 0 || index >= MaxPage()) return;
    if (auto* area = rect.Get()) area->SetHorizontalNormalizedPosition(posList[static_cast<std::size_t>(index)]);
    // A snap still under way would pull the view back to the old page.
    targethorizontal = posList[static_cast<std::size_t>(index)];
    SetPageIndex(index);
    SwitchToggle(index);
}

void PageView::SetPageIndex(int index) {
    // Listeners hear only real changes; a drag that falls back to its own page stays quiet.
    if (index == currentPageIndex) return;
    currentPageIndex = index;
    if (OnPageChanged) OnPageChanged(index);
}

void PageView::OnBeginDrag() {
    if (!CanDrag) return;
    isDrag = true;
    startDragHorizontal = Position();
}

int PageView::NearestPage(float position) const {
    int best = 0;
    for (int i = 1; i < MaxPage(); ++i) {
        if (std::fabs(posList[static_cast<std::size_t>(i)] - position) <
            std::fabs(posList[static_cast<std::size_t>(best)] - position)) {
            best = i;
        }
    }
    return best;
}

void PageView::OnEndDrag() {
    if (!CanDrag) return;
    float p = Position();
    // Sensitivity extends the drag in its own direction. From 0.5 to 0.6 with sensitivity 2 gives
    // 0.6 + 0.1 * 2 = 0.8, which is nearer to 1 than to 0.5 and turns the page; with the default 0
    // the view stays at 0.6 and snaps back.
    p = std::clamp(p + (p - startDragHorizontal) * sensitivity, 0.0f, 1.0f);
    const int target = NearestPage(p);
    SetPageIndex(target);
    SwitchToggle(target);
    targethorizontal = posList.empty() ? 0.0f : posList[static_cast<std::size_t>(target)];
    isDrag = false;
    startTime = 0;
    stopMove = false;
}

void PageView::Update() {
    if (auto* area = rect.Get()) {
        const bool dragging = area->IsDragging();
        // Begin and end are found by comparing with the last frame. The end is handled before the
        // easing below, so the snap starts in the same frame.
        if (dragging && !sawDrag) OnBeginDrag();
        if (!dragging && sawDrag) OnEndDrag();
        sawDrag = dragging;
    }
    if (!CanDrag || isDrag || stopMove) return;
    startTime += GetWorld().GetTime().DeltaTime();
    // The factor grows with time since release and is applied to the distance still left, so the
    // motion speeds up. At the default `smooting` of 4 it reaches 1 after 0.25 seconds, and that
    // frame lands exactly on the page.
    const float t = std::min(1.0f, startTime * smooting);
    if (auto* area = rect.Get()) area->SetHorizontalNormalizedPosition(Position() + (targethorizontal - Position()) * t);
    if (t >= 1.0f) stopMove = true;
}

void PageView::RegisterTypes(Engine::TypeRegistry& types) { types.Register<PageView>("PageView"); }

}  // namespace Mossvale
