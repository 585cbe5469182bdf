// The numbered-column view of a row (Food1..Food3 as pairs (1, Food1) ...):
// lookup by the pair's number or by its position. A bad number or position
// is the caller's fault and throws std::out_of_range naming the accessor.
#pragma once
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Mossvale {

template <class T>
class NumberedColumns {
public:
    void Set(std::vector<std::pair<int, T>> values) { pairs = std::move(values); }
    int Count() const { return static_cast<int>(pairs.size()); }

    // `accessor` is the public operation's name, as in "GetDrop".
    const T& Get(int number, const char* accessor) const {
        for (const auto& [n, value] : pairs) {
            if (n == number) return value;
        }
        throw std::out_of_range(std::string(accessor) + " with invalid id '" + std::to_string(number) + "'.");
    }
    const T& GetAt(int index, const char* accessor) const {
        if (index < 0 || index >= Count()) {
            throw std::out_of_range(std::string(accessor) + " with invalid index '" + std::to_string(index) + "'.");
        }
        return pairs[static_cast<std::size_t>(index)].second;
    }

private:
    std::vector<std::pair<int, T>> pairs;
};

}  // namespace Mossvale
