/*
 * Draws a row of stars filled from left to right, the last one in part. Awake collects the images
 * in order, and Init and Fill address them by index from 0.
 */
#include "board/panels/StarPanel.h"

#include <string>

#include "board/panels/WuiParts.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"

namespace Mossvale {

void StarPanel::Awake() {
    StarImages.clear();
    for (int i = 1; i <= StarCount; ++i) {
        Engine::Image* star = WuiParts::Get<Engine::Image>(GetGameObject(), "Star" + std::to_string(i));
        if (!star) Engine::Log::Warning("Star panel lacks its image 'Star" + std::to_string(i) + "'.");
        // A missing star is stored as null so that later ones keep their index.
        StarImages.push_back(star);
    }
}

void StarPanel::Init(int starNum, float progress) {
    for (int i = 0; i < static_cast<int>(StarImages.size()); ++i) {
        if (Engine::Image* star = StarImages[static_cast<size_t>(i)]) {
            // With starNum 2 and progress 0.4 the first two stars are full, the third is at 0.4
            // and later ones are empty.
            star->SetFillAmount(i < starNum ? 1.0f : (i == starNum ? progress : 0.0f));
        }
    }
}

float StarPanel::Fill(int i) const {
    if (i < 0 || i >= static_cast<int>(StarImages.size()) || !StarImages[static_cast<size_t>(i)]) return 0;
    return StarImages[static_cast<size_t>(i)]->FillAmount();
}

}  // namespace Mossvale
