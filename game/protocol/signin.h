// Messages of daily rewards (sign-in, seven-day, first recharge, month card), notices, the quiz and gift codes.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "game/protocol/message_list.h"
#include "game/protocol/packet.h"
#include "game/protocol/records.h"

namespace Packets {

// Covers the daily reward features, each built from the same pattern: an empty CG request asks for
// the state or claims a reward, and a GC reply with the next higher id brings the data. Query
// replies carry progress and flags, while the seven-day and sign-in claim replies carry only the
// goods. CGSendCDKey and CGAffiche differ in that they send a value, and GCAffiche has an id far
// from its request's. GoodsCount and IntPair come from records.h. SignInMessages must name each
// type once it is added.
enum SignInIds : PacketID {
    ID_CG_FIRST_RECHARGE = 10249,
    ID_GC_FIRST_RECHARGE = 10250,
    ID_CG_SEND_CD_KEY = 10251,
    ID_CG_AFFICHE = 10265,
    ID_CG_QUERY_7_DAYS = 10283,
    ID_GC_QUERY_7_DAYS = 10284,
    ID_CG_ACTIVITY_7_DAYS_REWARD_GET = 10285,
    ID_GC_ACTIVITY_7_DAYS_REWARD_GET = 10286,
    ID_CG_ACTIVITY_SIGN_IN = 10293,
    ID_GC_ACTIVITY_SIGN_IN = 10294,
    ID_CG_ACTIVITY_SIGN_IN_REWARD_GET = 10295,
    ID_GC_ACTIVITY_SIGN_IN_REWARD_GET = 10296,
    ID_CG_QUESTION = 10297,
    ID_GC_QUESTION = 10298,
    ID_CG_MONTH_PAY_DATA = 10303,
    ID_GC_MONTH_PAY_DATA = 10304,
    ID_CG_MONTH_PAY_BUY = 10305,
    ID_GC_MONTH_PAY_BUY = 10306,
    ID_CG_MONTH_PAY_REWARD_GET = 10307,
    ID_GC_MONTH_PAY_REWARD_GET = 10308,
    ID_GC_AFFICHE = 20084,
};

// Has no members and no fields() of its own, so the id is all that it adds to Message.
struct CGFirstRecharge : Message<CGFirstRecharge, ID_CG_FIRST_RECHARGE> {};

struct GCFirstRecharge : Message<GCFirstRecharge, ID_GC_FIRST_RECHARGE> {
    std::uint8_t state = 0;
    static auto fields(auto& m) { return std::tie(m.state); }
};

struct CGQuery7Days : Message<CGQuery7Days, ID_CG_QUERY_7_DAYS> {};

// receiveDay and isTodayReceive open GCActivitySignIn as well, with the same types, but the rest
// differs, so the two replies cannot share a handler that reads past them.
struct GCQuery7Days : Message<GCQuery7Days, ID_GC_QUERY_7_DAYS> {
    std::int32_t receiveDay = 0;
    std::uint8_t isTodayReceive = 0;
    std::string desc;
    std::string time;
    // The list holds plain strings, not records, so an entry's position is the only thing that
    // tells one text from another.
    Wire::List<std::int32_t, std::string> texts;
    static auto fields(auto& m) { return std::tie(m.receiveDay, m.isTodayReceive, m.desc, m.time, m.texts); }
};

struct CGActivity7DaysRewardGet : Message<CGActivity7DaysRewardGet, ID_CG_ACTIVITY_7_DAYS_REWARD_GET> {};

// std::tie with one member still gives a tuple, of size one, so generic code treats this message
// like the longer ones. An empty list is a valid value and means no goods were listed.
struct GCActivity7DaysRewardGet : Message<GCActivity7DaysRewardGet, ID_GC_ACTIVITY_7_DAYS_REWARD_GET> {
    Wire::List<std::int32_t, GoodsCount> goods;
    static auto fields(auto& m) { return std::tie(m.goods); }
};

struct CGActivitySignIn : Message<CGActivitySignIn, ID_CG_ACTIVITY_SIGN_IN> {};

struct GCActivitySignIn : Message<GCActivitySignIn, ID_GC_ACTIVITY_SIGN_IN> {
    std::int32_t receiveDay = 0;
    std::uint8_t isTodayReceive = 0;
    std::uint8_t month = 0;
    // One byte is enough for both calendar values, as they end at 12 and 31.
    std::uint8_t daysOfMonth = 0;
    static auto fields(auto& m) { return std::tie(m.receiveDay, m.isTodayReceive, m.month, m.daysOfMonth); }
};

struct CGActivitySignInRewardGet : Message<CGActivitySignInRewardGet, ID_CG_ACTIVITY_SIGN_IN_REWARD_GET> {};

// Same layout as GCActivity7DaysRewardGet; the ids 10296 and 10286 keep the two claims apart.
struct GCActivitySignInRewardGet : Message<GCActivitySignInRewardGet, ID_GC_ACTIVITY_SIGN_IN_REWARD_GET> {
    Wire::List<std::int32_t, GoodsCount> goods;
    static auto fields(auto& m) { return std::tie(m.goods); }
};

struct CGMonthPayData : Message<CGMonthPayData, ID_CG_MONTH_PAY_DATA> {};

// The full month card state. The two later replies repeat only parts of it, so dayNum and entries
// can be learned from this message alone.
struct GCMonthPayData : Message<GCMonthPayData, ID_GC_MONTH_PAY_DATA> {
    std::uint8_t monthPayActive = 0;
    std::uint8_t monthPayRewardGet = 0;
    std::int32_t dayNum = 0;
    Wire::List<std::int32_t, IntPair> entries;
    static auto fields(auto& m) { return std::tie(m.monthPayActive, m.monthPayRewardGet, m.dayNum, m.entries); }
};

struct CGMonthPayBuy : Message<CGMonthPayBuy, ID_CG_MONTH_PAY_BUY> {};

// Brings the two flags but no dayNum or entries; code that shows those must keep the values from
// GCMonthPayData or ask again.
struct GCMonthPayBuy : Message<GCMonthPayBuy, ID_GC_MONTH_PAY_BUY> {
    std::uint8_t monthPayActive = 0;
    std::uint8_t monthPayRewardGet = 0;
    static auto fields(auto& m) { return std::tie(m.monthPayActive, m.monthPayRewardGet); }
};

struct CGMonthPayRewardGet : Message<CGMonthPayRewardGet, ID_CG_MONTH_PAY_REWARD_GET> {};

// Brings only the reward flag. monthPayActive is absent here, so a handler must leave its stored
// value alone and not take it as 0.
struct GCMonthPayRewardGet : Message<GCMonthPayRewardGet, ID_GC_MONTH_PAY_REWARD_GET> {
    std::uint8_t monthPayRewardGet = 0;
    static auto fields(auto& m) { return std::tie(m.monthPayRewardGet); }
};

struct CGSendCDKey : Message<CGSendCDKey, ID_CG_SEND_CD_KEY> {
    std::string code;
    static auto fields(auto& m) { return std::tie(m.code); }
};

struct CGAffiche : Message<CGAffiche, ID_CG_AFFICHE> {
    std::uint8_t value = 0;
    static auto fields(auto& m) { return std::tie(m.value); }
};

// Title and content as in GCNotice of scene.h, but a separate type with its own id, 20084 against
// 10924.
struct GCAffiche : Message<GCAffiche, ID_GC_AFFICHE> {
    std::string title;
    std::string content;
    static auto fields(auto& m) { return std::tie(m.title, m.content); }
};

struct CGQuestion : Message<CGQuestion, ID_CG_QUESTION> {};

struct GCQuestion : Message<GCQuestion, ID_GC_QUESTION> {
    // Four 32-bit integers in a row: exchanging two of them in fields() would still compile and
    // would silently mix up the answer id, the counts and the time.
    std::int32_t answerId = 0;
    std::int32_t askTotalNum = 0;
    std::int32_t todayAskNum = 0;
    // Milliseconds.
    std::int32_t askTime = 0;
    static auto fields(auto& m) { return std::tie(m.answerId, m.askTotalNum, m.todayAskNum, m.askTime); }
};

using SignInMessages =
    MessageList<CGFirstRecharge, GCFirstRecharge, CGQuery7Days, GCQuery7Days, CGActivity7DaysRewardGet,
                GCActivity7DaysRewardGet, CGActivitySignIn, GCActivitySignIn, CGActivitySignInRewardGet,
                GCActivitySignInRewardGet, CGMonthPayData, GCMonthPayData, CGMonthPayBuy, GCMonthPayBuy,
                CGMonthPayRewardGet, GCMonthPayRewardGet, CGSendCDKey, CGAffiche, GCAffiche, CGQuestion, GCQuestion>;

}  // namespace Packets
