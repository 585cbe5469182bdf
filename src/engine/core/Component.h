// A behaviour attached to a scene object, with the usual hooks. Components
// own their routines and delayed calls: both stop when the component is
// disabled, its object deactivated or destroyed.
#pragma once
#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Routine.h"

namespace Engine {

class GameObject;
class Transform;
class World;

class Component {
public:
    virtual ~Component() = default;
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& GetGameObject() const { return *owner; }
    Transform& GetTransform() const;
    World& GetWorld() const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;
    // Destroy was asked for; the component goes at the end of the frame.
    bool IsDestroyed() const { return destroyed; }

    // Applies the fields of a template's component record. Unknown fields
    // are ignored; bad values keep their defaults.
    virtual void Configure(const nlohmann::json& fields);

    // Routines: resumed by the world each frame until they finish.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Delayed calls by name, in game time. Invoking a name again adds another call.
    void Invoke(const std::string& name, float delaySeconds, std::function<void()> action);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The world calls these each frame only on components whose class
    // overrides them: the base versions tell it they are empty, so an
    // override never calls Component::Update or Component::LateUpdate.
    virtual void Update() { hasUpdate = false; }
    virtual void LateUpdate() { hasLateUpdate = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class World;

    GameObject* owner = nullptr;
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool wasActive = false;  // last OnEnable/OnDisable state delivered
    bool destroyed = false;
    bool hasUpdate = true;      // until the base Update says otherwise
    bool hasLateUpdate = true;  // until the base LateUpdate says otherwise
};

}  // namespace Engine
