// The two small scripts placed on scene and template parts: one drifts its
// object along the object's own up by a fixed step each frame, the other
// dresses its sprite with the main atlas's big star when it starts.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "board/pieces/TestSprite.h"
#include "board/pieces/zhuan.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/kits/AtlasComponent.h"
#include "kits/KitFixture.h"
#include "frame/startup/Mossvale.h"

namespace {

class ScenePartTest : public KitFixture {};

TEST_F(ScenePartTest, TheDriftMovesItsObjectAlongItsOwnUpByTheSameStepEveryFrame) {
    auto* object = World().CreateObject("Drift");
    object->GetTransform().SetLocalRotation(90);  // up now points left
    auto* drift = object->AddComponent<Mossvale::zhuan>();
    drift->Configure(nlohmann::json{{"speed", 2}});
    EXPECT_EQ(drift->speed, 2);
    Frame(1.0 / 60);
    Frame(0.5);  // a long frame moves no farther
    Frame(1.0 / 30);
    const Engine::Vec3 at = object->GetTransform().Position();
    EXPECT_NEAR(at.x, -6, 1e-4);
    EXPECT_NEAR(at.y, 0, 1e-4);
}

TEST_F(ScenePartTest, TheDressedSpriteShowsTheBigStarOfTheMainAtlas) {
    auto* atlas = World().CreateObject("Atlas")->AddComponent<Mossvale::AtlasComponent>();
    atlas->AddAtlas("SpriteAtlas", *Mossvale::SpriteAtlas::FromJson({{"sprites", {"Icon_star_big"}}}, "test"));
    Mossvale::Mossvale::Atlas = atlas;
    auto* object = World().CreateObject("Star");
    auto* sprite = object->AddComponent<Engine::SpriteRenderer>();
    sprite->SetSprite("Tile");
    object->AddComponent<Mossvale::TestSprite>();
    Frame();
    EXPECT_EQ(sprite->Sprite(), "Icon_star_big");
    Mossvale::Mossvale::Atlas = nullptr;
}

}  // namespace
