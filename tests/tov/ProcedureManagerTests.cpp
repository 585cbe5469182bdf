// Procedures: entering, frame steps, changing by type and the shared data.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tov/core/ProcedureManager.h"

using namespace TovFramework;

namespace {

// Records the phases that procedures go through as lines of text in this shared list, which the
// first test compares as a whole with the expected order. Launch adds up frame time and then hands
// over to Preload, passing a scene number through the manager's data. The list outlives a single
// test, so one that reads it must clear it first. The second test needs no journal: its procedure
// throws and leaves its trace in the shared data.
std::vector<std::string> journal;

struct Preload;

struct Launch : ProcedureBase {
    void OnInit(ProcedureManager&) override { journal.push_back("launch init"); }
    void OnEnter(ProcedureManager&) override { journal.push_back("launch enter"); }
    void OnUpdate(ProcedureManager& owner, float elapse, float) override {
        time += elapse;
        // The first tick of 0.05 stays below the limit and the second brings 0.11. The number is
        // stored before the change, since Preload reads it on entering.
        if (time > 0.1f) {
            owner.SetInt("ProcedureNextScene", 6);
            owner.ChangeState<Preload>();
        }
    }
    void OnLeave(ProcedureManager&, bool shutdown) override {
        journal.push_back(shutdown ? "launch shutdown" : "launch leave");
    }
    float time = 0;
};

struct Preload : ProcedureBase {
    void OnInit(ProcedureManager&) override { journal.push_back("preload init"); }
    void OnEnter(ProcedureManager& owner) override {
        journal.push_back("preload enter " + std::to_string(owner.GetInt("ProcedureNextScene")));
        owner.SetBool("ProcedurePreload", true);
    }
    void OnLeave(ProcedureManager&, bool shutdown) override {
        journal.push_back(shutdown ? "preload shutdown" : "preload leave");
    }
    // Launch has no such line, so its own destruction does not show in the expected list.
    void OnDestroy(ProcedureManager&) override { journal.push_back("preload destroy"); }
};

struct Unlisted : ProcedureBase {};

}  // namespace

TEST(ProcedureManager, RunsThePhasesInOrderAndSharesData) {
    journal.clear();
    {
        // The block ends the manager's life before the comparison, so a second shutdown from its
        // destructor would show up as extra lines.
        ProcedureManager procedures;
        std::vector<std::unique_ptr<ProcedureBase>> list;
        list.push_back(std::make_unique<Launch>());
        list.push_back(std::make_unique<Preload>());
        procedures.Initialize(std::move(list));
        procedures.StartProcedure<Launch>();
        EXPECT_TRUE(procedures.IsCurrent<Launch>());
        EXPECT_FALSE(procedures.GetBool("ProcedurePreload"));

        procedures.Tick(0.05f, 0.05f);
        EXPECT_TRUE(procedures.IsCurrent<Launch>());
        procedures.Tick(0.06f, 0.06f);
        EXPECT_TRUE(procedures.IsCurrent<Preload>());
        EXPECT_TRUE(procedures.GetBool("ProcedurePreload"));
        EXPECT_EQ(procedures.GetInt("ProcedurePreScene", -1), -1);

        // An unknown procedure type leaves the current one in place.
        procedures.ChangeState<Unlisted>();
        EXPECT_TRUE(procedures.IsCurrent<Preload>());
        procedures.Shutdown();
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"launch init", "preload init", "launch enter", "launch leave",
                                                 "preload enter 6", "preload shutdown", "preload destroy"}));
}

TEST(ProcedureManager, AThrowingStepIsLoggedNotPropagated) {
    struct Broken : ProcedureBase {
        void OnEnter(ProcedureManager&) override { throw std::runtime_error("enter"); }
        void OnUpdate(ProcedureManager& owner, float, float) override {
            // Counts before throwing. A missing number reads as 0, so 2 after two ticks shows that
            // the procedure stayed current through a failed enter and a failed first update.
            owner.SetInt("ProcedureNextScene", owner.GetInt("ProcedureNextScene") + 1);
            throw std::runtime_error("update");
        }
    };
    ProcedureManager procedures;
    std::vector<std::unique_ptr<ProcedureBase>> list;
    list.push_back(std::make_unique<Broken>());
    procedures.Initialize(std::move(list));
    EXPECT_NO_THROW(procedures.StartProcedure<Broken>());
    EXPECT_NO_THROW(procedures.Tick(0.1f, 0.1f));
    EXPECT_NO_THROW(procedures.Tick(0.1f, 0.1f));
    EXPECT_EQ(procedures.GetInt("ProcedureNextScene"), 2);
}
