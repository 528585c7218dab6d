// The goods that stand for money in a list of goods, and a reward row's goods with its money among them: a list of
// goods is all that many rows, pages and answers show of a reward, and money left out of it would go unsaid.
#pragma once

#include <string>

#include "game/data/tables/rows_tasks.h"

inline constexpr int kDiamondGoods = 301001;
inline constexpr int kSilverGoods = 301002;

// The row's goods text ("id#count" joined by ",") led by its diamonds and then its silver, as their goods. A list shown
// beside a count of its own for the diamonds leaves them out (`withDiamonds` false).
std::string goodsWithMoney(const T_GAMEREWARD& reward, bool withDiamonds = true);
