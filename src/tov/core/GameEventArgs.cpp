/*
 * Turns a type's name into a 32-bit event id, which may come out negative.
 */
#include "tov/core/GameEventArgs.h"

namespace TovFramework {

int EventIdFromName(std::string_view typeName) {
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : typeName) {
        hash ^= c;
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

}  // namespace TovFramework
