// The resource, plant and building pieces on the small board of the kinds
// tests, with a countdown service so their timed works run.
#pragma once
#include "kinds/KindsFixture.h"
#include "frame/kits/CountManager.h"

namespace WorkersTest {

class WorkersFixture : public KindsTest::KindsFixture {
protected:
    static constexpr std::int64_t StartMs = 1'700'000'000'000;

    WorkersFixture();

    // A saved piece with its counters; bTime -1 is a grey (locked) piece.
    void SavedCuts(int id, int row, int col, int maxCut, int leftCut, std::int64_t bTime = 0);
    // Builds the board as the kinds tests do, with the countdowns linked.
    void BuildWithCounts();
    std::int64_t NowMs() const;
    // Moves the wall clock and the frame clock on together.
    void Wait(double seconds);
    // Takes every free worker slot.
    void TakeAllWorkers();

    Mossvale::CountManager* counts = nullptr;
};

}  // namespace WorkersTest
