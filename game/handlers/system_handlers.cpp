// Handlers of server tips, currency, announcements, analytics notices, the configuration pushed after login, the
// tutorial state, skills, the player's pushed values and the assistant.
#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/object.h"
#include "game/core/config/config_data.h"
#include "game/core/host/util_jni.h"
#include "game/core/switches/static_variable.h"
#include "game/core/text/language.h"
#include "game/data/model/data_manager.h"
#include "game/data/model/pay_order.h"
#include "game/data/tables/db_manager.h"
#include "game/handlers/feature_handlers.h"
#include "game/handlers/handler.h"
#include "game/protocol/player.h"
#include "game/protocol/session.h"
#include "game/protocol/system.h"
#include "game/protocol/tutorial.h"

namespace Packets {
namespace {

using namespace Handlers;

// Handlers write the player's own record, also while a reward-task fight has borrowed the current one.
PlayerData* ownPlayer() {
    return DataManager::getInstance()->getPlayerData(true);
}

// ShowMsg ids with a meaning of their own.
enum : int { MSG_KICKED_OUT = 2000, MSG_WAIT_DONE = 2137, MSG_ENERGY = 2340, MSG_2433 = 2433, MSG_2691 = 2691 };
// The refusals of a settling notice that end its order: unknown, and settled before.
enum : int { MSG_PAYMENT_UNKNOWN = 948001, MSG_PAYMENT_SETTLED = 948002 };

// Some ids do more than show a text, and the order of the checks matters: the waiting screen goes
// first, being kicked out ends the handler, a settled order is closed before its text is shown,
// and the events of two further ids come after it.
template <>
struct Handler<GCShowMsg> {
    static int ExecuteHandler(GCShowMsg* m) {
        engine::Log::info("GCShowMsgHandler_22222___{}", m->showMsgId);
        // Both ids end the waiting, and neither returns: their text is still shown below. The
        // energy id also asks for the recharge data.
        if (m->showMsgId == MSG_WAIT_DONE || m->showMsgId == MSG_ENERGY) {
            hideWaiting();
            if (m->showMsgId == MSG_ENERGY) raise(Events::CE_ENERGY_RECHARGE_DATA_REQUEST);
        }
        // Being kicked out is told through the flag and its event alone. The early return keeps
        // the ordinary message from being shown on top. The flag is set first so that listeners of
        // the event can read it.
        if (m->showMsgId == MSG_KICKED_OUT) {
            DataManager::getInstance()->setIsTiren(true);
            raise(Events::CE_KICKED_OUT);
            return 0;
        }
        // Only these two refusals count as an answer to the pending order; with any other message
        // the order is left as it stands. The text is shown in both cases.
        if (m->showMsgId == MSG_PAYMENT_UNKNOWN || m->showMsgId == MSG_PAYMENT_SETTLED) UnsettledOrder::answered();
        showMsg(m->showMsgId, m->arguments, m->tipKind);
        if (m->showMsgId == MSG_2691) raise(Events::CE_SHOW_MSG_2691);
        if (m->showMsgId == MSG_2433) raise(Events::CE_SHOW_MSG_2433);
        return 0;
    }
};

// Both amounts are stored before the first event, because most of the events here carry no
// amounts. Only the task tracker is handed the gold directly.
template <>
struct Handler<GCCurrency> {
    static int ExecuteHandler(GCCurrency* m) {
        ownPlayer()->setGold(m->gold);
        ownPlayer()->setSilver(m->silver);
        raisePlayerChanged(1);
        raise(Events::CE_GOLD_REFRESH);
        raise(Events::TaskTrackGold{.gold = m->gold});
        raise(Events::CE_RESURRECTION_TIP_REFRESH);
        return 0;
    }
};

// Copies the server's switches into the static variables that the client reads. Nothing is raised,
// so a view sees a changed switch only when it next reads it.
template <>
struct Handler<GCGameUIOpen> {
    static int ExecuteHandler(GCGameUIOpen* m) {
        using namespace StaticVariable;
        // A switch is on for exactly 1. A value of 0 is off, and so is 2 or any other byte.
        auto on = [](std::uint8_t value) { return value == 1; };
        s_bIsOpenAnnouncement = on(m->announcement);
        s_bIsOpenRecharge = on(m->recharge);
        s_bIsOpenActivity = on(m->activity);
        s_bIsOpenAnswerBook = on(m->answerBook);
        s_bIsOpenMonthCard = on(m->monthCard);
        s_bIsOpenRechargeSilver = on(m->rechargeSilver);
        s_bIsOpenHangUp = on(m->hangUp);
        s_bIsOpenTreasures = on(m->treasures);
        // Limits, rewards and texts between the switches are taken as they are, without the test
        // for 1.
        s_nMaxfactionMemberAmount = m->maxFactionMemberAmount;
        s_bIsOpenChirpaShare = on(m->chirpaShare);
        s_sShareContent = m->shareContent;
        s_sShareUrl = m->shareUrl;
        s_nShareReward = m->shareReward;
        s_sSharePicConnect = m->sharePicConnect;
        m_sContactInformation = m->contactInformation;
        s_bIsRanking = on(m->ranking);
        s_bIsAssistant = on(m->assistant);
        s_bIsQualityUp = on(m->qualityUp);
        s_bIsFriends = on(m->friends);
        s_bIsRewardTask = on(m->rewardTask);
        s_bIsGamePlayerSp = on(m->gamePlayerSp);
        s_bIsGameOnline = on(m->gameOnline);
        s_bIsGameVIP = on(m->gameVip);
        s_bIsGuild = on(m->guild);
        s_bIsArena = on(m->arena);
        s_bIsOpenGameRecharge = on(m->gameRecharge);
        s_bIsOpenSpree = on(m->spree);
        s_sSpreeID = m->spreeId;
        s_sSpreeName = m->spreeName;
        s_nSpreeValue = m->spreeValue;
        s_bOpenAD = on(m->advertising);
        // Called only when the switch is on. Switching it off later just changes the variable;
        // this handler does not hide a view already shown.
        if (s_bOpenAD) UtilJNI::showFloatingAdView();
        return 0;
    }
};

template <>
struct Handler<GCGameGonggao> {
    static int ExecuteHandler(GCGameGonggao* m) {
        raise(Events::GonggaoReceived{.text = &m->text});
        return 0;
    }
};

template <>
struct Handler<GCPurchase> {
    static int ExecuteHandler(GCPurchase* m) {
        engine::Log::info("20400  {}   {}", m->name, m->count);
        // The message's count is passed on as the price, and the event's own count is fixed at 1:
        // a message with a count of 60 is noted as one item at a price of 60.
        raise(Events::StatPurchase{.item = {&m->name}, .count = 1, .price = m->count});
        return 0;
    }
};

template <>
struct Handler<GCReward> {
    static int ExecuteHandler(GCReward* m) {
        engine::Log::info("GCRewardHandler_20402  {}   {}", m->name, m->amount);
        raise(Events::StatReward{.amount = m->amount, .name = {&m->name}});
        return 0;
    }
};

// Notes a payment in two places: the game's statistics, where the amount travels as the count, and
// the host platform's recharge record, which is tied to the account id.
template <>
struct Handler<GCRMB> {
    static int ExecuteHandler(GCRMB* m) {
        raise(Events::StatUse{.item = {&m->productName}, .count = m->amount});
        UtilJNI::setRechargeRecord(my_accountid, m->rechargeRecord, m->amount);
        return 0;
    }
};

// A hero of the catalogue starts with its skills at level 0: the others first, then its combination skills, which
// are also noted in the data model's dictionary of combinations.
void addStartingSkills(FollowerData& hero, int heroId) {
    DBManager* db = DBManager::getInstance();
    // Without the database the hero simply gets no skills.
    if (!db) return;
    std::vector<int> combinations;
    for (int skill : db->queryCharacterForSkill(heroId)) {
        const T_SKILL* row = db->querySkill(skill);
        // A skill that has no row is treated as an ordinary one. With skills 11, 12 and 13, of
        // which only 12 is a combination, the hero gets them in the order 11, 13, 12.
        if (row && row->combine == 1) {
            combinations.push_back(skill);
        } else {
            hero.addSkill(SkillData::create(skill, 0));
        }
    }
    for (int skill : combinations) {
        hero.addSkill(SkillData::create(skill, 0));
        // Only the key counts at this point; the value is filled in by the handler of GCGameOpen
        // once all heroes are read. Heroes that share a combination skill share one entry.
        DataManager::getInstance()->combinationSkills[skill] = "";
    }
}

// Builds the hero catalogue from the ids the server sends and the client's own tables, then stores
// the limits and prices of the session. The heroes have to be finished before the combination
// skills are filled in, because adding their skills is what creates the entries of that
// dictionary.
template <>
struct Handler<GCGameOpen> {
    static int ExecuteHandler(GCGameOpen* m) {
        hideWaiting();
        auto* data = DataManager::getInstance();
        // Both dictionaries are rebuilt from the message, so entries from an earlier login must
        // not survive.
        data->headPortraits.clear();
        data->combinationSkills.clear();
        for (int heroId : m->heroIds) {
            const T_CHARACTER* row = characterRow(heroId);
            // A hero the client's table does not know is reported and skipped; the rest of the
            // catalogue is still built.
            if (!row) {
                reportUnknown("GCGameOpenHandler_20060", "hero", heroId);
                continue;
            }
            FollowerData* hero = FollowerData::create();
            hero->setFollowerId(heroId);
            hero->setCharacterSetupId(heroId);
            hero->setHeadIcon(row->headId);
            hero->setAttribute(row->attribute);
            hero->setQuality(row->quality);
            hero->setOccupation(row->occupation);
            hero->setEquipmentId(row->equipmentId);
            // Enters the hero's portrait with 1. The test for quality 6 further down may overwrite
            // it with 0, so the order of the two lines decides: a hero with kind 0 and quality 6
            // ends at 0.
            if (row->followerKind == 0) data->headPortraits[heroId] = 1;
            addStartingSkills(*hero, heroId);
            // Grade and star level 0 mark an entry of the catalogue, matching the skills that also
            // start at level 0.
            hero->setGrade(0);
            hero->setStarLevel(0);
            data->addFollowerData(hero);
            // The index takes qualities 1 to 7 and occupations 1 to 4. A hero outside these
            // ranges, such as one of quality 8, is kept in the catalogue but left out of the
            // index.
            if (row->quality >= 1 && row->quality <= 7 && row->occupation >= 1 && row->occupation <= 4)
                data->addFollowerIndex(heroId, row->quality, row->occupation);
            if (row->quality == 6) data->headPortraits[heroId] = 0;
        }
        // Each combination skill names the heroes it needs.
        if (DBManager* db = DBManager::getInstance()) {
            // Taken by reference, so the text is written into the dictionary itself. Heroes 101
            // and 205 become "101,205": the comma is put in only when the text already holds a
            // hero, which is why it is cleared first.
            for (auto& [skill, heroes] : data->combinationSkills) {
                heroes.clear();
                for (int hero : db->querySkillCombineForFollower(skill))
                    heroes += (heroes.empty() ? "" : ",") + std::to_string(hero);
            }
        }
        data->setMaxCharacterGrade(m->maxHeroGrade);
        data->rankingTypes.assign(m->rankingKinds.begin(), m->rankingKinds.end());
        data->setOPenFollowerGrade(m->heroOpenGrade);
        data->setLegionCreateGrade(m->legionCreateGrade);
        data->setResurrectionPrice(m->resurrectionPrice);
        data->setLeginGoldAmount(m->legionGoldAmount);
        data->setAttributeHurtRatio(m->attributeHurtRatio);
        data->getRewardTaskData()->setRewardTaskTypes(m->rewardTaskTypes);
        engine::Log::info("GCGameOpenHandler_20060__");
        return 0;
    }
};

template <>
struct Handler<GCNoviceBoot> {
    static int ExecuteHandler(GCNoviceBoot* m) {
        // A result of 1 or more leaves the step as it was; only 0 or below marks it as done.
        if (m->result < 1) DataManager::getInstance()->setGuideState(m->guideId, true);
        return 0;
    }
};

// Rebuilds the tutorial state from scratch: the old steps are dropped, the finished ones are
// marked, and then the steps they imply are added.
template <>
struct Handler<GCNoviceBootList> {
    static int ExecuteHandler(GCNoviceBootList* m) {
        auto* data = DataManager::getInstance();
        data->clearGuideData();
        // These four are set to true on each such message, whatever steps it lists.
        StaticVariable::s_bGuideDayAndEliteTask = true;
        StaticVariable::s_bGuideEquipment = true;
        StaticVariable::s_bGuideRisingStar = true;
        StaticVariable::s_bGuideShop = true;
        for (int guide : m->guideIds) data->setGuideState(guide, true);
        // Steps that a finished step implies.
        const std::pair<int, std::vector<int>> implied[] = {{1, {10, 11}}, {8, {9}}, {3, {34, 5, 6}}};
        // Runs after the listed steps are marked, since it reads them back. If step 3 is done,
        // then 34, 5 and 6 are done too. One pass is enough because no implied step is itself a
        // key of the table.
        for (const auto& [done, also] : implied)
            if (data->getGuideState(done))
                for (int guide : also) data->setGuideState(guide, true);
        return 0;
    }
};

// Takes over the hero's new ZhanDouLi after an upgrade. The skill's level is only passed to the
// task tracker here; it is written to the hero by the handler of GCSkillUpdate.
template <>
struct Handler<GCSkillUpgrade> {
    static int ExecuteHandler(GCSkillUpgrade* m) {
        raise(Events::TaskTrackUpSkill{.followerId = m->followerId, .skillId = m->skillId, .level = m->level});
        // A hero the player does not have is passed over, yet the events below still go out. The
        // new value is stored before the teams are refreshed, so that they can work with it.
        if (FollowerData* hero = DataManager::getInstance()->getFollowerData(m->followerId)) {
            hero->setZhanDouLi(m->zhanDouLi);
            refreshTeamsOf(*hero);
        }
        raise(Events::FollowerDataChanged{.kind = 1});
        raisePowerGain();
        return 0;
    }
};

template <>
struct Handler<GCSkillUpdate> {
    static int ExecuteHandler(GCSkillUpdate* m) {
        // With an unknown hero nothing is stored, but the event is still raised with the id from
        // the message.
        if (FollowerData* hero = DataManager::getInstance()->getFollowerData(m->followerId))
            hero->updateSkillData(m->skillId, m->level);
        raise(Events::SkillDataChanged{.followerId = m->followerId});
        return 0;
    }
};

template <>
struct Handler<GCPlayerChooseHead> {
    static int ExecuteHandler(GCPlayerChooseHead* m) {
        // Stored first, since the general refresh event does not carry the new head, while the
        // second event does.
        ownPlayer()->setHeadId(m->headId);
        raise(Events::CE_PLAYER_INFO_REFRESH);
        raise(Events::PlayerHeadChosen{.headId = m->headId});
        return 0;
    }
};

template <>
struct Handler<GCPlayerData> {
    static int ExecuteHandler(GCPlayerData* m) {
        ownPlayer()->setGoodValue(m->goodValue);
        return 0;
    }
};

// Stores the new grade, stamina and experience, and treats the message as a level-up only if the
// grade really rose. The general change event and the platform's statistics follow in either case.
template <>
struct Handler<GCPlayerUpgrade> {
    static int ExecuteHandler(GCPlayerUpgrade* m) {
        auto* data = DataManager::getInstance();
        PlayerData* player = ownPlayer();
        // Read before the setters below overwrite them; the level-up event needs the old values
        // beside the new ones.
        const int oldGrade = player->getGrade();
        const int oldMaxSp = player->getMaxSp();
        raise(Events::StatSetLevel{.level = m->grade});
        player->setGrade(m->grade);
        player->setNowSp(m->nowSp);
        player->setMaxSp(m->maxSp);
        player->setNowExp(m->nowExp);
        // From grade 12 to 13 the level-up part runs; if 13 is sent again, or a lower grade, only
        // the values are stored.
        if (oldGrade < m->grade) {
            raise(Events::PlayerLevelUp{
                .oldLevel = oldGrade, .level = m->grade, .oldMaxStamina = oldMaxSp, .maxStamina = m->maxSp});
            // Read once, so that the stored time of the level-up and the time submitted below are
            // the same.
            const std::int64_t now = data->getServerGameTime();
            data->setRoleLevelUpTimeServer(now);
            // Only platform type 8 gets this report. It reads gold, name and server from the
            // player's record, while grade and time come from this message and the line above.
            if (ConfigData::getInstance()->getPlatformType() == 8) {
                UtilJNI::RAVSdkSubmitData(4, player->getGold(), fmt::format("{}", my_accountid), player->getName(),
                                          fmt::format("{}", m->grade), player->getSeverId(), player->getSeverName(),
                                          fmt::format("{}", player->getVipGrade()),
                                          fmt::format("{}", data->getRoleCreateTimeServer()), fmt::format("{}", now));
            }
        }
        raisePlayerChanged(2);
        UtilJNI::setStatisticsPlayerGrade(m->grade);
        return 0;
    }
};

template <>
struct Handler<GCOpenLatticeNum> {
    static int ExecuteHandler(GCOpenLatticeNum* m) {
        PlayerData* player = ownPlayer();
        // The number of open places only grows. With 20 open, a message of 25 stores it and shows
        // the prompt; a second 25, or a 20, returns without a word.
        if (m->count <= player->OpenLatticeNum) return 0;
        player->OpenLatticeNum = m->count;
        // Held in a local because the event takes the address of the text.
        const std::string text = Language::GetText(911087);
        raise(Events::ShowPrompt{.red = 255, .green = 255, .blue = 255, .text = &text});
        return 0;
    }
};

// Gathers the assistant's yield into one result object, with goods and amounts as parallel lists
// and the amount field holding how many kinds there are. After the result is announced, the reward
// prompt is switched off.
template <>
struct Handler<GCAssistantUse> {
    static int ExecuteHandler(GCAssistantUse* m) {
        AssistantResultData* result = AssistantResultData::create();
        result->setGold(m->gold);
        result->setExp(m->exp);
        result->setAmount(static_cast<int>(m->goods.size()));
        for (const auto& goods : m->goods) {
            result->goodsIds.push_back(goods.first);
            result->goodsAmounts.push_back(goods.second);
        }
        raise(Events::AssistantUseResult{.result = result});
        // Switched off before the event, which carries no state. The handler of
        // GCAssistantRewardPrompt is the counterpart that switches it on and raises the same
        // event.
        data()->getAssistantData()->setRewardPrompt(false);
        raise(Events::CE_ASSISTANT_REWARD_PROMPT);
        return 0;
    }
};

template <>
struct Handler<GCAssistant> {
    static int ExecuteHandler(GCAssistant* m) {
        AssistantData* a = data()->getAssistantData();
        a->setResult(m->result);
        a->setPrice(m->price);
        a->setDayNum(m->dayNum);
        a->setChapterId(m->chapterId);
        a->setType(m->type);
        a->setIsRun(m->isRun);
        a->setIsAutoBuySweep(m->isAutoBuySweep);
        a->setInstanceId(m->instanceId);
        a->setAmount(static_cast<int>(m->ids.size()));
        // Assigned, not appended, so the list always holds just the instances of the latest
        // message and agrees with the amount set above.
        a->instanceIds.assign(m->ids.begin(), m->ids.end());
        raise(Events::CE_ASSISTANT_RECEIVED);
        return 0;
    }
};

template <>
struct Handler<GCAssistantRewardPrompt> {
    static int ExecuteHandler(GCAssistantRewardPrompt*) {
        // The message has no field that is used here: its arrival alone means that a reward is
        // waiting.
        data()->getAssistantData()->setRewardPrompt(true);
        raise(Events::CE_ASSISTANT_REWARD_PROMPT);
        return 0;
    }
};

}  // namespace

// Covers three message lists at once, because the tutorial's and the player's handlers live here
// beside the system's own.
void registerSystemHandlers() {
    installHandlers<SystemMessages, TutorialMessages, PlayerMessages>();
}

}  // namespace Packets
