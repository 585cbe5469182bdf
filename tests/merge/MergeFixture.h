// A main island board with the real entity manager, an input manager on it
// and recording stand-ins for tasks, badges, the candy event and sounds, for
// the merge and drag tests. Every tile is open land of area 1; pieces of the
// test's ids are placed through the save the board is built from.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "board/grid/InputManager.h"
#include "board/grid/MapManager.h"
#include "board/pieces/BoxEntity.h"
#include "engine/render/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/kits/ISoundExtension.h"
#include "frame/player/GameManager.h"
#include "frame/player/UserInfo.h"
#include "frame/tables/DRBox.h"
#include "frame/tables/DREntity.h"
#include "kits/KitFixture.h"
#include "progression/IBadgeManager.h"
#include "progression/IGuideManager.h"
#include "progression/ITaskManager.h"
#include "store/ISugerManager.h"

namespace MergeTest {

class FinishedGuide final : public Mossvale::IGuideManager {
public:
    int CurStep() const override { return DoneStep; }
};

class Reports final : public Mossvale::ITaskManager, public Mossvale::IBadgeManager {
public:
    void AddTaskNum(int type, int num) override { calls.push_back("day " + Pair(type, num)); }
    void MainTaskDone(int type, int id, int num) override {
        calls.push_back("main " + Pair(type, id) + " " + std::to_string(num));
    }
    void BadgeDone(int type, int num) override { calls.push_back("badge " + Pair(type, num)); }
    std::vector<std::string> calls;

private:
    static std::string Pair(int a, int b) { return std::to_string(a) + " " + std::to_string(b); }
};

class Candy final : public Mossvale::ISugerManager {
public:
    bool IsDoing() const override { return doing; }
    int GetRewardId() override { return 80201; }
    bool doing = false;
};

class Sounds final : public Mossvale::ISoundExtension {
public:
    void PlaySound(int soundId) override { played.push_back(soundId); }
    std::vector<int> played;
};

// A piece that counts what the input asks of it.
class CountingPiece : public Mossvale::BoxEntity {
public:
    void Click() override { ++clicks; }
    void LongPressStart() override { calls.push_back("start"); }
    void LongPress() override { calls.push_back("fire"); }
    void LongPressCancel() override { calls.push_back("cancel"); }
    int clicks = 0;
    std::vector<std::string> calls;
};

class FourPiece final : public CountingPiece {
public:
    bool IsFour() const override { return true; }
};

class MergeFixture : public KitFixture {
protected:
    MergeFixture() {
        Table<Mossvale::DREntity>("\t1\t\tBox\n");
        WriteAsset("Entities/Box.prefab.json",
                   R"({"name": "Box", "components": [{"type": "SpriteRenderer"}, {"type": "PolygonCollider2D"}]})");
        entities->AddEntityGroup("Box");
        std::string rows;
        const std::vector<std::pair<int, int>> kinds{{1401, 4}, {1402, 4}, {1302, 3}, {1303, 3}, {1305, 3},
                                                     {1306, 3}, {1701, 7}, {80101, 17}, {80201, 17}, {1101, 1}};
        for (auto [id, type] : kinds) {
            const bool moves = id != 1101;  // the animal stays where it is
            rows += "\t" + std::to_string(id) + "\t\tcn\tName\tImg" + std::to_string(id) + "\t" +
                    (moves ? "True" : "False") + "\t" + std::to_string(type) + "\tTrue\t0\t0\t0\n";
            outlines.BoxColliders.push_back({id, {{-0.5f, 0}, {0, 0.5f}, {0.5f, 0}}});
        }
        Table<Mossvale::DRBox>(rows);
        layout.Levels.assign(71 * 30, Mossvale::LevelAttr{1, 0, 0});
        layout.Witchs.assign(36, Engine::Vec3{});
        savedMap = Mossvale::UserInfo::CurMapInfo();
        savedBoxes = Mossvale::UserInfo::CurBoxInfo();
        Mossvale::UserInfo::CurMapInfo().UnlockTile = 35;
        input = World().CreateObject("Input")->AddComponent<Mossvale::InputManager>();
    }
    ~MergeFixture() override {
        board.reset();
        Mossvale::UserInfo::CurMapInfo() = savedMap;
        Mossvale::UserInfo::CurBoxInfo() = savedBoxes;
    }

    // A board built from `boxes` as the saved board, its pieces shown.
    Mossvale::MapManager& Build(std::vector<Mossvale::BoxAttr> boxes) {
        Mossvale::UserInfo::CurBoxInfo().Boxs = std::move(boxes);
        return Rebuild();
    }
    // A new board over the current save, as after a restart.
    Mossvale::MapManager& Rebuild() {
        entities->HideAllLoadedEntities();
        board = std::make_unique<Mossvale::MapManager>();
        Mossvale::MapManager::Links links;
        links.boxTable = tables->GetDataTable<Mossvale::DRBox>();
        links.entity = entities;
        links.guideManager = &guide;
        links.gameManager = wallet;
        links.taskManager = &reports;
        links.badgeManager = &reports;
        links.sugerManager = &candy;
        links.sound = &sounds;
        links.inputManager = input;
        board->SetLinks(std::move(links));
        board->SetLevelInfo(layout);
        board->SetColliderInfo(outlines);
        board->Init();
        input->SetLinks({board.get(), wallet, &sounds});
        input->SetCanTouch(true);
        Frames(2);
        return *board;
    }
    // A piece of kind T standing on (r, c), shown directly.
    template <class T = CountingPiece>
    T* Place(int r, int c, int id) {
        auto data = board->CreateBoxData(id, r, c, Mossvale::BoxData::ShowOnTile, false, 0);
        auto* object = World().CreateObject("piece");
        object->AddComponent<Engine::SpriteRenderer>();
        object->AddComponent<Engine::PolygonCollider2D>();
        auto* piece = object->AddComponent<T>();
        piece->SetBoard(board.get());
        piece->OnInit(std::any());
        piece->OnShow(std::any(Mossvale::Entity::ShowArgument(data)));
        return piece;
    }
    // A subscriber's wallet, linked into the board and the input.
    void Subscribe() {
        wallet = World().CreateObject("Wallet")->AddComponent<Mossvale::GameManager>();
        wallet->BuyVipSuc();
    }
    Mossvale::BoxEntity* PieceAt(int r, int c) { return board->TileByRC(r, c)->Box; }
    Mossvale::MapTile* Tile(int r, int c) { return board->TileByRC(r, c); }
    // Picks up the piece on `from`, glides it over each tile of `path` and lets go after `held` seconds.
    void Drag(std::pair<int, int> from, std::vector<std::pair<int, int>> path, float held = 1) {
        input->SetMoveBox(PieceAt(from.first, from.second));
        for (auto [r, c] : path) input->SetCurTouchPos(Tile(r, c)->Pos);
        input->UpDoneBox(held);
    }
    // The saved board as (box id, row, col) triples.
    static std::vector<std::tuple<int, int, int>> Saved() {
        std::vector<std::tuple<int, int, int>> out;
        for (const auto& b : Mossvale::UserInfo::CurBoxInfo().Boxs) out.emplace_back(b.BoxId, b.Row, b.Col);
        std::sort(out.begin(), out.end());
        return out;
    }

    Mossvale::LevelInfo layout;
    Mossvale::BoxColliderInfo outlines;
    FinishedGuide guide;
    Reports reports;
    Candy candy;
    Sounds sounds;
    Mossvale::GameManager* wallet = nullptr;
    Mossvale::InputManager* input = nullptr;
    std::unique_ptr<Mossvale::MapManager> board;
    Mossvale::MapInfo savedMap;
    Mossvale::BoxInfo savedBoxes;
};

}  // namespace MergeTest
