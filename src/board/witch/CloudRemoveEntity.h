// The puff of cloud where the witch is beaten: it plays for a second and
// then takes itself away.
#pragma once
#include <any>

#include "frame/kits/Entity.h"

namespace Mossvale {

class CloudRemoveEntity : public Entity {
public:
    static constexpr float ShowSeconds = 1;

    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    float ShownFor() const { return time; }

private:
    float time = 0;
};

}  // namespace Mossvale
