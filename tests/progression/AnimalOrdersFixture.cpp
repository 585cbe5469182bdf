/*
 * Builds a save for a returning player, boots the whole game over it and gives tests ways to look
 * at and measure the running island. LayoutPieces turns the level layout into board pieces. A test
 * may then change the fields that describe the save, and BootSaved writes them to disk and hands
 * over to Restart. Changes to those fields after that reach the game only through another
 * BootSaved. The remaining helpers read the live game, so they need a boot first.
 */
#include "progression/AnimalOrdersFixture.h"

#include <SDL_image.h>

#include <nlohmann/json.hpp>

#include "board/grid/InputManager.h"
#include "board/grid/MapInfo.h"
#include "board/grid/MapTile.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "frame/player/SaveKeys.h"
#include "frame/player/TovSettingHelper.h"
#include "frame/player/UserData.h"
#include "progression/IGuideManager.h"
#include "startup/FrameCapture.h"
#include "frame/startup/Mossvale.h"

AnimalOrdersFixture::AnimalOrdersFixture() { pieces = LayoutPieces(OpenAreas); }

// Cells are stored row by row, 30 to a row, so the index gives the place: cell 1447 is row 48,
// column 7. If the file can't be read, the test fails and the list stays empty.
std::vector<Mossvale::BoxAttr> AnimalOrdersFixture::LayoutPieces(int open) {
    // The layout's pieces: open areas as they stand, the next one under its clouds.
    std::vector<Mossvale::BoxAttr> result;
    const auto text = Engine::Files::ReadAll(Engine::AssetPaths().DataRoot() / "GameMain/Level/Tile.asset.json");
    EXPECT_TRUE(text);
    if (!text) return result;
    const auto layout = nlohmann::json::parse(*text);
    const auto& cells = layout.at("Levels");
    for (size_t i = 0; i < cells.size(); ++i) {
        const int area = cells[i].at("TileType"), id = cells[i].at("BoxId"), cut = cells[i].at("CutTime");
        // With four areas open this keeps areas 1 to 5. Ids up to 1000 are left out too.
        if (id <= 1000 || area < 1 || area > open + 1) continue;
        const int row = static_cast<int>(i / 30), col = static_cast<int>(i % 30);
        // Piece 1101 gets no cuts left, which frees the first animal. Others keep their full
        // count. The last value is -2 only for the area beyond the open ones.
        result.push_back({row, col, id, cut, id == 1101 ? 0 : cut, area > open ? -2 : 0});
    }
    return result;
}

// Replaces the whole list, so pieces a test has added or changed before this call are lost.
void AnimalOrdersFixture::OpenAreasUpTo(int open) {
    openAreas = open;
    pieces = LayoutPieces(open);
}

void AnimalOrdersFixture::BootSaved(std::int64_t clockMs) {
    Mossvale::TovSettingHelper disk(root / "save");
    disk.Load();  // records a test wrote before stay
    Mossvale::UserData user;
    user.GuideStep = Mossvale::IGuideManager::DoneStep;
    user.Diamond = diamonds;
    // Runs after the defaults are set, so a test can override the tutorial step and the diamonds
    // as well.
    if (editUser) editUser(user);
    Mossvale::MapInfo map;
    map.UnlockTile = openAreas;
    map.UnlockAnim = unlockAnim;
    map.WitchHp = 50;
    Mossvale::BoxInfo box;
    box.Boxs = pieces;
    Mossvale::FoodInfo food;
    food.Foods = foods;
    Mossvale::OrderInfo order;
    order.Orders = orders;
    disk.SetObject(Mossvale::SaveKeys::User, user);
    disk.SetObject(Mossvale::SaveKeys::MapInfo, map);
    disk.SetObject(Mossvale::SaveKeys::BoxInfo, box);
    disk.SetObject(Mossvale::SaveKeys::FoodInfo, food);
    disk.SetObject(Mossvale::SaveKeys::OrderInfo, order);
    ASSERT_TRUE(disk.Save());
    Restart(clockMs);
}

void AnimalOrdersFixture::Restart(std::int64_t clockMs) {
    Quit();
    Boot(Engine::AssetPaths(), clockMs);
    PassGate();
    ASSERT_TRUE(Script("wait-until procedure == ProcedureMain within 5\nwait-until touch-on within 2\nwait 0.5"));
}

void AnimalOrdersFixture::Look(int row, int col) {
    const Mossvale::MapTile* tile = Board().TileByRC(row, col);
    Mossvale::Mossvale::InputManager->SetCameraPos(tile->Pos.x, tile->Pos.y);
    Frames(2);
}

std::string AnimalOrdersFixture::TapTile(int row, int col) {
    return "tap tile " + std::to_string(row) + " " + std::to_string(col) + "\n";
}

Mossvale::AnimalBoxEntity* AnimalOrdersFixture::Animal(int id) const {
    return dynamic_cast<Mossvale::AnimalBoxEntity*>(Board().GetAnimalEntity(id));
}

int AnimalOrdersFixture::KeysOf(int island) const {
    int keys = 0;
    for (const auto& data : Board().BoxDatas()) {
        keys += data->Type() == Mossvale::BoxType::Key && data->Index() == island ? 1 : 0;
    }
    return keys;
}

SDL_Surface* AnimalOrdersFixture::Capture(const std::string& name) {
    return CaptureFrame(*backend, name, [this] { Frames(1); });
}

// None if the object is missing, has no rectangle or has no canvas on itself or above it. The
// nearest canvas going up does the conversion.
std::optional<Engine::Vec2> AnimalOrdersFixture::ScreenOf(const std::string& path) const {
    Engine::GameObject* object = app->GetWorld().Find(path);
    if (!object) return std::nullopt;
    Engine::Canvas* canvas = nullptr;
    for (Engine::GameObject* o = object; o && !canvas; o = o->Parent()) canvas = o->GetComponent<Engine::Canvas>();
    auto* rect = object->GetComponent<Engine::RectTransform>();
    if (!canvas || !rect) return std::nullopt;
    return canvas->WorldToScreen(rect->WorldCenter());
}

AnimalOrdersFixture::Rgb AnimalOrdersFixture::PixelAt(SDL_Surface* image, Engine::Vec2 screen, Engine::Vec2 offset) {
    // Screen y grows upwards while image rows count from the top, hence the flip: in an image 720
    // high, y 100 is row 619. A negative y offset therefore looks lower in the picture.
    const int x = static_cast<int>(screen.x + offset.x), y = image->h - 1 - static_cast<int>(screen.y + offset.y);
    // Rows are stepped by the pitch, which may be wider than the pixels. The image must have four
    // bytes a pixel with red, green and blue first.
    const auto* p = static_cast<const Uint8*>(image->pixels) + y * image->pitch + x * 4;
    return {p[0], p[1], p[2]};
}
