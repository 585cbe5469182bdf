// One of a star task row's three stars: the star, and its done mark once claimed.
#pragma once
#include "engine/core/Component.h"

namespace Engine { class GameObject; }

namespace Mossvale {

class StarItem : public Engine::Component {
public:
    // Shows the star, with its done mark when `done`.
    void SetDone(bool done);
    bool Done() const;

private:
    Engine::GameObject* DoneObj() const;
};

}  // namespace Mossvale
