// What the explore arrows and drop flights need from the explore mode: its
// camera glide, where its shown obstacles stand, and the pictures of its
// drops. The base has no explore map: no obstacle is found, no drop known.
#pragma once
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "explore/ObsType.h"

namespace Mossvale {

class IExploreArrows {
public:
    virtual ~IExploreArrows() = default;

    virtual void MoveCamera(Engine::Vec3 position, float seconds) { (void)position, (void)seconds; }
    // World positions of shown obstacles, as the explore manager picks them.
    virtual std::optional<Engine::Vec3> GetOneObsEntity(int id) const { (void)id; return std::nullopt; }
    virtual std::optional<Engine::Vec3> GetTypeObsEntity(ObsType type) const { (void)type; return std::nullopt; }
    virtual std::optional<Engine::Vec3> GetTypeObsEntityUnlock(ObsType type) const {
        (void)type;
        return std::nullopt;
    }
    virtual std::optional<Engine::Vec3> GetTypeObsEntityUnlockIndex(ObsType type, int index) const {
        (void)type, (void)index;
        return std::nullopt;
    }
    // The level-atlas sprite name of a drop's picture.
    virtual std::optional<std::string> ObsDropImage(int dropId) const { (void)dropId; return std::nullopt; }
};

}  // namespace Mossvale
