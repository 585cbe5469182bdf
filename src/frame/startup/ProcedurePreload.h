// The preload phase: the splash with its privacy gate and the real-name
// check, the optional download of the save server's copy, the 50 loads of
// the main island's tables, dictionary, font, atlases, materials, layout,
// outlines and templates while the progress bar fills, the managers' start
// in their fixed order, the main screen and the main scene, then the
// hand-over to the main procedure.
//
// A shipped load that fails stops start-up with one log line naming the
// asset and the reason and the error on the splash; a headless run quits
// (GameEntry::ExitCode answers non-zero).
#pragma once
#include <any>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tov/core/EventPool.h"
#include "tov/core/ProcedureBase.h"
#include "tov/data/LoadedAsset.h"

namespace Engine {
class Application;
class Image;
template <class T>
class WeakRef;
}  // namespace Engine
namespace TovFramework { class ResourceManager; }

namespace Mossvale {

class SplashView;

class ProcedurePreload : public TovFramework::ProcedureBase {
public:
    static constexpr std::array<const char*, 16> DataTableNames = {
        "Music", "Scene", "Sound",  "UIForm", "UISound", "Entity",      "Box",        "Order",
        "Witch", "Level", "Sign",   "Castle", "Talk",    "ActivityBox", "ExploreBox", "Obstacle"};
    static constexpr std::array<const char*, 4> MatNames = {"Box", "BoxGray", "BoxGreyTrans", "UIGreyMat"};
    static constexpr std::array<const char*, 4> AtlasNames = {"SpriteAtlas", "UISpriteAtlas", "UIPicAtlas",
                                                              "LevelAtlas"};
    static constexpr std::array<int, 8> ActivityAnimalIds = {30101, 30102, 30103, 30104, 30105, 31105, 32105, 33105};
    static constexpr int AssetPriority = 50;

    explicit ProcedurePreload(Engine::Application& app) : app(app) {}

    void OnEnter(TovFramework::ProcedureManager& procedures) override;
    void OnUpdate(TovFramework::ProcedureManager& procedures, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(TovFramework::ProcedureManager& procedures, bool isShutdown) override;

    void RealNameDone();
    void LoadDataCallback(bool success);
    void LoadGame();

    // What scripts and tests look at.
    int MaxLoadNum() const { return maxLoadNum; }
    int FinishedLoads() const;
    float Progress() const;
    // The flag names in the order they were registered.
    std::vector<std::string> FlagNames() const;
    const std::vector<std::string>& InitOrder() const { return initOrder; }
    bool NetworkDone() const { return mNetworkDone; }
    // Empty until a shipped load fails; then the asset and the reason.
    const std::string& Failure() const { return failure; }

private:
    struct LoadFlag {
        std::string name;
        std::string asset;
        bool loaded = false;
    };

    void Subscribe();
    void Unsubscribe();
    void StartGate(SplashView& splash);
    SplashView* GateSplash(const Engine::WeakRef<SplashView>& view) const;
    void ShowStartButton(const Engine::WeakRef<SplashView>& view, bool shown) const;
    void OnStartPressed(const Engine::WeakRef<SplashView>& view);
    void InitManagers();
    void LoadUI();
    void LoadStart();
    void LoadScene();

    void Flag(const std::string& name, const std::string& asset);
    void SetFlag(const std::string& name);
    void SetFlagByAsset(const std::string& asset);
    void Fail(const std::string& asset, const std::string& reason);
    bool OwnData(const std::any& userData) const;

    // The loads, in the table's order.
    void LoadConfig();
    void LoadDataTables();
    void LoadDictionary();
    void LoadFont();
    void LoadAtlas();
    void LoadMats();
    void LoadLevelInfo();
    void LoadBoxColliderInfo();
    void LoadTemplates();
    using AssetAction = std::function<bool(const TovFramework::LoadedAsset& asset, std::string& error)>;
    void LoadAsset(const std::string& flag, const std::string& path, TovFramework::AssetType type, AssetAction action);

    Engine::Application& app;
    std::vector<LoadFlag> m_LoadedFlag;
    std::map<std::string, std::size_t> flagIndex;
    std::vector<std::pair<int, TovFramework::EventSubscription>> subscriptions;
    std::vector<std::string> initOrder;
    Engine::Image* ProgressImage = nullptr;
    SplashView* splashView = nullptr;
    std::string failure;
    int m_BackgroundMusicId = 0;
    int maxLoadNum = 0;
    int privcySelect = 0;
    bool m_IsChangeSceneComplete = false;
    bool m_IsStartChangeScene = false;
    bool mLoadUIComplete = false;
    bool mLoadStartComplete = false;
    bool mNetworkDone = false;
    bool realNameDone = false;
    bool gateOpen = false;    // the splash's gate runs: from its start until the procedure is left
};

}  // namespace Mossvale
