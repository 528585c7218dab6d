// Handlers of the arena and its battle's outcome, the leaderboards and the camp war.
#include <algorithm>
#include <cmath>
#include <map>

#include "engine/base/log.h"
#include "engine/base/object.h"
#include "game/data/model/data_manager.h"
#include "game/data/tables/db_manager.h"
#include "game/handlers/feature_handlers.h"
#include "game/handlers/handler.h"
#include "game/protocol/arena.h"
#include "game/protocol/faction.h"
#include "game/protocol/ranking.h"

namespace Packets {
namespace {

using namespace Handlers;

template <>
struct Handler<GCPlayerArenaMainWalk> {
    // Each message replaces the walkers: clear_up runs before the loop, so those of an earlier
    // message do not pile up.
    static int ExecuteHandler(GCPlayerArenaMainWalk* m) {
        PlayersWalkData* walk = data()->getPlayersWalkData();
        walk->setInterval(m->interval);
        walk->setAmount(static_cast<int>(m->walkers.size()));
        walk->clear_up();
        for (const auto& w : m->walkers) walk->walkers.push_back({w.roleId, w.name, w.level, w.headId});
        raise(Events::CE_MAIN_PLAYERS_WALK);
        return 0;
    }
};

template <>
struct Handler<GCArenaInfo> {
    static int ExecuteHandler(GCArenaInfo* m) {
        ArenaData* arena = data()->getArenaData();
        arena->setGroupId(m->groupId);
        arena->setPlayerPoint(m->playerPoint);
        arena->setTotalGames(m->totalGames);
        arena->setTotalGamesVictory(m->totalGamesVictory);
        arena->setWeekBadgeAmount(m->weekBadgeAmount);
        arena->setMaxBadgeAmount(m->maxBadgeAmount);
        arena->setRank(m->rank);
        arena->setMaxPointHistory(m->maxPointHistory);
        arena->setMaxGroupIdHistory(m->maxGroupIdHistory);
        arena->setListSize(static_cast<int>(m->entries.size()));
        // The record keeps the day's fights used, as the eleventh field counts them.
        arena->setCanGames(m->usedGames);
        arena->setCanTotalGames(m->canTotalGames);
        arena->setBuyEnterPrice(m->buyEnterPrice);
        // The three lists are columns of one table: index i in each belongs to the same arena
        // group. They must be cleared and filled together, or rewards would shift to another
        // group.
        arena->groupIds.clear();
        arena->firstRewards.clear();
        arena->secondRewards.clear();
        for (const auto& e : m->entries) {
            arena->groupIds.push_back(e.groupId);
            arena->firstRewards.push_back(e.reward);
            arena->secondRewards.push_back(e.points);
        }
        raise(Events::ArenaInfoReceived{.kind = 2});
        return 0;
    }
};

// The opponent's heroes, every one of them, in the order of their formation index.
template <>
struct Handler<GCArenaBattle> {
    // Stores the opponent whole before it raises the events that lead into the fight. Heroes are
    // gathered in a sorted map first, as they may arrive in any order, and the team's speed is
    // worked out from those that were accepted.
    static int ExecuteHandler(GCArenaBattle* m) {
        hideWaiting();
        data()->setArenaKey(m->arenaKey);
        OtherPlayerData* other = data()->getOtherPlayerData();
        other->setId(m->opponentId);
        other->setName(m->name);
        other->setIsRobot(m->isRobot == 1);
        other->heroes.clear();
        std::multimap<int, Ref<FollowerData>> byIndex;
        // The sum is kept in 64 bits, so adding up many speeds cannot overflow before the
        // division.
        std::int64_t speeds = 0;
        for (const auto& entry : m->heroes) {
            Ref<FollowerData> hero =
                opponentHero("GCArenaBattleHandler_10236", entry, UIPotionToIndex(entry.screenSlot));
            // An entry that gives no hero is left out of everything: it joins neither the
            // formation nor the sum and count of the average speed.
            if (!hero) continue;
            engine::Log::info("arena_Strength={},Intelligence={},Agility={},Stamina={},maxhp={},maxmp={},skill={}",
                              entry.strength, entry.intelligence, entry.agility, entry.stamina, entry.maxHp,
                              entry.maxMp, entry.skills);
            hero->setIsMaster(entry.isMaster == 1);
            speeds += entry.moveSpeed;
            // The multimap sorts by formation index and keeps heroes that share one, in order of
            // arrival. A plain map would drop all but the first of them.
            byIndex.emplace(hero->getIndexId(1, false), hero);
        }
        const auto count = static_cast<std::int64_t>(byIndex.size());
        // The average is rounded up: speeds 100, 101 and 103 sum to 304, and (304 + 2) / 3 gives
        // 102, where plain division would give 101. The test for 0 keeps an opponent without
        // heroes from dividing by zero.
        other->setMoveSpeed(count == 0 ? 0 : static_cast<int>((speeds + count - 1) / count));
        for (auto& [index, hero] : byIndex) other->heroes.push_back(hero);
        other->setPosition(Vec2(55, 24));
        // The close event goes out before the go event, and both come after the opponent's data is
        // in place, as neither carries any of it.
        raise(Events::CE_ARENA_CLOSE);
        raise(Events::CE_ARENA_GO);
        return 0;
    }
};

template <>
struct Handler<GCArenaAdd> {
    // Adds a further page to the ranks already held and clears nothing.
    static int ExecuteHandler(GCArenaAdd* m) {
        ArenaDataItem* page = data()->getArenaDataItem();
        // The sum is formed in 64 bits and then brought back through saturated, so a large total
        // does not overflow an int. With 20 held and 10 sent the amount becomes 30, while the
        // event below reports just the 10 new ones.
        page->setAmount(saturated(std::int64_t{page->getAmount()} + static_cast<std::int64_t>(m->entries.size())));
        for (const auto& e : m->entries) {
            // The four columns grow together, one value each per entry, so that one index names
            // the same player in all of them.
            page->first.push_back(e.rank);
            page->second.push_back(e.points);
            page->third.push_back(e.playerId);
            page->texts.push_back(e.name);
        }
        raise(Events::ArenaRankRefresh{.count = static_cast<int>(m->entries.size())});
        return 0;
    }
};

template <>
struct Handler<GCPlayerArenaFaction> {
    // One message feeds two records: the group and points belong to the arena's, the victories,
    // total and badges to the camp war's.
    static int ExecuteHandler(GCPlayerArenaFaction* m) {
        data()->getArenaData()->setGroupId(m->groupId);
        data()->getArenaData()->setPlayerPoint(m->playerPoint);
        FactionFightingData* war = data()->getFactionFightingData();
        war->setVictoryNum(m->victoryNum);
        war->setTotalNum(m->totalNum);
        war->setBadgeNum(m->badgeNum);
        raise(Events::CE_PLAYER_INFO_RESULT_SHOW);
        return 0;
    }
};

template <>
struct Handler<GCArenaCombatLog> {
    static int ExecuteHandler(GCArenaCombatLog* m) {
        auto& log = data()->getArenaData()->combatLog;
        // The log is sent whole, so the old lines go first; an empty message leaves an empty log.
        log.clear();
        for (const auto& e : m->entries) {
            ArenaCombatLog* line = ArenaCombatLog::create();
            line->setResult(e.result);
            line->setHeadId(e.headId);
            line->setPlayerId(e.playerId);
            line->setName(e.name);
            line->setGrade(e.grade);
            line->setVipGrade(e.vipGrade);
            line->setPoint(e.point);
            line->setTime(e.time);
            log.emplace_back(line);
        }
        raise(Events::CE_ARENA_COMBAT_LOG_RECEIVED);
        return 0;
    }
};

// Places and values are kept in 32 bits.
template <>
struct Handler<GCRanking> {
    static int ExecuteHandler(GCRanking* m) {
        RankingData* ranking = data()->getRankingData();
        // Clearing stands before the setters, so that it cannot wipe what this message brings.
        ranking->clearData();
        ranking->setMyranking(m->myRanking);
        ranking->setMyvalue(m->myValue);
        ranking->setAmount(static_cast<int>(m->entries.size()));
        // The braces fill an Entry by position. A change to the order of its fields must be made
        // here too, or values would land in the wrong ones.
        for (const auto& e : m->entries)
            ranking->entries.push_back({e.headId, e.playerId, e.rank, e.level, e.name, e.rankedValue, e.seventhValue});
        raise(Events::CE_RANKING_RECEIVED);
        return 0;
    }
};

template <>
struct Handler<GCRankingOrnament> {
    // Shares the record and the event with the plain ranking, so a listener gets the same signal
    // for both. Here the ornaments come along in a list of their own, and the message gives no
    // value for the player's own place.
    static int ExecuteHandler(GCRankingOrnament* m) {
        RankingData* ranking = data()->getRankingData();
        ranking->clearData();
        ranking->setMyranking(m->myRanking);
        ranking->setAmount(static_cast<int>(m->entries.size()));
        for (const auto& e : m->entries) {
            // Declared inside the loop, so each entry starts afresh. The rank and ranked value are
            // not in this message and are not set.
            RankingData::Entry entry;
            entry.second = e.playerId;
            entry.name = e.name;
            entry.first = e.headId;
            entry.fourth = e.level;
            ranking->entries.push_back(entry);
            // Pushed in the same pass as its entry, so ornament i belongs to entry i.
            ranking->ornaments.push_back(makeOrnament(e.ornament));
        }
        raise(Events::CE_RANKING_RECEIVED);
        return 0;
    }
};

template <>
struct Handler<GCRankingPersonInfo> {
    // The card is built for the event and is not put into the data manager: a listener that wants
    // it later has to keep it.
    static int ExecuteHandler(GCRankingPersonInfo* m) {
        RankingPlayerData* card = RankingPlayerData::create();
        card->setID(m->playerId);
        card->setPower(m->power);
        card->setFollowerNum(m->followerNum);
        card->setJJCRanking(m->jjcRanking);
        card->setScore(m->score);
        card->setGrade(m->grade);
        card->setCharacterSetupId(m->characterSetupId);
        card->setVipGrade(m->vipGrade);
        card->setName(m->name);
        card->setAmount(static_cast<std::uint8_t>(m->entries.size()));
        // The three lists run side by side: index i gives one hero's character, level and star
        // grade.
        for (const auto& e : m->entries) {
            card->heroIds.push_back(e.characterId);
            card->heroValues.push_back(e.level);
            card->heroBytes.push_back(e.starGrade);
        }
        raise(Events::RankingPlayerInfoReceived{.card = card});
        return 0;
    }
};

template <>
struct Handler<GCRankingPlayerOrnament> {
    static int ExecuteHandler(GCRankingPlayerOrnament* m) {
        RefList<OrnamentItemData> treasures;
        for (const auto& record : m->ornaments) treasures.push_back(makeOrnament(record));
        // The event points at a list that lives on this handler's stack. The pointer is good only
        // until the handler returns, so a listener that needs the treasures longer must copy the
        // list.
        raise(Events::RankingOrnamentReceived{.treasures = &treasures});
        return 0;
    }
};

FactionEnrollData* enrol() {
    return data()->getFactionEnrollData();
}
FactionFightingData* war() {
    return data()->getFactionFightingData();
}

template <>
struct Handler<GCFactionBattleEnrolldata> {
    // Answers with kind 1, the history below with kind 2; listeners tell the two by it, as both
    // use one event type.
    static int ExecuteHandler(GCFactionBattleEnrolldata* m) {
        // The stored state is the reverse of the one sent: 0 becomes 1, and any other value
        // becomes 0.
        enrol()->enrolState = m->state == 0 ? 1 : 0;
        enrol()->setFlag(m->camp);
        raise(Events::FactionBattleEnrollDataReceived{.kind = 1});
        reportGuideStep(211, 7);
        return 0;
    }
};

template <>
struct Handler<GCFactionBattleHistorydata> {
    // Turns the wars' records into columns: each list in enrolment holds one figure for all wars,
    // and one index names the same war throughout.
    static int ExecuteHandler(GCFactionBattleHistorydata* m) {
        enrol()->clearData();
        // Set after clearData, so the count always belongs to the lists filled below.
        enrol()->historyCount = static_cast<int>(m->entries.size());
        auto& lists = enrol()->enrolment;
        for (const auto& e : m->entries) {
            // The order here is the order of the columns: the war's id goes to list 0, its outcome
            // to list 4, the demons' wins to list 11. Moving a line changes what each list means
            // to its readers.
            const std::int64_t values[] = {e.warId,
                                           e.angelPeople,
                                           e.demonPeople,
                                           e.state,
                                           e.outcome,
                                           e.angelPower,
                                           e.demonPower,
                                           e.angelHighestDamage,
                                           e.demonHighestDamage,
                                           e.winnerSurvivors,
                                           e.angelWinCount,
                                           e.demonWinCount};
            // The loop runs by the number of lists, so the array above must hold at least as many
            // values. A new list needs a new value there.
            for (std::size_t i = 0; i < lists.size(); ++i) lists[i].push_back(values[i]);
        }
        raise(Events::FactionBattleEnrollDataReceived{.kind = 2});
        return 0;
    }
};

template <>
struct Handler<GCFactionBattleSituation> {
    // Nobody has fallen yet on entry, so each side's survivors start at its full number: 30 gods
    // sent give an amount of 30 and 30 survivors.
    static int ExecuteHandler(GCFactionBattleSituation* m) {
        war()->setDemonAmount(m->demonAmount);
        war()->setDemonSurvivalAmount(m->demonAmount);
        war()->setGodAmount(m->godAmount);
        war()->setGodSurvivalAmount(m->godAmount);
        // A new visit's clock starts from the war's start, not from the last visit's war time.
        war()->setProcessTime(0);
        raise(Events::CE_CAMP_ENTER);
        return 0;
    }
};

// Entries are ordered by their number; of two with one number the later one stays.
template <>
struct Handler<GCFactionBattleEnrollPersonal> {
    static int ExecuteHandler(GCFactionBattleEnrollPersonal* m) {
        FactionEnrollData* e = enrol();
        e->setWarAmount(m->warAmount);
        e->setWarWinAmount(m->warWinAmount);
        e->setWarBadge(m->warBadge);
        e->setBeatCharacterAmount(m->beatCharacterAmount);
        e->setBeatFollowerAmount(m->beatFollowerAmount);
        e->setPlayerMaxHarm(m->playerMaxHarm);
        // Counts the entries as they were sent, before those with the same number are merged.
        // Numbers 3, 1, 3 give an amount of 3 but two reports: 1, then the later 3.
        e->setAmount(static_cast<int>(m->entries.size()));
        e->heroReports.clear();
        std::map<int, const CFactionBattleEnrollPersonal*> byNumber;
        // The map points into the message, which avoids copying the pairs. The loop variable must
        // stay a reference: the address of a copy would be dead after its pass.
        for (const auto& entry : m->entries) byNumber[entry.number] = &entry;
        for (const auto& [number, entry] : byNumber) {
            FactionEnrollData::HeroReport report;
            report.number = number;
            // Each pair is split over two lists that keep the same length, so index i puts it
            // together again.
            for (const auto& pair : entry->pairs) {
                report.first.push_back(pair.first);
                report.second.push_back(pair.second);
            }
            e->heroReports.push_back(std::move(report));
        }
        raise(Events::CE_FACTION_BATTLE_PLAYER_REPORT_SHOW);
        return 0;
    }
};

template <>
struct Handler<GCFactionBattleEnrollFollower> {
    // There is room for one follower's report: the next message overwrites these fields, whichever
    // follower it is about.
    static int ExecuteHandler(GCFactionBattleEnrollFollower* m) {
        enrol()->setFollowerId(m->followerId);
        enrol()->setGrade(m->grade);
        enrol()->setMaxHarm(m->maxHarm);
        enrol()->setEliminateFollowerIds(m->eliminateFollowerIds);
        enrol()->setKillerCharacterName(m->killerCharacterName);
        enrol()->setKillerFollowerId(m->killerFollowerId);
        raise(Events::CE_FACTION_BATTLE_FOLLOWER_REPORT_SHOW);
        return 0;
    }
};

// Adds one point to the war's course. The history and the live report both come through here,
// which keeps the three columns at one length.
void appendStep(int time, int gods, int demons) {
    war()->processTimes.push_back(time);
    war()->godSurvivors.push_back(gods);
    war()->demonSurvivors.push_back(demons);
}

// Adds one fight to the battlefield's log, a value to each of the eight columns. The fields called
// unused are stored as well, so that no column falls behind the others.
void appendBattlefield(int time, const FightReport& e) {
    auto& b = war()->battlefield;
    b.a.push_back(time);
    b.b.push_back(e.side);
    b.c.push_back(e.unused1);
    b.d.push_back(e.unused2);
    b.e.push_back(e.firstName);
    b.f.push_back(e.unused3);
    b.g.push_back(e.unused4);
    b.h.push_back(e.secondName);
}

template <>
struct Handler<GCFactionBattleFighting> {
    // The message holds the course so far, so the old points are cleared before it is replayed.
    // The event goes out once, after the last step.
    static int ExecuteHandler(GCFactionBattleFighting* m) {
        war()->clearWarSituationHistory();
        for (const auto& s : m->steps) appendStep(s.time, s.godSurvivors, s.demonSurvivors);
        raise(Events::CE_FACTION_BATTLE_SITUATION_RECEIVED);
        return 0;
    }
};

template <>
struct Handler<GCFactionBattleGlobalReport> {
    // Replaces the whole fight log but raises no event, so a screen has to read the log by other
    // means.
    static int ExecuteHandler(GCFactionBattleGlobalReport* m) {
        war()->clearBattlefieldHistory();
        for (const auto& e : m->entries) appendBattlefield(e.time, e.fight);
        return 0;
    }
};

template <>
struct Handler<GCFactionBattleReatimeFighting> {
    // A live report adds to both records and clears neither, so it carries on from what the two
    // history messages above left. It raises no event either.
    static int ExecuteHandler(GCFactionBattleReatimeFighting* m) {
        appendBattlefield(m->time, m->fight);
        appendStep(m->time, m->godSurvivors, m->demonSurvivors);
        return 0;
    }
};

template <>
struct Handler<GCFactionBattleEnd> {
    // Stores the final figures for a war that has just ended and for one looked up later. The two
    // sides' amounts overwrite those set on entry, while the survivors' counts are left alone.
    static int ExecuteHandler(GCFactionBattleEnd* m) {
        FactionFightingData* w = war();
        w->setIsHistory(m->isHistory);
        w->setIsGodWin(m->isGodWin == 1);
        w->setGodAmount(m->godAmount);
        w->setDemonAmount(m->demonAmount);
        w->setGodPower(m->godPower);
        w->setDemonPower(m->demonPower);
        w->setGodMaxHarm(m->godMaxHarm);
        w->setDemonMaxHarm(m->demonMaxHarm);
        w->setWinnerSurviveAmount(m->winnerSurviveAmount);
        w->setDodWinAmount(m->godWinAmount);
        w->setDemonWinAmount(m->demonWinAmount);
        // Only a war that ends now announces its end; for a past one the figures are stored and no
        // event is raised.
        if (m->isHistory == 0) raise(Events::CE_FACTION_BATTLE_END);
        return 0;
    }
};

template <>
struct Handler<GCArenaBattleEnd> {
    // A result that refuse turns down raises nothing and does not count for the guide. Otherwise
    // the outcome goes out first, then the two task trackers, then the guide's step.
    static int ExecuteHandler(GCArenaBattleEnd* m) {
        if (!refuse(m->code, Refusal::NonZero)) {
            raise(Events::ArenaBattleEnd{.outcome = m->outcome,
                                         .winPoints = m->winPoints,
                                         .streak = m->streak,
                                         .medals = m->medals,
                                         .points = m->points});
            raise(Events::CE_TASK_TRACK_ARENA);
            raise(Events::CE_TASK_TRACK_FIGHT);
            reportGuideStep(206, 2);
        }
        // Stands outside the test so that the waiting display goes away for a refused result too;
        // inside it, a refusal would leave the display up.
        hideWaiting();
        return 0;
    }
};

}  // namespace

// Covers three message groups, as the arena, the leaderboards and the camp war share this file. It
// follows the handlers, whose specialisations must be declared before this call makes use of them.
void registerArenaHandlers() {
    installHandlers<ArenaMessages, RankingMessages, FactionMessages>();
}

}  // namespace Packets
