// The timed events that wake up when the fifth area opens. The base runs no
// events.
#pragma once

namespace Mossvale {

class ISugerManager {
public:
    virtual ~ISugerManager() = default;

    // Re-runs the candy event's calendar check.
    virtual void StartSuger() {}
    // Re-runs the February event's calendar check.
    virtual void StartEvent() {}
    // Whether the candy event runs: then every new building of a merge
    // brings a candy piece.
    virtual bool IsDoing() const { return false; }
    // The box id of the next candy piece a merge brings.
    virtual int GetRewardId() { return CandyPiece; }

    static constexpr int CandyPiece = 80101;
};

}  // namespace Mossvale
