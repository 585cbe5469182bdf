// How the world panels reach the parts their templates give them: a
// component on a child found by its path, a button's tap, the texts of the
// current language, and whether the owner they were asked for is still there.
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Liveness.h"

namespace Mossvale {

class WuiParts {
public:
    // The component of type T on the child at `path`, or none.
    template <class T>
    static T* Get(const Engine::GameObject& root, std::string_view path) {
        Engine::GameObject* object = root.Find(path);
        return object ? object->GetComponent<T>() : nullptr;
    }
    // The owner a panel was asked for, or none once it has gone or is going
    // at the end of this frame.
    template <class T>
    static T* Alive(const Engine::WeakRef<T>& owner) {
        T* found = owner.Get();
        return found && !found->GetGameObject().IsDestroyed() ? found : nullptr;
    }
    // Runs `action` when the button on the child at `path` is tapped.
    static void OnClick(const Engine::GameObject& root, std::string_view path, std::function<void()> action);
    // The dictionary's text for `key`; the key itself without a dictionary.
    static std::string Localised(const std::string& key);
};

}  // namespace Mossvale
