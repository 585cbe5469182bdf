// The main island's requests for a side mode: the activity wins when both
// wait, and each request is written as the scenes to leave and to go to.
#include <gtest/gtest.h>

#include "frame/startup/ProcedureMain.h"
#include "tov/core/ProcedureManager.h"

namespace {

TEST(ProcedureMainRequests, BothRequestsInOneFrameTheActivityWins) {
    TovFramework::ProcedureManager procedures;
    Mossvale::ProcedureMain main;
    main.GoExplore(2);
    main.GoActivity(3);
    main.OnUpdate(procedures, 0, 0);
    EXPECT_EQ(procedures.GetInt("ProcedurePreScene"), 1);
    EXPECT_EQ(procedures.GetInt("ProcedureNextScene"), 4);
    EXPECT_EQ(main.activityId, 0);

    main.OnUpdate(procedures, 0, 0);  // the explore request was still waiting
    EXPECT_EQ(procedures.GetInt("ProcedureNextScene"), 6);
    EXPECT_EQ(main.exploreIndex, 0);

    procedures.SetInt("ProcedureNextScene", 0);
    main.OnUpdate(procedures, 0, 0);  // nothing asked: nothing written
    EXPECT_EQ(procedures.GetInt("ProcedureNextScene"), 0);
}

TEST(ProcedureMainRequests, EnteringTheIslandDropsOldRequests) {
    TovFramework::ProcedureManager procedures;
    Mossvale::ProcedureMain main;
    main.GoExplore(2);
    procedures.SetBool("ProcedurePreload", false);
    main.OnEnter(procedures);
    main.OnUpdate(procedures, 0, 0);
    EXPECT_FALSE(procedures.HasData("ProcedureNextScene"));
}

}  // namespace
