// The markers of the next animals' areas, made as the board is built.
#include <gtest/gtest.h>

#include <vector>

#include "board/panels/LocationPanel.h"
#include "wui/WuiFixture.h"

namespace WuiTest {
namespace {

class LocationPanelTest : public WuiFixture {
protected:
    // The areas marked after a board build over this map state.
    std::vector<int> MarkedAfterBuild(int unlockAnim, int unlockTile) {
        Mossvale::UserInfo::CurMapInfo().UnlockAnim = unlockAnim;
        Mossvale::UserInfo::CurMapInfo().UnlockTile = unlockTile;
        while (!wui->AnimalLocations().empty()) wui->HideLocationPanel(wui->AnimalLocations().begin()->first);
        Build();
        std::vector<int> areas;
        for (const auto& [area, marker] : wui->AnimalLocations()) areas.push_back(area);
        return areas;
    }
};

struct MarkerCase {
    int unlockAnim, unlockTile;
    std::vector<int> areas;
};

TEST_F(LocationPanelTest, MarkersStandOverTheAreasOfAnimalsStillToFree) {
    const MarkerCase cases[] = {
        {0, 1, {4, 7, 10, 13, 17, 20, 24, 27, 30, 33}},  // animal 1 is never marked
        {1, 1, {4, 7, 10, 13, 17, 20, 24, 27, 30, 33}},
        {3, 1, {10, 13, 17, 20, 24, 27, 30, 33}},
        {0, 6, {10, 13, 17, 20, 24, 27, 30, 33}},  // only areas above UnlockTile + 1
        {0, 5, {7, 10, 13, 17, 20, 24, 27, 30, 33}},
        {9, 1, {30, 33}},
        {10, 1, {}},  // the last animal's marker is not shown either
        {-4, 1, {4, 7, 10, 13, 17, 20, 24, 27, 30, 33}},  // a damaged count reads as the first
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.unlockAnim) + " / " + std::to_string(c.unlockTile));
        EXPECT_EQ(MarkedAfterBuild(c.unlockAnim, c.unlockTile), c.areas);
    }
}

TEST_F(LocationPanelTest, AMarkerShowsItsAnimalsHeadAtTheWitchPointBeforeItsArea) {
    MarkedAfterBuild(0, 1);
    const auto& markers = wui->AnimalLocations();
    ASSERT_TRUE(markers.contains(7));
    Mossvale::LocationPanel* marker = markers.at(7);
    EXPECT_EQ(marker->ImageShown(), "UI_pic_Animal3_Head");
    ExpectAt(marker->GetTransform().Position(), board->WitchPos(6));
    EXPECT_EQ(marker->GetTransform().Parent(), &wui->GetWCanvas()->GetTransform());
}

TEST_F(LocationPanelTest, MarkersHideShowAndGoAwayOneByOne) {
    MarkedAfterBuild(0, 1);
    Mossvale::LocationPanel* four = wui->AnimalLocations().at(4);
    wui->SetAllLocation(false);
    EXPECT_FALSE(four->GetGameObject().ActiveSelf());
    wui->SetAllLocation(true);
    EXPECT_TRUE(four->GetGameObject().ActiveSelf());
    wui->HideLocationPanel(4);
    wui->HideLocationPanel(5);  // no marker there: nothing happens
    EXPECT_FALSE(wui->AnimalLocations().contains(4));
    EXPECT_EQ(wui->AnimalLocations().size(), 9u);
    Frames(1);
    EXPECT_EQ(wui->GetWCanvas()->GetGameObject().Children().size(), 9u);
}

// A new game hides the markers; markers that arrive after that stay hidden
// until the tutorial's end shows them.
TEST_F(LocationPanelTest, MarkersMadeWhileHiddenStayHidden) {
    wui->SetAllLocation(false);
    MarkedAfterBuild(0, 1);
    ASSERT_FALSE(wui->AnimalLocations().empty());
    for (const auto& [area, marker] : wui->AnimalLocations()) EXPECT_FALSE(marker->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace WuiTest
