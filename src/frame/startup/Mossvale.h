// The game's entry object: the 18 game managers as static properties, filled
// from the first scene's components when the "Mossvale" object starts, and
// the run's analytics facade, which it starts then and owns, and the table of
// what each store product grants. It also sets the platform gateway's hooks
// through which a helper makes the game's advert and store controllers and
// hands the store controller back. The only
// registry of the game's managers; a manager that is not there leaves its
// property empty.
//
// Inside namespace Mossvale the class hides the namespace's name, so code
// there names the managers as Mossvale::Mossvale::GameManager and includes
// this header after the others.
#pragma once
#include <memory>

#include "engine/core/Component.h"

namespace Engine { class Application; }
namespace TovFramework { class ComponentRegistry; }

namespace Mossvale {

class ActivityManager;
class AtlasComponent;
class BadgeManager;
class CountManager;
class DropManager;
class EventSDKController;
class ExploreManager;
class GameManager;
class GuideManager;
class InputManager;
class LuckyManager;
class MapManager;
class NetworkManager;
class ObjectManager;
class OrderManager;
class PurchaseGrants;
class ShopManager;
class SugerManager;
class TaskManager;
class WuiManager;

class Mossvale : public Engine::Component {
public:
    Mossvale(Engine::Application& app, const TovFramework::ComponentRegistry& registry);
    ~Mossvale() override;

    static inline ::Mossvale::GameManager* GameManager = nullptr;
    static inline ::Mossvale::AtlasComponent* Atlas = nullptr;
    static inline ::Mossvale::InputManager* InputManager = nullptr;
    static inline ::Mossvale::MapManager* MapManager = nullptr;
    static inline ::Mossvale::WuiManager* WuiManager = nullptr;
    static inline ::Mossvale::CountManager* CountManager = nullptr;
    static inline ::Mossvale::DropManager* DropManager = nullptr;
    static inline ::Mossvale::OrderManager* OrderManager = nullptr;
    static inline ::Mossvale::GuideManager* GuideManager = nullptr;
    static inline ::Mossvale::ShopManager* ShopManager = nullptr;
    static inline ::Mossvale::ObjectManager* ObjectManager = nullptr;
    static inline ::Mossvale::TaskManager* TaskManager = nullptr;
    static inline ::Mossvale::BadgeManager* BadgeManager = nullptr;
    static inline ::Mossvale::LuckyManager* LuckyManager = nullptr;
    static inline ::Mossvale::ActivityManager* ActivityManager = nullptr;
    static inline ::Mossvale::NetworkManager* NetworkManager = nullptr;
    static inline ::Mossvale::SugerManager* SugerManager = nullptr;
    static inline ::Mossvale::ExploreManager* Explore = nullptr;
    static inline ::Mossvale::EventSDKController* EventSDKController = nullptr;
    static inline ::Mossvale::PurchaseGrants* PurchaseGrants = nullptr;

protected:
    void Start() override;

private:
    void InitComponent();
    void StartAnalytics();
    void LinkPlatform();
    static void ClearAll();

    Engine::Application& app;
    const TovFramework::ComponentRegistry& registry;
    std::unique_ptr<::Mossvale::EventSDKController> analytics;
    std::unique_ptr<::Mossvale::PurchaseGrants> grants;
};

}  // namespace Mossvale
