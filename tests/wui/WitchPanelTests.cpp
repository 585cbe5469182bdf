// The witch's panel: made for her on request and hers from then on.
#include <gtest/gtest.h>

#include "board/witch/WitchEntity.h"
#include "board/witch/WitchPanel.h"
#include "wui/WuiFixture.h"

namespace WuiTest {
namespace {

class WitchPanelTest : public WuiFixture {};

TEST_F(WitchPanelTest, TheWitchGetsANewPanelOnTheCanvasShowingHerHitPoints) {
    // The hit points come from the shared save, so they are set here for the \"0/0\" below; the
    // fixture puts the save back afterwards.
    Mossvale::UserInfo::CurMapInfo().WitchHp = 0;
    auto* witch = World().CreateObject("Witch")->AddComponent<Mossvale::WitchEntity>();
    wui->ShowWitchPanel(*witch);
    EXPECT_EQ(witch->Panel(), nullptr);  // its template is loaded for each request
    Settle();
    Mossvale::WitchPanel* panel = witch->Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetTransform().Parent(), &wui->GetWCanvas()->GetTransform());
    EXPECT_EQ(panel->GetTransform().LocalScale(), (Engine::Vec3{1, 1, 1}));
    EXPECT_EQ(panel->HpShown(), "0/0");
    EXPECT_FALSE(panel->DialogShown());
    panel->ShowDialog("witch_dialog_1");
    EXPECT_TRUE(panel->DialogShown());

    // A second request replaces the panel the witch holds but does not remove the earlier one, so
    // the canvas ends with two children.
    wui->ShowWitchPanel(*witch);
    Settle();
    EXPECT_NE(witch->Panel(), panel);
    EXPECT_EQ(wui->GetWCanvas()->GetGameObject().Children().size(), 2u);
}

TEST_F(WitchPanelTest, AWitchGoneBeforeHerPanelArrivesGetsNone) {
    auto* object = World().CreateObject("Witch");
    auto* witch = object->AddComponent<Mossvale::WitchEntity>();
    wui->ShowWitchPanel(*witch);
    // Destroyed between the request and its answer. `witch` dangles from here on, so the check
    // looks only at the canvas, where a panel made for nobody would show up.
    World().Destroy(object);
    Settle();
    EXPECT_TRUE(wui->GetWCanvas()->GetGameObject().Children().empty());
}

}  // namespace
}  // namespace WuiTest
