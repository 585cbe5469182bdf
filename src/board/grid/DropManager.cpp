/*
 * Times the groups of puffs, handles a finger on one puff and runs the shovel. Update counts time
 * while canDrop is set and calls DropBox, which counts the group in the saved player data and
 * stops at the cap. A touch runs TouchDrop, MoveDrop, then MoveDone, which plants or lets the puff
 * drift on; curDrop carries the puff's id between them. The shovel has its own path: ShowShovel
 * creates it, SetShovel hands over the entity, and MoveShovel and EndShovel act only once that has
 * happened.
 */
#include "board/grid/DropManager.h"

#include <algorithm>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "board/grid/DropEntity.h"
#include "board/grid/InputManager.h"
#include "board/grid/MapInfo.h"
#include "board/grid/MapManager.h"
#include "board/grid/MapTile.h"
#include "board/grid/ShovelEntity.h"
#include "board/pieces/BoxEntity.h"
#include "board/pieces/RewardSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonFields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/render/Presentation.h"
#include "frame/kits/EntityExtension.h"
#include "frame/kits/SoundID.h"
#include "frame/kits/UIFormId.h"
#include "frame/player/UserData.h"
#include "frame/player/UserInfo.h"
#include "frame/startup/Mossvale.h"
#include "frame/tables/GameConstant.h"
#include "progression/GuideManager.h"
#include "services/AdsId.h"
#include "tov/core/Game.h"
#include "tov/platform/AdsComponent.h"
#include "tov/ui/EntityManager.h"

namespace Mossvale {

namespace {

bool InTutorial() {
    const IGuideManager* guide = Mossvale::GuideManager;
    return guide && guide->IsGuide();
}

int OpenAreas() { return UserInfo::CurMapInfo().UnlockTile; }

bool UnderCap() { return UserInfo::CurUser().DropNum < GameConstant::MaxDropNum; }

}  // namespace

void DropManager::Configure(const nlohmann::json& fields) {
    using namespace Engine::JsonFields;
    StartTime = ReadFloat(fields, "startTime", StartTime);
    LoopTime = ReadFloat(fields, "loopTime", LoopTime);
}

// ---- Starting and stopping ----

void DropManager::GameStart() {
    // Failing one of these tests only stops the timer; passing all three restarts the first wait
    // from zero.
    if (InTutorial() || OpenAreas() < MinOpenAreas || !UnderCap()) {
        canDrop = false;
        return;
    }
    time = 0;
    canDrop = true;
    isStart = false;
}

void DropManager::SetCanDrop() {
    // This acts at exactly MinOpenAreas open areas; with fewer or more the timer is left as it is.
    if (OpenAreas() != MinOpenAreas) return;
    time = 0;
    canDrop = true;
    isStart = false;
}

void DropManager::PauseDrop() { canDrop = false; }

void DropManager::ResumeDrop() {
    // time and isStart are left alone, so a paused wait goes on from where it stopped.
    if (OpenAreas() > MinOpenAreas - 1 && UnderCap()) canDrop = true;
}

void DropManager::Update() {
    if (!canDrop) return;
    time += static_cast<float>(GetWorld().GetTime().DeltaTime());
    // The first group waits StartTime, later ones LoopTime: with 10 and 60, groups come at about
    // 10, 70 and 130 seconds of unpaused time.
    if (!isStart) {
        if (time < StartTime) return;
        isStart = true;
    } else if (time < LoopTime) {
        return;
    }
    time = 0;
    DropBox();
}

// ---- A group of puffs ----

bool DropManager::AdvertReady() const {
    const TovFramework::AdsComponent* ads = TovFramework::Game::Ads;
    return ads && ads->IsReady(AdsId::Of(AdsPosition::DropBox), TovFramework::AdsType::RewardAds);
}

void DropManager::DropBox() {
    auto* entities = TovFramework::Game::Entity;
    const Engine::Presentation* hub = Engine::Presentation::Of(GetWorld());
    if (!entities || !hub) return;
    Engine::Random& random = hub->App().GetRandom();
    const int n = random.Range(MinGroup, MaxGroup + 1);
    const InputManager* input = Mossvale::InputManager;
    const Engine::Vec3 c = input ? input->CameraPos() : Engine::Vec3{};
    const bool ad = AdvertReady();
    for (int i = 0; i < n; ++i) {
        auto data = std::make_shared<DropData>(EntityExtension::GenerateSerialId(), EntityTypeId::Drop);
        // Target and start use the same ranges mirrored about the camera centre c: the start's x
        // offset lies between -maxX and -minX, the target's between minX and maxX, and y is turned
        // the other way round.
        data->Target = {random.Range(c.x + minX, c.x + maxX), random.Range(c.y - maxY, c.y - minY), DropZ};
        // The advert was asked about once before the loop, and only the last puff takes it: in a
        // group of 3 that is i = 2.
        data->Ads = ad && i == n - 1;
        data->SetPosition({random.Range(c.x - maxX, c.x - minX), random.Range(c.y + minY, c.y + maxY), DropZ});
        dropIds.push_back(data->Id());
        EntityExtension::ShowDrop(*entities, std::move(data));
    }
    UserData& user = UserInfo::CurUser();
    // DropNum counts groups, not puffs, so a group of three adds one. It is saved at once, and
    // reaching the cap clears canDrop so Update makes no more.
    user.DropNum += 1;
    UserInfo::SaveUser();
    if (user.DropNum >= GameConstant::MaxDropNum) canDrop = false;
}

std::vector<DropEntity*> DropManager::Drops() const {
    std::vector<DropEntity*> shown;
    auto* entities = TovFramework::Game::Entity;
    if (!entities) return shown;
    // Ids are pruned here, when the list is asked for. A puff still loading keeps its id though it
    // is not in the answer yet; without that it would be missing from later answers too.
    std::erase_if(dropIds, [entities](int id) { return !entities->HasEntity(id) && !entities->IsLoadingEntity(id); });
    for (int id : dropIds) {
        if (auto* drop = dynamic_cast<DropEntity*>(entities->GetEntity(id))) shown.push_back(drop);
    }
    return shown;
}

// ---- Touching a puff ----

DropEntity* DropManager::CurDrop() const {
    auto* entities = TovFramework::Game::Entity;
    // Looking the puff up by id on each call avoids holding a pointer to one hidden in the
    // meantime; id 0 means none is held.
    return entities && curDrop != 0 ? dynamic_cast<DropEntity*>(entities->GetEntity(curDrop)) : nullptr;
}

void DropManager::TouchDrop(Engine::GameObject& drop) {
    DropEntity* entity = drop.GetComponentInParent<DropEntity>();
    if (!entity) return;
    curDrop = entity->Id();
    entity->KillMove();
    // Taken after the drift has stopped; MoveDone measures the drag from here.
    boxPosition = entity->GetTransform().Position();
}

void DropManager::MoveDrop(Engine::Vec3 pos) {
    if (DropEntity* drop = CurDrop()) drop->GetTransform().SetPosition({pos.x, pos.y, DropZ});
}

void DropManager::MoveDone(float held) {
    DropEntity* drop = CurDrop();
    if (!drop) return;
    const float moved = Engine::Vec3::Distance(boxPosition, drop->GetTransform().Position());
    // A short touch that hardly moved is a tap and plants; a drag of MoveDistance or more drifts
    // on, however brief. A long hold in place fits neither, so the puff stays stopped and curDrop
    // keeps its id.
    if (held < TapSeconds && moved < MoveDistance) {
        if (MapManager* board = Mossvale::MapManager) board->Sound().PlaySound(SoundID::Dandelion);
        Plant(*drop);
    } else if (moved >= MoveDistance) {
        drop->ReMove();
        curDrop = 0;
    }
}

void DropManager::Plant(DropEntity& drop) {
    auto* entities = TovFramework::Game::Entity;
    MapManager* board = Mossvale::MapManager;
    if (!entities || !board) return;
    if (drop.HasAds()) {
        entities->HideEntity(drop.Id());
        curDrop = 0;
        board->UI().OpenUIForm(static_cast<int>(UIFormId::DropAdsForm), {});
        return;
    }
    const Engine::Vec3 at = drop.GetTransform().Position();
    // The tile is looked for before the puff is hidden, so when there is none the puff stays on
    // the screen and only the tip opens.
    MapTile* tile = board->GetClosedTile(at);
    if (!tile) {
        board->UI().OpenTipForm(NoSpaceTip);
        return;
    }
    const Engine::Presentation* hub = Engine::Presentation::Of(GetWorld());
    if (!hub) return;
    const int seedling = RewardSystem::DropPlant(hub->App().GetRandom());
    entities->HideEntity(drop.Id());
    curDrop = 0;
    // The seedling is written as it lands: a puff planted is never planted twice.
    board->SaveWithBoard([&] { board->ShowBox(seedling, tile->Row, tile->Col, at, true); });
}

// ---- The shovel ----

bool DropManager::ShowShovel(Engine::Vec3 pos) {
    auto* entities = TovFramework::Game::Entity;
    if (wasShowShovel) {
        wasShowShovel = false;
        // The shovel may still be loading, with only shovelId to name it, so both states are
        // checked before hiding.
        if (entities && shovelId != 0 && (entities->HasEntity(shovelId) || entities->IsLoadingEntity(shovelId))) {
            entities->HideEntity(shovelId);
        }
        shovelEntity = nullptr;
        shovelId = 0;
        return wasShowShovel;
    }
    if (!entities) return false;
    wasShowShovel = true;
    auto data = std::make_shared<ShovelData>(EntityExtension::GenerateSerialId(), EntityTypeId::Shovel);
    data->SetPosition(pos);
    shovelId = data->Id();
    EntityExtension::ShowShovel(*entities, std::move(data));
    return wasShowShovel;
}

void DropManager::SetShovel(ShovelEntity* entity) {
    shovelEntity = entity;
    if (entity) shovelId = entity->Id();
}

void DropManager::ForgetShovel(const ShovelEntity* entity) {
    // A late call from an earlier shovel must not clear the state of the one now out.
    if (entity != shovelEntity) return;
    shovelEntity = nullptr;
    shovelId = 0;
    wasShowShovel = false;
}

void DropManager::MoveShovel(Engine::Vec3 pos) {
    if (shovelEntity) shovelEntity->GetTransform().SetPosition({pos.x, pos.y, DropZ});
}

// Only a piece of an open area can be dug: the tile under a cloud holds a
// piece of an area not opened yet, and letting go there does nothing.
void DropManager::EndShovel() {
    MapManager* board = Mossvale::MapManager;
    if (!shovelEntity || !board) return;
    const Engine::Vec3 at = shovelEntity->GetTransform().Position();
    MapTile* tile = board->GetTile({at.x + ShovelTip.x, at.y + ShovelTip.y, at.z});
    if (!tile || tile->isLock || !tile->Box || !tile->Box->Data()) return;
    board->UI().OpenUIForm(static_cast<int>(UIFormId::ShovelForm), std::any(tile->Box));
}

void DropManager::RemoveBox(BoxEntity& box) {
    // With the shovel out the removal is handed to its RemoveAnim; otherwise the piece is removed
    // directly, inside SaveWithBoard.
    if (shovelEntity) {
        shovelEntity->RemoveAnim(box);
        return;
    }
    if (MapManager* board = box.Board()) board->SaveWithBoard([&] { board->RemoveBox(&box); });
}

}  // namespace Mossvale
