// Panel templates that are missing or damaged: the owner goes without a
// panel, and a later request tries the load again.
#include <gtest/gtest.h>

#include <filesystem>

#include "wui/WuiFixture.h"

namespace WuiTest {
namespace {

// The fixture copies the shipped templates under `root`, so a test can move or overwrite its
// copies and leave the shipped files as they are.
class TemplateLoadTest : public WuiFixture {
protected:
    std::filesystem::path Prefab(const char* name) const {
        return root / "data" / "GameMain" / "Prefabs" / (std::string(name) + ".prefab.json");
    }
};

TEST_F(TemplateLoadTest, AMissingTemplateShowsNothingUntilItIsThere) {
    const auto file = Prefab("CountPanel");
    const auto kept = root / "CountPanel.kept";
    // Moved out of the Prefabs folder instead of deleted, so the same file can be put back for the
    // second half.
    std::filesystem::rename(file, kept);
    Piece* piece = Place(10, 5);
    wui->ShowCountPanel(*piece, 100);
    Settle();
    EXPECT_EQ(piece->GetCountPanel(), nullptr);
    EXPECT_TRUE(wui->GetWCanvas()->GetGameObject().Children().empty());

    std::filesystem::rename(kept, file);
    // The piece has to ask again, since nothing retries by itself. This also fails if the manager
    // remembers the first failed load as its answer.
    wui->ShowCountPanel(*piece, 100);
    Settle();
    EXPECT_NE(piece->GetCountPanel(), nullptr);
}

TEST_F(TemplateLoadTest, ATemplateWithoutItsPanelOrNotATemplateIsRefused) {
    // Two kinds of damage: this one is valid JSON that lacks the panel component, the next does
    // not parse at all.
    WriteAsset("Prefabs/InfoPanel.prefab.json", R"({"name": "InfoPanel", "components": [{"type": "RectTransform"}]})");
    WriteAsset("Prefabs/ArrowPanel.prefab.json", "{ not json");
    Piece* piece = Place(10, 5);
    piece->ShowInfoPanel("UI_icon_food", 0, Mossvale::BoxStatus::ShowInfo);
    wui->ShowArrowPanel(*piece, {0, 1, 0}, -1);
    Settle();
    EXPECT_EQ(piece->GetInfoPanel(), nullptr);
    EXPECT_EQ(piece->GetArrowPanel(), nullptr);
    EXPECT_EQ(piece->Status(), Mossvale::BoxStatus::ShowInfo);  // the piece's own state still changes
    Frames(1);
    EXPECT_TRUE(wui->GetWCanvas()->GetGameObject().Children().empty());
}

}  // namespace
}  // namespace WuiTest
