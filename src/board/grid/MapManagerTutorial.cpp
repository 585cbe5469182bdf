/*
 * Carries out the tutorial's steps on the board: laying pieces on the guide's fixed cells, locking
 * the animals and flying the witch. The steps that take time report to the guide when they end,
 * which lets it go on.
 */
#include "board/grid/MapManager.h"
#include "board/pieces/BoxEntity.h"
#include "board/witch/WitchEntity.h"
#include "engine/render/Tweens.h"
#include "tov/platform/TimeComponent.h"

namespace Mossvale {

namespace {

template <std::size_t N>
void Lay(MapManager& board, int id, const std::array<IGuideManager::Cell, N>& cells) {
    for (const auto& [row, col] : cells) {
        if (auto data = board.CreateBoxData(id, row, col, BoxData::ShowOnTile, true, 0)) board.ShowBox(data);
    }
}

}  // namespace

void MapManager::ShowMergeKey() { Lay(*this, 1501, IGuideManager::KeyPos); }

void MapManager::ShowPaddy1() {
    Lay(*this, 1201, IGuideManager::Paddy1);
    ShowPaddy2();
    ShowPaddy3();
}

void MapManager::ShowPaddy2() { Lay(*this, 1202, IGuideManager::Paddy2); }

void MapManager::ShowPaddy3() { Lay(*this, 1203, IGuideManager::Paddy3); }

void MapManager::CloseTheAnimal() {
    for (auto& [id, animal] : animalBoxs) animal->Lock();
    // Without a timer the guide is told at once, so the tutorial does not wait for a delay that
    // cannot run.
    if (links.time) {
        links.time->Delay(CloseAnimalSeconds, [this] { Guide().FirstDone(); });
    } else {
        Guide().FirstDone();
    }
}

void MapManager::MoveWitch() {
    WitchEntity* witch = witchEntity;
    if (!witch) return;
    witch->Fly();
    Engine::Vec3 to = WitchPos(1);
    to.z = WitchEntity::WitchZ;
    Engine::Tweens::Move(witch->GetTransform(), to, WitchEntity::FlySeconds)->OnComplete([this] {
        Guide().WitchMoveDone();
        // The witch is looked up anew because she may have gone during the flight; the next area
        // and its clouds follow either way.
        if (witchEntity) {
            witchEntity->Stand();
            witchEntity->Reflash();
        }
        ShowNextMap();
        TouClouds();
    });
}

}  // namespace Mossvale
