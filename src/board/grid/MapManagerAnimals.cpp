/*
 * Forwards an animal's state change or reward request to the piece found by id. Both go through
 * one check that logs an id with no piece on the board; the request then does nothing or returns
 * false.
 */
#include "board/grid/MapManager.h"
#include "board/pieces/BoxEntity.h"
#include "engine/core/Log.h"

namespace Mossvale {

namespace {

BoxEntity* RegisteredAnimal(BoxEntity* animal, int id, const char* what) {
    if (!animal) Engine::Log::Error(std::string(what) + " of animal " + std::to_string(id) + ", which is not on the board.");
    return animal;
}

}  // namespace

void MapManager::ChangeAnimalState(int id) {
    if (auto* animal = RegisteredAnimal(GetAnimalEntity(id), id, "ChangeAnimalState")) animal->ChangeState();
}

bool MapManager::GetAnimalReward(int id) {
    auto* animal = RegisteredAnimal(GetAnimalEntity(id), id, "GetAnimalReward");
    return animal && animal->GetReward();
}

}  // namespace Mossvale
