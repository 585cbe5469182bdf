/*
 * Looks up a product's price and dialog title in one fixed table. Both public lookups go through
 * Find, so an id either has both values or neither, and an unknown id gives an empty optional
 * instead of a made-up price.
 */
#include "services/helpers/PemberIAPController.h"

namespace Mossvale {

// Built at the first call and kept for the rest of the run, so references and pointers into it
// stay valid. A row holds the id, the price and the title, in that order.
const std::vector<PemberIAPController::Product>& PemberIAPController::Products() {
    static const std::vector<Product> products = {
        {"quill.60.diamonds", 6, "60钻石"},
        {"quill.120.diamonds", 12, "120钻石"},
        {"quill.350.diamonds", 30, "350钻石"},
        {"quill.750.diamonds", 60, "750钻石"},
        {"quill.1600.diamonds", 118, "1600钻石"},
        {"quill.4500.diamonds", 328, "4500钻石"},
        {"quill_weekly_vip", 12, "周卡"},
        {"quill_monthly_vip", 30, "月卡"},
        {"quill_novice_gift", 3, "新手礼包"},
        {"quill_squirrel_gift", 30, "松鼠礼包"},
        {"quill_ostrich_gift", 30, "鸵鸟礼包"},
        {"quill_panda_gift", 30, "熊猫礼包"},
        {"quill_penguin_gift", 30, "企鹅礼包"},
        {"quill_elk_gift", 30, "麋鹿礼包"},
        {"quill_dinosaur_gift", 30, "恐龙礼包"},
        {"quill_new_island_pack", 30, "新岛屿礼包"},
        {"quill_coin_pack", 68, "金币礼包"},
        {"quill_candy_pack", 30, "糖果礼包"},
        {"quill_gingerbread_man_pack", 68, "姜饼人礼包"},
        {"quill_decoration_pack", 118, "装扮礼包"},
        {"quill_yearly_vip", 328, "年卡"},
        {"quill_remove_ad", 98, "免广告卡"},
        {"quill_energy_pack", 18, "体力礼包"},
        {"quill_add_level", 3, "等级礼包"},
        {"quill_week_gift", 12, "周享特典"},
        {"quill_level_gift", 128, "成长基金"},
        {"quill_explore_gift", 68, "冒险礼包"},
        {"quill_lucky_one", 6, "幸运礼包一"},
        {"quill_lucky_two", 18, "幸运礼包二"},
    };
    return products;
}

namespace {

// Compares the text of the ids, not their addresses, and stops at the first match, so of two rows
// with the same id the later would never be found. The pointer belongs to the table; callers must
// not free it.
const PemberIAPController::Product* Find(const std::string& productId) {
    for (const auto& product : PemberIAPController::Products()) {
        if (productId == product.id) return &product;
    }
    return nullptr;
}

}  // namespace

// For "quill.350.diamonds" this gives 30. The explicit optional type is needed, since an int and
// nullopt have no common type for the conditional.
std::optional<int> PemberIAPController::PemberProducts(const std::string& productId) {
    const auto* product = Find(productId);
    return product ? std::optional<int>(product->price) : std::nullopt;
}

std::optional<std::string> PemberIAPController::PemberProdectDes(const std::string& productId) {
    const auto* product = Find(productId);
    return product ? std::optional<std::string>(product->title) : std::nullopt;
}

}  // namespace Mossvale
