// Messages of chapter progress, entering a chapter battle, its signed outcome and the idle chapter battle.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "game/protocol/message_list.h"
#include "game/protocol/packet.h"
#include "game/protocol/records.h"

namespace Packets {

// Unscoped, so the names stand without a qualifier throughout Packets and must not clash with
// another header's ids. A CG id is odd and its GC partner is one higher, as with 10207 and 10208.
// A new message needs an id here, a struct that passes it to Message, and a place in
// ChapterMessages at the end of the header.
enum ChapterIds : PacketID {
    ID_CG_CHAPTER_GUA_JI = 10123,
    ID_GC_CHAPTER_END_GUA_JI = 10124,
    ID_CG_CHAPTER = 10207,
    ID_GC_CHAPTER = 10208,
    ID_CG_CHAPTER_JOIN = 10209,
    ID_GC_CHAPTER_JOIN = 10210,
    ID_CG_CHAPTER_END = 10211,
    ID_GC_CHAPTER_END = 10212,
};

// Verdicts of a chapter or instance battle; 3 and above is a refused result, and the ShowMsg id to show.
enum ChapterVerdict : std::int32_t { VERDICT_WON = 0, VERDICT_GO_HOME = 1, VERDICT_LOST = 2, VERDICT_REFUSED = 3 };

// Progress of one chapter or instance.
struct ProgressEntry {
    std::int32_t id = 0;
    std::uint8_t score = 0;
    std::uint8_t freeNum = 0;
    std::uint8_t type = 0;
    std::int32_t price = 0;
    std::uint8_t isCanEnter = 0;
    // The members hold 4 + 1 + 1 + 1 + 4 + 1 = 12 bytes of value, but alignment usually pads the
    // struct to 16, so an entry has to go field by field through this tuple and cannot be copied
    // raw. As m is a deduced reference, one tie serves both directions: a const entry gives
    // read-only references, a mutable one gives references that can be assigned.
    static auto fields(auto& m) { return std::tie(m.id, m.score, m.freeNum, m.type, m.price, m.isCanEnter); }
};

struct CGChapter : Message<CGChapter, ID_CG_CHAPTER> {};

struct GCChapter : Message<GCChapter, ID_GC_CHAPTER> {
    std::int32_t commSpDiscount = 0;
    std::int32_t diffSpDiscount = 0;
    std::int32_t zhanDouLi = 0;
    std::int32_t openChapterId = 0;
    std::int32_t curChapterId = 0;
    Wire::List<std::int32_t, ProgressEntry> chapters;
    // The angel block repeats the open id, current id and list in the order of the block above.
    std::int32_t openChapterIdAngel = 0;
    std::int32_t curChapterIdAngel = 0;
    Wire::List<std::int32_t, ProgressEntry> angelChapters;
    static auto fields(auto& m) {
        return std::tie(m.commSpDiscount, m.diffSpDiscount, m.zhanDouLi, m.openChapterId, m.curChapterId, m.chapters,
                        m.openChapterIdAngel, m.curChapterIdAngel, m.angelChapters);
    }
};

struct CGChapterJoin : Message<CGChapterJoin, ID_CG_CHAPTER_JOIN> {
    // 301 or 302, or 0.
    std::int16_t chapterLine = 0;
    std::int32_t chapterId = 0;
    static auto fields(auto& m) { return std::tie(m.chapterLine, m.chapterId); }
};

struct GCChapterJoin : Message<GCChapterJoin, ID_GC_CHAPTER_JOIN> {
    std::string publicKey;
    std::int32_t chapterId = 0;
    Wire::List<std::int32_t, MonsterDrop> drops;
    static auto fields(auto& m) { return std::tie(m.publicKey, m.chapterId, m.drops); }
};

// Takes its fields from the second base. The using declaration is found before either base is
// searched, so a fields name in Message cannot make the call ambiguous.
struct CGChapterEnd : Message<CGChapterEnd, ID_CG_CHAPTER_END>, BattleReport {
    using BattleReport::fields;
};

struct GCChapterEnd : Message<GCChapterEnd, ID_GC_CHAPTER_END> {
    std::int32_t verdict = 0;
    std::uint8_t star = 0;
    // 0 for an instance, otherwise a chapter.
    std::int16_t chapterFlag = 0;
    // Names an instance or a chapter according to chapterFlag, so test the flag first: id 12 with
    // flag 0 is instance 12, with another flag it is chapter 12.
    std::int32_t id = 0;
    std::int32_t time = 0;
    std::int32_t minTime = 0;
    Wire::List<std::int32_t, GoodsCount> rewards;
    static auto fields(auto& m) {
        return std::tie(m.verdict, m.star, m.chapterFlag, m.id, m.time, m.minTime, m.rewards);
    }
};

struct CGChapterGuaJi : Message<CGChapterGuaJi, ID_CG_CHAPTER_GUA_JI> {
    std::int32_t chapterId = 0;
    static auto fields(auto& m) { return std::tie(m.chapterId); }
};

// Starts like GCChapterEnd with verdict and star, then has a 32-bit chapterId where that one has a
// 16-bit chapterFlag, so neither layout can stand in for the other.
struct GCChapterEnd_GuaJi : Message<GCChapterEnd_GuaJi, ID_GC_CHAPTER_END_GUA_JI> {
    std::int32_t verdict = 0;
    std::uint8_t star = 0;
    std::int32_t chapterId = 0;
    Wire::List<std::int32_t, GoodsCount> rewards;
    std::int32_t playerHarmValue = 0;
    std::int32_t monsterHarmValue = 0;
    std::int32_t playerFightPowerValue = 0;
    std::int32_t monsterFightPowerValue = 0;
    Wire::List<std::int32_t, std::int32_t> thirdRewards;
    Wire::List<std::int32_t, std::int32_t> fourthRewards;
    static auto fields(auto& m) {
        return std::tie(m.verdict, m.star, m.chapterId, m.rewards, m.playerHarmValue, m.monsterHarmValue,
                        m.playerFightPowerValue, m.monsterFightPowerValue, m.thirdRewards, m.fourthRewards);
    }
};

using ChapterMessages = MessageList<CGChapter, GCChapter, CGChapterJoin, GCChapterJoin, CGChapterEnd, GCChapterEnd,
                                    CGChapterGuaJi, GCChapterEnd_GuaJi>;

}  // namespace Packets
