// The bobbing part of an effect: the upgrade hint's arrow starts at its
// low point, swings to the high one and back for as long as it is enabled.
#include <gtest/gtest.h>

#include <memory>

#include "EffectFixture.h"
#include "board/pieces/MoveUpDown.h"
#include "engine/core/GameObject.h"
#include "engine/render/Tweens.h"
#include "frame/kits/EntityExtension.h"

namespace {

using Mossvale::EntityExtension;

class MoveUpDownTest : public EffectTest::EffectFixture {};

TEST_F(MoveUpDownTest, TheUpgradeArrowBobsBetweenItsValuesUntilDisabled) {
    Build({{6, 6, 1401, 0, 0, 0}});
    auto data = std::make_shared<Mossvale::EffectUpgradeData>(EntityExtension::GenerateSerialId(),
                                                              Mossvale::EntityTypeId::EffectUpgrade, PieceAt(6, 6)->Id());
    data->SetPosition({1, 0, 0});
    EntityExtension::ShowEffectUpgrade(*entities, data);
    // Frames of zero seconds let the effect arrive without moving the clock, so the arrow is still
    // at its low point when its height is read below.
    AwaitEntity(data->Id(), 0.0);
    Engine::GameObject* arrow = entities->GetEntity(data->Id())->GetGameObject().Find("Arrow");
    ASSERT_NE(arrow, nullptr);
    // The component comes with the template and the checks read its own StartValue and EndValue,
    // so changed heights in the template do not break the test.
    auto* bob = arrow->GetComponent<Mossvale::MoveUpDown>();
    ASSERT_NE(bob, nullptr) << "the template names the type";
    EXPECT_FLOAT_EQ(arrow->GetTransform().LocalPosition().y, bob->StartValue);

    // Both start on the wrong side of any expected height, so the first sample replaces them.
    float low = 10, high = -10;
    // One second of frames, enough for one swing up and one back down.
    for (int i = 0; i < 60; ++i) {
        Frame();
        const float y = arrow->GetTransform().LocalPosition().y;
        low = std::min(low, y);
        high = std::max(high, y);
    }
    EXPECT_NEAR(low, bob->StartValue, 0.02f);
    EXPECT_NEAR(high, bob->EndValue, 0.02f);
    EXPECT_LT(arrow->GetTransform().LocalPosition().y, bob->StartValue + 0.05f) << "back down after two swings";

    // Deactivating the object disables its component too, and the tween on the arrow's transform
    // must end with it.
    arrow->SetActive(false);
    EXPECT_FALSE(Engine::Tweens::IsTweening(World(), &arrow->GetTransform()));
}

}  // namespace
