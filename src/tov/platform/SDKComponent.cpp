/*
 * Forwards the game's calls to one platform helper and brings the platform's answers back. Start
 * hooks the bridge, then makes or finds the helper, with the desktop one as the fallback. Answers
 * enter through Message or the named inbound methods, pass through Receive, and reach Act either
 * directly or by way of the pending list, which pendingMutex guards. Act updates the sign-in and
 * notch state and fires the events; the notch layout methods read what it stored. Platform layers
 * must be set before Start, which gives the bridge its target.
 */
#include "tov/platform/SDKComponent.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/JsonFields.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/render/Presentation.h"
#include "engine/ui/RectTransform.h"
#include "tov/core/EventPool.h"
#include "tov/platform/DesktopSDKHelper.h"
#include "tov/platform/LoginEventArgs.h"
#include "tov/platform/LogoutEventArgs.h"

namespace TovFramework {

namespace {

// Cuts at every separator and keeps empty pieces, so the result has at least one element even for
// empty text, which lets Act read parts[0] unchecked. For example, "true|88|0" gives "true", "88"
// and "0", and "true|" gives "true" and an empty string.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

}  // namespace

// The constructing thread is taken as the main thread and Receive compares against it, so build
// the gateway on the thread that runs its updates.
SDKComponent::SDKComponent(EventPool& events_, Engine::DeviceInfo device_)
    : events(events_), device(std::move(device_)), mainThread(std::this_thread::get_id()) {}

void SDKComponent::Configure(const nlohmann::json& fields) {
    using namespace Engine::JsonFields;
    m_SDKHelperTypeName = ReadString(fields, "sdkHelperTypeName", m_SDKHelperTypeName);
    m_CustomSDKHelper = ReadString(fields, "customSdkHelper", m_CustomSDKHelper);
    testSignInToken = ReadString(fields, "testSignInToken", testSignInToken);
    signInWebClientId = ReadString(fields, "signInWebClientId", signInWebClientId);
}

SDKComponent::~SDKComponent() {
    // The bridge's target captures this object by raw pointer, so it has to be cleared before the
    // gateway goes away.
    if (layers.bridge) layers.bridge->SetMessageTarget(nullptr);
}

void SDKComponent::SetPlatformLayers(PlatformLayers set) {
    set.FillAbsent();
    layers = std::move(set);
}

void SDKComponent::Start() {
    // The platform side may message the gateway from here on, on any thread.
    layers.bridge->SetMessageTarget([this](const std::string& operation, const std::string& text) {
        Message(operation, text);
    });
    sdk = CreateHelper();
    if (!sdk) {
        // Every gateway operation needs a helper: the desktop's answers as a
        // build without phone services.
        Engine::Log::Warning(m_SDKHelperTypeName.empty()
                                 ? std::string("No platform helper is set and none is placed in the scene; the desktop "
                                               "helper answers instead.")
                                 : "Platform helper '" + m_SDKHelperTypeName +
                                       "' could not be made; the desktop helper answers instead.");
        sdk = Adopt(std::make_unique<DesktopSDKHelper>());
    }
    isCN = device.region == "CN";
    canEnterGame = true;
}

SDKHelperBase* SDKComponent::CreateHelper() {
    // A set type name settles the choice: if it is unknown or makes something that is no helper,
    // the result is null and the placed object is not tried.
    if (!m_SDKHelperTypeName.empty()) {
        const auto& types = GetWorld().Types();
        if (!types.Has(m_SDKHelperTypeName)) return nullptr;
        return Adopt(types.Create(m_SDKHelperTypeName));
    }
    if (m_CustomSDKHelper.empty()) return nullptr;
    Engine::GameObject* placed = GetWorld().Find(m_CustomSDKHelper);
    auto* helper = placed ? placed->GetComponent<SDKHelperBase>() : nullptr;
    if (!helper) return nullptr;
    placed->SetName(HelperObjectName);
    placed->SetParent(&GetGameObject());
    placed->GetTransform().SetLocalScale({1, 1, 1});
    helper->gateway = this;
    return helper;
}

// A made component becomes the helper on the gateway's child "SDK Helper";
// one that is no helper is dropped.
SDKHelperBase* SDKComponent::Adopt(std::unique_ptr<Engine::Component> made) {
    // The raw pointer is taken before ownership moves to the object below, and is usable only as
    // long as that object keeps the component.
    auto* helper = dynamic_cast<SDKHelperBase*>(made.get());
    if (!helper) return nullptr;
    helper->gateway = this;
    Engine::GameObject* object = GetWorld().CreateObject(HelperObjectName, &GetGameObject());
    object->GetTransform().SetLocalScale({1, 1, 1});
    object->AddComponent(std::move(made));
    return helper;
}

void SDKComponent::Update() { TakePending(); }

// Outbound.

void SDKComponent::Init() {
    if (sdk) sdk->Init();
}
void SDKComponent::GetNotch() {
    if (sdk) sdk->GetNotch();
}
bool SDKComponent::AdsReady(const std::string& ads, AdsType adsType) { return sdk && sdk->AdsIsReady(ads, adsType); }
void SDKComponent::ShowAds(const std::string& ads, AdsType adsType, AdsCallback callback, int index) {
    // Without a helper the callback is destroyed uncalled, so a caller cannot count on an answer.
    if (sdk) sdk->ShowAds(ads, adsType, std::move(callback), index);
}
void SDKComponent::LoadAds(const std::string& ads, AdsType adsType) {
    if (sdk) sdk->LoadAds(ads, adsType);
}
void SDKComponent::DestroyAds(const std::string& ads, AdsType adsType) {
    if (sdk) sdk->DestroyAds(ads, adsType);
}
void SDKComponent::ShowBanner(const std::string& ads) {
    if (sdk) sdk->ShowBanner(ads);
}
void SDKComponent::HideBanner(const std::string& ads) {
    if (sdk) sdk->HideBanner(ads);
}
void SDKComponent::GamePause() {
    if (sdk) sdk->GamePause();
}
void SDKComponent::GameResume() {
    if (sdk) sdk->GameResume();
}
bool SDKComponent::ShowRate() { return sdk && sdk->IsShowRateForm(); }
void SDKComponent::GoRatePage() {
    if (sdk) sdk->GoRatePage();
}
void SDKComponent::StartLevel(const std::string& level) {
    if (sdk) sdk->StartLevel(level);
}
void SDKComponent::FinishLevel(const std::string& level) {
    if (sdk) sdk->FinishLevel(level);
}
void SDKComponent::FailLevel(const std::string& level) {
    if (sdk) sdk->FailLevel(level);
}
void SDKComponent::Event(const std::string& id) {
    if (sdk) sdk->Event(id);
}
void SDKComponent::EventLabel(const std::string& id, const std::string& label) {
    if (sdk) sdk->EventLabel(id, label);
}
void SDKComponent::BuyProduct(const std::string& id, PurchaseCallback callback) {
    if (sdk) sdk->BuyProduct(id, std::move(callback));
}
void SDKComponent::PlayerLevel(int level) {
    if (sdk) sdk->PlayerLevel(level);
}
void SDKComponent::Login() {
    if (sdk) sdk->Login();
}
void SDKComponent::LoginSilent() {
    if (sdk) sdk->LoginSilent();
}
void SDKComponent::Logout() {
    if (sdk) sdk->Logout();
}
std::string SDKComponent::GetDeviceId() { return sdk ? sdk->GetDeviceId() : std::string(); }
void SDKComponent::ShowPrivacy(int index) {
    if (sdk) sdk->ShowPrivacy(index);
}
void SDKComponent::ShowRealName(RealNameSuccess suc, RealNameFailure fail) {
    if (sdk) sdk->ShowRealName(std::move(suc), std::move(fail));
}
void SDKComponent::GetRealName(RealNameAnswer callback) {
    if (sdk) sdk->GetRealName(std::move(callback));
}
std::string SDKComponent::GetChannel() { return sdk ? sdk->GetChannel() : std::string(); }
std::string SDKComponent::GetChannelType() { return sdk ? sdk->GetChannelType() : std::string(); }
void SDKComponent::EventLog(const EventLogArgs& args) {
    if (sdk) sdk->EventLog(args);
}

// Inbound.

void SDKComponent::NotchInfo(std::string info) { Receive(Inbound::Notch, std::move(info)); }
void SDKComponent::LoginState(std::string info) { Receive(Inbound::LoginState, std::move(info)); }
void SDKComponent::LoginSuc(std::string info) { Receive(Inbound::LoginSuc, std::move(info)); }
void SDKComponent::LoginFail(std::string info) { Receive(Inbound::LoginFail, std::move(info)); }
void SDKComponent::LogoutSuc(std::string info) { Receive(Inbound::LogoutSuc, std::move(info)); }
void SDKComponent::ATTRequest(std::string info) { Receive(Inbound::ATTRequest, std::move(info)); }

void SDKComponent::Message(const std::string& operation, std::string info) {
    static const std::pair<const char*, Inbound> names[] = {
        {"NotchInfo", Inbound::Notch},     {"LoginState", Inbound::LoginState}, {"LoginSuc", Inbound::LoginSuc},
        {"LoginFail", Inbound::LoginFail}, {"LogoutSuc", Inbound::LogoutSuc},   {"ATTRequest", Inbound::ATTRequest},
    };
    for (const auto& [name, inbound] : names) {
        if (operation == name) {
            Receive(inbound, std::move(info));
            return;
        }
    }
    Engine::Log::Warning("The platform sent the gateway '" + operation + "', which it does not take; ignored.");
}

// An answer from the main thread acts at once, after any that came earlier
// from other threads; one from another thread waits for the next update.
void SDKComponent::Receive(Inbound operation, std::string info) {
    if (std::this_thread::get_id() != mainThread) {
        std::lock_guard lock(pendingMutex);
        pending.emplace_back(operation, std::move(info));
        return;
    }
    TakePending();
    Act(operation, info);
}

void SDKComponent::TakePending() {
    // The list is swapped out under the lock and acted on after its release. Acting can fire
    // events, and a handler that calls back into an inbound method would lock the same
    // non-recursive mutex again and hang if it were still held. Anything queued meanwhile lands in
    // the emptied list and waits for the next take.
    std::vector<std::pair<Inbound, std::string>> taken;
    {
        std::lock_guard lock(pendingMutex);
        taken.swap(pending);
    }
    for (const auto& [operation, info] : taken) Act(operation, info);
}

// Receive queues answers from other threads instead of coming here, so the flags are written
// without a lock.
void SDKComponent::Act(Inbound operation, const std::string& info) {
    switch (operation) {
        case Inbound::Notch: {
            const auto parts = Split(info, '|');
            // A report with any other flag is ignored and does not clear a notch stored earlier.
            if (parts[0] != "true" && parts[0] != "True") return;
            int height = 0;
            const std::string& text = parts.size() > 1 ? parts[1] : std::string();
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), height);
            // The whole field must be a number that fits an int: "88" is taken, while "", "88px"
            // and " 88" leave the notch state as it was. So "true|88|0" stores 88, and the third
            // part is not read.
            if (text.empty() || error != std::errc() || end != text.data() + text.size()) return;
            mIsNotch = true;
            mNotchHeight = static_cast<float>(height);
            return;
        }
        case Inbound::LoginState:
            // Any other text leaves the flag as it is rather than signing out, and no event fires
            // either way.
            if (info == "True") logined = true;
            return;
        case Inbound::LoginSuc:
            // Set before the event is fired, so a handler asking Logined() sees the new state.
            logined = true;
            events.Fire(this, LoginEventArgs::Create(events, true, info));
            return;
        case Inbound::LoginFail:
            events.Fire(this, LoginEventArgs::Create(events, false, info));
            return;
        case Inbound::LogoutSuc:
            logined = false;
            events.Fire(this, LogoutEventArgs::Create(events));
            return;
        case Inbound::ATTRequest:
            if (sdk) sdk->AttDone(info);
            return;
    }
}

// Notch layout.

float SDKComponent::ScreenHeight() const {
    const auto* hub = Engine::Presentation::Of(GetWorld());
    // Zero stands for no presentation; both callers then leave the rectangle alone, which also
    // keeps them from dividing by zero.
    return hub ? hub->ScreenSize().y : 0.0f;
}

void SDKComponent::SetNotch(Engine::RectTransform& rect) const {
    const float screen = ScreenHeight();
    if (!mIsNotch || screen <= 0) return;
    // Anchors are fractions of the parent, so a notch of 100 on a screen of 2000 gives (2000 -
    // 100) / 2000 = 0.95.
    rect.SetAnchorMax({1, (screen - mNotchHeight) / screen});
}

void SDKComponent::SetNotchPosition(Engine::RectTransform& rect, float height) const {
    const float screen = ScreenHeight();
    if (!mIsNotch || screen <= 0) return;
    // With a notch of 100, a screen of 2000 and a height of 1280, y becomes -64. The position is
    // replaced, not added to, so calling again does not shift it further, and any earlier x
    // becomes 0.
    rect.SetAnchoredPosition({0, -(mNotchHeight * height) / screen});
}

}  // namespace TovFramework
