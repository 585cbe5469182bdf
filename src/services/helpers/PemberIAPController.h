// The publisher build's store tables: for each of its 29 products the price
// in whole yuan and the title its payment dialog shows. Product ids match
// exactly; an id without an entry is not sold by the publisher.
#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Mossvale {

class PemberIAPController {
public:
    struct Product {
        const char* id;
        int price;  // yuan
        const char* title;
    };
    // In catalogue order.
    static const std::vector<Product>& Products();

    static std::optional<int> PemberProducts(const std::string& productId);
    static std::optional<std::string> PemberProdectDes(const std::string& productId);
};

}  // namespace Mossvale
