// What real money buys: the products of the recharge catalogue, by their class code. The gateway issues pay orders
// only for these codes at these prices, and the game server credits a settled order by them.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace server::RechargeCatalogue {

struct Product {
    std::string_view code;
    std::int64_t price;      // in tenths of the currency unit
    std::int32_t diamonds;   // what a purchase credits; the first purchase of a tier credits as much again
    std::string_view name;
    bool monthCard;          // a month card: a daily gift for kMonthCardDays instead of a first-purchase bonus
    std::int32_t rewardId;   // the gift that comes with it, a t_game_reward row
    std::int32_t iconId;
    std::int16_t tipKind;    // its badge: 0 popular, 1 good value, 2 best deal, -1 none
};

inline constexpr std::int32_t kMonthCardDays = 30;

// The month card comes first: the client leaves the first product out while the month card is switched off.
inline constexpr Product kProducts[] = {
    {"month", 250, 300, "Month Card", true, 94800, 200447, 1},
    {"tier1", 60, 60, "60 Diamonds", false, 94801, 200023, -1},
    {"tier2", 300, 300, "300 Diamonds", false, 94802, 200023, 0},
    {"tier3", 680, 680, "680 Diamonds", false, 94803, 200023, -1},
    {"tier4", 1'280, 1'280, "1280 Diamonds", false, 94804, 200023, 1},
    {"tier5", 3'280, 3'280, "3280 Diamonds", false, 94805, 200023, -1},
    {"tier6", 6'480, 6'480, "6480 Diamonds", false, 94806, 200023, 2},
};

inline std::optional<Product> byCode(std::string_view code) {
    for (const Product& product : kProducts) {
        if (product.code == code) return product;
    }
    return std::nullopt;
}

}  // namespace server::RechargeCatalogue
