// The shipped game for a returning player past the tutorial with the first
// four areas open (or as many as the test asks) and the first animal free: the save holds the layout's
// pieces of those areas (the fifth under its clouds), a food stock and the
// first animal's order. A test adds pieces and orders before it boots.
#pragma once
#include <SDL.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/grid/MapManager.h"
#include "board/pieces/AnimalBoxEntity.h"
#include "board/pieces/BoxInfo.h"
#include "frame/player/FoodInfo.h"
#include "frame/player/UserData.h"
#include "progression/orders/OrderInfo.h"
#include "progression/orders/OrderManager.h"
#include "startup/StartupFixture.h"
#include "frame/startup/Mossvale.h"

class AnimalOrdersFixture : public StartupFixture {
protected:
    static constexpr int OpenAreas = 4;
    static constexpr int SecondAnimal = 2101;
    static constexpr int SecondRow = 48, SecondCol = 7;

    AnimalOrdersFixture();

    // The save opens the first `open` areas instead, with their layout
    // pieces, and the next area under its clouds. Call before booting.
    void OpenAreasUpTo(int open);

    // Writes the save (over records already on disk) and starts the game up
    // to the island with touch on.
    void BootSaved(std::int64_t clockMs = StartClockMs);
    // Starts the game again over the save it left.
    void Restart(std::int64_t clockMs);
    // Lets `seconds` of quiet play pass in quarter-second frames.
    void Idle(double seconds) {
        for (double t = 0; t < seconds; t += IdleFrame) app->RunFrame(IdleFrame);
    }
    static constexpr double IdleFrame = 0.25;
    // The camera looks at (row, col).
    void Look(int row, int col);
    static std::string TapTile(int row, int col);

    // A frame written to the build's screenshots folder and read back, or none.
    SDL_Surface* Capture(const std::string& name);
    // The screen point of a UI object's centre, as the "ui" locator finds it.
    std::optional<Engine::Vec2> ScreenOf(const std::string& path) const;
    struct Rgb {
        int r, g, b;
    };
    static Rgb PixelAt(SDL_Surface* image, Engine::Vec2 screen, Engine::Vec2 offset = {});

    Mossvale::AnimalBoxEntity* Animal(int id) const;
    Mossvale::OrderManager& Orders() const { return *Mossvale::Mossvale::OrderManager; }
    Mossvale::MapManager& Board() const { return *Mossvale::Mossvale::MapManager; }
    // The ids on the board that belong to island `island`'s key chain.
    int KeysOf(int island) const;

    static std::vector<Mossvale::BoxAttr> LayoutPieces(int open);

    int openAreas = OpenAreas;
    std::vector<Mossvale::BoxAttr> pieces;  // the save's board
    std::vector<Mossvale::FoodAttr> foods{{2601, 10}, {1601, 5}};
    std::vector<Mossvale::OrderAttr> orders{{1101, 1001, 0}};
    int unlockAnim = 1;
    int diamonds = 50;
    // Further changes to the saved player record before the boot.
    std::function<void(Mossvale::UserData&)> editUser;
};
