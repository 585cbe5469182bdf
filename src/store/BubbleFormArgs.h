// The open argument of the bubble offer form (form 135): the reward bubble
// piece's box id, its age in whole seconds and its tile. A small value,
// copied rather than pooled.
#pragma once
#include <cstdint>

namespace Mossvale {

struct BubbleFormArgs {
    std::int32_t Id = 0;
    std::int32_t Time = 0;
    std::int32_t Row = 0;
    std::int32_t Col = 0;

    static BubbleFormArgs Create(std::int32_t id, std::int32_t time, std::int32_t row, std::int32_t col) {
        return BubbleFormArgs{id, time, row, col};
    }
};

}  // namespace Mossvale
