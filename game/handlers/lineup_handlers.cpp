// Handlers of the player's line-ups and of hero growth: activation, star-up items and reincarnation.
#include <cstdint>

#include "engine/base/object.h"
#include "game/data/model/data_manager.h"
#include "game/data/tables/db_manager.h"
#include "game/handlers/feature_handlers.h"
#include "game/handlers/handler.h"
#include "game/protocol/growth.h"
#include "game/protocol/lineup.h"

namespace Packets {
namespace {

using namespace Handlers;

// Shared by the one-team and the team-list messages.
void applyTeam(const Team& team) {
    RankData* rank = data()->getRankData(team.id);
    rank->setID(team.id);
    rank->setType(team.type);
    // The roster is rebuilt from the message, so a hero missing from it leaves the team. The
    // attributes are written to the hero's own record, not to the team: when a hero is listed in
    // two teams, the team applied last decides them.
    rank->Followers.clear();
    for (const auto& member : team.members) {
        FollowerData* hero = data()->getFollowerData(member.followerId);
        if (!hero) {
            reportUnknown("GCRankSListHandler_20056", "hero", member.followerId);
            // An unknown hero is reported and skipped, and the rest of the team still loads. The
            // roster is then shorter than the message's member list.
            continue;
        }
        rank->Followers.emplace_back(hero);
        hero->setCharacterSetupId(member.followerId);
        hero->setGrade(member.grade);
        hero->setNowExp(member.nowExp);
        hero->setStrength(member.strength);
        hero->setIntelligence(member.intelligence);
        hero->setAgility(member.agility);
        hero->setStamina(member.stamina);
        hero->setMaxHp(member.maxHp);
        hero->setMaxMp(member.maxMp);
        hero->setOrnamentStrength(member.ornamentStrength);
        hero->setOrnamentStamina(member.ornamentStamina);
        hero->setOrnamentIntelligence(member.ornamentIntelligence);
        hero->setOrnamentAgility(member.ornamentAgility);
        hero->setOrnamentHp(member.ornamentHp);
        hero->setOrnamentMp(member.ornamentMp);
        hero->setCrt(member.crt);
        hero->setTough(member.tough);
        hero->setDodge(member.dodge);
        hero->setHit(member.hit);
        hero->setGuardBreak(member.guardBreak);
        hero->setPenetrate(member.penetrate);
        hero->setMoveSpeed(member.moveSpeed);
        hero->setAttackSpeed(member.attackSpeed);
        hero->setStarLevel(member.starLevel);
        hero->setZhanDouLi(member.zhanDouLi);
        hero->setIsMaster(member.isMaster == 1);
        // The slot is converted from the screen position and passed with the team id, since a hero
        // can stand in different places in different teams.
        hero->setIndexId(UIPotionToIndex(member.screenSlot), team.id);
        hero->setTeamId(member.teamIds);
        applySkillText(*hero, member.skills);
    }
    // Runs after the loop, when the roster is complete and every known hero has its new values.
    rank->refreshData();
}

// The team is applied before the events, so listeners read the new line-up. This update announces
// a changed rank, while the team list below announces that the role data is ready.
template <>
struct Handler<GCRankSList> {
    static int ExecuteHandler(GCRankSList* m) {
        applyTeam(m->team);
        raise(Events::FollowerDataChanged{.kind = 5});
        raise(Events::CE_MY_RANK_DATA_CHANGED);
        raisePowerGain();
        return 0;
    }
};

template <>
struct Handler<GCRankSListArray> {
    static int ExecuteHandler(GCRankSListArray* m) {
        // The number of open teams is stored before the teams themselves, and both are in place
        // when the ready event is raised.
        data()->setTeamOpenNum(m->teamOpenNum);
        for (const auto& team : m->teams) applyTeam(team);
        raise(Events::CE_ROLE_DATA_READY);
        raisePowerGain();
        return 0;
    }
};

template <>
struct Handler<GCRankLined> {
    static int ExecuteHandler(GCRankLined* m) {
        const auto& teams = data()->getRankDatas();
        // Uses find on the map so that an unknown team id adds no entry. The refresh is skipped in
        // that case, but the adjust result is still raised with the id from the message.
        if (auto found = teams.find(m->teamId); found != teams.end()) found->second->refreshData();
        raise(Events::LineupAdjustResult{.teamId = m->teamId});
        return 0;
    }
};

template <>
struct Handler<GCRankDefault> {
    static int ExecuteHandler(GCRankDefault* m) {
        // The old mark is cleared before the new one is set. If both calls yield the same team,
        // this order ends with type 1; the reverse would end with 0 and leave no default.
        data()->getRankData(-1)->setType(0);
        data()->getRankData(m->teamId)->setType(1);
        raise(Events::LineupDefaultResult{.teamId = m->teamId});
        raisePlayerChanged(0);
        return 0;
    }
};

template <>
struct Handler<GCFollowerActivation> {
    static int ExecuteHandler(GCFollowerActivation* m) {
        // The hero must already have a record, as activation updates one and does not create it
        // here. Without it the handler only reports the id, and none of the activation events is
        // raised.
        if (!data()->getFollowerData(m->followerId)) {
            reportUnknown("GCFollowerActivationHandler_10190", "hero", m->followerId);
            return 0;
        }
        data()->updateFollowerData(m->followerId);
        raise(Events::CE_MAIN_TEAM_DATA_CHANGED);
        raise(Events::FollowerActivated{.value = m->value, .followerId = m->followerId});
        raise(Events::TaskTrackRole{.followerId = m->followerId});
        return 0;
    }
};

// Activates several heroes from one message. Each success updates the hero and the counters, and
// the show event then covers all entries, failed ones included.
template <>
struct Handler<GCFollowerListActivation> {
    static int ExecuteHandler(GCFollowerListActivation* m) {
        // This table and the getter table below are paired by index, so their order must match.
        // Occupation 3 gives slot 2, which reads and writes FollowerTotalNum3.
        void (DataManager::*const addTotal[])(int) = {
            &DataManager::setFollowerTotalNum1, &DataManager::setFollowerTotalNum2, &DataManager::setFollowerTotalNum3,
            &DataManager::setFollowerTotalNum4};
        int (DataManager::*const getTotal[])()
            const = {&DataManager::getFollowerTotalNum1, &DataManager::getFollowerTotalNum2,
                     &DataManager::getFollowerTotalNum3, &DataManager::getFollowerTotalNum4};
        std::vector<int> ids, results, values;
        for (const auto& entry : m->entries) {
            // The three lists are filled before any continue, which keeps them the same length:
            // index i is the same entry in each, whether it succeeded or not.
            ids.push_back(entry.followerId);
            results.push_back(entry.result);
            values.push_back(entry.value);
            // Success is 1 here.
            if (entry.result != 1) continue;
            const T_CHARACTER* row = characterRow(entry.followerId);
            // Both the table row and the hero record are needed. If either is missing, the entry
            // changes no counter, but it stays in the lists for the show event.
            if (!row || !data()->getFollowerData(entry.followerId)) {
                reportUnknown("GCFollowerListActivationHandler_20088", "hero", entry.followerId);
                continue;
            }
            data()->updateFollowerData(entry.followerId);
            // Keeps the slot between 0 and 3, inside both tables. A hero with another occupation
            // is left out of the four totals but still counts as newly added below.
            if (row->occupation >= 1 && row->occupation <= 4) {
                const auto slot = static_cast<std::size_t>(row->occupation - 1);
                (data()->*addTotal[slot])(saturated(std::int64_t{(data()->*getTotal[slot])()} + 1));
            }
            // The sum is made in 64 bits so that it cannot overflow before saturated() sees it:
            // 2147483647 plus 1 arrives as 2147483648.
            data()->setNewAddFollowerNum(saturated(std::int64_t{data()->getNewAddFollowerNum()} + 1));
            raise(Events::CE_MAIN_TEAM_REFRESH);
            raise(Events::TaskTrackRole{.followerId = entry.followerId});
        }
        // The event carries pointers to local vectors, which are gone when this handler returns. A
        // listener that needs them later must copy them.
        raise(Events::MemberActiveShow{.followerIds = &ids, .results = &results, .values = &values});
        raise(Events::CE_MAIN_TEAM_DATA_CHANGED);
        return 0;
    }
};

template <>
struct Handler<GCFollowerStarUpItems> {
    static int ExecuteHandler(GCFollowerStarUpItems* m) {
        hideWaiting();
        // The items are cached under the hero's id before the switch, so they are available to
        // whichever screen the events below lead to.
        data()->addStarUpInfoForCache(
            {m->unused1, m->unused2, m->unused3, m->unused4, m->extraGoodsId, m->extraGoodsCount}, m->followerId);
        // The stored value says what the reply was requested for. Value 0 asks for the hero's
        // message, while 1 and 2 are used up by one reply: they go back to 0 before the event, so
        // a value set by a listener is not overwritten. Any other value raises nothing and stays
        // as it is.
        switch (data()->getOpenLevelAttr()) {
            case 0: raise(Events::FollowerMessageRequest{.followerId = m->followerId}); break;
            case 1:
                data()->setOpenLevelAttr(0);
                raise(Events::FollowerDataChanged{.kind = 1});
                break;
            case 2:
                data()->setOpenLevelAttr(0);
                raise(Events::FollowerStarUpItemsReceived{.followerId = m->followerId});
                break;
            default: break;
        }
        return 0;
    }
};

// Changes no hero data and does not test the result; listeners get success and failure alike and
// have to check it.
template <>
struct Handler<GCReincarnation> {
    static int ExecuteHandler(GCReincarnation* m) {
        raise(Events::ReincarnationResult{
            .result = m->result, .oldFollowerId = m->oldFollowerId, .newFollowerId = m->newFollowerId});
        return 0;
    }
};

}  // namespace

// Installs the handlers for both message groups, the line-ups and hero growth.
void registerLineupHandlers() {
    installHandlers<LineupMessages, GrowthMessages>();
}

}  // namespace Packets
