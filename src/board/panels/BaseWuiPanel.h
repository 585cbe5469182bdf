// A panel that floats in the world above its owner (a piece, the witch): it
// remembers its offset from the owner so a moving owner can put it back, and
// shows or hides with the owner's world panel.
#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Mossvale {

class BaseWuiPanel : public Engine::Component {
public:
    // The offset from the owner's position, set by the last SetPos.
    Engine::Vec3 TopPos{};

    virtual void Show();
    virtual void Hide();
    void SetPos(Engine::Vec3 boxPos, Engine::Vec3 top);

    // How often the panel was handed to an owner; a shared panel's owners
    // keep the count of their own hand-over (a `WuiHandle`).
    std::uint64_t Serial() const { return serial; }
    std::uint64_t NextOwner() { return ++serial; }

protected:
    std::uint64_t serial = 0;

    // The panel draws as a batch of its own, above the pieces, in the main font.
    void Start() override;
};

}  // namespace Mossvale
