// The cloud transition between the main island and the side modes: covers
// the screen with the cloud form, swaps the scenes 2 s after the clouds are
// up, loads the side map's layout and outlines, starts the next procedure
// once all of it is in and opens the clouds again 1.5 s into that procedure.
//
// A scene, scene row or side-map asset that fails leaves one log line and
// takes the player back to the island with a toast instead of keeping the
// clouds up for ever.
#pragma once
#include <any>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Routine.h"
#include "tov/core/EventPool.h"
#include "tov/core/ProcedureBase.h"

namespace Mossvale {

class LoadForm;

class PrecedureChangeScene : public TovFramework::ProcedureBase {
public:
    static constexpr int MainSceneId = 1;
    static constexpr int ExploreSceneId = 6;
    static constexpr float SwapDelaySeconds = 2.0f;
    static constexpr float CloseDelaySeconds = 1.5f;
    // The toast after a failed change.
    static constexpr const char* FailTipKey = "SceneLoadFail";

    void OnEnter(TovFramework::ProcedureManager& procedures) override;
    void OnUpdate(TovFramework::ProcedureManager& procedures, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(TovFramework::ProcedureManager& procedures, bool isShutdown) override;

    // The swap; runs 2 s after the cloud form reports open.
    void loadScene();

    bool m_IsChangeSceneComplete = false;
    std::int32_t activityAssetNum = 0;
    std::int32_t m_BackgroundMusicId = 0;
    LoadForm* mLoadForm = nullptr;
    std::int32_t mSceneId = 0;
    bool isChange = false;
    std::int32_t mPreScene = 0;

private:
    void Subscribe();
    void Unsubscribe();
    void LoadExploreAsset();
    void LoadActivityMap();
    template <class Parsed, class Hand>
    void LoadSideAsset(const std::string& path, Hand hand);
    void Fail(const std::string& what, const std::string& reason);
    void ReturnToIsland();
    bool OwnData(const std::any& userData) const;

    std::vector<std::pair<int, TovFramework::EventSubscription>> subscriptions;
    Engine::RoutineHandle swapDelay{};
    int loadFormSerial = 0;
    int loadRound = 0;             // asset answers of an abandoned round are ignored
    std::string abandonedScene;    // a side scene still loading when the change gave up on it
    bool failed = false;
    bool giveUp = false;           // even the island's scene would not load
};

}  // namespace Mossvale
