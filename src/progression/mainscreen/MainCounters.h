// The main screen's counters: gold, diamonds, level with its experience
// fill, energy with its refill countdown, free workers with their "+", and
// the top and bottom bars the tutorial hides and reveals.
#pragma once
#include "engine/core/Liveness.h"

namespace Engine {
class Text;
}

namespace Mossvale {

struct MainFormParts;

class MainCounters {
public:
    static constexpr float WorkTextY = -27;
    static constexpr float WorkTextShift = -8;  // beside the "+"

    explicit MainCounters(MainFormParts& parts) : parts(parts) {}

    void ShowAll();
    void SetGold();
    void SetDiamond();
    void SetLevel();
    void SetEnergy();
    void SetWork();
    void SetWorkAdd();
    // Hooks the countdown text to the wallet's running refill countdown, or hides it.
    void SetEnergyCount();
    void StopEnergyCount();

    void SetTopBottom(bool enable);
    void ShowTop(int index);
    void SetWorkText(const char* text);

private:
    MainFormParts& parts;
    Engine::WeakRef<Engine::Text> countText;
    bool countHooked = false;
};

}  // namespace Mossvale
