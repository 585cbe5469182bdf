// The preload's loads and the one-time start of the managers, the main
// screen and the main scene.
#include <optional>

#include "board/grid/BoxColliderInfo.h"
#include "board/grid/InputManager.h"
#include "board/grid/LevelInfo.h"
#include "board/grid/MapManager.h"
#include "board/panels/WuiManager.h"
#include "activity/ActivityManager.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/core/World.h"
#include "explore/ExploreManager.h"
#include "frame/kits/AtlasComponent.h"
#include "frame/kits/CountManager.h"
#include "frame/tables/DataTableExtension.h"
#include "frame/tables/DRBox.h"
#include "frame/tables/DRLevel.h"
#include "frame/tables/DRScene.h"
#include "engine/core/GameObject.h"
#include "frame/tables/GameConstant.h"
#include "frame/player/GameManager.h"
#include "frame/startup/ProcedureMain.h"
#include "frame/startup/ProcedurePreload.h"
#include "frame/kits/SoundExtension.h"
#include "frame/startup/SplashView.h"
#include "frame/kits/SpriteAtlas.h"
#include "frame/kits/UGuiForm.h"
#include "frame/kits/UIExtension.h"
#include "progression/BadgeManager.h"
#include "progression/GuideManager.h"
#include "progression/ObjectManager.h"
#include "progression/orders/OrderManager.h"
#include "progression/TaskManager.h"
#include "services/NetworkManager.h"
#include "services/PrivcySelectEventArgs.h"
#include "store/LuckyManager.h"
#include "store/ShopManager.h"
#include "store/SugerManager.h"
#include "tov/data/AssetUtility.h"
#include "tov/data/ConfigExtension.h"
#include "tov/data/DataTableManager.h"
#include "tov/core/Game.h"
#include "tov/data/LoadDataEvents.h"
#include "tov/data/LocalizationExtension.h"
#include "tov/data/LocalizationManager.h"
#include "tov/platform/NotificationComponent.h"
#include "tov/core/ProcedureManager.h"
#include "tov/data/ResourceManager.h"
#include "tov/ui/SceneEvents.h"
#include "tov/ui/SceneManager.h"
#include "tov/ui/UIFormEvents.h"
#include "tov/ui/UIManager.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

using TovFramework::Game;
using Managers = Mossvale;

// Must run before the load it stands for is requested, so that a load finishing inside its own
// request still finds its flag. The index is the list's size before the push, so the first flag
// gets 0. Names have to be unique: a second use would redirect the name to the newer entry and
// leave the older one out of reach of SetFlag.
void ProcedurePreload::Flag(const std::string& name, const std::string& asset) {
    flagIndex[name] = m_LoadedFlag.size();
    m_LoadedFlag.push_back({name, asset, false});
}

// An unknown name is ignored, so a late callback for a flag that is no longer registered does no
// harm to the list.
void ProcedurePreload::SetFlag(const std::string& name) {
    auto found = flagIndex.find(name);
    if (found != flagIndex.end()) m_LoadedFlag[found->second].loaded = true;
}

// The configuration and dictionary events carry an asset path, not a flag name. The path given to
// Flag therefore has to equal the one the event reports, or the flag stays unset and the preload
// never finishes.
void ProcedurePreload::SetFlagByAsset(const std::string& asset) {
    for (auto& flag : m_LoadedFlag) {
        if (flag.asset == asset) flag.loaded = true;
    }
}

// Covers the work that reports by event: configuration, dictionary, scene and forms. Data tables
// and the assets requested through LoadAsset report through their own callbacks instead. Without
// an event pool none of these handlers exist, so the configuration flag could not be set.
void ProcedurePreload::Subscribe() {
    auto* events = Game::Event;
    if (!events) return;
    // Keeps each event id with its subscription, as Unsubscribe needs both. The handlers below are
    // wrapped in std::function because T is deduced from that type; a bare lambda would give the
    // compiler nothing to deduce it from.
    auto add = [&]<class T>(std::function<void(T&)> handler) {
        subscriptions.emplace_back(
            T::EventId, events->Subscribe<T>([handler = std::move(handler)](const void*, T& args) { handler(args); }));
    };
    using namespace TovFramework;
    add(std::function<void(LoadConfigSuccessEventArgs&)>([this](auto& e) {
        if (OwnData(e.UserData)) SetFlagByAsset(e.ConfigAssetName);
    }));
    add(std::function<void(LoadConfigFailureEventArgs&)>([this](auto& e) {
        if (OwnData(e.UserData)) Fail(e.ConfigAssetName, e.ErrorMessage);
    }));
    add(std::function<void(LoadDictionarySuccessEventArgs&)>([this](auto& e) {
        if (OwnData(e.UserData)) SetFlagByAsset(e.DictionaryAssetName);
    }));
    add(std::function<void(LoadDictionaryFailureEventArgs&)>([this](auto& e) {
        if (OwnData(e.UserData)) Fail(e.DictionaryAssetName, e.ErrorMessage);
    }));
    add(std::function<void(LoadSceneSuccessEventArgs&)>([this](auto& e) {
        if (!OwnData(e.UserData)) return;
        // An id of 0 means no music is started with the scene.
        if (m_BackgroundMusicId > 0 && Game::Sound) SoundExtension::PlayMusic(*Game::Sound, m_BackgroundMusicId);
        m_IsChangeSceneComplete = true;
    }));
    add(std::function<void(LoadSceneFailureEventArgs&)>([this](auto& e) {
        if (OwnData(e.UserData)) Fail(e.SceneAssetName, e.ErrorMessage);
    }));
    // Form events are not matched to an owner. An opened form sets the flag whichever form it is,
    // while a failed one stops start-up only after OnUpdate has begun opening the main screen.
    add(std::function<void(OpenUIFormSuccessEventArgs&)>([this](auto&) { mLoadUIComplete = true; }));
    add(std::function<void(OpenUIFormFailureEventArgs&)>([this](auto& e) {
        if (m_IsStartChangeScene) Fail(e.UIFormAssetName, e.ErrorMessage);
    }));
    add(std::function<void(PrivcySelectEventArgs&)>([this](auto& e) {
        // Keeps the splash's tick in step with the answer; splashView is null before the splash is
        // found and after OnLeave.
        if (splashView && splashView->SelectImage()) splashView->SelectImage()->SetActive(e.Agree);
    }));
}

void ProcedurePreload::Unsubscribe() {
    if (Game::Event) {
        for (auto [id, subscription] : subscriptions) Game::Event->Unsubscribe(id, subscription);
    }
    // Emptied even when the event pool is gone, so a repeated call has nothing left to remove.
    subscriptions.clear();
}

// Registers and requests everything in one call. The order here is the order FlagNames reports,
// and clearing both containers together keeps the indexes in flagIndex pointing at the right
// entries if it runs again.
void ProcedurePreload::LoadGame() {
    mNetworkDone = true;
    m_LoadedFlag.clear();
    flagIndex.clear();
    LoadConfig();
    LoadDataTables();
    LoadDictionary();
    LoadFont();
    LoadAtlas();
    LoadMats();
    LoadLevelInfo();
    LoadBoxColliderInfo();
    LoadTemplates();
    // Counted last, once every load has added its flag, because Progress divides by this number.
    maxLoadNum = static_cast<int>(m_LoadedFlag.size());
}

void ProcedurePreload::LoadConfig() {
    const std::string name = "DefaultConfig";
    Flag("Config." + name, TovFramework::AssetUtility::GetConfigAsset(name, false));
    // The last argument is the user data by which OwnData later recognises the event as this
    // preload's.
    if (Game::Config) TovFramework::ConfigExtension::LoadConfig(*Game::Config, name, false, this);
    else Fail(name, "no configuration manager");
}

// Adds one flag per table, such as DataTable.Music. When the manager is missing the flags are
// still registered, so the total stays the same, but they are never set and the first Fail has
// already stopped start-up.
void ProcedurePreload::LoadDataTables() {
    for (const char* name : DataTableNames) {
        const std::string flag = std::string("DataTable.") + name;
        Flag(flag, TovFramework::AssetUtility::GetDataTableAsset(name, true));
        if (!Game::DataTable) {
            Fail(name, "no data-table manager");
            continue;
        }
        TovFramework::DataTableLoadCallbacks callbacks;
        // The flag name is captured by value, since the loop's own string is gone if the table
        // arrives later.
        callbacks.success = [this, flag](const TovFramework::DataTableLoadInfo&) { SetFlag(flag); };
        callbacks.failure = [this](const TovFramework::DataTableLoadInfo& info) {
            Fail(info.assetPath, info.errorMessage);
        };
        DataTableExtension::LoadDataTable(*Game::DataTable, name, true, this, std::move(callbacks));
    }
}

void ProcedurePreload::LoadDictionary() {
    const std::string name = "Default";
    if (!Game::Localization) {
        // Without the manager there is no language to build a path from, so the plain name stands
        // in for the asset.
        Flag("Dictionary." + name, name);
        Fail(name, "no localisation manager");
        return;
    }
    // The path contains the language current at this moment, so the language has to be settled
    // before LoadGame runs.
    Flag("Dictionary." + name,
         TovFramework::AssetUtility::GetDictionaryAsset(Game::Localization->Language(), name, false));
    TovFramework::LocalizationExtension::LoadDictionary(*Game::Localization, name, false, this);
}

// Shared route for the font, atlases, materials, layout, outlines and templates. It registers the
// flag, requests the asset and, on success, passes the result to the action, which stores it or
// returns false with the reason in error. Both the flag name and the action are copied into the
// callback, so they outlive this call.
void ProcedurePreload::LoadAsset(const std::string& flag, const std::string& path, TovFramework::AssetType type,
                                 AssetAction action) {
    Flag(flag, path);
    if (!Game::Resource) {
        Fail(path, "no resource manager");
        return;
    }
    TovFramework::LoadAssetCallbacks callbacks;
    callbacks.success = [this, flag, action](const std::string& asset, const TovFramework::AssetHandle& handle,
                                             float, const std::any&) {
        // The flag says that the asset arrived, not that it was usable. When the action then
        // refuses it, Fail records the reason, and OnUpdate stops on that even if all flags are
        // set.
        SetFlag(flag);
        std::string error;
        if (!action(*handle, error)) Fail(asset, error);
    };
    callbacks.failure = [this](const std::string& asset, TovFramework::LoadResourceStatus, const std::string& error,
                               const std::any&) { Fail(asset, error); };
    Game::Resource->LoadAsset(path, type, AssetPriority, std::move(callbacks), this);
}

// The font file is looked up by language, with English when there is no localisation manager. The
// action leaves the loaded asset alone and only gives the forms the font's name, which happens
// after the load has succeeded.
void ProcedurePreload::LoadFont() {
    const std::string language = Game::Localization ? Game::Localization->Language() : "English";
    LoadAsset("Font.MainFont", TovFramework::AssetUtility::GetFontAsset(language, "MainFont"),
              TovFramework::AssetType::Font, [](const TovFramework::LoadedAsset&, std::string&) {
                  UGuiForm::SetMainFont("MainFont");
                  return true;
              });
}

void ProcedurePreload::LoadAtlas() {
    for (const char* name : AtlasNames) {
        LoadAsset(std::string("Atlas.") + name, TovFramework::AssetUtility::GetAtlasAsset(name),
                  TovFramework::AssetType::Atlas,
                  [name = std::string(name)](const TovFramework::LoadedAsset& asset, std::string& error) {
                      // A file that loads but does not parse as an atlas stops start-up just like
                      // a missing one.
                      auto atlas = SpriteAtlas::FromJson(asset.json, asset.path);
                      if (!atlas) {
                          error = "not an atlas";
                          return false;
                      }
                      // With no atlas component the parsed atlas is dropped and the load still
                      // counts as good.
                      if (Managers::Atlas) Managers::Atlas->AddAtlas(name, std::move(*atlas));
                      return true;
                  });
    }
}

void ProcedurePreload::LoadMats() {
    for (const char* name : MatNames) {
        LoadAsset(std::string("Mats.") + name, TovFramework::AssetUtility::GetMaterialAsset(name),
                  TovFramework::AssetType::Material,
                  [name = std::string(name)](const TovFramework::LoadedAsset& asset, std::string&) {
                      // Each material starts from defaults and gets its name from the list before
                      // the file's values are read into it. This action has no refusing branch, so
                      // only a failed load can stop start-up here.
                      Engine::Material material;
                      material.name = name;
                      Engine::ReadMaterial(asset.json, material);
                      if (Managers::MapManager) Managers::MapManager->SetMat(name, material);
                      return true;
                  });
    }
}

// The layout comes as text and is parsed in the callback; the result is moved to the map manager,
// as nothing else here needs it afterwards.
void ProcedurePreload::LoadLevelInfo() {
    LoadAsset("LevelInfo", GameConstant::GetLevelAsset(), TovFramework::AssetType::Text,
              [](const TovFramework::LoadedAsset& asset, std::string& error) {
                  auto info = LevelInfo::Parse(asset.Text(), asset.path);
                  if (!info) {
                      error = "not a layout";
                      return false;
                  }
                  if (Managers::MapManager) Managers::MapManager->SetLevelInfo(std::move(*info));
                  return true;
              });
}

void ProcedurePreload::LoadBoxColliderInfo() {
    LoadAsset("BoxColliderInfo", GameConstant::GetColliderAsset(), TovFramework::AssetType::Text,
              [](const TovFramework::LoadedAsset& asset, std::string& error) {
                  auto info = BoxColliderInfo::Parse(asset.Text(), asset.path);
                  // Reported through LoadAsset as a failure of this asset, with the text below as
                  // its reason.
                  if (!info) {
                      error = "not a piece outline list";
                      return false;
                  }
                  if (Managers::MapManager) Managers::MapManager->SetColliderInfo(*info);
                  return true;
              });
}

// The animal, activity-animal and portal templates, handed to the board by id.
void ProcedurePreload::LoadTemplates() {
    using Setter = void (MapManager::*)(int, Engine::ObjectTemplate);
    // Builds a load action from a MapManager setter and an id, so the three groups below share one
    // check. For example, handTo(&MapManager::SetAnimalData, 3) gives an action that calls
    // SetAnimalData(3, template). Setter and id are captured by value, because the action runs
    // after this function may have returned.
    auto handTo = [](Setter set, int id) {
        return [set, id](const TovFramework::LoadedAsset& asset, std::string& error) {
            // A load can succeed with content that holds no template; this test keeps the
            // dereference below from reaching an empty result.
            if (!asset.Template()) {
                error = "not an object template";
                return false;
            }
            if (Managers::MapManager) (Managers::MapManager->*set)(id, *asset.Template());
            return true;
        };
    };
    const std::string extension(TovFramework::AssetUtility::TemplateExtension);
    // Ids start at 1 but the name table at 0, so animal 1 takes AnimalNames[0] under the flag
    // animalData1. AnimalNames needs at least AnimalNum entries.
    for (int i = 1; i <= GameConstant::AnimalNum; ++i) {
        LoadAsset("animalData" + std::to_string(i),
                  "Assets/GameMain/Animal/" + std::string(GameConstant::AnimalNames[i - 1]) + extension,
                  TovFramework::AssetType::Template, handTo(&MapManager::SetAnimalData, i));
    }
    // These ids are used as they stand, for the flag, the path and the setter alike: 30101 becomes
    // activityData30101.
    for (int id : ActivityAnimalIds) {
        LoadAsset("activityData" + std::to_string(id), GameConstant::GetAnimalData(id),
                  TovFramework::AssetType::Template, handTo(&MapManager::SetActivityData, id));
    }
    // The number ties three things together: 1 loads ZonesPortal_1, sets the flag activityEnter1
    // and is the id handed to SetActivityObject.
    for (int i = 1; i <= 2; ++i) {
        LoadAsset("activityEnter" + std::to_string(i), GameConstant::GetPrefabs("ZonesPortal_" + std::to_string(i)),
                  TovFramework::AssetType::Template, handTo(&MapManager::SetActivityObject, i));
    }
}

}  // namespace Mossvale
