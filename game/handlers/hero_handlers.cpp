// Handlers of the hero lists and values, single attribute changes, the player's block, skills and equipment.
#include <algorithm>
#include <set>

#include "engine/base/log.h"
#include "engine/base/object.h"
#include "game/core/config/config_data.h"
#include "game/core/host/util_jni.h"
#include "game/core/switches/static_variable.h"
#include "game/core/utils/strings.h"
#include "game/data/model/data_manager.h"
#include "game/data/tables/db_manager.h"
#include "game/handlers/feature_handlers.h"
#include "game/handlers/handler.h"
#include "game/protocol/equipment.h"
#include "game/protocol/hero.h"
#include "game/protocol/session.h"

namespace Packets {
namespace {

using namespace Handlers;

// A combination is ready when every hero it names is known and owned (grade above 0).
bool combinationReady(const std::string& heroes) {
    // One missing hero settles the answer. For a text naming heroes 3 and 7, with 7 still at grade
    // 0, the loop stops at 7 and returns false.
    for (int id : Utils::splitNumbers(heroes)) {
        const FollowerData* hero = data()->getFollowerData(id);
        if (!hero || hero->getGrade() <= 0) return false;
    }
    // Also reached when the text yields no numbers, so a combination without heroes counts as
    // ready.
    return true;
}

// Call this after adding to either list: the handlers append skill ids at the end, and this puts
// both lists back in ascending order.
void sortCombinations() {
    std::sort(data()->combinationReady.begin(), data()->combinationReady.end());
    std::sort(data()->combinationNotReady.begin(), data()->combinationNotReady.end());
}

template <>
struct Handler<GCEquipmentInquiry> {
    static int ExecuteHandler(GCEquipmentInquiry* m) {
        FollowerData* hero = data()->getFollowerData(m->followerId);
        if (!hero) {
            reportUnknown("GCEquipmentInquiryHandler_20130", "hero", m->followerId);
            return 0;
        }
        // The equipment record is created on the first answer for a hero and reused afterwards, so
        // later answers overwrite its fields in place.
        if (!hero->getEquipmentData()) hero->setEquipmentData(EquipmentItemData::create());
        EquipmentItemData* e = hero->getEquipmentData();
        e->setFollowerId(m->followerId);
        e->setEquipmentId(m->equipmentId);
        e->setQuality(m->quality);
        e->setGrade(m->grade);
        e->setStrengthAdd(m->strengthAdd);
        e->setStaminaAdd(m->staminaAdd);
        e->setIntelligenceAdd(m->intelligenceAdd);
        e->setAgileAdd(m->agileAdd);
        e->setHpMaxAdd(m->hpMaxAdd);
        e->setMpMaxAdd(m->mpMaxAdd);
        e->setStrengthMaxAdd(m->strengthMaxAdd);
        e->setStaminaMaxAdd(m->staminaMaxAdd);
        e->setIntelligenceMaxAdd(m->intelligenceMaxAdd);
        e->setAgileMaxAdd(m->agileMaxAdd);
        e->setMaxHpMaxAdd(m->maxHpMaxAdd);
        e->setMaxMpMaxAdd(m->maxMpMaxAdd);
        e->setUpgradeGoodsId(m->upgradeGoodsId);
        e->setUpgradeGoodsAmount(m->upgradeGoodsAmount);
        e->setUpgradeProbability(m->upgradeProbability);
        e->setUpgradeStrength(m->upgradeStrength);
        e->setUpgradeStamina(m->upgradeStamina);
        e->setUpgradeIntelligence(m->upgradeIntelligence);
        e->setUpgradeAgile(m->upgradeAgile);
        e->setUpdateHpMaxAdd(m->updateHpMaxAdd);
        e->setUpdateMpMaxAdd(m->updateMpMaxAdd);
        // Stays after the setters, so that it runs on a record that already holds the new
        // equipment id and values.
        e->resetType();
        raise(Events::CE_EQUIPMENT_INQUIRY_RECEIVED);
        return 0;
    }
};

// Byte 0 says which synthesis answered: 0 stones, 1 treasures.
void raiseSynthesis(int kind, int result) {
    raise(Events::SynthesisSuccess{.kind = kind, .result = result});
}

template <>
struct Handler<GCSynthesisStone> {
    static int ExecuteHandler(GCSynthesisStone* m) {
        // Goes out for failures too, since listeners read the result from the event; the message
        // below is shown for result 0 only.
        raiseSynthesis(0, m->result);
        if (m->result == 0) showMsg(2702);
        return 0;
    }
};

template <>
struct Handler<GCSynthesisTreasure> {
    static int ExecuteHandler(GCSynthesisTreasure* m) {
        raiseSynthesis(1, m->result);
        return 0;
    }
};

template <>
struct Handler<GCFollowerList> {
    // Updates one hero from a full set of values. The stored hero keeps its old values until the
    // level and star events have been raised, then takes over the new ones, and only after that do
    // the team, hero and power events follow.
    static int ExecuteHandler(GCFollowerList* m) {
        // Raised ahead of the lookup, so it goes out even for a hero id that has no stored data.
        raise(Events::VictoryFollowerUpgrade{.heroId = m->followerId});
        FollowerData* hero = data()->getFollowerData(m->followerId);
        if (!hero) return 0;
        // A separate object with the new values, used as the after side of the two result events.
        // It never replaces the stored hero, which is updated field by field further down.
        Ref<FollowerData> fresh = FollowerData::create();
        fresh->setFollowerId(m->followerId);
        fresh->setGrade(m->grade);
        fresh->setNowExp(m->nowExp);
        fresh->setStarLevel(m->starLevel);
        fresh->setStrength(m->strength);
        fresh->setStamina(m->stamina);
        fresh->setIntelligence(m->intelligence);
        fresh->setAgility(m->agility);
        fresh->setMaxHp(m->maxHp);
        fresh->setMaxMp(m->maxMp);
        fresh->setOrnamentStrength(m->ornamentStrength);
        fresh->setOrnamentStamina(m->ornamentStamina);
        fresh->setOrnamentIntelligence(m->ornamentIntelligence);
        fresh->setOrnamentAgility(m->ornamentAgility);
        fresh->setOrnamentHp(m->ornamentHp);
        fresh->setOrnamentMp(m->ornamentMp);
        fresh->setCrt(m->crt);
        fresh->setTough(m->tough);
        fresh->setDodge(m->dodge);
        fresh->setHit(m->hit);
        fresh->setGuardBreak(m->guardBreak);
        fresh->setPenetrate(m->penetrate);
        fresh->setMoveSpeed(m->moveSpeed);
        fresh->setAttackSpeed(m->attackSpeed);
        fresh->setZhanDouLi(m->zhanDouLi);
        // Needs the old grade, so it has to run before setGrade below. A stored grade of 4 and a
        // received grade of 6 raise the level events once, with both states, not once per grade.
        // An equal or lower grade raises nothing, while a step from 0 to 1 counts as a rise.
        if (hero->getGrade() < m->grade) {
            raise(Events::MemberLevelUpResult{.before = hero, .after = fresh});
            raise(Events::TaskTrackUpRole{.followerId = m->followerId, .grade = m->grade});
            raise(Events::CE_TASK_TRACK_UP_ROLE_ONCE);
        }
        // Checked apart from the grade, so one message can raise both the level and the star
        // events.
        if (hero->getStarLevel() < m->starLevel) {
            raise(Events::MemberStarUpResult{.before = hero, .after = fresh});
            raise(Events::TaskTrackUpRoleStar{.followerId = m->followerId, .starLevel = m->starLevel});
        }
        // From here on the stored hero changes in place. The before field of the events above
        // refers to this same object, so its old values exist only up to this point.
        hero->setGrade(m->grade);
        hero->setNowExp(m->nowExp);
        hero->setStarLevel(m->starLevel);
        hero->setStrength(m->strength);
        hero->setIntelligence(m->intelligence);
        hero->setAgility(m->agility);
        hero->setStamina(m->stamina);
        hero->setOrnamentStrength(m->ornamentStrength);
        hero->setOrnamentStamina(m->ornamentStamina);
        hero->setOrnamentIntelligence(m->ornamentIntelligence);
        hero->setOrnamentAgility(m->ornamentAgility);
        hero->setOrnamentHp(m->ornamentHp);
        hero->setOrnamentMp(m->ornamentMp);
        hero->setMaxHp(m->maxHp);
        hero->setMaxMp(m->maxMp);
        // The ornament HP and MP bonuses also stand for attack and defence.
        hero->setAttack(m->ornamentHp);
        hero->setDefend(m->ornamentMp);
        hero->setCrt(m->crt);
        hero->setTough(m->tough);
        hero->setDodge(m->dodge);
        hero->setHit(m->hit);
        hero->setGuardBreak(m->guardBreak);
        hero->setPenetrate(m->penetrate);
        hero->setMoveSpeed(m->moveSpeed);
        hero->setAttackSpeed(m->attackSpeed);
        hero->setZhanDouLi(m->zhanDouLi);
        // Follows the setters so that the refresh works from the new values. It is given the
        // character setup id, not the follower id used for the lookup above.
        data()->updateFollowerData(hero->getCharacterSetupId());
        raise(Events::CE_MAIN_TEAM_DATA_CHANGED);
        refreshTeamsOf(*hero);
        raise(Events::FollowerDataChanged{.kind = 1});
        // Comes last, when the hero and its teams already carry the new values.
        raisePowerGain();
        return 0;
    }
};

template <>
struct Handler<GCFollowerListForLead> {
    // Updates a batch of heroes in place, then moves combinations that have become complete from
    // the waiting list to the ready list. In contrast to GCFollowerList it raises no level or star
    // events, and the general change event goes out once for the whole batch instead of once per
    // hero.
    static int ExecuteHandler(GCFollowerListForLead* m) {
        // Collects the combination skills found on the heroes of this message. Only these can move
        // to the ready list below, and the set keeps a skill once even if several heroes carry it.
        std::set<int> noted;
        for (const auto& entry : m->entries) {
            FollowerData* hero = data()->getFollowerData(entry.followerId);
            // An unknown hero is passed over without a report, and the rest of the batch still
            // applies.
            if (!hero) continue;
            if (entry.grade > 0) {
                // Writes a portrait entry only for an owned hero whose table row has a quality
                // above 5. Quality 6 at grade 1 gets the entry; quality 5, or a hero without a
                // row, does not.
                if (const T_CHARACTER* row = characterRow(entry.followerId); row && row->quality > 5)
                    data()->headPortraits[entry.followerId] = 1;
            }
            hero->setGrade(entry.grade);
            hero->setNowExp(entry.nowExp);
            hero->setStarLevel(entry.starLevel);
            hero->setStrength(entry.strength);
            hero->setStamina(entry.stamina);
            hero->setIntelligence(entry.intelligence);
            hero->setAgility(entry.agility);
            hero->setMaxHp(entry.maxHp);
            hero->setMaxMp(entry.maxMp);
            hero->setOrnamentStrength(entry.ornamentStrength);
            hero->setOrnamentStamina(entry.ornamentStamina);
            hero->setOrnamentIntelligence(entry.ornamentIntelligence);
            hero->setOrnamentAgility(entry.ornamentAgility);
            hero->setOrnamentHp(entry.ornamentHp);
            hero->setOrnamentMp(entry.ornamentMp);
            hero->setMoveSpeed(entry.moveSpeed);
            hero->setAttackSpeed(entry.attackSpeed);
            hero->setZhanDouLi(entry.zhanDouLi);
            hero->setIsNew(entry.isNew);
            // Has to precede the loop over getSkills(), which would otherwise look at the skills
            // the hero had before this message.
            applySkillText(*hero, entry.skills);
            for (const auto& skill : hero->getSkills())
                if (data()->combinationSkills.contains(skill->getId())) noted.insert(skill->getId());
            refreshTeamsOf(*hero);
        }
        raise(Events::FollowerDataChanged{.kind = 1});
        auto& waiting = data()->combinationNotReady;
        // Worked out after the whole batch, because partners may arrive together. If a skill needs
        // heroes 3 and 7 and both reach grade 1 in this message, a check made right after hero 3
        // would still find 7 at grade 0.
        std::set<int> nowReady;
        // A skill moves when a hero of this batch carries it and all heroes of its combination are
        // owned. The ids in noted were taken from combinationSkills, so the lookup with [] finds
        // an existing entry and does not add an empty one.
        for (int skill : waiting)
            if (noted.contains(skill) && combinationReady(data()->combinationSkills[skill])) nowReady.insert(skill);
        // The ids are gathered first and erased here, since erasing inside the loop above would
        // disturb its walk through the same list.
        std::erase_if(waiting, [&](int skill) { return nowReady.contains(skill); });
        // The candidates came from the waiting list alone, so a skill that moved earlier is not
        // added a second time.
        data()->combinationReady.insert(data()->combinationReady.end(), nowReady.begin(), nowReady.end());
        sortCombinations();
        raisePowerGain();
        return 0;
    }
};

template <>
struct Handler<GCFollowerListForPage> {
    // Takes over the short form of each hero for the list page, then sorts all combinations
    // afresh. GCFollowerListForLead only moves single skills between the two lists, whereas this
    // handler rebuilds both.
    static int ExecuteHandler(GCFollowerListForPage* m) {
        // Counts from zero for each message, so the stored number of new heroes is replaced, not
        // added to. Heroes without stored data are skipped and do not count.
        int fresh = 0;
        for (const auto& entry : m->entries) {
            FollowerData* hero = data()->getFollowerData(entry.followerId);
            if (!hero) continue;
            // Sets portraits that already have an entry and adds none; new entries come from
            // GCFollowerListForLead.
            if (entry.grade > 0 && data()->headPortraits.contains(entry.followerId))
                data()->headPortraits[entry.followerId] = 1;
            hero->setCharacterSetupId(entry.characterSetupId);
            hero->setGrade(entry.grade);
            hero->setStarLevel(entry.starLevel);
            hero->setZhanDouLi(entry.zhanDouLi);
            hero->setIsNew(entry.isNew);
            if (hero->getIsNew() == 1) ++fresh;
            applySkillText(*hero, entry.skills);
        }
        data()->setNewAddFollowerNum(fresh);
        data()->setFollowerTotalNum1(m->totalNum1);
        data()->setFollowerTotalNum2(m->totalNum2);
        data()->setFollowerTotalNum3(m->totalNum3);
        data()->setFollowerTotalNum4(m->totalNum4);
        // Both lists must be emptied before the loop, or each message would append every skill id
        // once more.
        data()->combinationReady.clear();
        data()->combinationNotReady.clear();
        // Puts each skill in exactly one of the two lists. It reads the hero grades, so it has to
        // stay after the loop that sets them.
        for (const auto& [skill, heroes] : data()->combinationSkills)
            (combinationReady(heroes) ? data()->combinationReady : data()->combinationNotReady).push_back(skill);
        sortCombinations();
        raise(Events::CE_MEMBER_LIST_RECEIVED);
        raise(Events::CE_MAIN_TEAM_REFRESH);
        return 0;
    }
};

// Attribute types (DB_TYPE_PROPERTY) and the hero setter each one writes.
struct HeroAttribute {
    int type;
    // Points to a setter taking an int, so a further attribute needs only a new table entry as
    // long as its setter has this form.
    void (FollowerData::*set)(int);
};
// Searched by type, not indexed, because the numbers have gaps: 5 to 10 and 21 have no entry. A
// type that is not listed changes nothing on the hero.
constexpr HeroAttribute kHeroAttributes[] = {
    {1, &FollowerData::setStrength},   {2, &FollowerData::setIntelligence}, {3, &FollowerData::setAgility},
    {4, &FollowerData::setStamina},    {11, &FollowerData::setAttack},      {12, &FollowerData::setDefend},
    {13, &FollowerData::setCrt},       {14, &FollowerData::setTough},       {15, &FollowerData::setHit},
    {16, &FollowerData::setDodge},     {17, &FollowerData::setGuardBreak},  {18, &FollowerData::setPenetrate},
    {19, &FollowerData::setMaxHp},     {20, &FollowerData::setMaxMp},       {22, &FollowerData::setAttackSpeed},
    {23, &FollowerData::setMoveSpeed},
};
// Types handled outside the table: 21 and 32 apply to the player only, 33 to heroes and the player
// alike.
constexpr int kTypeMaxSp = 21, kTypeFirstRecharge = 32, kTypeExperience = 33;

template <>
struct Handler<GCAttributeUpdate> {
    // The kind selects the target: 1 is the hero with the given id, 0 is the player, and other
    // kinds are ignored. An event follows even if the type matched nothing, except when the hero
    // is unknown.
    static int ExecuteHandler(GCAttributeUpdate* m) {
        // Keeps the low 32 bits for the setters that take an int: 4294967301, which is
        // 0x100000005, becomes 5. Experience bypasses this and is passed on from m->value uncut.
        const auto low = static_cast<int>(m->value & 0xFFFFFFFF);
        if (m->kind == 1) {
            FollowerData* hero = data()->getFollowerData(m->id);
            if (!hero) return 0;
            if (m->type == kTypeExperience) hero->setNowExp(m->value);
            for (const auto& attribute : kHeroAttributes)
                if (attribute.type == m->type) (hero->*attribute.set)(low);
            raisePlayerChanged(1);
        } else if (m->kind == 0) {
            PlayerData* player = data()->getPlayerData(true);
            if (m->type == kTypeMaxSp) player->setMaxSp(low);
            if (m->type == kTypeFirstRecharge) player->setFirstRechargeReward(static_cast<std::uint8_t>(low));
            if (m->type == kTypeExperience) player->setNowExp(m->value);
            raisePlayerChanged(2);
        }
        return 0;
    }
};

template <>
struct Handler<GCPlayerAttribute> {
    // Copies the player's block into PlayerData and then works out what depends on it: the
    // question tip, the highest value reached, the statistics user and the details given to the
    // host platform. The change event is raised at the end, when all of this is in place.
    static int ExecuteHandler(GCPlayerAttribute* m) {
        PlayerData* p = data()->getPlayerData(true);
        p->setCharacterId(m->characterId);
        p->setName(m->name);
        p->setHeadId(m->headId);
        p->setGold(m->gold);
        p->setVipGrade(m->vipGrade);
        p->setJunTuanId(m->junTuanId);
        p->setJunTuanName(m->junTuanName);
        p->setSilver(m->silver);
        p->setGoodValue(m->goodValue);
        p->setMaxSp(m->maxSp);
        p->setNowSp(m->nowSp);
        p->setGrade(m->grade);
        p->setNowExp(m->nowExp);
        data()->setRoleCreateTimeServer(m->createTime / 1000);
        // These five flags are set without a condition, so every player block switches them on
        // again, whatever their state was.
        StaticVariable::s_bGuideDayAndEliteTask = true;
        StaticVariable::s_bGuideEquipment = true;
        StaticVariable::s_bGuideRisingStar = true;
        StaticVariable::s_bGuideShop = true;
        StaticVariable::s_bGuideGetKa = true;
        p->setFirstRechargeReward(m->firstRechargeReward);
        p->setFollowerId(m->followerId);
        p->setTodayAskNum(m->todayAskNum);
        p->setAskTotalNum(m->askTotalNum);
        // Reads the two question counters back from p, so it must follow their setters. The ask
        // time is not set in this handler and is whatever p already holds. The tip is on from one
        // remaining question upwards.
        p->setShowBookTip(questionsLeft(p->getAskTime(), p->getAskTotalNum(), p->getTodayAskNum()) >= 1);
        p->setArenaGrade(m->arenaGrade);
        p->setGameWarGrade(m->gameWarGrade);
        p->setInstanceGrade(m->instanceGrade);
        p->setTanXianGrade(m->tanXianGrade);
        p->setOrnamentGrade(m->ornamentGrade);
        p->setHeplerGrade(m->heplerGrade);
        p->setRewardTaskGrade(m->rewardTaskGrade);
        p->setAchievementeGrade(m->achievementeGrade);
        p->setAnswerBookGrade(m->answerBookGrade);
        p->setAttributeRestraintGrade(m->attributeRestraintGrade);
        p->setReincarnationGrade(m->reincarnationGrade);
        p->setFactionGrade(m->factionGrade);
        p->setTowerGrade(m->towerGrade);
        p->setMonthPayActive(m->monthPayActive);
        p->setMonthPayRewardGet(m->monthPayRewardGet);
        // Only the value 1 counts as true; any other number stores false.
        p->setIsFistShare(m->isFistShare == 1);
        p->OpenLatticeNum = m->openLatticeNum;
        // Takes the largest of the rank entry, the message and the value already stored, so the
        // maximum never falls. With 5200, 4800 and 5000 it becomes 5200, and a later message with
        // smaller numbers leaves it there.
        p->setMaxHistoryZhandouli(
            std::max({data()->getRankData(-1)->getZhanDouLi(), m->maxZhandouli, p->getMaxHistoryZhandouli()}));
        // The event below gets only the pointer from c_str(), so the text needs an owner that
        // outlasts this call. The buffer keeps it until the next player block on the same thread
        // overwrites it.
        static thread_local std::string name;
        name = m->name;
        raise(Events::StatSetUser{
            .accountId = my_accountid, .serverId = p->getSeverId(), .level = m->grade, .name = name.c_str()});
        // Two platform types pass the user on to the host. Type 5 gives the ids and the grade as
        // they are, type 6 gives them as text, and other types skip the call.
        const int platform = ConfigData::getInstance()->getPlatformType();
        if (platform == 5) {
            UtilJNI::setUserMssage(m->characterId, m->name, m->grade, p->getSeverId(), p->getSeverName());
        } else if (platform == 6) {
            UtilJNI::setUserMssage(fmt::format("{}", m->characterId), m->name, fmt::format("{}", m->grade),
                                   fmt::format("{}", p->getSeverId()), p->getSeverName());
        }
        // The argument tells listeners what changed: 0 is the whole block, while GCAttributeUpdate
        // uses 1 for a hero's attribute and 2 for a player's.
        raisePlayerChanged(0);
        return 0;
    }
};

template <>
struct Handler<GCSkillList> {
    static int ExecuteHandler(GCSkillList* m) {
        FollowerData* hero = data()->getFollowerData(m->id);
        if (!hero) {
            engine::Log::info("GCSkillListHandler_20018 follower is null !(~_~)! ");
            return 0;
        }
        // Works skill by skill, so skills of the hero that the message does not name are not
        // touched by this loop.
        for (const auto& skill : m->skills) hero->updateSkillData(skill.skillId, skill.level);
        return 0;
    }
};

}  // namespace

void registerHeroHandlers() {
    installHandlers<EquipmentMessages, HeroMessages>();
}

}  // namespace Packets
