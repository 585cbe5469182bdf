// The shop and the reward bundles. Every board item a form or a reward
// source grants for the main island comes here (MoveToBox) and waits on the
// island in a bundle until the player taps it open: the item joins the open
// bundle, or a new one at the camera, and the map is written at once, so a
// grant is never lost. The shop's own offers are not built yet: no free
// energy waits.
#pragma once
#include <memory>
#include <string>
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

namespace TovFramework {
class EntityManager;
}

namespace Mossvale {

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

    // What the bundles stand on; an empty link is taken from the registry.
    struct Links {
        MapManager* mapManager = nullptr;
        InputManager* inputManager = nullptr;  // the island camera's position
        TovFramework::EntityManager* entity = nullptr;
        IUIExtension* ui = nullptr;
        ISoundExtension* sound = nullptr;
    };
    void SetLinks(Links value) { links = value; }

    void Init();

    // Grants one piece id to the main island; the icon `image` flies from
    // `pos` (world) into the bundle panel placed by `showType`.
    void MoveToBox(int id, const std::string& image, Engine::Vec3 pos, ShopBoxType showType) override;
    // A granting form closed: the bundle panel moves to the island. One that
    // is still opening does so as soon as it has opened.
    void MoveBox() override;
    // The shop form closed.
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

    bool HasFreeEnergy() const override { return hasFreeEnergy; }
    bool hasFreeEnergy = false;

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
};

}  // namespace Mossvale
