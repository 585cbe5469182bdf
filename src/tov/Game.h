// The framework services the game reaches by name (Game::UI, Game::Entity,
// ...): the one registry of the framework layer. Start-up fills the
// properties once its services exist; a property stays empty until then,
// and every user treats an empty one as "service not there".
#pragma once

namespace TovFramework {

class DataTableManager;
class EntityManager;
class EventPool;
class LocalizationManager;
class ResourceManager;
class SettingComponent;
class SoundManager;
class UIManager;

class Game {
public:
    static inline DataTableManager* DataTable = nullptr;
    static inline EntityManager* Entity = nullptr;
    static inline EventPool* Event = nullptr;
    static inline LocalizationManager* Localization = nullptr;
    static inline ResourceManager* Resource = nullptr;
    static inline SettingComponent* Setting = nullptr;
    static inline SoundManager* Sound = nullptr;
    static inline UIManager* UI = nullptr;
};

}  // namespace TovFramework
