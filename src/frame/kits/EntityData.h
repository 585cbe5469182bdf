// The record every world object is shown from: its entity id, the "Entity"
// row that names its asset, and the transform and material it starts with.
// Each kind of object extends it with the state of its own.
#pragma once
#include <optional>

#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace Mossvale {

class EntityData {
public:
    EntityData(int entityId, int typeId) : m_Id(entityId), m_TypeId(typeId) {}
    virtual ~EntityData() = default;

    int Id() const { return m_Id; }
    int TypeId() const { return m_TypeId; }

    Engine::Vec3 Position() const { return m_Position; }
    void SetPosition(Engine::Vec3 value) { m_Position = value; }
    // Degrees about the view axis: the world is flat.
    float Rotation() const { return m_Rotation; }
    void SetRotation(float degrees) { m_Rotation = degrees; }
    Engine::Vec3 Scale() const { return m_Scale; }
    void SetScale(Engine::Vec3 value) { m_Scale = value; }
    const std::optional<Engine::Material>& Material() const { return m_Material; }
    void SetMaterial(std::optional<Engine::Material> value) { m_Material = std::move(value); }

private:
    int m_Id;
    int m_TypeId;
    Engine::Vec3 m_Position{};
    float m_Rotation = 0;
    Engine::Vec3 m_Scale{1, 1, 1};
    std::optional<Engine::Material> m_Material;
};

}  // namespace Mossvale
