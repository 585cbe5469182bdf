// The framework services the game reaches by name (Game::UI, Game::Entity,
// ...): the one registry of the framework layer, filled from the first
// scene's components when the "Game" entry object starts. A property stays
// empty when its service is not there, and every user treats an empty one as
// "service not there". Game also folds the application's pause and focus
// notifications into one pause state and one PauseEvent.
#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace Engine { class Application; class Time; }

namespace TovFramework {

class AdsComponent;
class BaseComponent;
class BuildDataComponent;
class ComponentRegistry;
class ConfigManager;
class DataNodeManager;
class DataTableManager;
class DebuggerComponent;
class DownloadManager;
class EntityManager;
class EventPool;
class FontComponent;
class FsmManager;
class LocalizationManager;
class NetworkChannelManager;
class NotificationComponent;
class ObjectPoolManager;
class ProcedureManager;
class ResourceManager;
class SceneManager;
class SDKComponent;
class SettingComponent;
class SoundManager;
class TimeComponent;
class UIManager;
class WebRequestManager;

class Game : public Engine::Component {
public:
    using PauseHandler = std::function<void(bool paused, float seconds)>;

    // The application's notifications reach the pause state through `app`;
    // the lookups use `registry` when this object starts.
    Game(Engine::Application& app, const ComponentRegistry& registry);
    ~Game() override;

    static inline BaseComponent* Base = nullptr;
    static inline ConfigManager* Config = nullptr;
    static inline DataNodeManager* DataNode = nullptr;
    static inline DataTableManager* DataTable = nullptr;
    static inline DebuggerComponent* Debugger = nullptr;
    static inline DownloadManager* Download = nullptr;
    static inline EntityManager* Entity = nullptr;
    static inline EventPool* Event = nullptr;
    static inline FsmManager* Fsm = nullptr;
    static inline LocalizationManager* Localization = nullptr;
    static inline NetworkChannelManager* Network = nullptr;
    static inline ObjectPoolManager* ObjectPool = nullptr;
    static inline ProcedureManager* Procedure = nullptr;
    static inline ResourceManager* Resource = nullptr;
    static inline SceneManager* Scene = nullptr;
    static inline SettingComponent* Setting = nullptr;
    static inline SoundManager* Sound = nullptr;
    static inline UIManager* UI = nullptr;
    static inline WebRequestManager* WebRequest = nullptr;

    static inline SDKComponent* SDK = nullptr;
    static inline TimeComponent* Time = nullptr;
    static inline BuildDataComponent* BuildData = nullptr;
    static inline AdsComponent* Ads = nullptr;
    static inline FontComponent* Font = nullptr;
    static inline NotificationComponent* Notification = nullptr;

    static bool GamePause() { return m_GamePause; }
    // The pause transition: the gateway's pause or resume hook, then
    // PauseEvent with the seconds since the previous pause began.
    static void GamePause(bool value);
    // The flag alone: no gateway call, no event.
    static void SetGamePause(bool enable) { m_GamePause = enable; }

    // Handlers run in the order added; the id removes one again.
    static int AddPauseHandler(PauseHandler handler);
    static void RemovePauseHandler(int id);
    static int PauseHandlerCount();

    static void OnApplicationFocus(bool hasFocus);
    static void OnApplicationPause(bool paused);

protected:
    void Start() override;

private:
    using HandlerList = std::vector<std::pair<int, PauseHandler>>;

    void InitCompnents();
    void InitCustomComponents();
    static void ClearAll();

    Engine::Application& app;
    const ComponentRegistry& registry;
    std::vector<int> listeners;  // the application's focus and pause listeners

    static inline bool m_GamePause = false;
    static inline float m_Time = 0;
    static inline const Engine::Time* s_Clock = nullptr;
    static inline std::shared_ptr<const HandlerList> s_PauseHandlers;
    static inline int s_NextHandlerId = 0;
};

}  // namespace TovFramework
