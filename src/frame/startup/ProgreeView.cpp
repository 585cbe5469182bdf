/*
 * Draws a progress bar out of separate images: a left end, a right end and a row of middle pieces
 * between them. Configure stores the child paths, and Init looks the images up afresh, sizes them
 * from the bar's own rectangle and switches them on or off. Images that cannot be found are
 * skipped.
 */
#include "frame/startup/ProgreeView.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Mossvale {

// Fields that are absent keep their present paths. A "centers" array replaces the whole list
// instead of adding to it, and entries that are not strings are dropped.
void ProgreeView::Configure(const nlohmann::json& fields) {
    leftPath = fields.value("left", leftPath);
    rightPath = fields.value("right", rightPath);
    if (auto found = fields.find("centers"); found != fields.end() && found->is_array()) {
        centerPaths.clear();
        for (const auto& path : *found) {
            if (path.is_string()) centerPaths.push_back(path.get<std::string>());
        }
    }
}

Engine::Image* ProgreeView::ImageAt(const std::string& path) const {
    auto* object = GetGameObject().Find(path);
    return object ? object->GetComponent<Engine::Image>() : nullptr;
}

Engine::Image* ProgreeView::Left() const { return ImageAt(leftPath); }
Engine::Image* ProgreeView::Right() const { return ImageAt(rightPath); }

// Missing images stay in the list as null, so an index still matches its place on the bar.
std::vector<Engine::Image*> ProgreeView::Centers() const {
    std::vector<Engine::Image*> images;
    for (const auto& path : centerPaths) images.push_back(ImageAt(path));
    return images;
}

void ProgreeView::Init(int all, int remain) {
    if (all <= 0) return;
    auto* own = GetGameObject().GetComponent<Engine::RectTransform>();
    rect = own ? own->LocalRect() : Engine::Rect{};
    // The left edge, measured from the middle of the bar.
    initX = rect.width * -0.5f;
    const float seg = rect.width / static_cast<float>(all);
    // With two segments each end fills 0.495, which adds up to 0.99 and not a full bar.
    const float endFill = all == 2 ? TwoSegmentFill : 1.0f / static_cast<float>(all);
    if (auto* left = Left()) {
        left->SetFillAmount(endFill);
        left->GetGameObject().SetActive(true);
    }
    int lit = remain - 1;
    if (auto* right = Right()) {
        right->GetGameObject().SetActive(remain == all);
        if (remain == all) right->SetFillAmount(endFill);
    }
    // The right end is one of the lit segments now, so one middle piece fewer is needed: with 5 of
    // 5 lit, left, three middles and right.
    if (remain == all) lit = all - 2;
    const auto centers = Centers();
    for (int i = 0; i < static_cast<int>(centers.size()); ++i) {
        auto* center = centers[i];
        if (!center) continue;
        center->GetGameObject().SetActive(i < lit);
        if (i >= lit) continue;
        if (auto* centerRect = center->GetGameObject().GetComponent<Engine::RectTransform>()) {
            centerRect->SetSizeDelta({seg, SegmentHeight});
            // Middle piece i is segment i + 1, as the left end is segment 0. For a width of 200
            // and 5 segments, seg is 40 and initX is -100, so the first piece is centred at -40
            // and the next at 0.
            centerRect->SetAnchoredPosition({initX + seg * static_cast<float>(i + 1) + seg * 0.5f, 0});
        }
    }
}

}  // namespace Mossvale
