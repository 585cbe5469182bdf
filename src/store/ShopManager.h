// The shop and the reward bundles. Every board item a form or a reward
// source grants for the main island comes here (MoveToBox) and waits on the
// island in a bundle until the player taps it open: the item joins the open
// bundle, or a new one at the camera, and the map is written at once, so a
// grant is never lost. The shop's side keeps its two free timers running from
// start-up (a chest every four hours, energy three times a day), owns the
// shop's red dots, remembers the open shop window and holds the diamond
// products' table (ShopManagerFree.cpp).
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "board/bundles/ShopBoxArgs.h"
#include "board/bundles/ShopBoxType.h"
#include "board/grid/IBundleMover.h"
#include "board/grid/RewardBoxInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Liveness.h"
#include "engine/core/Math.h"
#include "frame/kits/ISoundExtension.h"
#include "frame/kits/IUIExtension.h"
#include "store/IShopManager.h"

namespace Engine {
class WallClock;
}
namespace TovFramework {
class EntityManager;
class EventPool;
class NotificationComponent;
class SDKComponent;
}

namespace Mossvale {

class CountDown;
class CountManager;
class IEventSDKController;
class IShopForm;
class InputManager;
class MapManager;
class ShopBoxEntity;
class ShopBoxForm;

class ShopManager : public Engine::Component, public IBundleMover, public IShopManager {
public:
    static constexpr float TapSeconds = 1.0f;
    static constexpr float MoveDistance = 0.5f;
    static constexpr float BoxZ = -1.2f;
    // Explore reward pieces stand on a 2 x 2 place.
    static constexpr int FirstExploreBox = 90101;
    static constexpr int LastExploreBox = 90199;

    // Seconds between two free chests, from the first start-up to the first
    // chest, and between two free energies; a wait with this little left is ready.
    static constexpr std::int32_t FreeBoxTime = 14400;
    static constexpr std::int32_t FirstFreeBoxTime = 120;
    static constexpr std::int32_t FreeEnergyGap = 14400;
    static constexpr std::int32_t ReadyMargin = 10;
    static constexpr std::int32_t AdsEnergySeconds = 180;
    // The six diamond products, in the order of the first six store product ids.
    static constexpr std::array<int, 6> DiamondNums = {60, 120, 350, 750, 1600, 4500};
    static constexpr std::array<float, 6> ProductPrices = {0.99f, 1.99f, 4.99f, 9.99f, 19.99f, 49.99f};

    // What the bundles and the timers stand on; an empty link is taken from
    // the registry. The timers need the clock, the event pool and the countdowns.
    struct Links {
        MapManager* mapManager = nullptr;
        InputManager* inputManager = nullptr;  // the island camera's position
        TovFramework::EntityManager* entity = nullptr;
        IUIExtension* ui = nullptr;
        ISoundExtension* sound = nullptr;
        const Engine::WallClock* clock = nullptr;
        TovFramework::EventPool* events = nullptr;
        CountManager* countManager = nullptr;
        TovFramework::NotificationComponent* notification = nullptr;
        TovFramework::SDKComponent* sdk = nullptr;
        IEventSDKController* analytics = nullptr;
    };
    void SetLinks(Links value) { links = value; }

    // Forgets the bundle in the making and starts the free timers.
    void Init();

    // Grants one piece id to the main island; the icon `image` flies from
    // `pos` (world) into the bundle panel placed by `showType`.
    void MoveToBox(int id, const std::string& image, Engine::Vec3 pos, ShopBoxType showType) override;
    // A granting form closed: the bundle panel moves to the island. One that
    // is still opening does so as soon as it has opened.
    void MoveBox() override;
    // The shop form closed: it is forgotten and the open bundle goes to the island.
    void CloseForm();
    // The bundle panel closed.
    void CloseBox();
    // Shows the open bundle on the island where it waits, or gliding there from `pos`.
    void ShowMapBox();
    void ShowMapBox(Engine::Vec3 pos);
    // Every saved bundle onto the island; none is open afterwards.
    void InitRewardBox() override;
    // Back on the island from a side mode: the bundle it handed over shows.
    void BackToMain();
    // An activity's reward: joins the open bundle (made at the island's
    // camera when there is none) and shows at the next return.
    void AddBox(int id);
    // An ended activity's rewards: one new bundle of exactly these ids,
    // shown at once, gliding from `pos`.
    void AddBoxs(const std::vector<int>& ids, Engine::Vec3 pos);

    // The touches on a bundle.
    void StartMove(Engine::GameObject& bundle) override;
    void Move(Engine::Vec3 pos) override;
    void MoveDone(float time) override;
    // Unpacks explore reward piece `id` of the bundle under the finger onto
    // the free 2 x 2 place nearest `pos`.
    void ShowExploreBox(int id, Engine::Vec3 pos);
    static bool IsExploreBox(int id) { return id >= FirstExploreBox && id <= LastExploreBox; }

    // The bundle panel's side.
    void SetBoxForm(ShopBoxForm* form);
    ShopBoxForm* BoxForm() const { return boxForm.Get(); }
    // Icons granted while the panel was still opening.
    const std::vector<ShopBoxArgs>& AddBoxArgs() const { return AddArgs; }
    // Whether a MoveBox came while no panel was registered; asking forgets it.
    bool TakeMoveBox();

    const std::shared_ptr<RewardBoxInfo>& CurRewardInfo() const { return curRewardInfo; }
    ShopBoxEntity* CurMoveBoxEntity() const { return curMoveBoxEntity.Get(); }
    // The bundles shown on the island, in the order shown.
    std::vector<ShopBoxEntity*> MapBoxes() const;

    // ---- The shop's free timers and red dots ----
    // (Re)evaluate one timer: at start-up, after a claim, never on a resume.
    void CheckFreeBox();
    void CheckFreeEnergy();
    // The player took the free chest (chest 20002 on the resources tab).
    void GetFreeBox();
    // The energy tab granted the free energy.
    void GetFreeEnergy();
    bool HasTip() const override { return hasFreeBox || hasFreeEnergy; }
    bool HasFreeBox() const { return hasFreeBox; }
    bool HasFreeEnergy() const override { return hasFreeEnergy; }
    // Setting a flag to a new value tells the red dots; its own value does nothing.
    void SetHasFreeBox(bool value);
    void SetHasFreeEnergy(bool value);
    // The running waits, or none; the tab pages follow their seconds by owner.
    CountDown* FreeBoxCountDown() const;
    CountDown* FreeCountDown() const;

    // Read as a field by the side modes' screens; set it through SetHasFreeEnergy.
    bool hasFreeEnergy = false;

    // The open shop window, which stores itself on opening.
    void SetForm(IShopForm* form) { shopForm = form; }
    IShopForm* ShopForm() const { return shopForm; }
    // Shows tab `index` of the open shop window; nothing while none is open.
    void ChangeShopIndex(int index);

    // The diamonds of a diamond product; -1 for every other id.
    static int GetDiamondNum(std::string_view productId);
    // An advert cool-down of 180 s, and its whole seconds left (0 once 1 s or less is left).
    void SetAdsTime();
    int GetAdsTime() const;

private:
    MapManager* Map() const;
    IUIExtension& UI() { return links.ui ? *links.ui : baseUi; }
    ISoundExtension& Sound() { return links.sound ? *links.sound : baseSound; }
    TovFramework::EntityManager* Entities() const;
    Engine::Vec3 CameraPos() const;
    // The bundle panel with its first icon; false when it cannot open.
    bool OpenPanel(const ShopBoxArgs& args);
    // Shows `record` on the island; it glides in from `from` when given.
    void ShowBundle(const std::shared_ptr<RewardBoxInfo>& record, const Engine::Vec3* from);
    void Unpack(ShopBoxEntity& bundle);
    // Explore piece `id` leaves the bag onto a 2 x 2 place; the bag goes with its last id.
    void UnpackExplore(ShopBoxEntity& bundle, int id, Engine::Vec3 pos);
    // The bundle's record leaves the save and its entity the island, with the board, in one write.
    void Unpacked(ShopBoxEntity& bundle);

    Links links;
    IUIExtension baseUi;
    ISoundExtension baseSound;
    Engine::WeakRef<ShopBoxForm> boxForm;
    std::shared_ptr<RewardBoxInfo> curRewardInfo;
    Engine::WeakRef<ShopBoxEntity> curMoveBoxEntity;
    std::vector<ShopBoxArgs> AddArgs;
    Engine::Vec3 boxPosition{};
    bool moveWaiting = false;

    std::int64_t Now() const;
    template <class T, class... Values>
    void Fire(Values... values);
    // Whole seconds from now to `time`, truncated toward zero.
    std::int64_t SecondsUntil(std::int64_t time) const;
    CountDown* Running(std::int32_t id) const;
    // A wait of `seconds` with its done action; its id, 0 when none could start.
    std::int32_t StartCount(std::int64_t seconds, std::function<void()> done);
    void StopCount(std::int32_t& id);
    void FreeBoxDone();
    void FreeEnergyDone();

    bool hasFreeBox = false;
    std::int32_t boxCountId = 0;  // the chest's wait, 0 for none
    std::int32_t countId = 0;     // the free energy's wait, 0 for none
    IShopForm* shopForm = nullptr;
    std::int64_t adsEnergyTime = 0;
};

}  // namespace Mossvale
