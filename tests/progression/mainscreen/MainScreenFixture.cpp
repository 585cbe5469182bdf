/*
 * Boots the shipped game with a chosen player and reads the open main screen for the tests. A test
 * boots first, because the lookups go through the running app's world and UI. Paths are relative
 * to Root: Part turns one into an object, and TextOf and Shown read that object. A lookup that
 * finds nothing gives null, false or a marker text naming the path instead of crashing.
 */
#include "progression/mainscreen/MainScreenFixture.h"

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/ui/Text.h"
#include "frame/kits/UIExtension.h"
#include "frame/kits/UIFormId.h"
#include "tov/core/Game.h"

void MainScreenFixture::BootPlayer(int level, int exp, int gold, int energy) {
    // Captured by value, since editUser keeps the lambda after this call returns.
    editUser = [=](Mossvale::UserData& user) {
        user.Level = level;
        user.Exp = exp;
        user.Gold = gold;
        user.Energy = energy;
    };
    BootSaved();
}

Mossvale::MainForm* MainScreenFixture::Screen() const {
    auto* ui = TovFramework::Game::UI;
    return ui ? dynamic_cast<Mossvale::MainForm*>(Mossvale::UIExtension::GetUIForm(*ui, Mossvale::UIFormId::MainForm))
              : nullptr;
}

Engine::GameObject* MainScreenFixture::Part(const std::string& path) const {
    return app->GetWorld().Find(std::string(Root) + path);
}

std::string MainScreenFixture::TextOf(const std::string& path) const {
    Engine::GameObject* part = Part(path);
    auto* text = part ? part->GetComponent<Engine::Text>() : nullptr;
    return text ? text->GetText() : "<no text at " + path + ">";
}

// False also when no part has this path.
bool MainScreenFixture::Shown(const std::string& path) const {
    Engine::GameObject* part = Part(path);
    return part && part->ActiveInHierarchy();
}

void MainScreenFixture::Reopen() {
    if (Mossvale::MainForm* screen = Screen()) screen->Close();
    Frames(1);
    Mossvale::UIExtension::OpenUIForm(*TovFramework::Game::UI, Mossvale::UIFormId::MainForm);
    Frames(3);
}

bool MainScreenFixture::FormOpen(int id) {
    return Mossvale::UIExtension::HasUIForm(*TovFramework::Game::UI, id);
}

// Cells are stored row by row, 30 to a row: index 95 is row 95 / 30 = 3, column 95 % 30 = 5. {-1,
// -1} means an unreadable file or no matching cell, so check the row before use.
std::pair<int, int> MainScreenFixture::EmptyTile() {
    const auto text = Engine::Files::ReadAll(Engine::AssetPaths().DataRoot() / "GameMain/Level/Tile.asset.json");
    if (!text) return {-1, -1};
    const auto cells = nlohmann::json::parse(*text).at("Levels");
    for (size_t i = 0; i < cells.size(); ++i) {
        if (cells[i].at("TileType") == 1 && cells[i].at("BoxId") == 0) {
            return {static_cast<int>(i / 30), static_cast<int>(i % 30)};
        }
    }
    return {-1, -1};
}

// Climbs from the object, putting each parent's name in front and stopping before root's own. For
// root itself the path is empty.
std::string MainScreenFixture::PathUnder(const Engine::GameObject& root, const Engine::GameObject& object) {
    std::string path;
    for (const Engine::GameObject* o = &object; o && o != &root; o = o->Parent()) {
        path = path.empty() ? o->Name() : o->Name() + "/" + path;
    }
    return path;
}
