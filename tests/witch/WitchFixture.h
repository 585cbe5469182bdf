// The main island's witch on a small banded island: the shipped Box table,
// outlines and witch templates, a Witch table the test may change, a fresh
// settings store, and recording stand-ins for the tasks, badges, sounds,
// uploads, dialogues and world panels the witch reports to.
//
// Layout, columns 7 to 12: area 1 on rows 24-27, then areas 2 to 9 two rows
// each from row 28. Area 3 starts with a grass sprout at (30,9), pebbles at
// (30,10) and (30,11) and a sprout at (31,10) that only unmovable pieces and
// area 4 touch; area 4 starts with a grass seed at (32,9). The witch's point
// of stage i is (i, 1 + i / 4, -1.1).
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "board/grid/BoxColliderInfo.h"
#include "board/grid/IslandView.h"
#include "board/grid/LevelInfo.h"
#include "board/grid/MapManager.h"
#include "board/panels/IWuiManager.h"
#include "board/witch/CloudEntity.h"
#include "board/witch/WitchEntity.h"
#include "board/witch/WitchPanel.h"
#include "frame/kits/ISoundExtension.h"
#include "frame/kits/IUIExtension.h"
#include "frame/player/UserInfo.h"
#include "kits/KitFixture.h"
#include "progression/IBadgeManager.h"
#include "progression/IGuideManager.h"
#include "progression/ITaskManager.h"
#include "services/IEventSDKController.h"
#include "services/INetworkManager.h"
#include "tov/platform/SettingComponent.h"

namespace WitchTest {

class Guide final : public Mossvale::IGuideManager {
public:
    int CurStep() const override { return step; }
    void WitchMoveDone() override { ++witchMoves; }
    int step = DoneStep;
    int witchMoves = 0;
};

class Tasks final : public Mossvale::ITaskManager {
public:
    void MainTaskDone(int type, int id, int num) override { Add("Main", {type, id, num}); }
    Mossvale::MainTaskInfo* AddNewMainTask(int type, int id, int num, bool save) override {
        Add("New", {type, id, num, save ? 1 : 0});
        return nullptr;
    }
    void ShowNewTask(int type) override { Add("Show", {type}); }
    void NoShowMainTask() override { Add("Hold", {}); }
    bool Has(const std::string& call) const;
    std::vector<std::string> calls;

private:
    void Add(const std::string& what, const std::vector<int>& args);
};

class Badges final : public Mossvale::IBadgeManager {
public:
    void BadgeDone(int type, int num) override { done.emplace_back(type, num); }
    std::vector<std::pair<int, int>> done;
};

class Analytics final : public Mossvale::IEventSDKController {
public:
    void UnlockTile(int count) override { opened.push_back(count); }
    std::vector<int> opened;
};

class Network final : public Mossvale::INetworkManager {
public:
    void UploadData() override { ++uploads; }
    int uploads = 0;
};

class Sounds final : public Mossvale::ISoundExtension {
public:
    void PlaySound(int soundId) override { played.push_back(soundId); }
    std::vector<int> played;
};

// Dialogues wait until the test closes them.
class Ui final : public Mossvale::IUIExtension {
public:
    void OpenTipForm(const std::string& key) override { tips.push_back(key); }
    void OpenTalkForm(int talkId, std::function<void()> endAction) override {
        talks.push_back(talkId);
        ends.push_back(std::move(endAction));
    }
    void CloseTalk() {
        auto end = ends.back();
        ends.pop_back();
        if (end) end();
    }
    std::vector<std::string> tips;
    std::vector<int> talks;
    std::vector<std::function<void()>> ends;
};

// Hands the witch a panel built like the shipped one, unless told not to.
class Wui final : public Mossvale::IWuiManager {
public:
    explicit Wui(Engine::World& world) : world(world) {}
    void ShowWitchPanel(Mossvale::WitchEntity& witch) override;
    void ShowArrowPanel(Mossvale::BoxEntity& box, Engine::Vec3 pos, float time) override;
    void HideLocationPanel(int pos) override { hiddenMarkers.push_back(pos); }
    int asked = 0;
    bool givePanel = true;
    Mossvale::WitchPanel* panel = nullptr;
    std::vector<std::pair<int, float>> arrows;  // (box id, seconds)
    std::vector<int> hiddenMarkers;

private:
    Engine::World& world;
};

struct Stage {
    int hp;
    int talk;
};

class WitchFixture : public KitFixture {
protected:
    static constexpr int FirstCol = 7, LastCol = 12;

    WitchFixture();
    ~WitchFixture() override;

    static int AreaOfRow(int row);
    static Engine::Vec3 Point(int stage) { return {float(stage), 1 + stage / 4.0f, Mossvale::WitchEntity::WitchZ}; }
    // The save of a player past the tutorial with `unlockTile` areas open and
    // the witch at `witchHp`: the next area's starting pieces under clouds,
    // plus `extra` pieces.
    void Returning(int unlockTile, int witchHp, std::vector<Mossvale::BoxAttr> extra = {});
    // Builds the board and its view over the current save; the witch and the
    // clouds arrive a few frames later.
    Mossvale::WitchEntity& Build();
    Mossvale::WitchEntity* Witch() const { return board ? board->GetWitchEntity() : nullptr; }
    void Run(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
    // The map record as the settings file on disk holds it.
    Mossvale::MapInfo SavedMap() const;
    std::string PanelLine() const;
    const Mossvale::BoxData* PieceAt(int row, int col) const;

    std::map<int, Stage> stages;
    Mossvale::LevelInfo layout;
    Mossvale::BoxColliderInfo outlines;
    std::filesystem::path settingsFolder;
    std::unique_ptr<TovFramework::SettingComponent> store;
    Guide guide;
    Tasks tasks;
    Badges badges;
    Network network;
    Analytics analytics;
    Sounds sounds;
    Ui dialogs;
    std::unique_ptr<Wui> wui;
    std::unique_ptr<Mossvale::MapManager> board;
    Mossvale::IslandView* view = nullptr;
};

}  // namespace WitchTest
