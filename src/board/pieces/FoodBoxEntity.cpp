#include "board/pieces/FoodBoxEntity.h"

#include <memory>

#include "board/grid/MapManager.h"
#include "engine/core/Log.h"
#include "engine/render/Tweens.h"
#include "frame/kits/UIFormId.h"
#include "frame/player/GameManager.h"
#include "progression/DayTaskType.h"
#include "progression/MainTaskType.h"
#include "store/GoldEffectArgs.h"
#include "tov/core/EventPool.h"
#include "tov/core/Game.h"

namespace Mossvale {

void FoodBoxEntity::OnShow(const std::any& userData) {
    BoxEntity::OnShow(userData);
    if (boxData && boxData->ShowType() != BoxData::ShowGlide) ScaleAnimal();
}

void FoodBoxEntity::MoveEnd() {
    BoxEntity::MoveEnd();
    ScaleAnimal();
}

void FoodBoxEntity::ScaleAnimal() {
    Engine::Transform& t = GetTransform();
    t.SetLocalScale({1, 1, 1});
    Engine::Tweens::Scale(t, BreathScale, BreathSeconds)->SetLoops(-1, Engine::LoopType::Yoyo);
}

void FoodBoxEntity::Click() {
    BoxEntity::Click();
    if (!boxData || boxData->Lock() || !board) return;
    GameManager* wallet = board->Wallet();
    if (!wallet) {
        // Taking the piece with no store to put it in would lose the player's food.
        Engine::Log::Warning("Food piece " + std::to_string(BoxId()) + " tapped with no food store; it stays.");
        return;
    }
    // The piece is gone once removed: only what was read before is used after.
    MapManager& map = *board;
    const int id = BoxId();
    const std::string sprite = boxData->Image();
    const Engine::Vec3 from = GetTransform().Position();
    // The stock is written with the board at once: the wait that other food
    // gains have would otherwise leave the food unsaved with the piece gone.
    map.SaveWithBoard([&] {
        map.RemoveBox(this);
        wallet->AddFood(id, 1);
        wallet->SaveFood();
        map.Tasks().AddTaskNum(static_cast<int>(DayTaskType::CollectFood), 1);
        map.Tasks().MainTaskDone(static_cast<int>(MainTaskType::GetFood), id, 1);
    });
    FlyToStore(map, from, sprite);
}

void FoodBoxEntity::FlyToStore(MapManager& map, Engine::Vec3 from, const std::string& sprite) {
    auto* events = TovFramework::Game::Event;
    if (!events) return;
    std::shared_ptr<GoldEffectArgs> args =
        GoldEffectArgs::Create(events->References(), EffectType::Food, from, 1, 1, true, false);
    args->ShowSprite = sprite;
    map.UI().OpenUIForm(static_cast<int>(UIFormId::GoldEffectForm), args);
}

void FoodBoxEntity::LongPress() {
    if (boxData && !boxData->Lock() && board) board->Gather(BoxId(), Row(), Col());
}

}  // namespace Mossvale
