/*
 * Fills the static service pointers from the registry at start, empties them on destruction, and
 * turns focus and pause notifications into one pause transition. Start takes the clock, then the
 * services, and registers the application listeners last, so a notification finds the pointers
 * already set. Both notifications go through GamePause(bool), which updates the flag and time,
 * calls the SDK hook and then the handlers. The pointers, the flag and the handler list are
 * static, so all Game objects share them.
 */
#include "tov/core/Game.h"

#include <atomic>

#include "engine/platform/Application.h"
#include "engine/core/Time.h"
#include "tov/platform/AdsComponent.h"
#include "tov/core/BaseComponent.h"
#include "tov/platform/BuildDataComponent.h"
#include "tov/core/ComponentRegistry.h"
#include "tov/data/ConfigManager.h"
#include "tov/data/DataTableComponent.h"
#include "tov/ui/EntityManager.h"
#include "tov/core/EventPool.h"
#include "tov/platform/FontComponent.h"
#include "tov/data/LocalizationManager.h"
#include "tov/platform/NotificationComponent.h"
#include "tov/core/ObjectPoolManager.h"
#include "tov/core/ProcedureManager.h"
#include "tov/data/ResourceManager.h"
#include "tov/ui/SceneManager.h"
#include "tov/platform/SDKComponent.h"
#include "tov/platform/SettingComponent.h"
#include "tov/platform/SoundManager.h"
#include "tov/platform/TimeComponent.h"
#include "tov/ui/UIManager.h"
#include "tov/core/WebRequestManager.h"

namespace TovFramework {

Game::Game(Engine::Application& app_, const ComponentRegistry& registry_) : app(app_), registry(registry_) {}

Game::~Game() {
    // The services and the managers that added handlers die with the scene;
    // a restarted game adds its own listeners.
    for (int id : listeners) app.RemoveListener(id);
    // Resets the pointers, the clock and the handlers, but not m_GamePause or m_Time, which keep
    // their values until the next Start.
    ClearAll();
}

void Game::Start() {
    m_GamePause = false;
    m_Time = 0;
    s_Clock = &app.GetTime();
    InitCompnents();
    InitCustomComponents();
    // The listeners reach the static state rather than this object.
    listeners.push_back(app.AddFocusListener([](bool focused) { OnApplicationFocus(focused); }));
    listeners.push_back(app.AddPauseListener([](bool paused) { OnApplicationPause(paused); }));
}

void Game::InitCompnents() {
    // This game has no data-node tree, debugger window, download manager,
    // state machines or network channels: those properties stay empty.
    Base = registry.Get<BaseComponent>();
    Config = registry.Get<ConfigManager>();
    // The table manager sits inside the component, so a missing component has to be caught before
    // Manager() is called on it.
    auto* tables = registry.Get<DataTableComponent>();
    DataTable = tables ? &tables->Manager() : nullptr;
    Entity = registry.Get<EntityManager>();
    Event = registry.Get<EventPool>();
    Localization = registry.Get<LocalizationManager>();
    ObjectPool = registry.Get<ObjectPoolManager>();
    Procedure = registry.Get<ProcedureManager>();
    Resource = registry.Get<ResourceManager>();
    Scene = registry.Get<SceneManager>();
    Setting = registry.Get<SettingComponent>();
    Sound = registry.Get<SoundManager>();
    UI = registry.Get<UIManager>();
    WebRequest = registry.Get<WebRequestManager>();
}

void Game::InitCustomComponents() {
    SDK = registry.Get<SDKComponent>();
    Time = registry.Get<TimeComponent>();
    BuildData = registry.Get<BuildDataComponent>();
    Ads = registry.Get<AdsComponent>();
    Font = registry.Get<FontComponent>();
    Notification = registry.Get<NotificationComponent>();
}

void Game::ClearAll() {
    Base = nullptr; Config = nullptr; DataNode = nullptr; DataTable = nullptr; Debugger = nullptr;
    Download = nullptr; Entity = nullptr; Event = nullptr; Fsm = nullptr; Localization = nullptr;
    Network = nullptr; ObjectPool = nullptr; Procedure = nullptr; Resource = nullptr; Scene = nullptr;
    Setting = nullptr; Sound = nullptr; UI = nullptr; WebRequest = nullptr;
    SDK = nullptr; Time = nullptr; BuildData = nullptr; Ads = nullptr; Font = nullptr; Notification = nullptr;
    s_Clock = nullptr;
    // Drops the handlers of this run. A GamePause call already looping over the list holds its own
    // reference and finishes with it.
    std::atomic_store(&s_PauseHandlers, std::shared_ptr<const HandlerList>());
}

// Repeated calls with the same value are not filtered here; the two OnApplication methods do that
// check. Only a pause moves m_Time, so both directions measure from the previous pause. After a
// fresh start, pausing at 10 s reports 10, resuming at 25 s reports 15, and pausing again at 40 s
// reports 30.
void Game::GamePause(bool value) {
    m_GamePause = value;
    const float now = s_Clock ? static_cast<float>(s_Clock->RealtimeSinceStartup()) : 0.0f;
    // Has to be read before the pause branch overwrites m_Time, or each pause would report about
    // zero seconds.
    const float last = m_Time;
    if (value) {
        m_Time = s_Clock ? static_cast<float>(s_Clock->RealtimeSinceStartup()) : 0.0f;
        if (SDK) SDK->GamePause();
    } else if (SDK) {
        SDK->GameResume();
    }
    // The loop runs over a snapshot, so a handler may add or remove handlers without invalidating
    // the iteration. Such changes take effect from the next transition; a handler removed during
    // this one still gets its call.
    const auto handlers = std::atomic_load(&s_PauseHandlers);
    if (!handlers) return;
    for (const auto& [id, handler] : *handlers) handler(m_GamePause, now - last);
}

// Published lists are never modified: the change goes into a copy, which then replaces the shared
// pointer. Ids start at 1, and the counter survives ClearAll, so an old id does not match a
// handler added after a restart.
int Game::AddPauseHandler(PauseHandler handler) {
    const int id = ++s_NextHandlerId;
    auto current = std::atomic_load(&s_PauseHandlers);
    auto next = std::make_shared<HandlerList>(current ? *current : HandlerList{});
    next->emplace_back(id, std::move(handler));
    std::atomic_store(&s_PauseHandlers, std::shared_ptr<const HandlerList>(std::move(next)));
    return id;
}

void Game::RemovePauseHandler(int id) {
    auto current = std::atomic_load(&s_PauseHandlers);
    if (!current) return;
    auto next = std::make_shared<HandlerList>();
    for (const auto& entry : *current) {
        if (entry.first != id) next->push_back(entry);
    }
    // An empty list is stored as null, the same state as before the first handler was added. An
    // unknown id just republishes the same entries.
    std::atomic_store(&s_PauseHandlers,
                      next->empty() ? nullptr : std::shared_ptr<const HandlerList>(std::move(next)));
}

int Game::PauseHandlerCount() {
    const auto handlers = std::atomic_load(&s_PauseHandlers);
    return handlers ? static_cast<int>(handlers->size()) : 0;
}

// The flag check folds overlapping notifications together: if focus loss has already paused the
// game, a following pause notification does nothing, and whichever return notification arrives
// first resumes it. A flag set through SetGamePause counts as well.
void Game::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus && !m_GamePause) GamePause(true);
    else if (hasFocus && m_GamePause) GamePause(false);
}

void Game::OnApplicationPause(bool paused) {
    if (paused && !m_GamePause) GamePause(true);
    else if (!paused && m_GamePause) GamePause(false);
}

}  // namespace TovFramework
