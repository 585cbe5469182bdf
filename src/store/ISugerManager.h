// The timed events that wake up when the fifth area opens. The base runs no
// events: the February calendar is over, with no hours left.
#pragma once
#include "store/SugerTimeType.h"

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
    // The February event's calendar, and the whole hours to its end.
    virtual SugerTimeType EventTime() const { return SugerTimeType::Done; }
    virtual int EventHour() const { return 0; }
    // The candy event's calendar, whether its gift view shows, and opening that gift.
    virtual SugerTimeType TimeType() const { return SugerTimeType::Done; }
    virtual bool CanShowGift() const { return false; }
    virtual void OpenGift() {}

    static constexpr int CandyPiece = 80101;
};

}  // namespace Mossvale
