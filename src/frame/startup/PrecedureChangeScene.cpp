/*
 * Runs a scene change as a small state machine fed by events, a timer and asset callbacks. OnEnter
 * opens the cloud form, whose success event starts the delay before loadScene; loadScene then
 * requests the new scene and, for a side mode, two text assets. The answers only set flags and
 * counters, and OnUpdate alone switches the procedure once they allow it. Fail redirects a broken
 * change to the island, or gives up if the island itself is the target. OnLeave ends the
 * subscriptions, outdates pending asset answers and schedules the closing of the clouds.
 */
#include "frame/startup/PrecedureChangeScene.h"

#include "activity/ActivityManager.h"
#include "board/grid/BoxColliderInfo.h"
#include "board/grid/LevelInfo.h"
#include "engine/core/Log.h"
#include "explore/ExploreInfo.h"
#include "explore/ExploreManager.h"
#include "frame/tables/DRScene.h"
#include "frame/tables/GameConstant.h"
#include "frame/startup/LoadForm.h"
#include "frame/startup/ProcedureActivity.h"
#include "frame/startup/ProcedureExplore.h"
#include "frame/startup/ProcedureMain.h"
#include "frame/kits/SoundExtension.h"
#include "frame/kits/UIExtension.h"
#include "frame/kits/UIFormId.h"
#include "tov/data/AssetUtility.h"
#include "tov/data/DataTableManager.h"
#include "tov/core/Game.h"
#include "tov/core/ProcedureManager.h"
#include "tov/data/ResourceManager.h"
#include "tov/ui/SceneEvents.h"
#include "tov/ui/SceneManager.h"
#include "tov/platform/TimeComponent.h"
#include "tov/ui/UIFormEvents.h"
#include "tov/ui/UIManager.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

using TovFramework::Game;
using Managers = Mossvale;

namespace {

const DRScene* SceneRow(int id) {
    const auto* scenes = Game::DataTable ? Game::DataTable->GetDataTable<DRScene>() : nullptr;
    return scenes ? scenes->GetDataRow(id) : nullptr;
}

// Gives an empty string when the table or the row is missing; callers test for that before they
// touch the scene manager.
std::string SceneAsset(int id) {
    const DRScene* row = SceneRow(id);
    return row ? TovFramework::AssetUtility::GetSceneAsset(row->Name()) : std::string();
}

}  // namespace

// The event pool is shared, so each handler first checks that the request carried this object as
// its user data. A value of another type makes the cast return null and counts as foreign.
bool PrecedureChangeScene::OwnData(const std::any& userData) const {
    const auto* owner = std::any_cast<PrecedureChangeScene*>(&userData);
    return owner && *owner == this;
}

void PrecedureChangeScene::OnEnter(TovFramework::ProcedureManager& procedures) {
    isChange = false;
    m_IsChangeSceneComplete = false;
    failed = false;
    giveUp = false;
    activityAssetNum = 0;
    ++loadRound;
    Subscribe();
    mSceneId = procedures.GetInt("ProcedureNextScene");
    mPreScene = procedures.GetInt("ProcedurePreScene");
    // A form that cannot be requested sends the change straight to loadScene, so the player is not
    // held up by a missing decoration.
    if (!Game::UI || !UIExtension::OpenUIForm(*Game::UI, UIFormId::LoadForm, this)) {
        Engine::Log::Error("The cloud form did not open; the scenes change without it.");
        loadScene();
    }
}

void PrecedureChangeScene::Subscribe() {
    auto* events = Game::Event;
    if (!events) return;
    // The event type is deduced from the std::function parameter, which is why the handlers below
    // are wrapped explicitly. Each subscription is kept with its event id because Unsubscribe
    // needs both.
    auto add = [&]<class T>(std::function<void(T&)> handler) {
        subscriptions.emplace_back(
            T::EventId, events->Subscribe<T>([handler = std::move(handler)](const void*, T& args) { handler(args); }));
    };
    using namespace TovFramework;
    add(std::function<void(LoadSceneSuccessEventArgs&)>([this](auto& e) {
        if (!OwnData(e.UserData)) return;
        // A side scene given up while loading can still arrive. It is unloaded here and must not
        // count as the awaited scene: if scene 6 was abandoned and scene 1 is loading, the arrival
        // of 6 leaves m_IsChangeSceneComplete false.
        if (!abandonedScene.empty() && e.SceneAssetName == abandonedScene) {
            abandonedScene.clear();
            if (Game::Scene) Game::Scene->UnloadScene(e.SceneAssetName);
            return;
        }
        if (m_BackgroundMusicId > 0 && Game::Sound) SoundExtension::PlayMusic(*Game::Sound, m_BackgroundMusicId);
        m_IsChangeSceneComplete = true;
    }));
    add(std::function<void(LoadSceneFailureEventArgs&)>([this](auto& e) {
        if (!OwnData(e.UserData)) return;
        // The change has already moved on from this scene, so its failure must not start a second
        // Fail, which would now be held against the island.
        if (e.SceneAssetName == abandonedScene) {
            abandonedScene.clear();
            return;
        }
        Fail("scene " + e.SceneAssetName, e.ErrorMessage);
    }));
    add(std::function<void(OpenUIFormSuccessEventArgs&)>([this](auto& e) {
        if (!OwnData(e.UserData) || !Game::UI || !Game::UI->HasUIForm(e.SerialId)) return;
        mLoadForm = dynamic_cast<LoadForm*>(e.UIForm);
        loadFormSerial = e.SerialId;
        // The handle is kept so that OnLeave can stop a swap that has not run yet.
        if (Game::Time) swapDelay = Game::Time->Delay(SwapDelaySeconds, [this] { loadScene(); });
        else loadScene();
    }));
    add(std::function<void(OpenUIFormFailureEventArgs&)>([this](auto& e) {
        if (!OwnData(e.UserData)) return;
        Engine::Log::Error("The cloud form did not open (" + e.ErrorMessage + "); the scenes change without it.");
        loadScene();
    }));
}

void PrecedureChangeScene::Unsubscribe() {
    if (Game::Event) {
        for (auto [id, subscription] : subscriptions) Game::Event->Unsubscribe(id, subscription);
    }
    subscriptions.clear();
}

// Requests the target's side assets first, then unloads the scene being left and loads the new
// one. The scene to leave is the island by default; only a change to the island has to work out
// which side scene it came from.
void PrecedureChangeScene::loadScene() {
    swapDelay = {};
    const DRScene* row = SceneRow(mSceneId);
    if (!row || !Game::Scene) {
        Fail("scene row " + std::to_string(mSceneId), "the scene table has no such row");
        return;
    }
    m_BackgroundMusicId = row->BgMusicId();
    int unloadRow = MainSceneId;
    if (mSceneId == MainSceneId) {
        activityAssetNum = 0;
        if (mPreScene == ExploreSceneId) {
            unloadRow = ExploreSceneId;
            if (Managers::Explore) Managers::Explore->Unload();
        } else {
            // The index is read before RemoveActivity is called. Activity scenes have the row
            // index + 1, so activity 2 unloads row 3, the reverse of the mSceneId - 1 used when
            // the map is loaded.
            unloadRow = (Managers::ActivityManager ? Managers::ActivityManager->curActivity.Index : 0) + 1;
            if (Managers::ActivityManager) Managers::ActivityManager->RemoveActivity();
        }
        // Opened without this object as user data, so its success event fails OwnData and does not
        // start another swap.
        if (Game::UI) UIExtension::OpenUIForm(*Game::UI, UIFormId::MainForm);
    } else if (mSceneId == ExploreSceneId) {
        LoadExploreAsset();
    } else {
        LoadActivityMap();
    }
    const std::string leaving = SceneAsset(unloadRow);
    if (!leaving.empty() && Game::Scene->SceneIsLoaded(leaving)) Game::Scene->UnloadScene(leaving);
    Game::Scene->LoadScene(TovFramework::AssetUtility::GetSceneAsset(row->Name()), 0, this);
}

// Loads a text asset, parses it as Parsed and passes the result to hand. The round is captured at
// the request: if it was 4 and Fail has raised it to 5, a late answer is dropped and cannot push
// the reset counter to -1. The counter falls only after hand has stored the data.
template <class Parsed, class Hand>
void PrecedureChangeScene::LoadSideAsset(const std::string& path, Hand hand) {
    if (!Game::Resource) {
        Fail(path, "no resource manager");
        return;
    }
    TovFramework::LoadAssetCallbacks callbacks;
    const int round = loadRound;
    callbacks.success = [this, round, hand](const std::string& asset, const TovFramework::AssetHandle& handle, float,
                                            const std::any&) {
        if (round != loadRound) return;
        auto parsed = Parsed::Parse(handle->Text(), asset);
        if (!parsed) {
            Fail(asset, "its content is damaged");
            return;
        }
        hand(std::move(*parsed));
        --activityAssetNum;
    };
    callbacks.failure = [this, round](const std::string& asset, TovFramework::LoadResourceStatus,
                                      const std::string& error, const std::any&) {
        if (round == loadRound) Fail(asset, error);
    };
    Game::Resource->LoadAsset(path, TovFramework::AssetType::Text, GameConstant::AssetPriority::Level,
                              std::move(callbacks), this);
}

void PrecedureChangeScene::LoadExploreAsset() {
    // Set before the requests, one for each asset below, so that even an answer arriving within
    // the call is counted correctly.
    activityAssetNum = 2;
    const int level = Managers::Explore ? Managers::Explore->Id() : 0;
    LoadSideAsset<ExploreInfo>(GameConstant::GetExploreAsset(level), [](ExploreInfo info) {
        if (Managers::Explore) Managers::Explore->SetMapAsset(std::move(info));
    });
    LoadSideAsset<BoxColliderInfo>(GameConstant::GetExploreColliderAsset(), [](BoxColliderInfo info) {
        if (Managers::Explore) Managers::Explore->SetColliderInfo(info);
    });
}

void PrecedureChangeScene::LoadActivityMap() {
    activityAssetNum = 2;
    // Scene 3 loads the map of activity 2.
    LoadSideAsset<LevelInfo>(GameConstant::GetActivityAsset(mSceneId - 1), [](LevelInfo info) {
        if (Managers::ActivityManager) Managers::ActivityManager->curMapInfo = std::move(info);
    });
    LoadSideAsset<BoxColliderInfo>(GameConstant::GetActivityColliderAsset(), [](BoxColliderInfo info) {
        if (Managers::ActivityManager) Managers::ActivityManager->SetColliderInfo(info);
    });
}

// The round is raised first, so when both side assets fail only the first one logs and acts.
// ReturnToIsland makes the island the target, so a further failure ends in giveUp instead of
// another attempt.
void PrecedureChangeScene::Fail(const std::string& what, const std::string& reason) {
    Engine::Log::Error("Scene change to scene " + std::to_string(mSceneId) + ": " + what + " failed to load (" +
                       reason + "); the player goes back to the island.");
    ++loadRound;
    failed = true;
    if (mSceneId == MainSceneId) {
        giveUp = true;  // the island's own scene is what failed: enter it as it stands
        return;
    }
    ReturnToIsland();
}

// The side map is given up: whatever of it arrived goes, and the island's
// scene comes back under the clouds.
void PrecedureChangeScene::ReturnToIsland() {
    if (mSceneId == ExploreSceneId) {
        if (Managers::Explore) Managers::Explore->Unload();
    } else if (Managers::ActivityManager) {
        Managers::ActivityManager->RemoveActivity();
    }
    const std::string side = SceneAsset(mSceneId);
    if (Game::Scene && !side.empty()) {
        // A loaded scene can go at once, while one still loading is remembered by name for the
        // scene event handlers.
        if (Game::Scene->SceneIsLoaded(side)) Game::Scene->UnloadScene(side);
        else if (Game::Scene->SceneIsLoading(side)) abandonedScene = side;
    }
    mPreScene = mSceneId;
    mSceneId = MainSceneId;
    activityAssetNum = 0;
    // The side scene may have arrived before one of its assets failed; its completion must not
    // pass for the island's.
    m_IsChangeSceneComplete = false;
    const DRScene* row = SceneRow(MainSceneId);
    m_BackgroundMusicId = row ? row->BgMusicId() : 0;
    if (Game::UI) UIExtension::OpenUIForm(*Game::UI, UIFormId::MainForm);
    const std::string island = SceneAsset(MainSceneId);
    if (!Game::Scene || island.empty()) {
        giveUp = true;
    } else if (Game::Scene->SceneIsLoaded(island)) {
        m_IsChangeSceneComplete = true;
    } else {
        Game::Scene->LoadScene(island, 0, this);
    }
}

void PrecedureChangeScene::OnUpdate(TovFramework::ProcedureManager& procedures, float, float) {
    if (isChange) return;
    // The scene and both side assets must be in, in whatever order they arrive; giveUp overrides
    // the wait.
    if (!giveUp && (!m_IsChangeSceneComplete || activityAssetNum > 0)) return;
    isChange = true;
    if (giveUp || mSceneId == MainSceneId) {
        procedures.SetBool("ProcedurePreload", false);
        procedures.ChangeState<ProcedureMain>();
    } else if (mSceneId == ExploreSceneId) {
        if (Managers::Explore) Managers::Explore->Load();
        procedures.ChangeState<ProcedureExplore>();
    } else {
        // The activity is loaded before the state change because ProcedureActivity starts it on
        // entering.
        if (Managers::ActivityManager) Managers::ActivityManager->LoadActivity(mSceneId - 1);
        procedures.ChangeState<ProcedureActivity>();
    }
}

void PrecedureChangeScene::OnLeave(TovFramework::ProcedureManager&, bool isShutdown) {
    Unsubscribe();
    ++loadRound;
    if (swapDelay && Game::Time) Game::Time->Stop(swapDelay);
    swapDelay = {};
    if (failed && !isShutdown && Game::UI) UIExtension::OpenTipForm(*Game::UI, FailTipKey);
    if (!mLoadForm) return;
    const int serial = loadFormSerial;
    // The lambda holds only values, since the members are reset below before the delay ends. It
    // looks the form up by serial again because the form may be gone by then.
    auto close = [serial, isShutdown] {
        auto* form = Game::UI ? dynamic_cast<UGuiForm*>(Game::UI->GetUIForm(serial)) : nullptr;
        if (form) form->Close(isShutdown);
    };
    if (isShutdown || !Game::Time) {
        close();
    } else {
        // The raw pointer is used only while the UI manager still knows the serial.
        if (Game::UI && Game::UI->HasUIForm(serial)) mLoadForm->CloseCloud();
        Game::Time->Delay(CloseDelaySeconds, close);
    }
    mLoadForm = nullptr;
    loadFormSerial = 0;
}

}  // namespace Mossvale
