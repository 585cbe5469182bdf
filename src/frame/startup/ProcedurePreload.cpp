/*
 * Carries start-up from the splash to the island. Entry subscribes to the load events, initialises
 * the user data and services and opens the splash's gate; the gate's callbacks end in
 * RealNameDone, which reaches LoadGame directly or by way of the save download. From then on the
 * work is polled: load callbacks set flags, and OnUpdate draws the bar, starts the managers,
 * screen and scene once all flags are set, and switches procedure when those have reported. A
 * recorded failure halts that polling for good.
 */
#include "frame/startup/ProcedurePreload.h"

#include <algorithm>

#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/core/GameObject.h"
#include "engine/core/Liveness.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/ui/Image.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "frame/tables/GameConstant.h"
#include "frame/startup/ProcedureMain.h"
#include "frame/startup/SplashView.h"
#include "frame/player/UserInfo.h"
#include "progression/GuideManager.h"
#include "services/NetworkManager.h"
#include "services/PrivcySelectEventArgs.h"
#include "tov/core/Game.h"
#include "tov/data/LoadDataEvents.h"
#include "tov/core/ProcedureManager.h"
#include "tov/ui/SceneEvents.h"
#include "tov/platform/SDKComponent.h"
#include "tov/platform/SettingComponent.h"
#include "tov/ui/UIFormEvents.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

using TovFramework::Game;

void ProcedurePreload::OnEnter(TovFramework::ProcedureManager&) {
    // Subscribing comes first, so an event raised by the services started below already finds its
    // handler.
    Subscribe();
    if (auto* bar = app.GetWorld().Find("Splash/ImageProgress/Image")) {
        ProgressImage = bar->GetComponent<Engine::Image>();
        if (ProgressImage) ProgressImage->SetFillAmount(0);
    }
    privcySelect = app.Prefs().GetInt(SplashView::PrivacyKey, 0);

    if (Game::Setting) UserInfo::Init(*Game::Setting);
    if (auto* network = Mossvale::Mossvale::NetworkManager) network->Init();
    if (auto* guide = Mossvale::Mossvale::GuideManager) guide->Init();
    if (Game::SDK) Game::SDK->Init();
    // A refusal here leaves the gate closed and asks for no loads, so OnUpdate keeps returning at
    // its mNetworkDone test.
    if (Game::SDK && !Game::SDK->CanEnterGame()) return;
    if (Game::SDK) GameConstant::ChannelType = Game::SDK->GetChannelType();

    auto* splash = app.GetWorld().Find("Splash");
    splashView = splash ? splash->GetComponent<SplashView>() : nullptr;
    if (!splashView) {
        // Without a splash there is no button to press, so the gate counts as passed.
        RealNameDone();
        return;
    }
    StartGate(*splashView);
}

// The platform's answers and the start button may come at any time; each
// finds the splash through a handle, so one that arrives after the splash or
// this procedure has gone does nothing.
SplashView* ProcedurePreload::GateSplash(const Engine::WeakRef<SplashView>& view) const {
    return gateOpen ? view.Get() : nullptr;
}

void ProcedurePreload::ShowStartButton(const Engine::WeakRef<SplashView>& view, bool shown) const {
    SplashView* splash = GateSplash(view);
    if (auto* button = splash ? splash->RealNameBtn() : nullptr) button->GetGameObject().SetActive(shown);
}

void ProcedurePreload::StartGate(SplashView& splash) {
    splash.Localize();
    if (auto* tick = splash.SelectImage()) tick->SetActive(privcySelect == 1);
    splash.SetChannel();
    if (auto* tip = splash.TipObject()) tip->SetActive(false);
    gateOpen = true;
    const Engine::WeakRef<SplashView> view(&splash);
    // Wired before the question, so a helper that never answers it still
    // lets the player start.
    if (auto* button = splash.RealNameBtn()) button->OnClick().AddListener([this, view] { OnStartPressed(view); });
    // A yes hides the button and opens the dialog at once; its first callback goes on to the loads
    // and its second brings the button back for another try. A no leaves the button as the way
    // forward.
    auto answer = [this, view](bool can) {
        SplashView* live = GateSplash(view);
        if (!live) return;
        live->SetRealName(can);
        if (!can || !Game::SDK) return;
        ShowStartButton(view, false);
        Game::SDK->ShowRealName(
            [this, view](const std::string&, const std::string&) {
                if (GateSplash(view)) RealNameDone();
            },
            [this, view] { ShowStartButton(view, true); });
    };
    if (Game::SDK) Game::SDK->GetRealName(answer);
    else answer(false);
}

void ProcedurePreload::OnStartPressed(const Engine::WeakRef<SplashView>& view) {
    SplashView* splash = GateSplash(view);
    if (!splash) return;
    if (!splash->IsTicked()) {
        splash->ShowTip();
        return;
    }
    auto success = [this, view](const std::string&, const std::string&) {
        if (!GateSplash(view)) return;
        ShowStartButton(view, false);
        RealNameDone();
    };
    // A platform without the real-name dialog has no step to pass.
    if (Game::SDK && Game::SDK->Offers(TovFramework::SDKOperation::ShowRealName)) {
        Game::SDK->ShowRealName(success, [this, view] { ShowStartButton(view, true); });
    } else {
        // Takes the same path as a passed dialog; the two strings are ignored by the callback.
        success({}, {});
    }
}

// The gate may answer more than once (a second press, a late dialog); the
// loads are asked for once.
void ProcedurePreload::RealNameDone() {
    if (realNameDone) return;
    realNameDone = true;
    mNetworkDone = false;
    auto* network = Mossvale::Mossvale::NetworkManager;
    auto* guide = Mossvale::Mossvale::GuideManager;
    // The download needs both managers, a token and a true IsGuide; in every other case the loads
    // start from the local settings.
    if (network && network->HasToken() && guide && guide->IsGuide()) {
        network->LoadGameData([this](bool success) { LoadDataCallback(success); });
        return;
    }
    LoadGame();
}

// A failed download is not an error: the loads go ahead with the settings OnEnter used. After a
// successful one the settings are read again, and UserInfo and the guide, which OnEnter set up
// from the earlier values, are initialised a second time before any load starts.
void ProcedurePreload::LoadDataCallback(bool success) {
    if (success && Game::Setting) {
        Game::Setting->Load();
        UserInfo::Init(*Game::Setting);
        if (auto* guide = Mossvale::Mossvale::GuideManager) guide->Init();
    }
    LoadGame();
}

void ProcedurePreload::OnUpdate(TovFramework::ProcedureManager& procedures, float, float) {
    // The mNetworkDone test matters because the flag list is empty until LoadGame runs, and 0
    // finished out of 0 would pass as complete below.
    if (!mNetworkDone || !failure.empty()) return;
    if (ProgressImage) ProgressImage->SetFillAmount(Progress());
    if (FinishedLoads() < static_cast<int>(m_LoadedFlag.size())) return;
    // Tested ahead of the one-time start below, so the switch comes at the earliest one update
    // after the scene was asked for.
    if (m_IsChangeSceneComplete && mLoadUIComplete && mLoadStartComplete) {
        procedures.SetBool("ProcedurePreload", true);
        procedures.ChangeState<ProcedureMain>();
        return;
    }
    if (m_IsStartChangeScene) return;
    // Set before the calls, because the form-failure handler ignores failures until this is true,
    // and one could be raised during LoadUI itself.
    m_IsStartChangeScene = true;
    InitManagers();
    LoadUI();
    LoadStart();
    LoadScene();
}

void ProcedurePreload::OnLeave(TovFramework::ProcedureManager&, bool) {
    Unsubscribe();
    gateOpen = false;
    if (auto* splash = app.GetWorld().Find("Splash")) app.GetWorld().Destroy(splash);
    // Both pointers lead into the splash that was just given up for destruction.
    splashView = nullptr;
    ProgressImage = nullptr;
}

int ProcedurePreload::FinishedLoads() const {
    return static_cast<int>(std::count_if(m_LoadedFlag.begin(), m_LoadedFlag.end(),
                                          [](const LoadFlag& flag) { return flag.loaded; }));
}

float ProcedurePreload::Progress() const {
    // With 25 of 50 loads finished this gives 0.5; the test avoids dividing by zero before
    // LoadGame has counted its flags.
    return maxLoadNum > 0 ? static_cast<float>(FinishedLoads()) / static_cast<float>(maxLoadNum) : 0.0f;
}

std::vector<std::string> ProcedurePreload::FlagNames() const {
    std::vector<std::string> names;
    for (const auto& flag : m_LoadedFlag) names.push_back(flag.name);
    return names;
}

void ProcedurePreload::Fail(const std::string& asset, const std::string& reason) {
    // The first failure is the one kept, logged and shown; later ones change nothing.
    if (!failure.empty()) return;
    failure = asset + ": " + reason;
    Engine::Log::Error("Start-up stopped: shipped asset '" + asset + "' did not load (" + reason + ").");
    if (splashView) splashView->ShowError(asset);
    if (dynamic_cast<Engine::HeadlessBackend*>(&app.GetBackend())) app.Quit();
}

// The loads pass this object's pointer as user data, so events from other callers' loads are
// ignored. The pointer form of any_cast gives null for another type instead of throwing, and it
// matches the exact type only, so a base-class pointer would not be recognised.
bool ProcedurePreload::OwnData(const std::any& userData) const {
    const auto* owner = std::any_cast<ProcedurePreload*>(&userData);
    return owner && *owner == this;
}

}  // namespace Mossvale
