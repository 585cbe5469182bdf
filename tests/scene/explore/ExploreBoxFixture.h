// Explore level 1 entered from the island with a map of the test's own: its
// first area open and cleared, the cat on its cell and the test's boxes on
// theirs, the camera over the cell the test names. Touches reach the cells
// through the `cell` locator; a kill leaves the save folder as it was at
// that moment.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "ExploreFixture.h"
#include "explore/DataBoxAttr.h"
#include "explore/IExploreEnemy.h"
#include "frame/kits/IUIExtension.h"

namespace Mossvale {
class LevelBoxEntity;
}

namespace ExploreScene {

// Records the hits it takes; when told to, keeps its hit points in the
// map's record and writes the settings file at once.
struct FakeMonster : Mossvale::IExploreEnemy {
    std::vector<int> hits;
    bool stores = false;
    void Attacked(int damage) override;
};

// The game's forms, with the ones asked for by the explore mode recorded.
struct RecordingUi : Mossvale::IUIExtension {
    std::vector<int> forms;
    std::vector<int> talks;
    std::vector<std::string> tips;
    void OpenUIForm(int formId, std::any userData) override {
        forms.push_back(formId);
        IUIExtension::OpenUIForm(formId, std::move(userData));
    }
    void OpenTipForm(const std::string& key) override {
        tips.push_back(key);
        IUIExtension::OpenTipForm(key);
    }
    void OpenTalkForm(int talkId, std::function<void()> endAction) override {
        talks.push_back(talkId);
        IUIExtension::OpenTalkForm(talkId, std::move(endAction));
    }
};

}  // namespace ExploreScene

class ExploreBoxFixture : public ExploreFixture {
public:
    struct Cell {
        int row = 0;
        int col = 0;
    };

protected:
    static constexpr int Rose = 106001;  // a merge chain's first level
    static constexpr int Cat = 107001;
    // The cat's cell on level 1 and the cell the camera looks at by default.
    static constexpr Cell CatCell{3, 11};
    static constexpr Cell Focus{5, 9};

    // Level 1's record with `boxes` besides the cat, `open` areas open and
    // no obstacle left.
    static Mossvale::MapData Seeded(const std::vector<Mossvale::DataBoxAttr>& boxes, int open = 1);
    // Every first-area cell of level 1 but the cat's, in row order.
    static std::vector<Cell> FirstArea();
    // Boots with that map (a subscriber when `vip`), enters level 1, puts the
    // camera over `focus` at zoom 7 and lets the map stand.
    ::testing::AssertionResult Play(const Mossvale::MapData& map, bool vip = false, Cell focus = Focus);
    // Leaves the level, closes the game and boots it again on the same save.
    ::testing::AssertionResult Restart();
    // The game dies: the save folder stays as it is now, whatever closing writes.
    void Kill();

    int BoxAt(int row, int col);
    Mossvale::LevelBoxEntity* EntityAt(int row, int col);
    int CountOf(int id);
    // The settings store's text of the normal slot's record.
    std::string StoredMap() const;
    static std::string At(Cell cell) { return "cell " + std::to_string(cell.row) + " " + std::to_string(cell.col); }
    ::testing::AssertionResult Drag(Cell from, Cell to) {
        return Script("drag " + At(from) + " to " + At(to) + " over 0.4\nwait 0.6");
    }
    int Gold() const;
    int Diamonds() const;
    // The local clock moves on by `seconds`, one second a frame-second at a time.
    ::testing::AssertionResult Pass(int seconds);

    ExploreScene::FakeMonster monster;
    ExploreScene::RecordingUi ui;

private:
    std::optional<Mossvale::MapData> seeded;
    bool subscriber = false;
};
