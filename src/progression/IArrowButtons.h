// The main-screen buttons the guidance arrows point at, as world positions.
// The base has no main screen, so it has no buttons.
#pragma once
#include <optional>

#include "engine/core/Math.h"

namespace Mossvale {

class IArrowButtons {
public:
    virtual ~IArrowButtons() = default;

    virtual std::optional<Engine::Vec3> ShopBtnPos() const { return std::nullopt; }
    virtual std::optional<Engine::Vec3> OrderBtnPos() const { return std::nullopt; }
    virtual std::optional<Engine::Vec3> AddEnergyBtnPos() const { return std::nullopt; }
};

}  // namespace Mossvale
