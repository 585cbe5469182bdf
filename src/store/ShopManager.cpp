/*
 * Carries board pieces from a grant to the board by way of records in the current map's
 * RewardBoxs. curRewardInfo is the open bundle: grants join it while the list still holds it, and
 * showing it on the island ends it. A shown bundle is then worked by touch: StartMove picks the
 * entity, Move drags it, and MoveDone either unpacks it or saves its new place. StartMove has to
 * come first, since the others act on curMoveBoxEntity and do nothing useful without it.
 */
#include "store/ShopManager.h"

#include <algorithm>
#include <any>

#include "board/bundles/ShopBoxEntity.h"
#include "board/bundles/ShopBoxForm.h"
#include "board/grid/InputManager.h"
#include "board/grid/MapManager.h"
#include "board/grid/MapTile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "frame/kits/EntityExtension.h"
#include "frame/kits/SoundID.h"
#include "frame/kits/UIExtension.h"
#include "frame/kits/UIFormId.h"
#include "frame/tables/GameConstant.h"
#include "frame/player/UserInfo.h"
#include "tov/core/Game.h"
#include "tov/ui/EntityManager.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

void ShopManager::Init() {
    // Only the pointer is dropped; the record stays in the map's list, where InitRewardBox finds
    // it.
    curRewardInfo.reset();
    AddArgs.clear();
    moveWaiting = false;
    CheckFreeBox();
    CheckFreeEnergy();
}

MapManager* ShopManager::Map() const { return links.mapManager ? links.mapManager : Mossvale::MapManager; }

TovFramework::EntityManager* ShopManager::Entities() const {
    return links.entity ? links.entity : TovFramework::Game::Entity;
}

// The island camera's position, or where it stood when the player left the
// island for a side mode.
Engine::Vec3 ShopManager::CameraPos() const {
    const InputManager* input = links.inputManager ? links.inputManager : Mossvale::InputManager;
    return input ? input->CameraPos() : Engine::Vec3{};
}

// ---- Granting ----

void ShopManager::MoveToBox(int id, const std::string& image, Engine::Vec3 pos, ShopBoxType showType) {
    auto& bundles = UserInfo::CurMapInfo().RewardBoxs;
    // The pointer can outlive its record's place in the list. An id pushed onto a record outside
    // the list would not be written with the map, so in that case a new bundle is started.
    if (curRewardInfo && bundles.Contains(curRewardInfo.get())) {
        curRewardInfo->Ids.push_back(id);
        const ShopBoxArgs args = ShopBoxArgs::Create(pos, image, showType, ShopBoxArgs::MainMap);
        if (ShopBoxForm* form = BoxForm()) {
            form->AddItem(image, pos);
        } else {
            AddArgs.push_back(args);  // the panel is still opening
        }
        UserInfo::SaveMap(true);
        return;
    }
    const Engine::Vec3 camera = CameraPos();
    curRewardInfo = bundles.push_back(RewardBoxInfo{camera.x, camera.y, {id}});
    // Icons and a move request left from an earlier bundle would otherwise be taken up by this
    // bundle's panel.
    AddArgs.clear();
    moveWaiting = false;
    // Written before the panel is asked for, so the piece is in the save even when the panel fails
    // to open.
    UserInfo::SaveMap(true);
    // Without a panel the bundle goes to the island at once.
    if (!OpenPanel(ShopBoxArgs::Create(pos, image, showType, ShopBoxArgs::MainMap))) {
        Engine::Log::Warning("The bundle panel did not open; bundle of piece " + std::to_string(id) +
                             " goes to the island at once.");
        ShowMapBox();
    }
}

bool ShopManager::OpenPanel(const ShopBoxArgs& args) {
    // A linked UI counts as opened without being asked for a result; only the game's own UI can
    // report a failure here, by an empty result, which sends MoveToBox down its fallback.
    if (links.ui) {
        links.ui->OpenUIForm(static_cast<int>(UIFormId::ShopBoxForm), args);
        return true;
    }
    auto* ui = TovFramework::Game::UI;
    return ui && UIExtension::OpenUIForm(*ui, UIFormId::ShopBoxForm, args).has_value();
}

// With a panel registered the move starts at once. With an open bundle but no panel the request is
// kept for TakeMoveBox. With neither it is ignored, so no request lingers for a later bundle.
void ShopManager::MoveBox() {
    if (ShopBoxForm* form = BoxForm()) {
        form->MoveToCenter();
    } else if (curRewardInfo) {
        moveWaiting = true;
    }
}

bool ShopManager::TakeMoveBox() {
    const bool waiting = moveWaiting;
    moveWaiting = false;
    return waiting;
}

void ShopManager::CloseForm() {
    shopForm = nullptr;
    MoveBox();
}

void ShopManager::SetBoxForm(ShopBoxForm* form) { boxForm = form; }

void ShopManager::CloseBox() { boxForm = {}; }

// Unlike MoveToBox this opens no panel and queues no icon; the open bundle just grows until one of
// the ShowMapBox calls puts it on the island.
void ShopManager::AddBox(int id) {
    auto& bundles = UserInfo::CurMapInfo().RewardBoxs;
    if (curRewardInfo && bundles.Contains(curRewardInfo.get())) {
        curRewardInfo->Ids.push_back(id);
    } else {
        const Engine::Vec3 camera = CameraPos();
        curRewardInfo = bundles.push_back(RewardBoxInfo{camera.x, camera.y, {id}});
    }
    UserInfo::SaveMap(true);
}

void ShopManager::AddBoxs(const std::vector<int>& ids, Engine::Vec3 pos) {
    // An empty list makes no record, so no bundle without pieces is saved. curRewardInfo is left
    // alone throughout: a bundle still open goes on collecting grants beside this one.
    if (ids.empty()) return;
    const Engine::Vec3 camera = CameraPos();
    std::shared_ptr<RewardBoxInfo> record =
        UserInfo::CurMapInfo().RewardBoxs.push_back(RewardBoxInfo{camera.x, camera.y, {ids.begin(), ids.end()}});
    UserInfo::SaveMap(true);
    ShowBundle(record, &pos);
}

// ---- Showing ----

void ShopManager::ShowMapBox() {
    if (!curRewardInfo) return;
    ShowBundle(curRewardInfo, nullptr);
    // Ends the open bundle. Its record stays in the save until it is unpacked, and the next grant
    // starts a new one.
    curRewardInfo.reset();
}

void ShopManager::ShowMapBox(Engine::Vec3 pos) {
    if (!curRewardInfo) return;
    ShowBundle(curRewardInfo, &pos);
    curRewardInfo.reset();
}

void ShopManager::ShowBundle(const std::shared_ptr<RewardBoxInfo>& record, const Engine::Vec3* from) {
    TovFramework::EntityManager* entities = Entities();
    // Returning here loses nothing: the record is still in the map's list and can be shown later.
    if (!entities || !record) return;
    auto data = std::make_shared<ShopBoxData>(EntityExtension::GenerateSerialId(), EntityTypeId::ShopBox, record,
                                              from != nullptr);
    // The start point is `from` when the bundle glides in, else the record's own place. The z of
    // `from` is replaced, so bundles lie at BoxZ whatever point the caller passes.
    data->SetPosition(from ? Engine::Vec3{from->x, from->y, BoxZ} : Engine::Vec3{record->PosX, record->PosY, BoxZ});
    EntityExtension::ShowEntity(
        *entities,
        [board = Map()](Engine::GameObject& root) -> TovFramework::EntityLogic* {
            auto* bundle = root.AddComponent<ShopBoxEntity>();
            bundle->SetBoard(board);
            return bundle;
        },
        "Drop", GameConstant::AssetPriority::Drop, std::move(data));
}

void ShopManager::InitRewardBox() {
    for (auto it = UserInfo::CurMapInfo().RewardBoxs.begin(); it != UserInfo::CurMapInfo().RewardBoxs.end(); ++it) {
        // curRewardInfo serves as the hand-over: ShowMapBox takes the record from it and clears it
        // again. That also closes a bundle that was open before, which is shown along with the
        // others as part of the list.
        curRewardInfo = it.Shared();
        ShowMapBox();
    }
}

void ShopManager::BackToMain() { ShowMapBox(); }

std::vector<ShopBoxEntity*> ShopManager::MapBoxes() const {
    std::vector<ShopBoxEntity*> shown;
    if (TovFramework::EntityManager* entities = Entities()) {
        for (TovFramework::EntityLogic* entity : entities->GetAllLoadedEntities()) {
            if (auto* bundle = dynamic_cast<ShopBoxEntity*>(entity)) shown.push_back(bundle);
        }
    }
    std::sort(shown.begin(), shown.end(), [](const ShopBoxEntity* a, const ShopBoxEntity* b) { return a->Id() < b->Id(); });
    return shown;
}

// ---- Touches ----

void ShopManager::StartMove(Engine::GameObject& bundle) {
    ShopBoxEntity* entity = bundle.GetComponentInParent<ShopBoxEntity>();
    // A touch on something that is no bundle empties the reference, so the Move and MoveDone that
    // follow do nothing.
    curMoveBoxEntity = entity;
    if (entity) boxPosition = entity->GetTransform().Position();
}

void ShopManager::Move(Engine::Vec3 pos) {
    if (ShopBoxEntity* entity = curMoveBoxEntity.Get()) entity->GetTransform().SetPosition({pos.x, pos.y, BoxZ});
}

void ShopManager::MoveDone(float time) {
    ShopBoxEntity* entity = curMoveBoxEntity.Get();
    if (!entity) return;
    const Engine::Vec3 at = entity->GetTransform().Position();
    const float moved = Engine::Vec3::Distance(boxPosition, at);
    // A tap must be both short and still. Released after 0.3 s and 0.2 units, the bundle unpacks;
    // after 0.3 s and 0.5 units it counts as dragged and its place is saved; after 1.5 s and 0.2
    // units neither happens, and the record keeps its old place.
    if (time < TapSeconds && moved < MoveDistance) {
        Unpack(*entity);
    } else if (moved >= MoveDistance) {
        if (auto record = entity->RewardInfo()) {
            record->PosX = at.x;
            record->PosY = at.y;
            UserInfo::SaveMap(false);
        }
    }
}

// ---- Unpacking ----

// A bag that holds an explore reward piece beside other ids (which grants
// never make on purpose) gives that piece first, alone onto a free 2 x 2
// place, and keeps the rest for the next tap: a 2 x 2 piece put on a single
// tile would cover its neighbours.
void ShopManager::Unpack(ShopBoxEntity& bundle) {
    const std::vector<std::int32_t> ids = bundle.Ids();
    const Engine::Vec3 at = bundle.GetTransform().Position();
    const auto explore = std::find_if(ids.begin(), ids.end(), [](int id) { return IsExploreBox(id); });
    if (explore != ids.end()) {
        UnpackExplore(bundle, *explore, at);
        return;
    }
    MapManager* board = Map();
    if (!board || ids.empty()) return;
    const std::vector<MapTile*> tiles = board->GetClosedTile(at, static_cast<int>(ids.size()));
    // All or nothing: five ids with four free tiles place no piece and leave the bundle whole. The
    // check also keeps tiles[i] in range below, where each id takes the tile of the same index.
    if (tiles.size() < ids.size()) {
        UI().OpenTipForm("NoSpace");
        return;
    }
    Sound().PlaySound(SoundID::BubbleClick);
    board->SaveWithBoard([&] {
        for (size_t i = 0; i < ids.size(); ++i) board->ShowBox(ids[i], tiles[i]->Row, tiles[i]->Col, at, false, true);
        Unpacked(bundle);
    });
}

// Works on the bundle of the last StartMove, so that touch must still be held in curMoveBoxEntity.
void ShopManager::ShowExploreBox(int id, Engine::Vec3 pos) {
    ShopBoxEntity* bundle = curMoveBoxEntity.Get();
    if (!bundle) {
        Engine::Log::Warning("Explore piece " + std::to_string(id) + " asked out of no bundle; nothing is unpacked.");
        return;
    }
    UnpackExplore(*bundle, id, pos);
}

void ShopManager::UnpackExplore(ShopBoxEntity& bundle, int id, Engine::Vec3 pos) {
    MapManager* board = Map();
    MapTile* tile = board ? board->GetClosedFourTile(pos) : nullptr;
    if (!tile) {
        UI().OpenTipForm("NoSpace");
        return;
    }
    Sound().PlaySound(SoundID::BubbleClick);
    const std::shared_ptr<RewardBoxInfo> record = bundle.RewardInfo();
    // Decided before the write shortens the record. A bag of two ids gives false here and must
    // stay on the island, though it holds only one id after the erase.
    const bool last = bundle.Ids().size() <= 1;
    board->SaveWithBoard([&] {
        board->ShowBox(id, tile->Row, tile->Col, pos, false, true);
        if (last) {
            Unpacked(bundle);
            return;
        }
        if (record) {
            auto& kept = record->Ids;
            // Erases one match only: of two equal ids the second stays for the next tap.
            kept.erase(std::find(kept.begin(), kept.end(), id));
        }
        UserInfo::SaveMap(true);
    });
    // After the last piece the entity has already been hidden by Unpacked, so only a bag that
    // stays redraws what is left.
    if (!last) bundle.ShowSlots();
}

// Runs inside the board's one write: the pieces landed, the record gone and
// the map flushed together, so a kill never finds both or neither.
void ShopManager::Unpacked(ShopBoxEntity& bundle) {
    if (auto record = bundle.RewardInfo()) UserInfo::CurMapInfo().RewardBoxs.Remove(record.get());
    // ShowMapBox does not check the list, so a pointer kept here could put the removed record back
    // on the island.
    if (curRewardInfo == bundle.RewardInfo()) curRewardInfo.reset();
    UserInfo::SaveMap(true);
    if (TovFramework::EntityManager* entities = Entities()) entities->HideEntity(bundle.Id());
    // Ends the touch too: a late Move or MoveDone finds no bundle to act on.
    curMoveBoxEntity = {};
}

}  // namespace Mossvale
