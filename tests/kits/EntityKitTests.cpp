// The entity kit: ids from one counter, records placed on show, each kind in
// its own group, and records without an "Entity" row shown as nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "KitFixture.h"
#include "frame/kits/Entity.h"
#include "frame/kits/EntityExtension.h"
#include "frame/tables/DREntity.h"

using namespace Mossvale;

namespace {

// Drives the entity kit through a real entity manager on the headless fixture. A test builds a
// record, hands it to one of the EntityExtension show calls, turns the loop two frames so the
// template can load, then looks the entity up by the record's id. The constructor writes the table
// rows, templates and groups first, because a show needs all three. Serial ids come from a counter
// shared by the whole process, so tests compare ids with each other and not with fixed numbers.
class ProbeEntity : public Entity {};

class EntityKitTest : public KitFixture {
protected:
    // Row ids 1 and 3 are the type ids used below, and each row's asset name matches a template
    // written here. A type id with no row, such as 99, therefore fails at the lookup, before a
    // template matters.
    EntityKitTest() {
        Table<DREntity>("\t1\t\tBoxEntity\n\t3\t\tCloudEntity\n");
        WriteAsset("Entities/BoxEntity.prefab.json", R"({"name": "BoxEntity"})");
        WriteAsset("Entities/CloudEntity.prefab.json", R"({"name": "CloudEntity"})");
        for (const char* group : {"Box", "Obs", "SealCage", "Cloud", "Witch", "Attack", "Drop", "MoveBg", "Effect",
                                  "Tile", "Dec"}) {
            entities->AddEntityGroup(group);
        }
    }
    // Each call draws a fresh serial id, so several records of one type can be on show together.
    static std::shared_ptr<EntityData> Record(int typeId) {
        return std::make_shared<EntityData>(EntityExtension::GenerateSerialId(), typeId);
    }
};

TEST_F(EntityKitTest, IdsComeFromOneCounterThatOnlyGrows) {
    const int first = EntityExtension::GenerateSerialId();
    EXPECT_GE(first, 1);
    // The step is checked against the first id drawn, because earlier tests in the same process
    // may have moved the counter.
    EXPECT_EQ(EntityExtension::GenerateSerialId(), first + 1);
    EXPECT_EQ(EntityExtension::GenerateSerialId(), first + 2);
}

TEST_F(EntityKitTest, ShownEntityTakesItsNameAndTransformFromTheRecord) {
    // A fixed id of 7 instead of a drawn one makes the object name "[Entity 7]" predictable.
    auto data = std::make_shared<EntityData>(7, 1);
    data->SetPosition({1, 2, 0});
    data->SetRotation(30);
    data->SetScale({2, 2, 1});
    EntityExtension::ShowResBox<ProbeEntity, EntityData>(*entities, data);
    EXPECT_FALSE(entities->HasEntity(7)) << "shown a frame later";
    Frames(2);
    auto* shown = dynamic_cast<ProbeEntity*>(entities->GetEntity(7));
    ASSERT_NE(shown, nullptr);
    // Compares addresses: the entity must hold the very record that was passed in, not a copy.
    EXPECT_EQ(shown->Data(), data.get());
    // The name comes from the id and replaces the template's own "BoxEntity".
    EXPECT_EQ(shown->GetGameObject().Name(), "[Entity 7]");
    const auto& transform = shown->GetTransform();
    EXPECT_EQ(transform.LocalPosition(), (Engine::Vec3{1, 2, 0}));
    EXPECT_FLOAT_EQ(transform.LocalRotation(), 30);
    EXPECT_EQ(transform.LocalScale(), (Engine::Vec3{2, 2, 1}));
}

TEST_F(EntityKitTest, EachKindShowsInItsOwnGroup) {
    using Show = std::function<void(std::shared_ptr<EntityData>)>;
    struct Case {
        const char* kind;
        int typeId;
        Show show;
        const char* group;
    };
    auto& m = *entities;
    // ResBox and LevelBoxCat share the group "Box", so kinds and groups do not pair one to one.
    // The lambdas capture the manager by reference and run inside this test, while it is alive.
    const std::vector<Case> cases = {
        {"ResBox", 1, [&](auto d) { EntityExtension::ShowResBox<ProbeEntity, EntityData>(m, d); }, "Box"},
        {"LevelBoxCat", 1, [&](auto d) { EntityExtension::ShowLevelBoxCat<ProbeEntity, EntityData>(m, d); }, "Box"},
        {"ObsBridge", 1, [&](auto d) { EntityExtension::ShowObsBridge<ProbeEntity, EntityData>(m, d); }, "Obs"},
        {"SealCage", 1, [&](auto d) { EntityExtension::ShowSealCage<ProbeEntity, EntityData>(m, d); }, "SealCage"},
        {"CloudExplore", 3, [&](auto d) { EntityExtension::ShowCloudExplore<ProbeEntity, EntityData>(m, d); }, "Cloud"},
        {"Enemy", 1, [&](auto d) { EntityExtension::ShowEnemy<ProbeEntity, EntityData>(m, d); }, "Witch"},
        {"Attack", 1, [&](auto d) { EntityExtension::ShowAttack<ProbeEntity, EntityData>(m, d); }, "Attack"},
        {"ShopBox", 1, [&](auto d) { EntityExtension::ShowShopBox<ProbeEntity, EntityData>(m, d); }, "Drop"},
        {"Move", 1, [&](auto d) { EntityExtension::ShowMove<ProbeEntity, EntityData>(m, d); }, "MoveBg"},
        {"RewardBubble", 1, [&](auto d) { EntityExtension::ShowRewardBubble<ProbeEntity, EntityData>(m, d); }, "Effect"},
        {"Tile", 1, [&](auto d) { EntityExtension::ShowTile<ProbeEntity, EntityData>(m, d); }, "Tile"},
        {"Dec", 1, [&](auto d) { EntityExtension::ShowDec<ProbeEntity, EntityData>(m, d); }, "Dec"},
    };
    for (const auto& c : cases) {
        // Entities from earlier passes are not hidden, so every pass needs its own id to find the
        // right one.
        auto data = Record(c.typeId);
        c.show(data);
        Frames(2);
        auto* shown = entities->GetEntity(data->Id());
        ASSERT_NE(shown, nullptr) << c.kind;
        EXPECT_EQ(shown->Group()->Name(), c.group) << c.kind;
    }
}

TEST_F(EntityKitTest, RecordWithoutARowShowsNothingWithOneLogLineAndIdsGoOn) {
    auto data = Record(99);
    // Capture starts before the show call, so a line logged at once counts as well as one logged
    // during the two frames.
    testing::internal::CaptureStderr();
    EntityExtension::ShowCloud<ProbeEntity, EntityData>(*entities, data);
    Frames(2);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(entities->HasEntity(data->Id()));
    // A refused record must not linger as loading either, or its id would look busy.
    EXPECT_FALSE(entities->IsLoadingEntity(data->Id()));
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_NE(log.find("99"), std::string::npos) << log;
    // Record drew the last id, and the refused show must not draw another.
    EXPECT_EQ(EntityExtension::GenerateSerialId(), data->Id() + 1);
}

TEST_F(EntityKitTest, NoRecordOrMissingTemplateShowsNothingAndNeverCrashes) {
    EntityExtension::ShowResBox<ProbeEntity, EntityData>(*entities, nullptr);
    // The row for type 3 stays in the table, so this show passes the lookup and fails later, when
    // the template is loaded.
    std::filesystem::remove(root / "data" / "GameMain" / "Entities" / "CloudEntity.prefab.json");
    auto data = Record(3);
    EntityExtension::ShowCloud<ProbeEntity, EntityData>(*entities, data);
    Frames(2);
    EXPECT_FALSE(entities->HasEntity(data->Id()));
    // Covers the null record too, which has no id to ask for.
    EXPECT_TRUE(entities->GetAllLoadedEntities().empty());
}

TEST_F(EntityKitTest, EntityShownWithoutARecordStaysAsItsTemplateMadeIt) {
    // Goes straight to the manager, past EntityExtension, so the caller gives the id, the full
    // asset path and the group itself.
    entities->ShowEntity<ProbeEntity>(40, "Assets/GameMain/Entities/BoxEntity.prefab.json", "Box");
    Frames(2);
    auto* shown = dynamic_cast<ProbeEntity*>(entities->GetEntity(40));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Data(), nullptr);
    EXPECT_EQ(shown->GetGameObject().Name(), "BoxEntity");
}

}  // namespace
