// Keys: below the top of their island's chain a tap shows the merge hint;
// a top key glows, and a new one is pointed at for four seconds.
#include "KindsFixture.h"
#include "board/panels/ArrowPanel.h"
#include "board/pieces/EffectEntity.h"
#include "board/pieces/KeyBoxEntity.h"
#include "frame/kits/SoundID.h"
#include "frame/kits/UIFormId.h"

namespace KindsTest {
namespace {

class KeyBoxTest : public KindsFixture {};

TEST_F(KeyBoxTest, AKeyBelowTheTopShowsTheMergeHintAndNoGlow) {
    Saved(1501, 25, 9);
    Build();
    auto* key = At<Mossvale::KeyBoxEntity>(25, 9);
    ASSERT_NE(key, nullptr) << "keys are shown as their own kind";
    // Whether a key is at the top depends on its level: 1501 is not, while 1502 in the next test
    // is, and the tap's answer turns on that.
    EXPECT_FALSE(key->IsMax());

    key->Click();
    Frames(2);

    // This is fatal on purpose: the lines below index the first form, and the exact size also
    // shows that the tap opened nothing besides the hint.
    ASSERT_EQ(forms.forms.size(), 1u);
    EXPECT_EQ(forms.forms[0].first, static_cast<int>(Mossvale::UIFormId::TipMergeForm));
    EXPECT_EQ(std::any_cast<std::int32_t>(forms.forms[0].second), 1501);
    EXPECT_EQ(sounds.Count(Mossvale::SoundID::TileClick), 1);
    EXPECT_EQ(EffectsOn<Mossvale::EffectMaxKeyEntity>(*key), 0);
    EXPECT_EQ(At(25, 9), key);
}

TEST_F(KeyBoxTest, AKeyAtTheTopGlowsAndItsTapGivesNoMergeHint) {
    Saved(1502, 25, 9);
    Build();
    // The glow is an entity of its own, attached under the key, so it gets further frames to
    // arrive after those Build has run.
    Frames(2);
    auto* key = At<Mossvale::KeyBoxEntity>(25, 9);
    ASSERT_NE(key, nullptr);
    EXPECT_TRUE(key->IsMax());
    EXPECT_EQ(EffectsOn<Mossvale::EffectMaxKeyEntity>(*key), 1);
    EXPECT_NE(key->KeyEffect(), nullptr);
    EXPECT_EQ(key->GetArrowPanel(), nullptr) << "a saved key is not new";

    key->Click();
    Frames(2);

    EXPECT_EQ(forms.Opened(static_cast<int>(Mossvale::UIFormId::TipMergeForm)), 0);
    EXPECT_EQ(sounds.Count(Mossvale::SoundID::TileClick), 1);
    EXPECT_EQ(At(25, 9), key) << "with no animal to free, the key stays";
    EXPECT_EQ(EffectsOn<Mossvale::EffectMaxKeyEntity>(*key), 1);
}

TEST_F(KeyBoxTest, ANewTopKeyIsPointedAtForFourSeconds) {
    Build();
    // The piece is put on the finished board instead of into the save, which is what makes it new
    // and earns it the arrow.
    board->ShowBox(1502, 26, 10, Mossvale::BoxData::ShowOnTile);
    Frames(4);
    auto* key = At<Mossvale::KeyBoxEntity>(26, 10);
    ASSERT_NE(key, nullptr);
    EXPECT_NE(key->GetArrowPanel(), nullptr);
    EXPECT_EQ(EffectsOn<Mossvale::EffectMaxKeyEntity>(*key), 1);

    // At 60 frames a second this is 246 frames, a little over the 240 that make four seconds.
    Run(4.1);
    EXPECT_EQ(key->GetArrowPanel(), nullptr);
}

TEST_F(KeyBoxTest, AGlowGoesWhenItIsTakenAwayAndComesBackOnce) {
    Saved(1502, 25, 9);
    Build();
    Frames(2);
    auto* key = At<Mossvale::KeyBoxEntity>(25, 9);
    key->RemoveMaxEffect();
    Frames(2);
    // The entity under the key and the key's own pointer to it are checked apart, as a leftover in
    // either would upset a later ShowMaxEffect.
    EXPECT_EQ(EffectsOn<Mossvale::EffectMaxKeyEntity>(*key), 0);
    EXPECT_EQ(key->KeyEffect(), nullptr);

    key->ShowMaxEffect();
    // EffectsOn counts attached children, so a second request that got through would show up as 2
    // below.
    key->ShowMaxEffect();  // still loading: asked for once
    Frames(3);
    EXPECT_EQ(EffectsOn<Mossvale::EffectMaxKeyEntity>(*key), 1);
}

}  // namespace
}  // namespace KindsTest
