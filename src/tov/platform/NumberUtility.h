// Short texts for large numbers: "9999", "15.5K", "2.5M", "1.23B". Above 9999
// the number goes through a 32-bit float, as the counters always have shown
// it, so 999,999 reads "1000K".
#pragma once
#include <cstdint>
#include <string>

namespace TovFramework {

class NumberUtility {
public:
    static std::string NumToStr(std::int64_t n);
};

}  // namespace TovFramework
