// An effect a piece keeps under itself until it takes it away (a glow, the
// cutting sparkle). It is tracked from the moment it is asked for, so it is
// asked for only once and one taken away while still loading never turns up.
#pragma once
#include <memory>

#include "tov/core/Game.h"
#include "tov/ui/EntityLogic.h"
#include "tov/ui/EntityManager.h"

namespace Mossvale {

template <class TEntity>
class OwnedEffect {
public:
    TEntity* Get() const { return entity; }
    bool Asked() const { return entity || id != 0; }

    // Shows `data` through `show` unless one is shown or still loading;
    // a piece the entity manager did not show (id 0) has nothing to hang it under.
    template <class TData, class ShowKind>
    void Show(int ownerId, std::shared_ptr<TData> data, ShowKind show) {
        auto* entities = TovFramework::Game::Entity;
        if (entity || !entities || ownerId == 0) return;
        if (id != 0 && entities->IsLoadingEntity(id)) return;
        id = data->Id();
        show(*entities, std::move(data));
    }
    void Hide() {
        if (auto* entities = TovFramework::Game::Entity) {
            if (entity) entities->HideEntity(entity->Id());
            else if (id != 0 && entities->IsLoadingEntity(id)) entities->HideEntity(id);
        }
        entity = nullptr;
        id = 0;
    }
    void Attached(TovFramework::EntityLogic& child) {
        if (auto* typed = dynamic_cast<TEntity*>(&child)) entity = typed;
    }
    void Detached(TovFramework::EntityLogic& child) {
        if (&child == entity) entity = nullptr;
    }

private:
    TEntity* entity = nullptr;
    int id = 0;  // the effect asked for last, while it may still be loading
};

}  // namespace Mossvale
