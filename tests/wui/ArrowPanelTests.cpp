// Arrows over pieces: their lifetime, and that an arrow that went back by
// itself is never given back a second time by its old owner.
#include <gtest/gtest.h>

#include "board/panels/ArrowPanel.h"
#include "wui/WuiFixture.h"

namespace WuiTest {
namespace {

using Mossvale::ArrowPanel;

class ArrowPanelTest : public WuiFixture {
protected:
    ArrowPanel* Arrow(Piece& piece, float seconds) {
        wui->ShowArrowPanel(piece, {0, 1, 0}, seconds);
        if (!piece.GetArrowPanel()) Frames(1);  // the first arrow waits for its template
        return piece.GetArrowPanel();
    }
};

TEST_F(ArrowPanelTest, AnArrowWithNoLifetimeIsGoneTheNextFrame) {
    Piece* piece = Place(10, 5);
    ArrowPanel* arrow = Arrow(*piece, 0);
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(arrow->GetGameObject().ActiveSelf());
    ExpectAt(arrow->GetTransform().Position(), piece->GetTransform().Position() + Engine::Vec3{0, 1, 0});
    Frames(1);
    EXPECT_FALSE(arrow->GetGameObject().ActiveSelf());
    EXPECT_EQ(piece->GetArrowPanel(), nullptr);
    EXPECT_EQ(wui->FreeArrowPanels(), 1u);
}

TEST_F(ArrowPanelTest, AnArrowWithANegativeLifetimeStaysUntilTakenAway) {
    Piece* piece = Place(10, 5);
    ArrowPanel* arrow = Arrow(*piece, -1);
    ASSERT_NE(arrow, nullptr);
    Frames(600, 0.1);
    EXPECT_TRUE(arrow->GetGameObject().ActiveSelf());
    EXPECT_EQ(piece->GetArrowPanel(), arrow);
    piece->RemoveArrowPanel();
    EXPECT_FALSE(arrow->GetGameObject().ActiveSelf());
    EXPECT_EQ(wui->FreeArrowPanels(), 1u);
}

TEST_F(ArrowPanelTest, AnArrowLastsItsLifetime) {
    Piece* piece = Place(10, 5);
    ArrowPanel* arrow = Arrow(*piece, 3);
    ASSERT_NE(arrow, nullptr);
    Frames(2, 1.0);
    EXPECT_TRUE(arrow->GetGameObject().ActiveSelf());
    Frames(2, 1.0);
    EXPECT_FALSE(arrow->GetGameObject().ActiveSelf());
}

// The expired arrow went to another piece; the first piece taking its arrow
// away afterwards must leave the second one's arrow alone.
TEST_F(ArrowPanelTest, AnExpiredArrowIsNotTakenBackFromItsNextOwner) {
    Piece* first = Place(10, 5);
    ArrowPanel* arrow = Arrow(*first, 0);
    ASSERT_NE(arrow, nullptr);
    Frames(1);
    Piece* second = Place(10, 7);
    ASSERT_EQ(Arrow(*second, -1), arrow);
    first->RemoveArrowPanel();
    EXPECT_TRUE(arrow->GetGameObject().ActiveSelf());
    EXPECT_EQ(second->GetArrowPanel(), arrow);
    EXPECT_EQ(wui->FreeArrowPanels(), 0u);
}

TEST_F(ArrowPanelTest, AnArrowGivenBackTwiceIsHandedOutOnce) {
    Piece* first = Place(10, 5);
    ArrowPanel* arrow = Arrow(*first, -1);
    ASSERT_NE(arrow, nullptr);
    first->RemoveArrowPanel();
    wui->HideArrowPanel(*arrow);
    EXPECT_EQ(wui->FreeArrowPanels(), 1u);
    Piece* second = Place(10, 7);
    Piece* third = Place(10, 9);
    EXPECT_EQ(Arrow(*second, -1), arrow);
    ArrowPanel* another = Arrow(*third, -1);
    ASSERT_NE(another, nullptr);
    EXPECT_NE(another, arrow);
}

}  // namespace
}  // namespace WuiTest
