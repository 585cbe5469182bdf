/*
 * Passes a component's requests on to its owner object, its world and the world's scheduler, with
 * this as the key for its routines and delayed calls. The owner pointer is null until
 * GameObject::Attach sets it, so a constructor can't use these calls; Awake is the first hook that
 * can.
 */
#include "engine/core/Component.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Engine {

Transform& Component::GetTransform() const { return owner->GetTransform(); }
World& Component::GetWorld() const { return owner->GetWorld(); }

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    // Refreshes the owner and its whole subtree; the resulting OnEnable or OnDisable runs before
    // SetEnabled returns.
    owner->RefreshActivation();
}

bool Component::IsActiveAndEnabled() const {
    return enabled && !destroyed && !owner->IsDestroyed() && owner->ActiveInHierarchy();
}

void Component::Configure(const nlohmann::json&) {}

RoutineHandle Component::StartRoutine(Routine routine) {
    return GetWorld().Scheduler().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { GetWorld().Scheduler().Stop(handle); }
void Component::StopAllRoutines() { GetWorld().Scheduler().StopAll(this); }

void Component::Invoke(const std::string& name, float delaySeconds, std::function<void()> action) {
    GetWorld().Scheduler().Invoke(this, name, delaySeconds, std::move(action));
}

void Component::CancelInvoke(const std::string& name) { GetWorld().Scheduler().CancelInvoke(this, &name); }
// The null name asks for a cancel without naming a call.
void Component::CancelInvoke() { GetWorld().Scheduler().CancelInvoke(this, nullptr); }
bool Component::IsInvoking(const std::string& name) const { return GetWorld().Scheduler().IsInvoking(this, name); }

}  // namespace Engine
