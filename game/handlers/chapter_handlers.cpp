// Handlers of the chapters: their progress, entering one, and the verdicts of its battle and of its idle battle.
#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/base/object.h"
#include "game/data/model/data_manager.h"
#include "game/data/tables/db_manager.h"
#include "game/handlers/feature_handlers.h"
#include "game/handlers/handler.h"
#include "game/protocol/chapter.h"

namespace Packets {
namespace {

using namespace Handlers;

// Turns the chapter messages into changes of the shared data model and into events for the
// screens. The progress message rebuilds both chapter lines from nothing through fillProgress,
// where a later entry with the same id replaces the earlier one. The join message stores key,
// scene, drops and instance before it announces the battle. The two end messages sort a verdict
// into go home, refused, lost or won, share refusedResult, and hide the wait layer last. The
// handlers take effect once registerChapterHandlers has put them into their message slots.
void fillProgress(std::map<int, Ref<ChapterDataItem>>& line, const std::vector<ProgressEntry>& entries) {
    line.clear();
    for (const auto& e : entries) {
        ChapterDataItem* item = ChapterDataItem::create();
        item->setChapterId(e.id);
        item->setScore(e.score);
        item->setFreeNum(e.freeNum);
        item->setIsCanEnter(e.isCanEnter);
        item->setPrice(e.price);
        item->setType(e.type);
        line[e.id] = item;
    }
}

template <>
struct Handler<GCChapter> {
    static int ExecuteHandler(GCChapter* m) {
        PlayerData* player = data()->getPlayerData(true);
        // The highest of the main line-up's present power, the server's value and the stored
        // record wins, so this message can raise the record but not lower it.
        player->setMaxHistoryZhandouli(
            std::max({data()->getRankData(-1)->getZhanDouLi(), m->zhanDouLi, player->getMaxHistoryZhandouli()}));
        ChapterData* chapters = data()->getChapterData();
        chapters->setCurChapterId(m->curChapterId);
        chapters->setOpenChapterId(m->openChapterId);
        // While the static database is not open, chapterFacts gives zeros, and the open section
        // and page count are then stored as 0.
        const ChapterFacts open = chapterFacts(m->openChapterId);
        chapters->setOpenMaxSectionId(open.section);
        chapters->setOpenMaxPageNum(open.pages);
        fillProgress(chapters->mainLine, m->chapters);
        chapters->setCommSpDiscount(m->commSpDiscount);
        chapters->setDiffSpDiscount(m->diffSpDiscount);
        chapters->setCurChapterIdAngel(m->curChapterIdAngel);
        chapters->setOpenChapterIdAngel(m->openChapterIdAngel);
        fillProgress(chapters->angelLine, m->angelChapters);
        // Set ahead of the event, so that whoever receives the event already finds the flag and
        // both lines in place.
        data()->setInitNetData(true);
        raise(Events::CE_CHAPTER_INFO_RECEIVED);
        return 0;
    }
};

template <>
struct Handler<GCChapterJoin> {
    static int ExecuteHandler(GCChapterJoin* m) {
        hideWaiting();
        data()->setPublicKey(m->publicKey);
        data()->setSceneType(SCENE_CHAPTER);
        data()->setKillMonsterNum(0);
        // The kill count and the old drops are reset before InstanceJoined is raised, so the new
        // battle does not start with those of the last one.
        storeDrops(m->drops);
        raise(Events::CE_CHAPTER_HIDE);
        raise(Events::CE_INSTANCE_HIDE);
        T_CHAPTER chapter;
        chapter.id = m->chapterId;
        // The row goes in with only its id set, which is the key of the query; instance and text
        // are read from it afterwards.
        fillRow(chapter);
        data()->setInstanceId(chapter.instanceId);
        const std::string mission = fmt::format("{}({})", chapter.instanceId, chapter.chapterText);
        // The event is given the address of a local string, which ceases to exist when the handler
        // returns.
        raise(Events::StatMissionBegin{.mission = {&mission}});
        raise(Events::InstanceJoined{.instanceId = chapter.instanceId});
        return 0;
    }
};

// Verdict 3 and above: the result was refused; the id is the text to show, and the player goes home marked.
void refusedResult(int verdict, bool chapter, int id, bool idleForm) {
    // The verdict doubles as the id of the message shown to the player.
    showMsg(verdict);
    std::string text;
    int instanceId = id;
    if (chapter) {
        const ChapterFacts facts = chapterFacts(id);
        instanceId = facts.instanceId;
        text = fmt::format("{}({})", facts.instanceId, facts.text);
    } else {
        text = fmt::format("{}({})", id, instanceName(id));
    }
    raise(Events::StatCheat{.kind = chapter ? 1 : 0});
    // The instance id is sent only for a plain instance battle. For id 12 there it is 12; a
    // chapter or an idle battle sends 0 and is told apart by the mission text alone.
    raise(Events::StatMissionFailed{
        .instanceId = !chapter && !idleForm ? instanceId : 0, .reason = 2, .mission = {&text}});
    // The mark must stand before the event that sends the player home, so that it can be read
    // while that event is handled.
    data()->setGameCheat(true);
    raise(Events::CE_GO_HOME);
}

// The tests run from special to general: go home, then refused, then lost or negative. What is
// left, a non-negative value below VERDICT_REFUSED that is neither of the two named ones, counts
// as won, so a new verdict needs its own branch before the last.
template <>
struct Handler<GCChapterEnd> {
    static int ExecuteHandler(GCChapterEnd* m) {
        const bool chapter = m->chapterFlag != 0;
        if (m->verdict == VERDICT_GO_HOME) {
            raise(Events::CE_GO_HOME);
        } else if (m->verdict >= VERDICT_REFUSED) {
            refusedResult(m->verdict, chapter, m->id, false);
        } else if (m->verdict == VERDICT_LOST || m->verdict < 0) {
            // A lost battle raises no event here; apart from the log line, only the wait layer is
            // hidden.
            engine::Log::info("chapterend lose!");
        } else {
            InstanceResultData* result = InstanceResultData::create();
            result->setStar(m->star);
            // Ids and counts are parallel lists: the count at a position belongs to the id at the
            // same position.
            for (const auto& r : m->rewards) {
                result->rewardIds.push_back(r.goodsId);
                result->rewardCounts.push_back(r.count);
            }
            result->setTime(m->time);
            result->setMinTime(m->minTime);
            result->setInstanceId(0);
            raise(Events::InstanceResultShow{.kind = 1, .result = {result}});
            // The flag also says what the id means: a chapter id when set, otherwise an instance
            // id, which must not be looked up with chapterFacts.
            if (chapter) {
                trackChapterKind(chapterFacts(m->id), true);
                raise(Events::ChapterRequest{.plot = kDemonLine});
            } else {
                raise(Events::CE_TASK_TRACK_INSTANCE);
            }
            raise(Events::CE_TASK_TRACK_FIGHT);
        }
        // Reached from every branch, because none of them returns early; a return added above
        // would leave the wait layer on the screen.
        hideWaiting();
        return 0;
    }
};

// Fills only what a won and a lost idle battle have in common. Stars and the ordinary rewards are
// added by the caller after a win.
InstanceResultData_GuaJi* idleResult(const GCChapterEnd_GuaJi& m, bool won) {
    InstanceResultData_GuaJi* result = InstanceResultData_GuaJi::create();
    result->setPlayerHarmValue(m.playerHarmValue);
    result->setPlayerFightPowerValue(m.playerFightPowerValue);
    result->setMonsterHarmValue(m.monsterHarmValue);
    result->setMonsterFightPowerValue(m.monsterFightPowerValue);
    result->setIsWin(won);
    result->setChapterId(m.chapterId);
    result->third.assign(m.thirdRewards.begin(), m.thirdRewards.end());
    result->fourth.assign(m.fourthRewards.begin(), m.fourthRewards.end());
    return result;
}

// Unlike the handler of the ordinary battle, this one keeps a loss apart from a negative verdict:
// a loss shows a result panel, a negative verdict is only logged.
template <>
struct Handler<GCChapterEnd_GuaJi> {
    static int ExecuteHandler(GCChapterEnd_GuaJi* m) {
        if (m->verdict == VERDICT_GO_HOME) {
            raise(Events::CE_GO_HOME);
        } else if (m->verdict >= VERDICT_REFUSED) {
            refusedResult(m->verdict, true, m->chapterId, true);
        } else if (m->verdict == VERDICT_LOST) {
            // The kind is left at its default for a loss, while the win below sends 1.
            raise(Events::GuajiResultShow{.result = idleResult(*m, false)});
        } else if (m->verdict < 0) {
            engine::Log::info("chapterend error!");
        } else {
            raise(Events::TaskTrackChapter{.chapterId = m->chapterId});
            InstanceResultData_GuaJi* result = idleResult(*m, true);
            result->setStar(m->star);
            for (const auto& r : m->rewards) {
                result->rewardIds.push_back(r.goodsId);
                result->rewardCounts.push_back(r.count);
            }
            raise(Events::GuajiResultShow{.kind = 1, .result = result});
            // With false, an idle win on a chapter that is not normal raises no difficulty or line
            // tracking, whereas the ordinary battle passes true.
            trackChapterKind(chapterFacts(m->chapterId), false);
            raise(Events::ChapterRequest{.plot = kDemonLine});
            raise(Events::CE_TASK_TRACK_FIGHT);
        }
        hideWaiting();
        return 0;
    }
};

}  // namespace

// Has to run before chapter messages are dispatched, since this call fills their slots. A message
// of the list that has no handler in this file leaves its slot as it was.
void registerChapterHandlers() {
    installHandlers<ChapterMessages>();
}

}  // namespace Packets
