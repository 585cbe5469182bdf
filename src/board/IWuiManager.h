// The world panels that a new game hides. The base shows no panels.
#pragma once

namespace Mossvale {

class IWuiManager {
public:
    virtual ~IWuiManager() = default;

    // Shows or hides every animal location marker.
    virtual void SetAllLocation(bool enable) { (void)enable; }
    // Hides the offer panel of timed work (a short tap on open ground).
    virtual void HideBaseCut() {}
    // Shows the location marker of every animal on the island.
    virtual void ShowLocationPanel() {}
};

}  // namespace Mossvale
