// The shipped game booted past the tutorial onto the island with the main
// screen open: reads of its counters and parts by path, and a close and
// reopen of the screen (what leaving the island and coming back does).
#pragma once
#include <string>

#include "progression/AnimalOrdersFixture.h"
#include "progression/MainForm.h"

class MainScreenFixture : public AnimalOrdersFixture {
protected:
    static constexpr const char* Root = "UI Form Instances/UI Group - Main/MainForm/";

    // Boots a player of that level with that experience, gold and energy.
    void BootPlayer(int level, int exp = 0, int gold = 1234, int energy = 57);
    Mossvale::MainForm* Screen() const;
    Engine::GameObject* Part(const std::string& path) const;
    std::string TextOf(const std::string& path) const;
    // The part is drawn: it and all its parents are active.
    bool Shown(const std::string& path) const;
    void Reopen();
    // A script locator for the part.
    static std::string Ui(const std::string& path) { return "ui \"" + std::string(Root) + path + "\""; }
    static bool FormOpen(int id);
    // The path of `object` below the form's root `root`.
    static std::string PathUnder(const Engine::GameObject& root, const Engine::GameObject& object);
    // An empty tile of the first area.
    static std::pair<int, int> EmptyTile();
};
