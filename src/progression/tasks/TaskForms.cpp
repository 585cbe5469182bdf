/*
 * Small static helpers that connect the task forms to the board, the main form and the sprite
 * tables. They hold no state, look up the global managers on each call and cope with a missing one
 * by returning false, an empty value or a substitute.
 */
#include "progression/tasks/TaskForms.h"

#include "board/grid/MapManager.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "frame/kits/UIExtension.h"
#include "frame/player/GameManager.h"
#include "progression/IArrowButtons.h"
#include "frame/tables/GameConstant.h"
#include "tov/core/Game.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

bool TaskForms::OpenArrowTip(ArrowTipType kind, int boxId) {
    auto* ui = TovFramework::Game::UI;
    MapManager* board = Mossvale::Mossvale::MapManager;
    if (!ui || !board) return false;
    const GameManager* wallet = Mossvale::Mossvale::GameManager;
    // The cast gives null when the main form is missing or has no arrow buttons; the arrow tip is
    // still tried with the board alone.
    auto* buttons = wallet ? dynamic_cast<IArrowButtons*>(wallet->MainForm) : nullptr;
    return UIExtension::OpenArrowTip(*ui, ArrowLinks{board, board, buttons, nullptr}, kind, boxId);
}

std::string TaskForms::RewardIcon(int kind) {
    // The kind indexes the table directly, so both ends are checked before the cast to an unsigned
    // index.
    if (kind < 0 || kind >= static_cast<int>(GameConstant::RewardImage.size())) return {};
    return std::string(GameConstant::RewardImage[static_cast<size_t>(kind)]);
}

void TaskForms::ShowNative(Engine::Image* image, const std::string& sprite) {
    if (!image) return;
    // The sprite goes first, since the native size is taken from the sprite the image holds.
    image->SetSprite(sprite);
    image->SetNativeSize();
}

Engine::Vec3 TaskForms::PositionOf(const Engine::Component* part) {
    return part ? part->GetTransform().Position() : Engine::Vec3{};
}

Engine::Material TaskForms::GreyMaterial() {
    const MapManager* board = Mossvale::Mossvale::MapManager;
    // Without a board the material is built here under the same name, with _GrayScale at 1.
    return board ? board->GetMat(GreyMat) : Engine::Material{GreyMat, {{"_GrayScale", 1}}};
}

void TaskForms::ShowHead(Engine::Image* image) {
    // With no banner the image keeps the sprite and size it has.
    if (auto banner = UIExtension::GetHeadSprite(); banner && image) ShowNative(image, *banner);
}

}  // namespace Mossvale
