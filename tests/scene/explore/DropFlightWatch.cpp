/*
 * Samples the open drop forms before each frame and compares them with the previous sample: a form
 * absent there counts as a new flight, an icon gone from active to inactive adds a spot. Forms
 * already open at the call therefore count too.
 */
#include "DropFlightWatch.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/ui/Image.h"
#include "explore/ExploreDropForm.h"
#include "tov/core/Game.h"
#include "tov/data/AssetUtility.h"
#include "tov/ui/UIManager.h"

namespace ExploreScene {

DropLandings FollowDropFlights(Engine::Application& app, float seconds) {
    DropLandings seen;
    const std::string asset = TovFramework::AssetUtility::GetUIFormAsset("ExploreDropForm");
    // Each open flight with the icons that were still flying in the last frame.
    std::map<Mossvale::ExploreDropForm*, std::vector<bool>> flying;
    // Truncates, so 0.51 seconds gives 30 frames; zero or less gives none and an empty result.
    const int frames = static_cast<int>(seconds * 60);
    for (int frame = 0; frame < frames; ++frame) {
        std::map<Mossvale::ExploreDropForm*, std::vector<bool>> now;
        auto* ui = TovFramework::Game::UI;
        for (auto* logic : ui ? ui->GetUIForms(asset) : std::vector<TovFramework::UIFormLogic*>{}) {
            auto* form = dynamic_cast<Mossvale::ExploreDropForm*>(logic);
            if (!form) continue;
            std::vector<bool> active;
            for (const Engine::Image* icon : form->Images()) active.push_back(icon->GetGameObject().ActiveSelf());
            auto before = flying.find(form);
            if (before == flying.end()) {
                ++seen.flights;
            } else {
                for (size_t i = 0; i < active.size() && i < before->second.size(); ++i) {
                    // An icon still active when its form disappears adds no spot.
                    if (before->second[i] && !active[i]) seen.spots.push_back(form->Images()[i]->GetTransform().Position());
                }
            }
            now.emplace(form, std::move(active));
        }
        if (seen.flights > 0 && now.empty()) break;
        // Replacing the whole map forgets closed forms, so one reopened after a sampled gap counts
        // as another flight.
        flying = std::move(now);
        app.RunFrame(1.0f / 60);
    }
    return seen;
}

}  // namespace ExploreScene
