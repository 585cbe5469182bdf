// The lookups over the shown entities of the map, and the positions and
// pictures the arrows and drop flights ask for. Entities that have gone
// since they were filed are passed over.
#include "explore/ExploreManager.h"

#include "engine/core/GameObject.h"
#include "explore/ExploreMapHelper.h"
#include "explore/LevelBoxData.h"
#include "explore/ObsData.h"
#include "explore/entities/CloudExploreEntity.h"
#include "explore/entities/DecEntity.h"
#include "explore/entities/LevelBoxEntity.h"
#include "explore/entities/ObsEntity.h"

namespace Mossvale {

namespace {

// The live entities of a registry that `match` picks, in entity-id order.
template <class T, class Match>
std::vector<T*> Pick(const std::map<int, Engine::WeakRef<T>>& registry, Match&& match) {
    std::vector<T*> found;
    for (const auto& [id, handle] : registry) {
        T* entity = handle.Get();
        // A handle may be dead and an entity may hold no data. Both are tested before `match`
        // runs, so the predicates can use their argument without checks.
        if (entity && entity->Data() && match(*entity->Data())) found.push_back(entity);
    }
    return found;
}

// Applies the same tests as Pick but stops at the first hit, so among several matches the lowest
// entity id wins. Gives null when none match.
template <class T, class Match>
T* First(const std::map<int, Engine::WeakRef<T>>& registry, Match&& match) {
    for (const auto& [id, handle] : registry) {
        T* entity = handle.Get();
        if (entity && entity->Data() && match(*entity->Data())) return entity;
    }
    return nullptr;
}

// The first of `type` whose time word is 0, else the last of `type` met.
template <class Match>
ObsEntity* FirstIdleOrLast(const std::map<int, Engine::WeakRef<ObsEntity>>& registry, Match&& match) {
    ObsEntity* last = nullptr;
    for (const auto& [id, handle] : registry) {
        ObsEntity* entity = handle.Get();
        if (!entity || !entity->Data() || !match(*entity->Data())) continue;
        // With matches at ids 4, 7 and 9, the result is 7 if it is the first that is NotAround,
        // and 9 if none of them is.
        if (entity->Data()->NotAround()) return entity;
        last = entity;
    }
    return last;
}

// No entity becomes an empty optional, so a missing target cannot be mistaken for one standing at
// the origin.
std::optional<Engine::Vec3> PositionOf(const ObsEntity* entity) {
    if (!entity) return std::nullopt;
    return entity->GetTransform().Position();
}

}  // namespace

// The id is compared with BoxId, not with the entity id that keys the registry, so one id can give
// several entities.
std::vector<ObsEntity*> ExploreManager::GetObsEntity(int id) const {
    return Pick(obsEntities, [id](const ObsData& data) { return data.BoxId() == id; });
}

ObsEntity* ExploreManager::GetOneObsEntity(int id) const {
    return First(obsEntities, [id](const ObsData& data) { return data.BoxId() == id; });
}

// Takes the first of the type as it comes, without looking at NotAround; the Unlock lookups prefer
// by that.
ObsEntity* ExploreManager::GetTypeObsEntity(ObsType type) const {
    return First(obsEntities, [type](const ObsData& data) { return data.Type() == type; });
}

// The preference is not a guarantee: when no match is NotAround, the last one is returned, so a
// caller that needs an idle one must test it.
ObsEntity* ExploreManager::GetTypeObsEntityUnlock(ObsType type) const {
    return FirstIdleOrLast(obsEntities, [type](const ObsData& data) { return data.Type() == type; });
}

ObsEntity* ExploreManager::GetTypeObsEntityUnlockIndex(ObsType type, int index) const {
    // The index is part of the match, so the fallback also has the index asked for and never comes
    // from another one.
    return FirstIdleOrLast(obsEntities,
                           [type, index](const ObsData& data) { return data.Type() == type && data.Index() == index; });
}

std::vector<ObsEntity*> ExploreManager::GetSmall(bool unlock) const {
    // The flag selects either side: true gives the unlocked small obstacles, false the locked
    // ones.
    return Pick(obsEntities,
                [unlock](const ObsData& data) { return data.Type() == ObsType::Small && data.Unlock() == unlock; });
}

// Finds only entities that have arrived on screen. GetBoxById asks the model instead, so the two
// can differ while new boxes are loading.
std::vector<LevelBoxEntity*> ExploreManager::GetBoxEntity(int id) const {
    return Pick(boxEntities, [id](const LevelBoxData& data) { return data.BoxId() == id; });
}

LevelBoxEntity* ExploreManager::GetOneBoxEntity(int id) const {
    return First(boxEntities, [id](const LevelBoxData& data) { return data.BoxId() == id; });
}

LevelBoxEntity* ExploreManager::GetTypeBoxEntity(LevelBoxType type) const {
    return First(boxEntities, [type](const LevelBoxData& data) { return data.BoxType() == type; });
}

std::vector<ObsEntity*> ExploreManager::AllObsEntities() const {
    // The predicate accepts everything, yet Pick still leaves out dead handles and entities
    // without data.
    return Pick(obsEntities, [](const ObsData&) { return true; });
}

std::vector<LevelBoxEntity*> ExploreManager::AllBoxEntities() const {
    return Pick(boxEntities, [](const LevelBoxData&) { return true; });
}

std::vector<CloudExploreEntity*> ExploreManager::CloudsOf(int area) const {
    std::vector<CloudExploreEntity*> found;
    // Looked up with find, since operator[] would add an entry and cannot be used in a const
    // method. An area with no entry and one whose clouds have not arrived both give an empty list.
    auto it = cloudEntities.find(area);
    if (it == cloudEntities.end()) return found;
    for (const auto& handle : it->second) {
        if (auto* cloud = handle.Get()) found.push_back(cloud);
    }
    return found;
}

std::vector<DecEntity*> ExploreManager::AllDecEntities() const {
    std::vector<DecEntity*> found;
    // The list is in order of arrival, not of id, and only the handle is tested here, not the
    // entity's data.
    for (const auto& handle : decEntities) {
        if (auto* dec = handle.Get()) found.push_back(dec);
    }
    return found;
}

std::optional<Engine::Vec3> ExploreManager::ExploreArrows::GetOneObsEntity(int id) const {
    // Asks the manager's lookup of the same name and keeps only the position, read at the moment
    // of the call and not followed afterwards.
    return PositionOf(manager.GetOneObsEntity(id));
}

std::optional<Engine::Vec3> ExploreManager::ExploreArrows::GetTypeObsEntity(ObsType type) const {
    return PositionOf(manager.GetTypeObsEntity(type));
}

std::optional<Engine::Vec3> ExploreManager::ExploreArrows::GetTypeObsEntityUnlock(ObsType type) const {
    return PositionOf(manager.GetTypeObsEntityUnlock(type));
}

std::optional<Engine::Vec3> ExploreManager::ExploreArrows::GetTypeObsEntityUnlockIndex(ObsType type, int index) const {
    return PositionOf(manager.GetTypeObsEntityUnlockIndex(type, index));
}

std::optional<std::string> ExploreManager::ExploreArrows::ObsDropImage(int dropId) const {
    const auto& drops = ExploreMapHelper::ObsDrops();
    auto it = drops.find(dropId);
    // Empty only when the table lacks the id. Whether the picture exists is a separate question,
    // which DropFlight tests through the sprite name.
    if (it == drops.end()) return std::nullopt;
    return it->second.Image;
}

}  // namespace Mossvale
