// The main island's phase. Preload hands over to it once the island, the
// main screen and the tutorial's start are ready; the scene change hands
// back to it from the side modes. It turns board touch and the pickups on
// while it runs and turns requests for a side mode into a scene change.
#pragma once
#include <cstdint>
#include <string>

#include "tov/core/EventPool.h"
#include "tov/core/ProcedureBase.h"

namespace Mossvale {

class ProcedureMain : public TovFramework::ProcedureBase {
public:
    // The toast shown once when the save could be read from neither
    // settings file (what was there is kept aside).
    static constexpr const char* SaveUnreadableKey = "SaveUnreadable";

    // Requests, taken at the next frame step; the activity wins when both wait.
    void GoActivity(int id) { activityId = id; }
    void GoExplore(int index) { exploreIndex = index; }

    void OnEnter(TovFramework::ProcedureManager& procedures) override;
    void OnUpdate(TovFramework::ProcedureManager& procedures, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(TovFramework::ProcedureManager& procedures, bool isShutdown) override;

    std::int32_t activityId = 0;
    bool preload = false;
    std::string missProduct;
    std::int32_t exploreIndex = 0;

private:
    // A platform's signed-in return; nothing is done with it.
    void OnLoginDone() {}

    TovFramework::EventSubscription loginBack = 0;
};

}  // namespace Mossvale
