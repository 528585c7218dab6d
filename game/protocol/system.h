// Server tips, currency, announcements, analytics notices and the configuration pushed after login.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "game/protocol/message_list.h"
#include "game/protocol/packet.h"

namespace Packets {

// Describes what the server sends without a matching request type beside it: opening limits,
// balances, interface switches, announcements, purchase and reward notices and numbered tips.
// Every message here is of the GC kind, so a handler reads these structs and changes its own state
// from them. As members are reached through the tuple from fields(), its order has to agree with
// the sender's, and neighbours of one type can be swapped without a compile error.
enum SystemIds : PacketID {
    ID_GC_GAME_OPEN = 20060,
    ID_GC_CURRENCY = 20106,
    ID_GC_GAME_UI_OPEN = 20120,
    ID_GC_GAME_GONGGAO = 20300,
    ID_GC_PURCHASE = 20400,
    ID_GC_REWARD = 20402,
    ID_GC_RMB = 20616,
    ID_GC_SHOW_MSG = 22222,
};

struct GCGameOpen : Message<GCGameOpen, ID_GC_GAME_OPEN> {
    Wire::List<std::int32_t, std::int32_t> heroIds;
    // Grades are 16 bits wide while the amounts and prices around them have 32, so widening one
    // changes the layout of all that follows.
    std::int16_t maxHeroGrade = 0;
    // Uses std::uint8_t as the first list parameter where heroIds uses std::int32_t; the two are
    // different list types and cannot be assigned to each other.
    Wire::List<std::uint8_t, std::int32_t> rankingKinds;
    std::int32_t legionGoldAmount = 0;
    std::int16_t heroOpenGrade = 0;
    std::int16_t legionCreateGrade = 0;
    std::int32_t resurrectionPrice = 0;
    std::int32_t attributeHurtRatio = 0;
    // Comma-separated names.
    std::string rewardTaskTypes;
    static auto fields(auto& m) {
        return std::tie(m.heroIds, m.maxHeroGrade, m.rankingKinds, m.legionGoldAmount, m.heroOpenGrade,
                        m.legionCreateGrade, m.resurrectionPrice, m.attributeHurtRatio, m.rewardTaskTypes);
    }
};

// Gold before silver here; other messages carry them the other way round.
struct GCCurrency : Message<GCCurrency, ID_GC_CURRENCY> {
    // Both balances have the same type, so copying the order from another message would compile
    // and show gold as silver.
    std::int32_t gold = 0;
    std::int32_t silver = 0;
    static auto fields(auto& m) { return std::tie(m.gold, m.silver); }
};

// A switch byte is on when it is 1.
struct GCGameUIOpen : Message<GCGameUIOpen, ID_GC_GAME_UI_OPEN> {
    // The switches come in three groups with numbers and texts between them, so they cannot be
    // read as one block of bytes. They start at 0, which leaves each feature off until the message
    // is filled.
    std::uint8_t announcement = 0, recharge = 0, activity = 0, answerBook = 0, monthCard = 0, rechargeSilver = 0,
                 hangUp = 0, treasures = 0;
    std::int32_t maxFactionMemberAmount = 0;
    std::uint8_t chirpaShare = 0;
    std::string shareContent;
    std::string shareUrl;
    std::int32_t shareReward = 0;
    std::string sharePicConnect;
    std::string contactInformation;
    std::uint8_t ranking = 0, assistant = 0, qualityUp = 0, friends = 0, rewardTask = 0, gamePlayerSp = 0,
                 gameOnline = 0, gameVip = 0, guild = 0, arena = 0, gameRecharge = 0, spree = 0;
    std::string spreeId;
    std::string spreeName;
    std::int32_t spreeValue = 0;
    std::uint8_t advertising = 0;
    // Must name every member in declaration order. A switch inserted in the middle needs its place
    // here too: forgotten, it would keep its default 0, and put one place off, it would trade
    // values with its neighbour.
    static auto fields(auto& m) {
        return std::tie(m.announcement, m.recharge, m.activity, m.answerBook, m.monthCard, m.rechargeSilver, m.hangUp,
                        m.treasures, m.maxFactionMemberAmount, m.chirpaShare, m.shareContent, m.shareUrl, m.shareReward,
                        m.sharePicConnect, m.contactInformation, m.ranking, m.assistant, m.qualityUp, m.friends,
                        m.rewardTask, m.gamePlayerSp, m.gameOnline, m.gameVip, m.guild, m.arena, m.gameRecharge,
                        m.spree, m.spreeId, m.spreeName, m.spreeValue, m.advertising);
    }
};

struct GCGameGonggao : Message<GCGameGonggao, ID_GC_GAME_GONGGAO> {
    std::string text;
    static auto fields(auto& m) { return std::tie(m.text); }
};

struct GCPurchase : Message<GCPurchase, ID_GC_PURCHASE> {
    std::string name;
    std::int32_t count = 0;
    static auto fields(auto& m) { return std::tie(m.name, m.count); }
};

// Same layout as GCPurchase, text then number, though the number is called amount here and count
// there.
struct GCReward : Message<GCReward, ID_GC_REWARD> {
    std::string name;
    std::int32_t amount = 0;
    static auto fields(auto& m) { return std::tie(m.name, m.amount); }
};

struct GCRMB : Message<GCRMB, ID_GC_RMB> {
    std::string productName;
    std::int32_t amount = 0;
    // Keeps its place in the tuple although nothing is expected of it; without it rechargeRecord
    // would move from fourth to third.
    std::uint8_t unused = 0;
    std::string rechargeRecord;
    static auto fields(auto& m) { return std::tie(m.productName, m.amount, m.unused, m.rechargeRecord); }
};

struct GCShowMsg : Message<GCShowMsg, ID_GC_SHOW_MSG> {
    std::int32_t tipKind = 0;
    std::int32_t showMsgId = 0;
    // Texts that go with the message number. The list may be empty, so code that fills a tip must
    // check its size before taking an argument by position.
    Wire::List<std::uint8_t, std::string> arguments;
    static auto fields(auto& m) { return std::tie(m.tipKind, m.showMsgId, m.arguments); }
};

using SystemMessages =
    MessageList<GCGameOpen, GCCurrency, GCGameUIOpen, GCGameGonggao, GCPurchase, GCReward, GCRMB, GCShowMsg>;

}  // namespace Packets
