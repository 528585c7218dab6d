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
    std::string_view goods = {};  // a gift pack's goods, "id#count" joined by ","; it credits no diamonds
};

inline constexpr std::int32_t kMonthCardDays = 30;

// The month card comes first: the client leaves the first product out while the month card is switched off.
inline constexpr Product kProducts[] = {
    {"month", 250, 300, "Month Card", true, 94800, 200447, 1},
    {"tier1", 60, 60, "60 Diamonds", false, 94801, 200448, -1},
    {"tier2", 300, 300, "300 Diamonds", false, 94802, 200448, 0},
    {"tier3", 680, 680, "680 Diamonds", false, 94803, 200448, -1},
    {"tier4", 1'280, 1'280, "1280 Diamonds", false, 94804, 200448, 1},
    {"tier5", 3'280, 3'280, "3280 Diamonds", false, 94805, 200448, -1},
    {"tier6", 6'480, 6'480, "6480 Diamonds", false, 94806, 200448, 2},
};

// The gift packs of the activity centre that money buys, each once.
inline constexpr Product kGiftPacks[] = {
    {"gift1", 300, 0, "Silver Chest Bundle", false, 0, 200447, -1, "368002#1,340001#1,330002#2"},
    {"gift2", 680, 0, "Prism Bundle", false, 0, 200006, -1, "340001#3,368002#1,330003#1"},
};

inline std::optional<Product> byCode(std::string_view code) {
    for (const auto& list : {std::span<const Product>(kProducts), std::span<const Product>(kGiftPacks)}) {
        for (const Product& product : list) {
            if (product.code == code) return product;
        }
    }
    return std::nullopt;
}

}  // namespace server::RechargeCatalogue
