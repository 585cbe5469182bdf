/*
 * Reads the two ends and the time of the swing, then runs an endless yoyo tween from enabling to
 * disabling.
 */
#include "board/pieces/MoveUpDown.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonFields.h"
#include "engine/core/Transform.h"
#include "engine/render/Tweens.h"

namespace Mossvale {

void MoveUpDown::Configure(const nlohmann::json& fields) {
    using namespace Engine::JsonFields;
    EndValue = ReadFloat(fields, "EndValue", EndValue);
    MoveTime = ReadFloat(fields, "MoveTime", MoveTime);
    StartValue = ReadFloat(fields, "StartValue", StartValue);
}

void MoveUpDown::OnEnable() {
    Engine::Transform& t = GetTransform();
    Engine::Vec3 local = t.LocalPosition();
    // Only y is reset, so x and z keep the placed position; each enabling starts again from
    // StartValue, not from where a killed tween stopped.
    local.y = StartValue;
    t.SetLocalPosition(local);
    tween = Engine::Tweens::LocalMoveY(t, EndValue, MoveTime)->SetLoops(-1, Engine::LoopType::Yoyo);
}

void MoveUpDown::OnDisable() {
    if (tween) tween->Kill();
    tween.reset();
}

}  // namespace Mossvale
