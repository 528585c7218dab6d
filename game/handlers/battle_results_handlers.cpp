// Handlers of chapter and instance progress and verdicts, sweeps, the speed ranking, and the units of the
// player-versus-player map.
#include <algorithm>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/base/object.h"
#include "game/data/model/data_manager.h"
#include "game/data/tables/db_manager.h"
#include "game/handlers/feature_handlers.h"
#include "game/handlers/handler.h"
#include "game/protocol/chapter.h"
#include "game/protocol/instance.h"
#include "game/protocol/pvp.h"

namespace Packets {
namespace {

using namespace Handlers;

// The chapter lines of a section (DB_TYPE_CHAPTER).
constexpr int kDemonLine = 301, kAngelLine = 302;

struct ChapterFacts {
    int instanceId = 0;
    std::string text;
    bool normal = false;
    int line = 0;
    int section = 0;
    int pages = 0;
};

// A chapter's instance, whether it is a normal one (difficulty 1), its section and text; the section's chapter line and
// its number of pages.
ChapterFacts chapterFacts(int chapterId) {
    ChapterFacts facts;
    T_CHAPTER chapter;
    chapter.id = chapterId;
    if (!fillRow(chapter)) return facts;
    facts.instanceId = chapter.instanceId;
    facts.normal = chapter.difficulty == 1;
    facts.section = chapter.sectionId;
    facts.text = chapter.chapterText;
    T_SECTION section;
    section.sectionId = facts.section;
    if (fillRow(section)) {
        facts.line = section.plotId;
        facts.pages = section.sectionPage;
    }
    return facts;
}

// The task tracking of a won chapter: its difficulty, then its line.
void trackChapterKind(const ChapterFacts& facts, bool hardToo) {
    if (facts.normal) {
        raise(Events::CE_TASK_TRACK_NORMAL_CHAPTER);
        if (facts.line == kDemonLine) raise(Events::CE_TASK_TRACK_DEMON_NORMAL_CHAPTER);
        if (facts.line == kAngelLine) raise(Events::CE_TASK_TRACK_ANGLE_NORMAL_CHAPTER);
    } else if (hardToo) {
        raise(Events::CE_TASK_TRACK_HARD_CHAPTER);
        if (facts.line == kDemonLine) raise(Events::CE_TASK_TRACK_DEMON_HARD_CHAPTER);
        if (facts.line == kAngelLine) raise(Events::CE_TASK_TRACK_ANGLE_HARD_CHAPTER);
    }
}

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
        player->setMaxHistoryZhandouli(
            std::max({data()->getRankData(-1)->getZhanDouLi(), m->zhanDouLi, player->getMaxHistoryZhandouli()}));
        ChapterData* chapters = data()->getChapterData();
        chapters->setCurChapterId(m->curChapterId);
        chapters->setOpenChapterId(m->openChapterId);
        const ChapterFacts open = chapterFacts(m->openChapterId);
        chapters->setOpenMaxSectionId(open.section);
        chapters->setOpenMaxPageNum(open.pages);
        fillProgress(chapters->mainLine, m->chapters);
        chapters->setCommSpDiscount(m->commSpDiscount);
        chapters->setDiffSpDiscount(m->diffSpDiscount);
        chapters->setCurChapterIdAngel(m->curChapterIdAngel);
        chapters->setOpenChapterIdAngel(m->openChapterIdAngel);
        fillProgress(chapters->angelLine, m->angelChapters);
        data()->setInitNetData(true);
        raise(Events::CE_CHAPTER_INFO_RECEIVED);
        return 0;
    }
};

// Verdict 3 and above: the result was refused; the id is the text to show, and the player goes home marked.
void refusedResult(int verdict, bool chapter, int id, bool idleForm) {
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
    raise(Events::StatMissionFailed{
        .instanceId = !chapter && !idleForm ? instanceId : 0, .reason = 2, .mission = {&text}});
    data()->setGameCheat(true);
    raise(Events::CE_GO_HOME);
}

template <>
struct Handler<GCChapterEnd> {
    static int ExecuteHandler(GCChapterEnd* m) {
        const bool chapter = m->chapterFlag != 0;
        if (m->verdict == VERDICT_GO_HOME) {
            raise(Events::CE_GO_HOME);
        } else if (m->verdict >= VERDICT_REFUSED) {
            refusedResult(m->verdict, chapter, m->id, false);
        } else if (m->verdict == VERDICT_LOST || m->verdict < 0) {
            engine::Log::info("chapterend lose!");
        } else {
            InstanceResultData* result = InstanceResultData::create();
            result->setStar(m->star);
            for (const auto& r : m->rewards) {
                result->rewardIds.push_back(r.goodsId);
                result->rewardCounts.push_back(r.count);
            }
            result->setTime(m->time);
            result->setMinTime(m->minTime);
            result->setInstanceId(0);
            raise(Events::InstanceResultShow{.kind = 1, .result = {result}});
            if (chapter) {
                trackChapterKind(chapterFacts(m->id), true);
                raise(Events::ChapterRequest{.plot = kDemonLine});
            } else {
                raise(Events::CE_TASK_TRACK_INSTANCE);
            }
            raise(Events::CE_TASK_TRACK_FIGHT);
        }
        hideWaiting();
        return 0;
    }
};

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

template <>
struct Handler<GCChapterEnd_GuaJi> {
    static int ExecuteHandler(GCChapterEnd_GuaJi* m) {
        if (m->verdict == VERDICT_GO_HOME) {
            raise(Events::CE_GO_HOME);
        } else if (m->verdict >= VERDICT_REFUSED) {
            refusedResult(m->verdict, true, m->chapterId, true);
        } else if (m->verdict == VERDICT_LOST) {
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
            trackChapterKind(chapterFacts(m->chapterId), false);
            raise(Events::ChapterRequest{.plot = kDemonLine});
            raise(Events::CE_TASK_TRACK_FIGHT);
        }
        hideWaiting();
        return 0;
    }
};

template <>
struct Handler<GCInstanceInfo> {
    static int ExecuteHandler(GCInstanceInfo* m) {
        InstanceData* instances = data()->getInstanceData();
        for (const auto& e : m->instances) {
            InstanceDataItem* item = instances->getInstanceDataItem(e.id);
            if (!item) {
                item = InstanceDataItem::create();
                item->setInstanceId(e.id);
                instances->addInstanceDataItem(item);
            }
            item->setInstanceId(e.id);
            item->setScore(e.score);
            item->setFreeNum(e.freeNum);
            item->setType(e.type);
            item->setPrice(e.price);
            item->setIsCanEnter(e.isCanEnter == 1 ? 1 : 0);
        }
        return 0;
    }
};

template <>
struct Handler<GCInstanceSweep> {
    static int ExecuteHandler(GCInstanceSweep* m) {
        int resultId = m->id;
        if (m->chapterLine != 0) {
            if (ChapterDataItem* item = data()->getChapterData()->getChapterDataItem(m->id)) {
                item->setFreeNum(m->freeNum);
                item->setType(m->type);
                item->setPrice(m->price);
                item->setIsCanEnter(m->isCanEnter == 1 ? 1 : 0);
            }
            const ChapterFacts facts = chapterFacts(m->id);
            resultId = facts.instanceId;
            trackChapterKind(facts, true);
            raise(Events::ChapterRequest{.plot = kDemonLine});
        } else {
            InstanceData* instances = data()->getInstanceData();
            if (InstanceDataItem* item = instances->getInstanceDataItem(m->id)) {
                item->setFreeNum(m->freeNum);
                item->setType(m->type);
                item->setPrice(m->price);
                item->setIsCanEnter(m->isCanEnter == 1 ? 1 : 0);
            }
            for (int further : m->furtherIds) {
                if (InstanceDataItem* item = instances->getInstanceDataItem(further)) {
                    item->setFreeNum(m->freeNum);
                    item->setType(m->type);
                    item->setPrice(m->price);
                }
            }
            raise(Events::CE_TASK_TRACK_INSTANCE);
        }
        raise(Events::CE_INSTANCE_SWEEP_BAR_REFRESH);
        raise(Events::CE_CHAPTER_SP_REFRESH);
        InstanceResultData* result = InstanceResultData::create();
        result->setIsChapterOk(false);
        result->setStar(3);
        result->setInstanceId(resultId);
        for (const auto& r : m->rewards) {
            result->rewardIds.push_back(r.goodsId);
            result->rewardCounts.push_back(r.count);
        }
        raise(Events::InstanceResultShow{.kind = 1, .sweep = true, .result = {result}});
        raise(Events::CE_TASK_TRACK_FIGHT);
        return 0;
    }
};

// Types by their screen group (the instance type's style), open ones first, each in arrival order.
template <>
struct Handler<GCInstanceTypeOpen> {
    static int ExecuteHandler(GCInstanceTypeOpen* m) {
        auto* groups = box(std::map<int, RefList<InstanceDataTypeItem>>{{1, {}}, {2, {}}, {3, {}}});
        std::map<int, RefList<InstanceDataTypeItem>> closed;
        for (const auto& e : m->types) {
            Ref<InstanceDataTypeItem> item = makeInstanceType(e);
            T_INSTANCETYPE row;
            row.instanceTypeId = e.instanceTypeId;
            if (!fillRow(row)) continue;
            const int group = row.style;
            if (group < 1 || group > 3) continue;
            (item->getIsOpen() ? groups->value[group] : closed[group]).push_back(item);
        }
        for (auto& [group, items] : closed)
            groups->value[group].insert(groups->value[group].end(), items.begin(), items.end());
        raise(Events::InstanceTypeOpenReceived{.lists = &groups->value});
        return 0;
    }
};

template <>
struct Handler<GCInstanceCompeteSpeed> {
    static int ExecuteHandler(GCInstanceCompeteSpeed* m) {
        InstanceSpeedData* speed = InstanceSpeedData::create();
        speed->clearData();
        speed->setType(m->type);
        speed->setTime(m->time);
        for (const auto& e : m->entries) speed->entries.push_back({e.rank, e.name, e.time, e.value4});
        raise(Events::InstanceSpeedRankingReceived{.ranking = speed});
        return 0;
    }
};

template <>
struct Handler<GCWalk> {
    static int ExecuteHandler(GCWalk* m) {
        NetPathStructure* path = NetPathStructure::create();
        path->setMode(m->mode);
        path->setFigureType(m->figureType);
        path->setFigureId(m->figureId);
        path->setCurrentPoint(Vec2(static_cast<float>(m->x), static_cast<float>(m->y)));
        path->refreshTagetPoint();
        raise(Events::PvpWalk{.path = path});
        return 0;
    }
};

template <>
struct Handler<GCPvpAddBuff> {
    static int ExecuteHandler(GCPvpAddBuff* m) {
        RefList<PvpBuffInfo> buffs;
        for (const auto& b : m->buffs) {
            Ref<PvpBuffInfo> buff = PvpBuffInfo::create();
            buff->setId(b.id);
            buff->setLen(static_cast<int>(b.entries.size()));
            for (const auto& e : b.entries) {
                buff->kinds.push_back(e.flag);
                buff->values.push_back(e.value);
            }
            buffs.push_back(buff);
        }
        raise(Events::PvpAddBuff{.buffs = &buffs});
        return 0;
    }
};

template <>
struct Handler<GCPvpUseSkill> {
    static int ExecuteHandler(GCPvpUseSkill* m) {
        PvpUseSkillData* use = PvpUseSkillData::create();
        use->setFollowerId(m->followerId);
        use->setSkillId(m->skillId);
        use->setLen(static_cast<int>(m->targets.size()));
        for (const auto& t : m->targets) {
            PvpUseSkillData::Target target;
            target.kind = t.type;
            target.id = t.id;
            target.values.assign(t.values.begin(), t.values.end());
            use->targets.push_back(std::move(target));
        }
        raise(Events::PvpUseSkill{.use = use});
        return 0;
    }
};

}  // namespace

void registerBattleResultHandlers() {
    installHandlers<ChapterMessages, InstanceMessages, PvpMessages>();
}

}  // namespace Packets
