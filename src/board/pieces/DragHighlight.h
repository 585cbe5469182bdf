// The highlight under a held piece, as its owner asks for it: shown under
// the piece's entity when the touch starts, and taken away at the release
// even when it has not arrived yet (it would otherwise turn up under a
// piece no longer held). Shared by the island and the explore map.
#pragma once
#include <memory>

namespace Mossvale {

class MoveData;

class DragHighlight {
public:
    // Shows a new highlight under the entity `pieceId`; nothing without an
    // entity manager or for a piece it did not show (id 0).
    void Show(int pieceId);
    // Hides the highlight asked for last while it is still loading; one
    // that arrived is the piece's to hide.
    void CancelLoading();
    const std::shared_ptr<MoveData>& Data() const { return moveData; }

private:
    std::shared_ptr<MoveData> moveData;
};

}  // namespace Mossvale
