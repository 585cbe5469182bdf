// Events of the entity manager, fired into the event pool.
#pragma once
#include <any>
#include <string>

#include "tov/core/GameEventArgs.h"

namespace TovFramework {

// Carries the outcome of showing or hiding an entity. The entity manager acquires one of these
// objects from the event pool, fills its fields and fires it. Clear puts every field back to its
// default, so a field added later must be reset there too.
class EntityLogic;

class ShowEntitySuccessEventArgs final : public EventArgsOf<ShowEntitySuccessEventArgs> {
public:
    void Clear() override { Entity = nullptr; EntityId = 0; Duration = 0; UserData.reset(); }
    EntityLogic* Entity = nullptr;  // may be hidden again before delivery: check with HasEntity(EntityId)
    int EntityId = 0;
    float Duration = 0;
    std::any UserData;
};

class ShowEntityFailureEventArgs final : public EventArgsOf<ShowEntityFailureEventArgs> {
public:
    void Clear() override {
        EntityId = 0; EntityAssetName.clear(); EntityGroupName.clear(); ErrorMessage.clear(); UserData.reset();
    }
    int EntityId = 0;
    std::string EntityAssetName;
    std::string EntityGroupName;
    std::string ErrorMessage;
    std::any UserData;
};

// Names the entity by id, asset and group and holds no pointer, because the manager destroys the
// object right after firing.
class HideEntityCompleteEventArgs final : public EventArgsOf<HideEntityCompleteEventArgs> {
public:
    void Clear() override { EntityId = 0; EntityAssetName.clear(); EntityGroupName.clear(); UserData.reset(); }
    int EntityId = 0;
    std::string EntityAssetName;
    std::string EntityGroupName;
    std::any UserData;
};

}  // namespace TovFramework
