// Handlers of the legion record: the own legion, search, applications, posts, the message board, donations,
// devotion, upgrades and rankings, and another player's card.
#include <algorithm>

#include "engine/base/object.h"
#include "game/core/switches/static_variable.h"
#include "game/data/model/data_manager.h"
#include "game/handlers/feature_handlers.h"
#include "game/handlers/handler.h"
#include "game/protocol/legion.h"
#include "game/protocol/legion_board.h"

namespace Packets {
namespace {

using namespace Handlers;

// Fetches the record from the DataManager singleton on each call, so every handler here works on
// one shared LegionData.
LegionData* legion() {
    return DataManager::getInstance()->getLegionData();
}

// Copies the block of grade, funds and limits that both GCMyLegion and GCUpgradeLegion carry. It
// overwrites the old grade and member limit, so a caller that needs them must read them first.
void keepStanding(LegionData* l, const LegionStanding& standing) {
    l->setGrade(standing.grade);
    l->setGold(standing.gold);
    l->setProsperity(standing.prosperity);
    l->setMaxAmount(standing.maxAmount);
    l->setNextGold(standing.nextGold);
    l->setNextProsperity(standing.nextProsperity);
    l->setNextMaxAmount(standing.nextMaxAmount);
}

// Builds one list row for both the search reply and the rankings. The apply mark is not filled
// here: GCApplyLegion sets it later on the row already in the list, and a new search replaces that
// row with a fresh object.
Ref<LegionInfoData> makeLegion(const LegionEntry& e) {
    Ref<LegionInfoData> info = LegionInfoData::create();
    info->setFactionId(e.factionId);
    info->setFactionName(e.factionName);
    info->setFactionMsg(e.factionMsg);
    info->setOwnerId(e.ownerId);
    info->setOwnerName(e.ownerName);
    info->setFalgId(e.falgId);
    info->setNumber(e.number);
    info->setFightScore(e.fightScore);
    info->setActivityScore(e.activityScore);
    info->setFightRanking(e.fightRanking);
    info->setActivityRanking(e.activityRanking);
    info->setGrade(e.grade);
    info->setZhanliRanking(e.zhanliRanking);
    info->setTotalZhanli(e.totalZhanli);
    // Each legion holds as many as its grade allows; the server-wide limit stands for a grade the table does not
    // know. No reply names a legion's capacity, so every list shows the same figure as the legion's own page.
    const int capacity = legionCapacity(e.grade);
    info->setMaxNumber(capacity > 0 ? capacity : StaticVariable::s_nMaxfactionMemberAmount);
    return info;
}

// Replaces the whole own-legion record from one message.
template <>
struct Handler<GCMyLegion> {
    static int ExecuteHandler(GCMyLegion* m) {
        LegionData* l = legion();
        // The wipe has to come before the setters; run later, it would act on values just taken
        // from this message.
        l->cleanData();
        l->setName(m->name);
        l->setManifesto(m->manifesto);
        l->setFlagId(m->flagId);
        l->setFightScore(m->fightScore);
        l->setActivityScore(m->activityScore);
        l->setFightRanking(m->fightRanking);
        l->setActivityRanking(m->activityRanking);
        l->setOwnerStatus(m->ownerStatus);
        l->setOwnerId(m->ownerId);
        l->setOwnerName(m->ownerName);
        keepStanding(l, m->standing);
        for (const auto& e : m->members) {
            LegionMemberInfoData* member = LegionMemberInfoData::create();
            // The member joins the record before its fields are set, so addLegionMemberInfo cannot
            // rely on the character id or any other value filled in below.
            l->addLegionMemberInfo(member);
            member->setCharacterId(e.characterId);
            member->setCharacterName(e.characterName);
            member->setHeadIconId(e.headIconId);
            member->setMemberType(e.memberType);
            member->setGrade(e.grade);
            member->setVipGrade(e.vipGrade);
            member->setLastOnlineTime(e.lastOnlineTime);
            member->setFightScore(e.fightScore);
            member->setActivityScore(e.activityScore);
            member->setZhanli(e.zhanli);
        }
        // Raised last, when the legion's own fields and its full member list are in place for
        // listeners.
        raise(Events::CE_LEGION_INFO_RECEIVED);
        return 0;
    }
};

template <>
struct Handler<GCRetrievalLegion> {
    static int ExecuteHandler(GCRetrievalLegion* m) {
        // Each reply is a complete result, not a further page: the previous rows go first, and an
        // empty reply leaves an empty list.
        legion()->legions.clear();
        for (const auto& e : m->legions) {
            legion()->legions.push_back(makeLegion(e));
        }
        raise(Events::LegionSearchReceived{.listValue = m->listValue});
        return 0;
    }
};

// Marks a legion in the last search result as applied to. The rankings are separate lists and are
// not touched.
template <>
struct Handler<GCApplyLegion> {
    static int ExecuteHandler(GCApplyLegion* m) {
        if (refuse(m->result, Refusal::NonZero)) return 0;
        auto& found = legion()->legions;
        // The row is matched by its name against the name in the reply, and only the first match
        // is marked. If a newer search has dropped the row, nothing is marked, yet the event below
        // still goes out.
        auto match = std::find_if(found.begin(), found.end(), [&](auto& l) { return l->getFactionName() == m->name; });
        if (match != found.end()) (*match)->setIsApply(true);
        raise(Events::CE_LEGION_APPLY_RESULT);
        return 0;
    }
};

template <>
struct Handler<GCVicepresidentLegion> {
    static int ExecuteHandler(GCVicepresidentLegion* m) {
        if (refuse(m->result, Refusal::NonZero)) return 0;
        // A member who is no longer in the record is skipped without a report, and the request
        // event is still raised. An appoint value of 1 makes a vice-president; any other value, 0
        // for example, sets the member back to ordinary.
        if (LegionMemberInfoData* member = legion()->getLegionMemberInfoDataForId(m->characterId))
            member->setMemberType(m->appoint == 1 ? LEGION_MEMBER_VICEPRESIDENT : LEGION_MEMBER_ORDINARY);
        raise(Events::CE_LEGION_REQUEST);
        return 0;
    }
};

template <>
struct Handler<GCLegionApplyList> {
    static int ExecuteHandler(GCLegionApplyList* m) {
        legion()->applicants.clear();
        for (const auto& e : m->applicants) {
            LegionMemberInfoData* applicant = LegionMemberInfoData::create();
            // The list entry is made from the raw pointer first, and the fields are then filled
            // through that same pointer, so entry and pointer must refer to one object.
            legion()->applicants.emplace_back(applicant);
            applicant->setCharacterId(e.characterId);
            applicant->setCharacterName(e.characterName);
            applicant->setHeadIconId(e.headIconId);
            applicant->setGrade(e.grade);
            applicant->setVipGrade(e.vipGrade);
        }
        raise(Events::CE_LEGION_APPLY_LIST_RECEIVED);
        return 0;
    }
};

// Takes settled applicants off the list that GCLegionApplyList filled. The reply does not add
// anyone to the member list here.
template <>
struct Handler<GCApprovalLegion> {
    static int ExecuteHandler(GCApprovalLegion* m) {
        if (refuse(m->result, Refusal::NonZero)) return 0;
        auto& applicants = legion()->applicants;
        // Character id 0 stands for all applicants at once. With applicants 7, 9 and 12, an id of
        // 9 leaves 7 and 12, while an id of 0 leaves none.
        if (m->characterId == 0) {
            applicants.clear();
        } else {
            auto match = std::find_if(applicants.begin(), applicants.end(),
                                      [&](auto& a) { return a->getCharacterId() == m->characterId; });
            // An id that is not on the list must not reach erase, because erasing end() is
            // undefined behaviour.
            if (match != applicants.end()) applicants.erase(match);
        }
        raise(Events::CE_LEGION_APPROVAL_RESULT);
        return 0;
    }
};

template <>
struct Handler<GCMessageLegion> {
    static int ExecuteHandler(GCMessageLegion* m) {
        auto& board = legion()->messages;
        // The message carries the board as a whole, so old entries are dropped instead of being
        // merged. Entries A, B, C on the wire end up as C, B, A.
        board.clear();
        // The newest entry comes last on the wire and first on the board.
        for (auto e = m->entries.rbegin(); e != m->entries.rend(); ++e) {
            LegionMessage* message = LegionMessage::create();
            message->setCharacterId(e->characterId);
            message->setCharacterName(e->characterName);
            message->setHeadId(e->headId);
            message->setGrade(e->grade);
            message->setVipGrade(e->vipGrade);
            message->setMsg(e->msg);
            board.emplace_back(message);
        }
        raise(Events::CE_LEGION_MESSAGES_RECEIVED);
        return 0;
    }
};

// Requests this player can still help with come first, each group in arrival order.
template <>
struct Handler<GCDonattonLegionList> {
    static int ExecuteHandler(GCDonattonLegionList* m) {
        auto& donations = legion()->donations;
        donations.clear();
        // Collects the requests that cannot be helped now. Filling two lists in one pass keeps
        // arrival order inside each group without a sort.
        RefList<LegionDonationData> later;
        for (const auto& e : m->requests) {
            // An entry without a good id is an empty slot and makes no request.
            if (e.goodId == 0) continue;
            Ref<LegionDonationData> request = LegionDonationData::create();
            request->setCharacterId(e.characterId);
            request->setCharacterName(e.characterName);
            request->setHeadIconId(e.headIconId);
            request->setGrade(e.grade);
            request->setVipGrade(e.vipGrade);
            request->setGoodId(e.goodId);
            request->setGoodNum(e.goodNum);
            request->setGoodTotalNum(e.goodTotalNum);
            // The flag means that this player may still give: it is true while nothing has been
            // given, and false once given is nonzero.
            request->setIsDonation(e.given == 0);
            PackageData* held = DataManager::getInstance()->getPackageData(e.goodId);
            // A good with no package entry counts as zero owned, which puts the request in the
            // later group.
            const int owned = held ? held->getAmount() : 0;
            // All three conditions are needed. With given 0, 2 owned and 3 of 10 collected, the
            // request goes first; with 10 of 10 collected, or 0 owned, it goes to the later group.
            // The amount owned is read once, on arrival, so a later change in the package does not
            // reorder the list by itself.
            const bool helpable = request->getIsDonation() && owned >= 1 && e.goodNum < e.goodTotalNum;
            (helpable ? donations : later).push_back(request);
        }
        donations.insert(donations.end(), later.begin(), later.end());
        raise(Events::CE_LEGION_DONATION_LIST_RECEIVED);
        return 0;
    }
};

// Fills the list of givers, which is kept apart from the open requests. It uses the Result setters
// of LegionDonationData, so the plain character fields of these objects are not filled here.
template <>
struct Handler<GCDonattonLegionResult> {
    static int ExecuteHandler(GCDonattonLegionResult* m) {
        auto& givers = legion()->donationResults;
        givers.clear();
        for (const auto& e : m->givers) {
            if (e.characterId == 0) continue;
            LegionDonationData* giver = LegionDonationData::create();
            givers.emplace_back(giver);
            giver->setCharacterIdResult(e.characterId);
            giver->setCharacterNameResult(e.characterName);
            giver->setHeadIconIdResult(e.headIconId);
            giver->setGradeResult(e.grade);
        }
        raise(Events::CE_LEGION_DONATION_RESULT);
        return 0;
    }
};

template <>
struct Handler<GCRankingLegion> {
    static int ExecuteHandler(GCRankingLegion* m) {
        // The flag picks the list to refill: false for the donation ranking, true for any other
        // kind. The reference must be kept as such, since clearing a copy would leave the stored
        // list unchanged.
        auto& list = legion()->getLegionRankingDatas(m->kind != LEGION_RANKING_DONATION);
        list.clear();
        for (const auto& e : m->legions) list.push_back(makeLegion(e));
        raise(Events::LegionRankingReceived{.kind = m->kind});
        return 0;
    }
};

template <>
struct Handler<GCUpgradeLegion> {
    static int ExecuteHandler(GCUpgradeLegion* m) {
        if (!refuse(m->result, Refusal::AboveZero)) {
            LegionData* l = legion();
            // This event has to be raised before keepStanding, which overwrites the grade and
            // limit it reports as old. On a step from grade 3 to 4, the reverse order would give 4
            // for both oldGrade and grade.
            raise(Events::LegionUpgradeResult{.oldGrade = l->getGrade(),
                                              .grade = m->standing.grade,
                                              .oldMaxAmount = l->getMaxAmount(),
                                              .maxAmount = m->standing.maxAmount});
            keepStanding(l, m->standing);
        }
        // Raised after a refusal as well, unlike the upgrade result, so the page is refreshed
        // either way.
        raise(Events::CE_LEGION_REFRESH);
        return 0;
    }
};

template <>
struct Handler<GCDevoteLegion> {
    static int ExecuteHandler(GCDevoteLegion* m) {
        if (!refuse(m->result, Refusal::AboveZero)) {
            // Gold and prosperity are stored as they arrive, not added to the old figures. The
            // last call passes the character id along with that member's own two values.
            legion()->setGold(m->gold);
            legion()->setProsperity(m->prosperity);
            legion()->setMyGoldAndPro(m->characterId, m->myGold, m->myProsperity);
        }
        raise(Events::CE_LEGION_REFRESH);
        return 0;
    }
};

template <>
struct Handler<GCDevoteLegionRanking> {
    static int ExecuteHandler(GCDevoteLegionRanking* m) {
        auto& c = legion()->contribution;
        // Empties the four columns together. They are parallel: index i in roleIds, names, gold
        // and prosperity is one contributor, so every entry has to push to all four.
        c = {};
        for (const auto& e : m->entries) {
            c.roleIds.push_back(e.characterId);
            c.names.push_back(e.name);
            c.gold.push_back(e.gold);
            c.prosperity.push_back(e.prosperity);
        }
        raise(Events::CE_LEGION_DEVOTE_RANKING_RECEIVED);
        return 0;
    }
};

// Builds another player's card and hands it over in the event. Nothing is stored in the legion
// record, so a listener gets the card only through that event.
template <>
struct Handler<GCPlayerMessage> {
    static int ExecuteHandler(GCPlayerMessage* m) {
        PlayerMessageData* card = PlayerMessageData::create();
        card->setPower(m->power);
        card->setFollowerNum(m->followerNum);
        card->setGrade(m->grade);
        card->setHeadId(m->headId);
        card->setName(m->name);
        card->setLastLoginTime(m->lastLoginTime);
        card->setVipGrade(m->vipGrade);
        card->setArenaCode(m->arenaCode);
        card->setGonghuiName(m->gonghuiName);
        for (const auto& hero : m->heroes) {
            // The three hero lists are parallel as well, and each hero must add one value to each
            // of them.
            card->heroIds.push_back(hero.followerId);
            card->heroGrades.push_back(hero.grade);
            card->heroStars.push_back(hero.starGrade);
        }
        raise(Events::PlayerMessageReceived{.card = card});
        return 0;
    }
};

}  // namespace

// The handlers above sit in an unnamed namespace, so other sources reach them through this call.
// The specializations must stay above it, because C++ wants an explicit specialization declared
// before the first use that would instantiate the template.
void registerLegionHandlers() {
    installHandlers<LegionMessages, LegionBoardMessages>();
}

}  // namespace Packets
