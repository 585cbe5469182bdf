// The entity manager: shows answered a frame later with events, refusals,
// attached entities following and hiding with their parent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TovFixture.h"
#include "tov/core/EventPool.h"
#include "tov/data/ResourceManager.h"
#include "tov/ui/EntityEvents.h"
#include "tov/ui/EntityManager.h"

using namespace TovFramework;

namespace {

// Drives the entity manager through showing, updating, attaching and hiding, and checks both the
// callbacks and the events that result. Piece writes its callbacks through the shared journal
// pointer into the fixture's steps, while event subscribers fill a separate log. Steps therefore
// shows the order inside the manager, and log shows what the event pool delivered. A show needs a
// frame to complete, whereas attaching and hiding a shown entity take effect within the call and
// only their events wait for the next frame.
std::vector<std::string>* journal = nullptr;

class Piece : public EntityLogic {
public:
    void OnInit(const std::any&) override { Note("init"); }
    void OnShow(const std::any& data) override {
        // The pointer form of any_cast gives null for other data, so a piece shown without a Vec3
        // keeps its position instead of throwing.
        if (auto* position = std::any_cast<Engine::Vec3>(&data)) GetTransform().SetLocalPosition(*position);
        Note("show");
    }
    void OnHide(bool, const std::any&) override { Note("hide"); }
    void OnRecycle() override { Note("recycle"); }
    void OnAttachTo(EntityLogic& parent, Engine::GameObject&, const std::any&) override {
        Note("attach to " + std::to_string(parent.Id()));
    }
    void OnDetachFrom(EntityLogic& parent, const std::any&) override { Note("detach from " + std::to_string(parent.Id())); }
    void OnAttached(EntityLogic& child, Engine::GameObject& at, const std::any&) override {
        Note("attached " + std::to_string(child.Id()) + " at " + at.Name());
    }
    void OnDetached(EntityLogic& child, const std::any&) override { Note("detached " + std::to_string(child.Id())); }
    // Updates are counted and not journalled, so the number of frames run does not disturb the
    // expected steps.
    void OnUpdate(float, float) override { ++updates; }
    int updates = 0;

private:
    void Note(const std::string& step) {
        if (journal) journal->push_back(std::to_string(Id()) + " " + step);
    }
};

// An entity with no update of its own.
class Still : public EntityLogic {};

class EntityTest : public TovFixture {
protected:
    // The update order is resources, entities, events. A finished load can thus become a shown
    // entity and have its event delivered within one frame, which the tests with a single Frame
    // need.
    EntityTest() : resources(Assets(), time), entities(resources, events, world, time) {
        journal = &steps;
        updates.push_back([this] { resources.Update(); });
        updates.push_back([this] { entities.Update(); });
        updates.push_back([this] { events.Update(); });
        // The child named Top is the attach point that the parent and child test asks for by name.
        WriteAsset("Entities/Box.json", R"({"name": "Box", "children": [{"name": "Top"}]})");
        entities.AddEntityGroup("Box");
        entities.AddEntityGroup("Effect");
        events.Subscribe<ShowEntitySuccessEventArgs>([this](const void*, ShowEntitySuccessEventArgs& e) {
            log.push_back("shown " + std::to_string(e.EntityId));
        });
        events.Subscribe<ShowEntityFailureEventArgs>([this](const void*, ShowEntityFailureEventArgs& e) {
            log.push_back("failed " + std::to_string(e.EntityId) + ": " + e.ErrorMessage);
        });
        events.Subscribe<HideEntityCompleteEventArgs>([this](const void*, HideEntityCompleteEventArgs& e) {
            log.push_back("hidden " + std::to_string(e.EntityId));
        });
    }
    // The members, steps among them, are destroyed after this body. Clearing the pointer first
    // keeps a callback during teardown from writing into a dead vector.
    ~EntityTest() override { journal = nullptr; }

    void Show(int id, const char* group = "Box", Engine::Vec3 at = {}) {
        entities.ShowEntity<Piece>(id, kBox, group, 50, at);
    }
    static inline const std::string kBox = "Assets/GameMain/Entities/Box.json";

    std::vector<std::string> steps;
    std::vector<std::string> log;
    EventPool events;
    ResourceManager resources;
    EntityManager entities;
};

}  // namespace

TEST_F(EntityTest, ShowIsAnsweredOnALaterFrameWithItsEvent) {
    Show(7, "Box", {1, 2, 0});
    EXPECT_TRUE(entities.IsLoadingEntity(7));
    EXPECT_FALSE(entities.HasEntity(7));
    Frame();
    ASSERT_TRUE(entities.HasEntity(7));
    EXPECT_EQ(steps, (std::vector<std::string>{"7 init", "7 show"}));
    auto* piece = entities.GetEntity(7);
    EXPECT_EQ(piece->Group()->Name(), "Box");
    EXPECT_EQ(piece->GetTransform().LocalPosition().y, 2.0f);
    // The instance hangs under a node named after its group and takes the name Box.
    EXPECT_EQ(&piece->GetGameObject(), world.Find("Entity Instances/Entity Group - Box/Box"));
    EXPECT_EQ(log, std::vector<std::string>{"shown 7"});
    EXPECT_GE(static_cast<Piece*>(piece)->updates, 1);
}

TEST_F(EntityTest, AnEntityWithAnUpdateRunsEachFrameWhileOthersWithoutOneComeAndGo) {
    Show(5);
    entities.ShowEntity<Still>(2, kBox, "Effect");
    entities.ShowEntity<Still>(8, kBox, "Effect");
    Frame();
    auto* piece = static_cast<Piece*>(entities.GetEntity(5));
    ASSERT_NE(piece, nullptr);
    const int before = piece->updates;
    Frames(3);
    // The count must be exact: a missed update or a double one in any frame fails. The later
    // totals, 3 + 4 = 7 and 7 + 2 = 9, repeat this after entities without an update were hidden
    // and added and after another Piece joined.
    EXPECT_EQ(piece->updates, before + 3);
    entities.HideEntity(2);
    entities.ShowEntity<Still>(9, kBox, "Effect");
    Frames(4);
    EXPECT_TRUE(entities.HasEntity(9));
    EXPECT_EQ(piece->updates, before + 7);
    Show(1);
    Frames(2);
    EXPECT_EQ(piece->updates, before + 9);
    EXPECT_GE(static_cast<Piece*>(entities.GetEntity(1))->updates, 1);
}

TEST_F(EntityTest, RefusedShowsReportFailure) {
    Show(1);
    Show(1);                                                // loading already
    entities.ShowEntity<Piece>(2, kBox, "NoGroup");         // unknown group
    entities.ShowEntity<Piece>(3, "Assets/GameMain/Entities/Gone.json", "Box");
    Frames(2);
    Show(1);                                                // shown already
    Frame();
    // Five shows were meant to be answered after the first: two refusals made during the call come
    // ahead of the load results, so the duplicate and the unknown group precede "shown 1". The
    // duplicate does not cancel the load already under way.
    ASSERT_EQ(log.size(), 5u);
    EXPECT_EQ(log[0].rfind("failed 1: ", 0), 0u);
    EXPECT_NE(log[0].find("already loading"), std::string::npos);
    EXPECT_NE(log[1].find("no entity group 'NoGroup'"), std::string::npos);
    EXPECT_EQ(log[2], "shown 1");
    EXPECT_NE(log[3].find("'Assets/GameMain/Entities/Gone.json'"), std::string::npos);
    EXPECT_NE(log[4].find("already shown"), std::string::npos);
    EXPECT_FALSE(entities.HasEntity(3));
}

TEST_F(EntityTest, HidingWhileLoadingDropsTheEntity) {
    Show(4);
    // Hiding succeeds for an entity that is still loading, and the load then ends without even an
    // init. The second hide returns false because nothing with that id is left.
    EXPECT_TRUE(entities.HideEntity(4));
    Frames(2);
    EXPECT_FALSE(entities.HasEntity(4));
    EXPECT_TRUE(steps.empty());
    EXPECT_FALSE(entities.HideEntity(4));
}

TEST_F(EntityTest, AttachedEntitiesFollowAndHideWithTheirParent) {
    Show(1, "Box", {5, 0, 0});
    Show(2, "Effect", {5, 1, 0});
    Show(3, "Effect");
    Frame();
    steps.clear();
    ASSERT_TRUE(entities.AttachEntity(2, 1, "Top"));
    EXPECT_FALSE(entities.AttachEntity(1, 2));  // not under its own child
    EXPECT_FALSE(entities.AttachEntity(2, 99));
    // The child is told before its parent, and the two refused attachments add no steps.
    EXPECT_EQ(steps, (std::vector<std::string>{"2 attach to 1", "1 attached 2 at Top"}));
    EXPECT_EQ(entities.GetParentEntity(2), entities.GetEntity(1));
    EXPECT_EQ(entities.GetChildEntities(1), std::vector<EntityLogic*>{entities.GetEntity(2)});

    auto& child = entities.GetEntity(2)->GetTransform();
    // Attaching keeps the world position: the parent stands at (5, 0, 0) and the child at (5, 1,
    // 0), so y stays 1. Moving the parent to x = 8 then carries the child from 5 to 8.
    EXPECT_FLOAT_EQ(child.Position().y, 1.0f);  // where it stood
    entities.GetEntity(1)->GetTransform().SetLocalPosition({8, 0, 0});
    EXPECT_FLOAT_EQ(child.Position().x, 8.0f);  // and now it follows

    // With no child name given, the attachment still succeeds. Entity 3 is detached again so that
    // it can outlive the hiding of entity 1 below.
    ASSERT_TRUE(entities.AttachEntity(3, 1));
    EXPECT_TRUE(entities.DetachEntity(3));
    EXPECT_EQ(entities.GetParentEntity(3), nullptr);
    steps.clear();
    log.clear();

    entities.HideEntity(1);
    EXPECT_FALSE(entities.HasEntity(1));
    EXPECT_FALSE(entities.HasEntity(2));
    EXPECT_TRUE(entities.HasEntity(3));
    // The child is detached, hidden and recycled completely before its parent is hidden, so its
    // callbacks run while the parent is still there.
    EXPECT_EQ(steps, (std::vector<std::string>{"2 detach from 1", "1 detached 2", "2 hide", "2 recycle", "1 hide",
                                               "1 recycle"}));
    Frame();
    // The hide events arrive only with this frame, in the same order of child before parent.
    EXPECT_EQ(log, (std::vector<std::string>{"hidden 2", "hidden 1"}));
    EXPECT_EQ(world.Find("Entity Instances/Entity Group - Box/Box"), nullptr);

    // Entity 3 is the last one left, so hiding its group must empty the manager.
    entities.HideAllEntitiesInGroup("Effect");
    EXPECT_TRUE(entities.GetAllLoadedEntities().empty());
}
