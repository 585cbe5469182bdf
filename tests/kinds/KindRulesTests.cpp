// The rules every simple kind shares: a grey piece only answers the land
// form, and a long press gathers the like pieces of an unlocked one.
#include "KindsFixture.h"
#include "board/pieces/EffectEntity.h"

namespace KindsTest {
namespace {

// Gold, diamond, chest, food, key and tree pieces.
const int Kinds[] = {22002, 21002, 20001, 1601, 1501, 24001};

class KindRulesTest : public KindsFixture, public ::testing::WithParamInterface<int> {};

TEST_P(KindRulesTest, AGreyPieceIgnoresTapsAndOnASpecialLandOpensTheLandForm) {
    const int id = GetParam();
    Saved(id, 25, 9, -1);
    Saved(id, LandRow, LandCol, -1);
    Build();
    ASSERT_NE(At(25, 9), nullptr);
    ASSERT_NE(At(LandRow, LandCol), nullptr);

    At(25, 9)->Click();
    At(LandRow, LandCol)->Click();
    Frames(3);

    EXPECT_NE(At(25, 9), nullptr);
    EXPECT_NE(At(LandRow, LandCol), nullptr);
    EXPECT_TRUE(sounds.played.empty());
    EXPECT_TRUE(forms.tips.empty());
    EXPECT_EQ(wui->CurShowCut(), nullptr);
    ASSERT_EQ(forms.forms.size(), 1u);
    EXPECT_EQ(forms.forms[0].first, Mossvale::BoxEntity::LandFormId);
    EXPECT_EQ(std::any_cast<int>(forms.forms[0].second), 0);
}

TEST_P(KindRulesTest, ALongPressOnAGreyPieceShowsNoEffectAndGathersNothing) {
    const int id = GetParam();
    Saved(id, 24, 7, -1);
    Saved(id, 27, 12);
    Build();
    At(24, 7)->LongPressStart();
    At(24, 7)->LongPress();
    Run(0.6);
    EXPECT_EQ(EffectsOn<Mossvale::EffectGatherEntity>(*At(24, 7)), 0);
    EXPECT_NE(At(27, 12), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Kinds, KindRulesTest, ::testing::ValuesIn(Kinds));

class GatherTest : public KindsFixture, public ::testing::WithParamInterface<int> {};

TEST_P(GatherTest, ALongPressGathersTheLikePiecesRoundIt) {
    const int id = GetParam();
    Saved(id, 24, 7);
    Saved(id, 27, 12);
    Build();
    At(24, 7)->LongPressStart();
    Frames(2);
    EXPECT_EQ(EffectsOn<Mossvale::EffectGatherEntity>(*At(24, 7)), 1);

    At(24, 7)->LongPress();
    Run(0.6);

    EXPECT_EQ(At(27, 12), nullptr);
    int nextToIt = 0;
    for (auto [r, c] : {std::pair{25, 7}, {24, 8}, {25, 8}}) nextToIt += At(r, c) && At(r, c)->BoxId() == id;
    EXPECT_EQ(nextToIt, 1);
}

// Every kind here but the tree, which never gathers.
INSTANTIATE_TEST_SUITE_P(Kinds, GatherTest, ::testing::Values(22002, 21002, 20001, 1601, 1501));

}  // namespace
}  // namespace KindsTest
