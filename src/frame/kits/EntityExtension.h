// Shows world objects: one show operation per kind of object, each with the
// kind's fixed entity group and load priority, and the one counter every
// entity id comes from. The record names its "Entity" row, whose asset is
// the object's template.
//
//   auto data = std::make_shared<CloudData>(EntityExtension::GenerateSerialId(), EntityTypeId::Cloud);
//   EntityExtension::ShowCloud(*Game::Entity, data);
//
// Each kind's logic and data classes live with the subsystem that owns the
// kind; a show operation is usable once those classes are included.
#pragma once
#include <memory>
#include <string>
#include <type_traits>

#include "frame/kits/EntityData.h"
#include "frame/tables/GameConstant.h"
#include "tov/ui/EntityManager.h"

namespace Mossvale {

// These classes can stay incomplete here because the show operations name them only as default
// template arguments, and nothing looks inside them until an operation is called. At that call the
// logic class must be complete for AddComponent, and the data class must be seen to derive from
// EntityData, or its shared pointer will not convert to the one ShowEntity takes.
class ResBoxEntity;
class ResBoxData;
class PlantBoxEntity;
class PlantBoxData;
class TreasureBoxEntity;
class TreasureBoxData;
class FoodBoxEntity;
class FoodBoxData;
class BuildBoxEntity;
class BuildBoxData;
class PalaceBoxEntity;
class PalaceBoxData;
class MoneyBoxEntity;
class MoneyBoxData;
class AnimalBoxEntity;
class AnimalBoxData;
// Shown through ShowActivityAnimalBox: the operation's name has a "Box" that the two class names
// lack.
class ActivityAnimalEntity;
class ActivityAnimalData;
class SugerBoxEntity;
class SugerBoxData;
class TreeBoxEntity;
class TreeBoxData;
// Shown through ShowExploreBox, with the words of the class name the other way round.
class BoxExploreEntity;
class BoxExploreData;
class AttackBoxEntity;
class AttackBoxData;
class KeyBoxEntity;
class KeyBoxData;
class RewardBoxEntity;
class RewardBoxData;
// The five activity kinds from here on go into the "Box" group at Box priority, just like the
// boxes above; they have no group of their own.
class ActivityResEntity;
class ActivityResData;
class ActivityObjEntity;
class ActivityObjData;
class ActivityTargetEntity;
class ActivityTargetData;
class ActivityEnergyEntity;
class ActivityEnergyData;
class ActivityTreasureEntity;
class ActivityTreasureData;
// Level boxes also join the "Box" group, although EntityTypeId has a LevelBox row apart from Box.
// The group comes from the show operation and the asset from the record's type id, so the two are
// chosen independently.
class LevelBoxNormalEntity;
class LevelBoxNormalData;
class LevelBoxAttackEntity;
class LevelBoxAttackData;
class LevelBoxMagicEntity;
class LevelBoxMagicData;
class LevelBoxCatEntity;
class LevelBoxCatData;
class LevelBoxMoneyEntity;
class LevelBoxMoneyData;
class LevelBoxRemoveEntity;
class LevelBoxRemoveData;
// The Obs kinds have their own "Obs" group but load at Box priority, so a change to that priority
// reaches them as well.
class ObsNormalEntity;
class ObsNormalData;
class ObsLevelEntity;
class ObsLevelData;
class ObsPermEntity;
class ObsPermData;
class ObsEnergyEntity;
class ObsEnergyData;
class ObsResEntity;
class ObsResData;
class ObsThornEntity;
class ObsThornData;
class ObsSmallEntity;
class ObsSmallData;
class ObsHouseEntity;
class ObsHouseData;
class ObsBridgeEntity;
class ObsBridgeData;
// Sits alone in the "SealCage" group, again at Box priority.
class SealCageEntity;
class SealCageData;
// CloudData serves three logic classes: this one and the activity and explore clouds below. The
// compiler therefore cannot tell their records apart; which behaviour the object gets depends on
// whether ShowCloud, ShowCloudActivity or ShowCloudExplore is called.
class CloudEntity;
class CloudData;
class CloudActivityEntity;
class CloudExploreEntity;
class WitchEntity;
class WitchData;
class ActivityWitchEntity;
class ActivityWitchData;
// Enemies share the "Witch" group and priority with both witch kinds.
class EnemyEntity;
class EnemyData;
// Has its own "Attack" group but borrows the Witch priority.
class AttackEntity;
class AttackData;
class DropEntity;
class DropData;
// The shovel and the shop box below are shown in the "Drop" group at Drop priority, together with
// the drops.
class ShovelEntity;
class ShovelData;
class ShopBoxEntity;
class ShopBoxData;
// The group string is "MoveBg", not the kind's name; the priority is that of the drops.
class MoveEntity;
class MoveData;
// Belongs to the "Effect" group and priority even though its name lacks the prefix of the effect
// kinds that follow.
class ApertureEntity;
class ApertureData;
class EffectMergeEntity;
class EffectMergeData;
class EffectMineEntity;
class EffectMineData;
class EffectMaxPlantEntity;
class EffectMaxPlantData;
class EffectUpEntity;
class EffectUpData;
class EffectMagicEntity;
class EffectMagicData;
class EffectUpgradeEntity;
class EffectUpgradeData;
class EffectTrailEntity;
class EffectTrailData;
// Goes with the effects, not with the clouds: its group and priority are both Effect.
class CloudRemoveEntity;
class CloudRemoveData;
class EffectMaxKeyEntity;
class EffectMaxKeyData;
class EffectGatherEntity;
class EffectGatherData;
class RewardBubbleEntity;
class RewardBubbleData;
class TileEntity;
class TileData;
// Has a "Dec" group of its own and loads at Effect priority.
class DecEntity;
class DecData;
// The "Entity" rows the show operations' records name.
struct EntityTypeId {
    // Each value must equal the id of a row in the "Entity" table, since ShowEntity looks the row
    // up by it. The caller passes it to the record's constructor; the show operations neither fill
    // it in nor compare it with the kind. A CloudData built with Box would compile and be shown
    // with the asset of row 1.
    static constexpr int Box = 1;
    static constexpr int Drop = 2;
    static constexpr int Cloud = 3;
    static constexpr int Witch = 4;
    static constexpr int Move = 5;
    static constexpr int ShopBox = 6;
    static constexpr int SealCage = 7;
    // The values are table ids, not a running count: no constant here has the value 8, and closing
    // the gap would point the later names at other rows.
    static constexpr int Aperture = 9;
    static constexpr int EffectMerge = 10;
    static constexpr int EffectMine = 11;
    static constexpr int MaxPlant = 12;
    static constexpr int EffectUp = 13;
    static constexpr int EffectMagic = 14;
    static constexpr int EffectUpgrade = 15;
    static constexpr int EffectTrail = 16;
    static constexpr int CloudRemove = 17;
    static constexpr int EffectMaxKey = 18;
    static constexpr int EffectGather = 19;
    static constexpr int RewardBubble = 20;
    // A row apart from Witch (4), so the two kinds can differ in asset while sharing the "Witch"
    // group.
    static constexpr int ActivityWitch = 21;
    static constexpr int Shovel = 22;
    // One constant for the Obs kinds, as Box and LevelBox are for theirs; the logic class, not the
    // row, is what sets such kinds apart.
    static constexpr int Obs = 23;
    static constexpr int LevelBox = 24;
    static constexpr int Tile = 25;
    static constexpr int Enemy = 26;
    static constexpr int Dec = 27;
};

// One show operation of a kind: its logic and data class, group and priority.
// The data class is not deduced, so a record of the wrong kind does not compile.
#define MOSSVALE_SHOW_KIND(Name, LogicClass, DataClass, GroupName, PriorityName)                             \
    template <class TLogic = LogicClass, class TData = DataClass>                                             \
    static void Name(TovFramework::EntityManager& entity, std::shared_ptr<std::type_identity_t<TData>> data) { \
        ShowEntity<TLogic>(entity, GroupName, GameConstant::AssetPriority::PriorityName, std::move(data));   \
    }

// Holds no state but the id counter; everything is static. A kind's operation fixes logic class,
// group and priority, the ShowEntity template turns the logic class into a factory, and the
// non-template ShowEntity finds the asset and calls the manager. Records must have their id before
// they are shown, because it is read from them and not assigned here.
class EntityExtension {
public:
    // The next entity id of this run: 1, 2, 3, ... Ids are never saved.
    static int GenerateSerialId() { return ++s_SerialId; }

    using LogicFactory = TovFramework::EntityManager::LogicFactory;
    // Shows `data` as an entity of id data->Id() with the asset of its
    // "Entity" row. No record, or no row of its type: nothing is shown.
    static void ShowEntity(TovFramework::EntityManager& entity, LogicFactory logic, const std::string& group,
                           int priority, std::shared_ptr<EntityData> data);
    // TLogic appears in no parameter, so callers have to name it, as in
    // ShowEntity<CloudEntity>(...). The record arrives as the base type, so this overload does not
    // check that it suits TLogic; the kind operations below do that through their data class.
    template <class TLogic>
    static void ShowEntity(TovFramework::EntityManager& entity, const std::string& group, int priority,
                           std::shared_ptr<EntityData> data) {
        // Five arguments select the factory overload, so this does not call itself. The lambda
        // captures nothing and is only handed over here; when run, it adds the logic component to
        // the entity's root object and returns a plain pointer to it.
        ShowEntity(
            entity, [](Engine::GameObject& root) -> TovFramework::EntityLogic* { return root.AddComponent<TLogic>(); },
            group, priority, std::move(data));
    }

    // Each line expands to one static function template. ShowCloud(entity, data), for example,
    // calls ShowEntity<CloudEntity>(entity, "Cloud", GameConstant::AssetPriority::Cloud,
    // std::move(data)), where the pointer to CloudData becomes one to EntityData with shared
    // ownership. The last macro argument is a member name of AssetPriority, not a value. A new
    // kind needs its classes declared above and a line here, before the macro is undefined.
    MOSSVALE_SHOW_KIND(ShowResBox, ResBoxEntity, ResBoxData, "Box", Box)
    MOSSVALE_SHOW_KIND(ShowPlantBox, PlantBoxEntity, PlantBoxData, "Box", Box)
    MOSSVALE_SHOW_KIND(ShowTreasureBox, TreasureBoxEntity, TreasureBoxData, "Box", Box)
    MOSSVALE_SHOW_KIND(ShowFoodBox, FoodBoxEntity, FoodBoxData, "Box", Box)
    MOSSVALE_SHOW_KIND(ShowBuildBox, BuildBoxEntity, BuildBoxData, "Box", Box)
    MOSSVALE_SHOW_KIND(ShowPalaceBox, PalaceBoxEntity, PalaceBoxData, "Box", Box)
    MOSSVALE_SHOW_KIND(ShowMoneyBox, MoneyBoxEntity, MoneyBoxData, "Box", Box)
    MOSSVALE_SHOW_KIND(ShowAnimalBox, AnimalBoxEntity, AnimalBoxData, "Box", Box)
    MOSSVALE_SHOW_KIND(ShowActivityAnimalBox, ActivityAnimalEntity, ActivityAnimalData, "Box", Box)
    MOSSVALE_SHOW_KIND(ShowSugerBox, SugerBoxEntity, SugerBoxData, "Box", Box)
    MOSSVALE_SHOW_KIND(ShowTreeBox, TreeBoxEntity, TreeBoxData, "Box", Box)
    MOSSVALE_SHOW_KIND(ShowExploreBox, BoxExploreEntity, BoxExploreData, "Box", Box)
    MOSSVALE_SHOW_KIND(ShowAttackBox, AttackBoxEntity, AttackBoxData, "Box", Box)
    MOSSVALE_SHOW_KIND(ShowKeyBox, KeyBoxEntity, KeyBoxData, "Box", Box)
    MOSSVALE_SHOW_KIND(ShowRewardBox, RewardBoxEntity, RewardBoxData, "Box", Box)
    MOSSVALE_SHOW_KIND(ShowActivityRes, ActivityResEntity, ActivityResData, "Box", Box)
    MOSSVALE_SHOW_KIND(ShowActivityObj, ActivityObjEntity, ActivityObjData, "Box", Box)
    MOSSVALE_SHOW_KIND(ShowActivityTarget, ActivityTargetEntity, ActivityTargetData, "Box", Box)
    MOSSVALE_SHOW_KIND(ShowActivityEnergy, ActivityEnergyEntity, ActivityEnergyData, "Box", Box)
    MOSSVALE_SHOW_KIND(ShowActivityTreasure, ActivityTreasureEntity, ActivityTreasureData, "Box", Box)
    MOSSVALE_SHOW_KIND(ShowLevelBoxNormal, LevelBoxNormalEntity, LevelBoxNormalData, "Box", Box)
    MOSSVALE_SHOW_KIND(ShowLevelBoxAttack, LevelBoxAttackEntity, LevelBoxAttackData, "Box", Box)
    MOSSVALE_SHOW_KIND(ShowLevelBoxMagic, LevelBoxMagicEntity, LevelBoxMagicData, "Box", Box)
    MOSSVALE_SHOW_KIND(ShowLevelBoxCat, LevelBoxCatEntity, LevelBoxCatData, "Box", Box)
    MOSSVALE_SHOW_KIND(ShowLevelBoxMoney, LevelBoxMoneyEntity, LevelBoxMoneyData, "Box", Box)
    MOSSVALE_SHOW_KIND(ShowLevelBoxRemove, LevelBoxRemoveEntity, LevelBoxRemoveData, "Box", Box)
    MOSSVALE_SHOW_KIND(ShowObsNormal, ObsNormalEntity, ObsNormalData, "Obs", Box)
    MOSSVALE_SHOW_KIND(ShowObsLevel, ObsLevelEntity, ObsLevelData, "Obs", Box)
    MOSSVALE_SHOW_KIND(ShowObsPerm, ObsPermEntity, ObsPermData, "Obs", Box)
    MOSSVALE_SHOW_KIND(ShowObsEnergy, ObsEnergyEntity, ObsEnergyData, "Obs", Box)
    MOSSVALE_SHOW_KIND(ShowObsRes, ObsResEntity, ObsResData, "Obs", Box)
    MOSSVALE_SHOW_KIND(ShowObsThorn, ObsThornEntity, ObsThornData, "Obs", Box)
    MOSSVALE_SHOW_KIND(ShowObsSmall, ObsSmallEntity, ObsSmallData, "Obs", Box)
    MOSSVALE_SHOW_KIND(ShowObsHouse, ObsHouseEntity, ObsHouseData, "Obs", Box)
    MOSSVALE_SHOW_KIND(ShowObsBridge, ObsBridgeEntity, ObsBridgeData, "Obs", Box)
    MOSSVALE_SHOW_KIND(ShowSealCage, SealCageEntity, SealCageData, "SealCage", Box)
    MOSSVALE_SHOW_KIND(ShowCloud, CloudEntity, CloudData, "Cloud", Cloud)
    MOSSVALE_SHOW_KIND(ShowCloudActivity, CloudActivityEntity, CloudData, "Cloud", Cloud)
    MOSSVALE_SHOW_KIND(ShowCloudExplore, CloudExploreEntity, CloudData, "Cloud", Cloud)
    MOSSVALE_SHOW_KIND(ShowWitch, WitchEntity, WitchData, "Witch", Witch)
    MOSSVALE_SHOW_KIND(ShowActivityWitch, ActivityWitchEntity, ActivityWitchData, "Witch", Witch)
    MOSSVALE_SHOW_KIND(ShowEnemy, EnemyEntity, EnemyData, "Witch", Witch)
    MOSSVALE_SHOW_KIND(ShowAttack, AttackEntity, AttackData, "Attack", Witch)
    MOSSVALE_SHOW_KIND(ShowDrop, DropEntity, DropData, "Drop", Drop)
    MOSSVALE_SHOW_KIND(ShowShovel, ShovelEntity, ShovelData, "Drop", Drop)
    MOSSVALE_SHOW_KIND(ShowShopBox, ShopBoxEntity, ShopBoxData, "Drop", Drop)
    MOSSVALE_SHOW_KIND(ShowMove, MoveEntity, MoveData, "MoveBg", Drop)
    MOSSVALE_SHOW_KIND(ShowAperture, ApertureEntity, ApertureData, "Effect", Effect)
    MOSSVALE_SHOW_KIND(ShowEffectMerge, EffectMergeEntity, EffectMergeData, "Effect", Effect)
    MOSSVALE_SHOW_KIND(ShowEffectMine, EffectMineEntity, EffectMineData, "Effect", Effect)
    MOSSVALE_SHOW_KIND(ShowMaxPlant, EffectMaxPlantEntity, EffectMaxPlantData, "Effect", Effect)
    MOSSVALE_SHOW_KIND(ShowEffectUp, EffectUpEntity, EffectUpData, "Effect", Effect)
    MOSSVALE_SHOW_KIND(ShowEffectMagic, EffectMagicEntity, EffectMagicData, "Effect", Effect)
    MOSSVALE_SHOW_KIND(ShowEffectUpgrade, EffectUpgradeEntity, EffectUpgradeData, "Effect", Effect)
    MOSSVALE_SHOW_KIND(ShowEffectTrail, EffectTrailEntity, EffectTrailData, "Effect", Effect)
    MOSSVALE_SHOW_KIND(ShowCloudRemove, CloudRemoveEntity, CloudRemoveData, "Effect", Effect)
    MOSSVALE_SHOW_KIND(ShowEffectMaxKey, EffectMaxKeyEntity, EffectMaxKeyData, "Effect", Effect)
    MOSSVALE_SHOW_KIND(ShowEffectGather, EffectGatherEntity, EffectGatherData, "Effect", Effect)
    MOSSVALE_SHOW_KIND(ShowRewardBubble, RewardBubbleEntity, RewardBubbleData, "Effect", Effect)
    MOSSVALE_SHOW_KIND(ShowTile, TileEntity, TileData, "Tile", Tile)
    MOSSVALE_SHOW_KIND(ShowDec, DecEntity, DecData, "Dec", Effect)
private:
    // Inline, so every source file that includes the header shares one counter and ids do not
    // repeat between them. It holds the last id given out: the first call raises it to 1, which
    // leaves 0 unused.
    static inline int s_SerialId = 0;
};

#undef MOSSVALE_SHOW_KIND

}  // namespace Mossvale
