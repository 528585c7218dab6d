// Messages of the activity centre: the list, each kind's details, reward tips, the gift-pack shop and the count-down.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "game/protocol/message_list.h"
#include "game/protocol/packet.h"
#include "game/protocol/records.h"

namespace Packets {

// Shop and purchase answers take the id just after their request, 11305 then 11306 and 11307 then
// 11308. The other answers sit in a separate 20xxx range, so their ids can't be worked out from
// the request. In this enum the CG ids are odd and the GC ids even.
enum ActivityIds : PacketID {
    ID_CG_ACTIVITY_LIST = 10291,
    ID_GC_ACTIVITY_LIST = 20112,
    ID_CG_ACTIVITY_CONTEXT = 11301,
    ID_CG_ACTIVITY_REWARD_GET = 11303,
    ID_CG_ACTIVITY_SHOP = 11305,
    ID_GC_ACTIVITY_SHOP = 11306,
    ID_CG_ACTIVITY_SHOP_PURCHASE = 11307,
    ID_GC_ACTIVITY_SHOP_PURCHASE = 11308,
    ID_CG_ACTIVITY_COUNT_DOWN = 11309,
    ID_CG_ACTIVITY_COUNT_DOWN_GET = 11311,
    ID_GC_ACTIVITY_7_NIAN_HUA = 20600,
    ID_GC_ACTIVITY_GRADE = 20602,
    ID_GC_ACTIVITY_ARENA_TIME_LIMITED = 20604,
    ID_GC_ACTIVITY_DIRECT = 20606,
    ID_GC_ACTIVITY_PREFERENTIAL = 20608,
    ID_GC_ACTIVITY_SERVER = 20610,
    ID_GC_ACTIVITY_COUNT_DOWN = 20612,
    ID_GC_ACTIVITY_REWARD_TIPS = 20614,
};

struct CGActivityList : Message<CGActivityList, ID_CG_ACTIVITY_LIST> {};

struct ActivityListEntry {
    std::int32_t id = 0;
    std::string name;
    std::int32_t type = 0;
    // 1 or 2; any other group files nothing.
    std::uint8_t group = 0;
    // Because m is a deduced reference, one function serves both directions: a const message gives
    // a tuple of const references to read from, a mutable one gives references that can be
    // assigned. A member left out of the tie is invisible to code that goes through fields, and
    // the order of the tie has to stay as it is for both ends to agree.
    static auto fields(auto& m) { return std::tie(m.id, m.name, m.type, m.group); }
};

struct GCActivityList : Message<GCActivityList, ID_GC_ACTIVITY_LIST> {
    Wire::List<std::int32_t, ActivityListEntry> activities;
    static auto fields(auto& m) { return std::tie(m.activities); }
};

struct CGActivityContext : Message<CGActivityContext, ID_CG_ACTIVITY_CONTEXT> {
    std::int32_t activityId = 0;
    static auto fields(auto& m) { return std::tie(m.activityId); }
};

// Carries the reward's id alone, without the id of the activity it belongs to.
struct CGActivityRewardGet : Message<CGActivityRewardGet, ID_CG_ACTIVITY_REWARD_GET> {
    std::int32_t rewardId = 0;
    static auto fields(auto& m) { return std::tie(m.rewardId); }
};

// One reward row, shared by the carnival days, the grade activity and the server activity. A
// change of field here alters the layout of all three messages.
struct ActivityReward {
    std::int32_t activityRewardId = 0;
    std::uint8_t state = 0;
    std::string goodsStr;
    std::string desc;
    static auto fields(auto& m) { return std::tie(m.activityRewardId, m.state, m.goodsStr, m.desc); }
};

// The days of the carnival. Only days 1 to 7 carry records; for a later day the count is read and nothing follows,
// and such days are counted, not kept.
struct CarnivalDays {
    static constexpr std::size_t kDays = 7;
    // Index 0 is day 1. A day without records still keeps an empty list, so the index stays equal
    // to the day less one. A message with fewer days leaves fewer lists, so check the size before
    // indexing.
    std::vector<std::vector<ActivityReward>> days;
    // Filled by the codec's read: a count of 9 days gives seven lists in days and 2 here.
    std::size_t laterDays = 0;
};

struct GCActivity7NianHua : Message<GCActivity7NianHua, ID_GC_ACTIVITY_7_NIAN_HUA> {
    std::int32_t activityId = 0;
    std::string desc;
    std::string time;
    CarnivalDays carnival;
    static auto fields(auto& m) { return std::tie(m.activityId, m.desc, m.time, m.carnival); }
};

struct GCActivityGrade : Message<GCActivityGrade, ID_GC_ACTIVITY_GRADE> {
    std::int32_t activityId = 0;
    std::int32_t kind = 0;
    std::string desc;
    std::string time;
    Wire::List<std::int32_t, ActivityReward> rewards;
    static auto fields(auto& m) { return std::tie(m.activityId, m.kind, m.desc, m.time, m.rewards); }
};

// Holds a single reward laid flat instead of a list: activityRewardId, state, goodsStr and desc
// follow each other as in ActivityReward, and time comes after them. The two progress numbers
// stand before the reward.
struct GCActivityArenaTimeLimited : Message<GCActivityArenaTimeLimited, ID_GC_ACTIVITY_ARENA_TIME_LIMITED> {
    std::int32_t activityId = 0;
    std::int32_t needNum = 0;
    std::int32_t num = 0;
    std::int32_t activityRewardId = 0;
    std::uint8_t state = 0;
    std::string goodsStr;
    std::string desc;
    std::string time;
    static auto fields(auto& m) {
        return std::tie(m.activityId, m.needNum, m.num, m.activityRewardId, m.state, m.goodsStr, m.desc, m.time);
    }
};

struct DirectEntry {
    std::int32_t goodsId = 0;
    std::string goodsStr;
    std::uint8_t isCanBuy = 0;
    static auto fields(auto& m) { return std::tie(m.goodsId, m.goodsStr, m.isCanBuy); }
};

struct GCActivityDirect : Message<GCActivityDirect, ID_GC_ACTIVITY_DIRECT> {
    std::int32_t activityId = 0;
    std::string desc;
    std::string time;
    Wire::List<std::int32_t, DirectEntry> entries;
    static auto fields(auto& m) { return std::tie(m.activityId, m.desc, m.time, m.entries); }
};

// Differs from DirectEntry by price and moneyType, which stand between goodsStr and isCanBuy. The
// two records can't be read in place of each other, since everything after goodsStr would shift.
struct PreferentialEntry {
    std::int32_t goodsId = 0;
    std::string goodsStr;
    std::int32_t price = 0;
    std::uint8_t moneyType = 0;
    std::uint8_t isCanBuy = 0;
    static auto fields(auto& m) { return std::tie(m.goodsId, m.goodsStr, m.price, m.moneyType, m.isCanBuy); }
};

struct GCActivityPreferential : Message<GCActivityPreferential, ID_GC_ACTIVITY_PREFERENTIAL> {
    std::int32_t activityId = 0;
    std::string desc;
    std::string time;
    Wire::List<std::int32_t, PreferentialEntry> entries;
    static auto fields(auto& m) { return std::tie(m.activityId, m.desc, m.time, m.entries); }
};

// The two server numbers come before desc and time, while the rewards close the message as they do
// in GCActivityGrade.
struct GCActivityServer : Message<GCActivityServer, ID_GC_ACTIVITY_SERVER> {
    std::int32_t activityId = 0;
    std::int32_t serverNum = 0;
    std::int32_t serverTotalNum = 0;
    std::string desc;
    std::string time;
    Wire::List<std::int32_t, ActivityReward> rewards;
    static auto fields(auto& m) {
        return std::tie(m.activityId, m.serverNum, m.serverTotalNum, m.desc, m.time, m.rewards);
    }
};

// Both members have the same type, so swapping them in the tie would compile and silently exchange
// value and kind.
struct RewardTip {
    std::int32_t value = 0;
    std::int32_t kind = 0;
    static auto fields(auto& m) { return std::tie(m.value, m.kind); }
};

struct GCActivityRewardTips : Message<GCActivityRewardTips, ID_GC_ACTIVITY_REWARD_TIPS> {
    Wire::List<std::int32_t, RewardTip> tips;
    static auto fields(auto& m) { return std::tie(m.tips); }
};

struct CGActivityShop : Message<CGActivityShop, ID_CG_ACTIVITY_SHOP> {};

// rechargeId is text, unlike the two numeric ids before it. A purchase request sends back storeId,
// not goodsId.
struct ActivityShopRecord {
    std::int32_t storeId = 0;
    std::int32_t goodsId = 0;
    std::string rechargeId;
    std::int32_t price = 0;
    std::uint8_t moneyType = 0;
    std::uint8_t isCanBuy = 0;
    static auto fields(auto& m) {
        return std::tie(m.storeId, m.goodsId, m.rechargeId, m.price, m.moneyType, m.isCanBuy);
    }
};

// Two lists of the same record type, told apart by their order alone.
struct GCActivityShop : Message<GCActivityShop, ID_GC_ACTIVITY_SHOP> {
    Wire::List<std::int32_t, ActivityShopRecord> first;
    Wire::List<std::int32_t, ActivityShopRecord> second;
    static auto fields(auto& m) { return std::tie(m.first, m.second); }
};

struct CGActivityShopPurchase : Message<CGActivityShopPurchase, ID_CG_ACTIVITY_SHOP_PURCHASE> {
    std::int32_t storeId = 0;
    static auto fields(auto& m) { return std::tie(m.storeId); }
};

// Adds no fields, so there is no result code to inspect: the arrival of the message is all it
// tells.
struct GCActivityShopPurchase : Message<GCActivityShopPurchase, ID_GC_ACTIVITY_SHOP_PURCHASE> {};
struct CGActivityCountDown : Message<CGActivityCountDown, ID_CG_ACTIVITY_COUNT_DOWN> {};
struct CGActivityCountDownGet : Message<CGActivityCountDownGet, ID_CG_ACTIVITY_COUNT_DOWN_GET> {};

// The record has no id, and CGActivityCountDownGet has no field to name one either.
struct CountDownRecord {
    std::string desc;
    // 1 takeable, 2 taken.
    std::uint8_t state = 0;
    std::string goodsStr;
    static auto fields(auto& m) { return std::tie(m.desc, m.state, m.goodsStr); }
};

struct GCActivityCountDown : Message<GCActivityCountDown, ID_GC_ACTIVITY_COUNT_DOWN> {
    std::int32_t countDownTime = 0;
    Wire::List<std::int32_t, CountDownRecord> records;
    static auto fields(auto& m) { return std::tie(m.countDownTime, m.records); }
};

using ActivityMessages =
    MessageList<CGActivityList, GCActivityList, CGActivityContext, CGActivityRewardGet, GCActivity7NianHua,
                GCActivityGrade, GCActivityArenaTimeLimited, GCActivityDirect, GCActivityPreferential, GCActivityServer,
                GCActivityRewardTips, CGActivityShop, GCActivityShop, CGActivityShopPurchase, GCActivityShopPurchase,
                CGActivityCountDown, CGActivityCountDownGet, GCActivityCountDown>;

}  // namespace Packets

// CarnivalDays has no fields function, because whether records follow a count depends on the day's
// index, which a plain nested list can't express. The specialization must be declared before
// anything instantiates the codec for this type.
template <>
struct Wire::Codec<Packets::CarnivalDays> {
    using Days = Packets::CarnivalDays;
    using Reward = Packets::ActivityReward;
    // Writes one count for each list in days. Lists past the seventh are written as a count of 0
    // and their records are left out, in keeping with what read expects. With 9 lists the output
    // is 9, seven counts with their records, then two zeros.
    static void write(CNetIO& stream, const Days& value) {
        Wire::write(static_cast<std::int32_t>(value.days.size()), stream);
        for (std::size_t day = 0; day < value.days.size(); ++day) {
            const auto& records = value.days[day];
            Wire::write(day < Days::kDays ? static_cast<std::int32_t>(records.size()) : 0, stream);
            if (day < Days::kDays)
                for (const auto& record : records) Wire::write(record, stream);
        }
    }
    // Clears the old contents first, so a reused object doesn't keep days of an earlier message. A
    // zero or negative count leaves it empty.
    static void read(CNetIO& stream, Days& value) {
        value.days.clear();
        value.laterDays = 0;
        std::int32_t count = 0;
        Codec<std::int32_t>::read(stream, count);
        // The count comes from the stream and may be far larger than the data. Testing failed() on
        // each round ends the loop when the bytes run out.
        for (std::int32_t day = 0; day < count && !stream.failed(); ++day) {
            std::int32_t records = 0;
            Codec<std::int32_t>::read(stream, records);
            // Leaves before a day is added, so a count that couldn't be read doesn't appear as an
            // empty day.
            if (stream.failed()) return;
            // The index starts at 0, so 6 is the last day with records and 7 the first later one.
            // The record count has already been consumed here, which keeps the stream aligned for
            // the next day.
            if (day >= static_cast<std::int32_t>(Days::kDays)) {
                ++value.laterDays;
                continue;
            }
            std::size_t skipped = 0;
            // The list is added before its records are read, which is what keeps a place for a day
            // with none.
            auto& list = value.days.emplace_back();
            readElements(stream, records, list, std::numeric_limits<std::size_t>::max(), skipped);
        }
    }
    // Adds 4 bytes for the day count, 4 for each day's record count and the size of the records.
    // After reading nine days that is 4 + 8 + 28 = 40 bytes plus the records of the first seven,
    // the same bytes that read consumed.
    static std::size_t size(const Days& value) {
        std::size_t total = 4 + 4 * value.laterDays;
        for (std::size_t day = 0; day < value.days.size(); ++day) {
            total += 4;
            if (day < Days::kDays)
                for (const auto& record : value.days[day]) total += Wire::size(record);
        }
        return total;
    }
};
