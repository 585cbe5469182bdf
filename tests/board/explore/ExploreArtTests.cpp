// Every picture an explore map or its screens show is in the atlas they
// draw it from and has art of its own: the boxes, obstacles, ground,
// decorations, items, the cat and the monster in the level atlas, and the
// level pictures of the lists and the screen in the interface atlases.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ExploreKit.h"
#include "engine/render/ArtLibrary.h"
#include "explore/ExploreMapHelper.h"
#include "frame/kits/SpriteAtlas.h"

namespace {

using namespace ExploreTest;

Mossvale::SpriteAtlas ShippedAtlas(const std::string& name) {
    auto text = Engine::Files::ReadAll(Shipped("Sprites/SpriteAtlas/" + name + ".atlas.json"));
    EXPECT_TRUE(text) << name;
    auto atlas = Mossvale::SpriteAtlas::FromJson(nlohmann::json::parse(text ? *text : "{}", nullptr, false), name);
    EXPECT_TRUE(atlas) << name;
    return atlas ? *atlas : Mossvale::SpriteAtlas{};
}

TEST(ExploreArt, EveryExplorePictureIsInItsAtlasAndHasArt) {
    const Engine::ArtLibrary art(std::filesystem::path(MOSSVALE_SOURCE_DIR) / "data/Art");
    const auto level = ShippedAtlas("LevelAtlas");
    std::set<std::string> names = {"Cat", "Monster", "Explore_TrailBall"};
    for (const auto* row : Tables().boxes.GetAllDataRows()) names.insert(row->Image());
    for (const auto* row : Tables().obstacles.GetAllDataRows()) names.insert(row->Image());
    for (const auto& [id, item] : Mossvale::ExploreMapHelper::ObsDrops()) names.insert(item.Image);
    for (int id : {1, 101, 102}) {
        const Mossvale::ExploreInfo map = ShippedMap(id);
        for (const auto& cell : map.Levels) {
            if (cell.TileImage > 0) names.insert("Massif_" + std::to_string(cell.TileImage));
        }
        for (const auto& dec : map.DecUp) names.insert(dec.Image);
        for (const auto& dec : map.DecDown) names.insert(dec.Image);
    }
    for (const auto& name : names) {
        EXPECT_TRUE(level.Has(name)) << name;
        EXPECT_TRUE(art.Knows(name)) << name;
    }
    const auto ui = ShippedAtlas("UISpriteAtlas");
    const auto pic = ShippedAtlas("UIPicAtlas");
    for (const auto& [id, info] : Mossvale::ExploreMapHelper::AllLevels()) {
        const std::string barrier = "UI_pic_Barrier_" + std::to_string(id);
        EXPECT_TRUE(ui.Has(barrier)) << barrier;
        EXPECT_TRUE(art.Knows(barrier.substr(7))) << barrier;
        const auto* house = Tables().obstacles.GetDataRow(info.HouseId);
        ASSERT_NE(house, nullptr) << info.HouseId;
        EXPECT_TRUE(pic.Has("UI_pic_" + house->Image())) << house->Image();
    }
    EXPECT_TRUE(ui.Has("UI_pic_BarrierReward"));
    EXPECT_TRUE(art.Knows("BarrierReward"));
}

}  // namespace
