// The player's own role: identity and server, currencies, grade and experience, stamina, fighting power, the grades
// at which features open, the daily question book, the sign-in gifts and the monthly card.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/model/record.h"

// Currencies by DB_TYPE_MONEY.
enum DB_TYPE_MONEY { MONEY_GOLD = 1, MONEY_SILVER = 2, MONEY_SP = 3, MONEY_FRIENDS = 4, MONEY_BIND_GOLD = 5 };

class PlayerData : public engine::Object {
    DATA_VALUE(int, SeverId, 0)
    DATA_VALUE(std::string, SeverName, {})
    DATA_VALUE(int, CharacterId, 0)
    DATA_VALUE(std::string, Name, {})
    DATA_VALUE(int, HeadId, 0)
    DATA_VALUE(int, BindGold, 0)
    DATA_VALUE(int, Gold, 0)
    DATA_VALUE(int, VipGrade, 0)
    DATA_VALUE(int, JunTuanId, 0)
    DATA_VALUE(std::string, JunTuanName, {})
    DATA_VALUE(int, Silver, 0)
    DATA_VALUE(int, GoodValue, 0)
    DATA_VALUE(int, MaxSp, 0)
    DATA_VALUE(int, NowSp, 0)
    DATA_VALUE(std::int16_t, Grade, 0)
    DATA_VALUE(std::int64_t, NowExp, 0)
    DATA_VALUE(std::uint8_t, FirstRechargeReward, 0)
    DATA_VALUE(int, FollowerId, 0)
    DATA_VALUE(int, MaxHistoryZhandouli, 0)
    DATA_VALUE(int, CurrentZhandouli, 0)
    DATA_VALUE(int, TodayAskNum, 0)
    DATA_VALUE(int, AskTotalNum, 0)
    DATA_VALUE(int, AnswerId, 0)
    DATA_VALUE(int, AskTime, 0)
    DATA_VALUE(int, ArenaGrade, 0)
    DATA_VALUE(int, GameWarGrade, 0)
    DATA_VALUE(int, InstanceGrade, 0)
    DATA_VALUE(int, TanXianGrade, 0)
    DATA_VALUE(int, OrnamentGrade, 0)
    DATA_VALUE(int, HeplerGrade, 0)
    DATA_VALUE(int, RewardTaskGrade, 0)
    DATA_VALUE(int, AchievementeGrade, 0)
    DATA_VALUE(int, AnswerBookGrade, 0)
    DATA_VALUE(int, AttributeRestraintGrade, 0)
    DATA_VALUE(int, ReincarnationGrade, 0)
    DATA_VALUE(int, FactionGrade, 0)
    DATA_VALUE(int, TowerGrade, 0)
    DATA_VALUE(int, ReceiveDay_7Day, 0)
    DATA_VALUE(int, IsTodayReceive_7Day, 0)
    DATA_VALUE(int, ReceiveDay_SignIn, 0)
    DATA_VALUE(int, IsTodayReceive_SignIn, 0)
    DATA_VALUE(int, Month, 0)
    DATA_VALUE(int, DaysOfMonth, 0)
    DATA_VALUE(std::string, Activity7DayDesc, {})
    DATA_VALUE(std::string, Activity7DayTime, {})
    DATA_VALUE(int, MonthPayActive, 0)
    DATA_VALUE(int, MonthPayRewardGet, 0)
    DATA_VALUE(int, ItemId, 0)
    DATA_VALUE(int, ItemNumber, 0)
    DATA_VALUE(bool, ShowIsTodayReceive_7Day, false)
    DATA_VALUE(bool, ShowIsTodayReceive_SignIn, false)
    DATA_VALUE(bool, ShowBookTip, false)
    DATA_VALUE(bool, IsFistShare, false)
    DATA_VALUE(int, RewardNum, 0)
    DATA_VALUE(int, Friends, 0)

public:
    static PlayerData* create() { return engine::create<PlayerData>(); }

    // The amount held of a currency; 0 for a kind that is none.
    int getMoneyNum(int kind) const {
        switch (kind) {
            case MONEY_GOLD: return getGold();
            case MONEY_SILVER: return getSilver();
            case MONEY_SP: return getNowSp();
            case MONEY_FRIENDS: return getFriends();
            case MONEY_BIND_GOLD: return getBindGold();
            default: return 0;
        }
    }

    // Open line-up slots; the attribute message sets it, the slot message only raises it.
    int OpenLatticeNum = 2;
    std::vector<std::string> Activity7DayTexts;
    // State of each VIP gift by index; a claimed gift becomes 2.
    std::vector<int> VipGiftStates;
};
