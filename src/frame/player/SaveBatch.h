// Holds the save store's flushes while it lives: the records written in its
// scope reach the settings file together, in one write when the outermost
// batch ends, so a kill at any moment finds all of them or none.
//
//   {
//       SaveBatch together;
//       wallet.AddReward(...);    // the player record, flushed...
//       board.SaveBoxInfo();      // ...with the board, here
//   }
#pragma once

namespace Mossvale {

class SaveBatch {
public:
    SaveBatch();
    ~SaveBatch();
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;
};

}  // namespace Mossvale
