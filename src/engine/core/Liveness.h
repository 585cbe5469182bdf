// Lets code that keeps a pointer to a scene object (a tween, a canvas's
// camera) notice that the object has gone: the token's flag turns false
// when the object is destroyed, whether or not it ever became active.
#pragma once
#include <memory>

#include "engine/core/Component.h"

namespace Engine {

class Liveness final : public Component {
public:
    ~Liveness() override { *alive = false; }
    // The object's flag (a token component is added on first use).
    static std::shared_ptr<const bool> Of(GameObject& object);

private:
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

// A pointer to a component that answers null once its object is gone.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* target);
    T* Get() const { return (target && alive && *alive) ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

private:
    T* target = nullptr;
    std::shared_ptr<const bool> alive;
};

}  // namespace Engine

#include "engine/core/GameObject.h"

namespace Engine {
template <class T>
WeakRef<T>::WeakRef(T* t) : target(t), alive(t ? Liveness::Of(t->GetGameObject()) : nullptr) {}
}  // namespace Engine
