/*
 * Keeps the record handed over on show and copies its position, rotation and scale to the object,
 * after the base class has had the same argument.
 */
#include "frame/kits/Entity.h"

#include <string>

#include "engine/core/GameObject.h"

namespace Mossvale {

void Entity::OnShow(const std::any& userData) {
    TovFramework::EntityLogic::OnShow(userData);
    const auto* record = std::any_cast<ShowArgument>(&userData);
    // A wrong type gives a null pointer rather than an exception. That or an empty record drops
    // the data of an earlier show but leaves name and transform as they were.
    if (!record || !*record) {
        m_EntityData.reset();
        return;
    }
    m_EntityData = *record;
    auto& object = GetGameObject();
    object.SetName("[Entity " + std::to_string(Id()) + "]");
    auto& transform = object.GetTransform();
    transform.SetLocalPosition(m_EntityData->Position());
    transform.SetLocalRotation(m_EntityData->Rotation());
    transform.SetLocalScale(m_EntityData->Scale());
}

}  // namespace Mossvale
