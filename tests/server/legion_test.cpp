/*
 * Drives two clients through the life of a legion: searching the directory, founding, applying,
 * approval, posts, leaving and the message board. Small helpers fill in a request, send it and
 * return the answer or just its result, where 0 is success and other values are prompts for the
 * player. The steps of a test build on one another, since membership, gold and posts carry over
 * from each request to the next. Both the founder and the newcomer keep their links open, so
 * messages the server sends to the other side can be read too.
 */
#include <string>

#include "game/protocol/catalogue.h"
#include "server/rules/legion.h"
#include "server/rules/prompts.h"
#include "tests/server/harness.h"

namespace server::testing {
namespace {

using namespace Packets;

// Two roles in the town: Ysolde, who may found a legion, and Brandt, a newcomer.
class LegionRules : public ServerTest {
protected:
    // The base setup comes first because both players enter through the server it prepares.
    void SetUp() override {
        ServerTest::SetUp();
        founder = enterAs("ysolde", "Ysolde");
        newcomer = enterAs("bram", "Brandt");
    }
    // An empty text returns the whole directory. The answer also carries listValue, the wait left
    // for a player who has recently gone out of a legion.
    static GCRetrievalLegion search(GameClient& client, const std::string& text = "") {
        CGRetrievalLegion request;
        request.text = text;
        return ask<GCRetrievalLegion>(client, request);
    }
    // Returns the result only. On success a player record follows the answer, and a test that
    // cares about the gold or the legion's name reads it itself.
    static std::int32_t found(GameClient& client, const std::string& name, std::int32_t flag = 303) {
        CGCreateLegion request;
        request.name = name;
        request.flagId = flag;
        return ask<GCCreateLegion>(client, request).result;
    }
    static std::int32_t applyTo(GameClient& client, std::int32_t legionId) {
        CGApplyLegion request;
        request.legionId = legionId;
        return ask<GCApplyLegion>(client, request).result;
    }
    static GCMyLegion mine(GameClient& client) { return ask<GCMyLegion>(client, CGMyLegion{}); }
    // The directory also finds parts of names, so the entry must match the whole name. It returns
    // 0 when there is none, which the tests use to show that a legion is gone.
    static std::int32_t idOf(GameClient& client, const std::string& name) {
        for (const LegionEntry& entry : search(client, name).legions) {
            if (entry.factionName == name) return entry.factionId;
        }
        return 0;
    }
    // For requests that name just one member, such as removing or seating. Calls inside a test
    // macro need parentheses of their own, since the comma between the template arguments would
    // otherwise split the macro's arguments.
    template <class Answer, class Request>
    static std::int32_t onMember(GameClient& client, std::int32_t id) {
        Request request;
        request.characterId = id;
        return ask<Answer>(client, request).result;
    }
    // The name must belong to an existing role, because the result is dereferenced without a
    // check.
    std::int32_t roleOf(const std::string& name) { return static_cast<std::int32_t>(*server->findRole(name)); }
    // The grant is added to the level the role has, so one less than the required level brings a
    // role of level 1 exactly to it.
    void levelUpFounder() { ASSERT_TRUE(server->grantLevels(roleOf("Ysolde"), Legions::kCreateGrade - 1)); }

    std::unique_ptr<GameClient> founder;
    std::unique_ptr<GameClient> newcomer;
};

TEST_F(LegionRules, TheDirectoryIsSeededRankedAndSearchedAsPlainText) {
    const auto all = search(*newcomer);
    ASSERT_EQ(all.legions.size(), 5u);
    EXPECT_EQ(all.listValue, 0) << "a role that never left waits for nothing";
    EXPECT_EQ(all.legions[0].factionName, "Moorwardens");
    EXPECT_EQ(all.legions[0].number, 5);
    EXPECT_EQ(all.legions[0].fightRanking, 1);
    EXPECT_EQ(all.legions[0].ownerName, "Isolde");
    EXPECT_EQ(all.legions[0].falgId, 305);
    EXPECT_EQ(all.legions[4].fightRanking, 5);
    EXPECT_EQ(search(*newcomer).legions.size(), 5u) << "seeded once";

    struct Case {
        std::string text;
        std::size_t found;
    };
    // Percent and underscore are wildcards in SQL's LIKE, yet here they find nothing, so they are
    // matched as plain characters. The quote in the last text must not end the query's string
    // either.
    for (const Case& c : {Case{"lant", 1}, Case{"o", 4}, Case{"%", 0}, Case{"_", 0}, Case{"' OR 1=1 --", 0}})
        EXPECT_EQ(search(*newcomer, c.text).legions.size(), c.found) << c.text;
}

TEST_F(LegionRules, FoundingChecksLevelNameFlagAndGoldAndStartsWithTwoApplicants) {
    // Tried before the levels are granted, with a name and flag that succeed later, so the level
    // is the only reason for the refusal.
    EXPECT_EQ(found(*founder, "Heathward"), Prompt::kLegionGradeTooLow);
    levelUpFounder();
    struct Case {
        std::string name;
        std::int32_t flag;
        std::int32_t prompt;
    };
    // Taken names are compared without regard to case. The byte ff never occurs in UTF-8, c0 af is
    // an overlong form of a slash, and e2 80 ae is U+202E, which turns the text direction. The
    // seventeen-letter name really is 17 characters with its space. Flags 300 and 321 are refused.
    for (const Case& c :
         {Case{"Moorwardens", 303, Prompt::kLegionNameTaken}, Case{"mOORWARDENS", 303, Prompt::kLegionNameTaken},
          Case{"H", 303, Prompt::kLegionNameLength}, Case{" Heath", 303, Prompt::kLegionNameLength},
          Case{"Heath\nward", 303, Prompt::kLegionNameLength},
          // Bytes that are no UTF-8, and a mark that would show the name backwards, are refused as a control is.
          Case{"Heath\xffward", 303, Prompt::kLegionNameLength}, Case{"Heath\xc0\xafward", 303, Prompt::kLegionNameLength},
          Case{"\xe2\x80\xaeHeathward", 303, Prompt::kLegionNameLength},
          Case{"Seventeen letters", 303, Prompt::kLegionNameLength}, Case{"Heathward", 300, Prompt::kLegionBadFlag},
          Case{"Heathward", 321, Prompt::kLegionBadFlag}})
        EXPECT_EQ(found(*founder, c.name, c.flag), c.prompt) << c.name << " " << c.flag;

    ASSERT_EQ(found(*founder, "Heathward"), 0);
    // The price is taken once, although many refused tries came before it.
    const auto record = decoded<GCPlayerAttribute>(founder->receive(ID_GC_PLAYER_ATTRIBUTE));
    EXPECT_EQ(record.gold, 1'000 - Legions::kCreatePrice);
    EXPECT_EQ(record.junTuanName, "Heathward");
    EXPECT_EQ(found(*founder, "Second"), Prompt::kLegionAlreadyIn);
    EXPECT_EQ(found(*newcomer, "Third"), Prompt::kLegionGradeTooLow);

    const GCMyLegion legion = mine(*founder);
    EXPECT_EQ(legion.name, "Heathward");
    EXPECT_EQ(legion.flagId, 303);
    EXPECT_EQ(legion.standing.grade, 1);
    EXPECT_EQ(legion.standing.maxAmount, 20);
    EXPECT_GT(legion.standing.nextGold, 0);
    ASSERT_EQ(legion.members.size(), 1u);
    EXPECT_EQ(legion.members[0].memberType, Legions::kPresident);
    const auto applicants = ask<GCLegionApplyList>(*founder, CGLegionApplyList{}).applicants;
    ASSERT_EQ(applicants.size(), 2u);
    EXPECT_EQ(applicants[0].characterName, "Rowan");
    EXPECT_EQ(applicants[1].characterName, "Thea");

    // Founding again after leaving costs again, until the gold runs out; a refusal takes none.
    ASSERT_EQ(ask<GCSignoutLegion>(*founder, CGSignoutLegion{}).result, 0);
    // Founding again right after leaving is allowed; the wait that follows leaving is checked on
    // applications. The 1,000 gold covers two foundings and not a third.
    ASSERT_EQ(found(*founder, "Heathward"), 0) << "the name came free with the legion";
    ASSERT_EQ(ask<GCSignoutLegion>(*founder, CGSignoutLegion{}).result, 0);
    EXPECT_EQ(found(*founder, "Heathward"), Prompt::kNotEnoughGold);
    // The refused founding must not leave a legion behind.
    EXPECT_EQ(idOf(*founder, "Heathward"), 0);
}

TEST_F(LegionRules, AnApplicationWaitsForAnOfficerWhoAgreesAndPostsFollowRights) {
    levelUpFounder();
    ASSERT_EQ(found(*founder, "Heathward"), 0);
    const std::int32_t heath = idOf(*newcomer, "Heathward");
    const std::int32_t bram = roleOf("Brandt");
    ASSERT_EQ(applyTo(*newcomer, heath), 0);
    // The first application is still waiting, so a second to the same legion is refused and does
    // not replace it.
    EXPECT_EQ(applyTo(*newcomer, heath), Prompt::kLegionApplied);
    EXPECT_EQ(applyTo(*newcomer, 9999), Prompt::kNoSuchLegion);
    // Sent by hand because this refusal comes as a shown prompt and not as the request's own
    // answer, which ask would wait for.
    newcomer->sendRaw(frameOf(CGMyLegion{}));
    EXPECT_EQ(refusal(*newcomer), Prompt::kNoLegion) << "an application is no membership";
    newcomer->sendRaw(frameOf(CGLegionApplyList{}));
    EXPECT_EQ(refusal(*newcomer), Prompt::kLegionNoRight);

    CGApprovalLegion agree;
    agree.characterId = bram;
    agree.agree = 1;
    ASSERT_EQ(ask<GCApprovalLegion>(*founder, agree).result, 0);
    // The newcomer sent nothing to cause this; approval is announced on the applicant's own link.
    EXPECT_EQ(decoded<GCAddSucceed>(newcomer->receive(ID_GC_ADD_SUCCEED)).name, "Heathward");
    // Approval used up the application, so the same request finds none the second time.
    EXPECT_EQ(ask<GCApprovalLegion>(*founder, agree).result, Prompt::kLegionNoSuchApplication);
    CGApprovalLegion refuseAll;
    // An id of 0 with agree left unset turns away everyone still waiting, here the two applicants
    // a new legion starts with.
    refuseAll.characterId = 0;
    ASSERT_EQ(ask<GCApprovalLegion>(*founder, refuseAll).result, 0);
    EXPECT_TRUE(ask<GCLegionApplyList>(*founder, CGLegionApplyList{}).applicants.empty());
    EXPECT_EQ(mine(*newcomer).members.size(), 2u);

    // A member holds no rights; the president appoints, and nobody acts on themselves.
    const std::int32_t ysolde = roleOf("Ysolde");
    EXPECT_EQ((onMember<GCDeleteLegion, CGDeleteLegion>(*newcomer, ysolde)), Prompt::kLegionNoRight);
    EXPECT_EQ((onMember<GCSeatLegion, CGSeatLegion>(*newcomer, ysolde)), Prompt::kLegionNoRight);
    EXPECT_EQ((onMember<GCSeatLegion, CGSeatLegion>(*founder, ysolde)), Prompt::kLegionNotYourself);
    // This id is Isolde, who exists but belongs to Moorwardens, so being a known player is not
    // enough.
    EXPECT_EQ((onMember<GCSeatLegion, CGSeatLegion>(*founder, -101)), Prompt::kLegionNotMember);
    CGVicepresidentLegion appoint;
    appoint.characterId = bram;
    appoint.appoint = 1;
    ASSERT_EQ(ask<GCVicepresidentLegion>(*founder, appoint).result, 0);
    EXPECT_EQ(mine(*founder).members[1].memberType, Legions::kVicePresident);
    // The newcomer is a vice-president by now and may remove members, but not the president.
    EXPECT_EQ((onMember<GCDeleteLegion, CGDeleteLegion>(*newcomer, ysolde)), Prompt::kLegionNoRight)
        << "a vice-president removes ordinary members only";
    CGModifyLegion notice;
    notice.manifesto = "Heath and home.";
    notice.flagId = 310;
    EXPECT_EQ(ask<GCModifyLegion>(*newcomer, notice).result, Prompt::kLegionNoRight);
    ASSERT_EQ(ask<GCModifyLegion>(*founder, notice).result, 0);
    // One byte over the limit, so the length is refused before anything else about the text
    // matters.
    notice.manifesto.assign(Legions::kNoticeMaxBytes + 1, 'x');
    EXPECT_EQ(ask<GCModifyLegion>(*founder, notice).result, Prompt::kLegionNoticeLength);
    // A line break, a lead byte with nothing after it, an encoded surrogate (ed a0 80 is U+D800)
    // and the direction mark U+2067 all get the same prompt. The notice set earlier must survive
    // these refusals.
    for (const std::string manifesto : {"Heath\r\nhome", "Heath \xc3", "Heath \xed\xa0\x80home", "\xe2\x81\xa7Heath"}) {
        notice.manifesto = manifesto;
        EXPECT_EQ(ask<GCModifyLegion>(*founder, notice).result, Prompt::kLegionControlCharacters) << manifesto;
    }
    EXPECT_EQ(mine(*newcomer).manifesto, "Heath and home.");

    // The president leaves last; seated elsewhere, the old president may go, and waits before applying again.
    EXPECT_EQ(ask<GCSignoutLegion>(*founder, CGSignoutLegion{}).result, Prompt::kLegionPresidentLeavesLast);
    // Seating somebody else hands over the presidency, which is what lets the old president leave
    // while members remain.
    ASSERT_EQ((onMember<GCSeatLegion, CGSeatLegion>(*founder, bram)), 0);
    EXPECT_EQ(mine(*newcomer).members[0].characterId, bram) << "the president is listed first";
    ASSERT_EQ(ask<GCSignoutLegion>(*founder, CGSignoutLegion{}).result, 0);
    EXPECT_EQ(mine(*newcomer).members.size(), 1u);
    // The wait has only just begun, so nearly all of it is left; a role that never left reads 0.
    EXPECT_GT(search(*founder).listValue, 3'500);
    EXPECT_EQ(applyTo(*founder, heath), Prompt::kLegionJoinWait);

    // The last member out disbands the legion.
    ASSERT_EQ(ask<GCSignoutLegion>(*newcomer, CGSignoutLegion{}).result, 0);
    EXPECT_EQ(idOf(*newcomer, "Heathward"), 0);
}

TEST_F(LegionRules, TheServersLegionsGrantAtOnceAndTheBoardKeepsMessagesInOrder) {
    // Store 204 is the camp war's as well as the legion's, and the camp war takes a player of no legion.
    constexpr std::int16_t kLegionStore = 204;
    // Asked before joining, so the same store can be compared with its answer after the player has
    // a legion.
    newcomer->send(ID_CG_SHOP, Writer().i16(kLegionStore));
    const auto outside = decoded<GCShop>(newcomer->receive(ID_GC_SHOP));
    EXPECT_EQ(outside.storeType, kLegionStore);
    EXPECT_FALSE(outside.offers.empty());

    const std::int32_t moor = idOf(*newcomer, "Moorwardens");
    // No officer has to agree here. Success is followed at once by the announcement and a player
    // record with the legion's name, and the test reads them in that order.
    ASSERT_EQ(applyTo(*newcomer, moor), 0);
    EXPECT_EQ(decoded<GCAddSucceed>(newcomer->receive(ID_GC_ADD_SUCCEED)).legionId, moor);
    EXPECT_EQ(decoded<GCPlayerAttribute>(newcomer->receive(ID_GC_PLAYER_ATTRIBUTE)).junTuanName, "Moorwardens");
    const GCMyLegion legion = mine(*newcomer);
    // The five members it was made with and Brandt, who comes last as an ordinary newcomer.
    ASSERT_EQ(legion.members.size(), 6u);
    EXPECT_EQ(legion.ownerName, "Isolde");
    EXPECT_EQ(legion.members.back().characterName, "Brandt");
    EXPECT_EQ(applyTo(*newcomer, idOf(*newcomer, "Riverhold")), Prompt::kLegionAlreadyIn);
    newcomer->send(ID_CG_SHOP, Writer().i16(kLegionStore));
    const auto store = decoded<GCShop>(newcomer->receive(ID_GC_SHOP));
    EXPECT_EQ(store.storeType, kLegionStore);
    EXPECT_FALSE(store.offers.empty());

    const auto seeded = ask<GCMessageLegion>(*newcomer, CGMessageLegion{}).entries;
    ASSERT_EQ(seeded.size(), 3u);
    EXPECT_EQ(seeded[0].characterName, "Isolde") << "oldest first on the wire";
    struct Case {
        std::string text;
        std::int32_t result;
    };
    // Exactly the longest length passes and one byte more fails. The refused bytes are a stray 80,
    // f4 90 80 80, which lies beyond U+10FFFF, and c2 85, the control U+0085. That literal is
    // split before "bell" because b is a hex digit and would be read into the escape. Accents and
    // Chinese characters are allowed.
    for (const Case& c : {Case{"", Prompt::kLegionMessageLength},
                          Case{std::string(Legions::kMessageMaxBytes + 1, 'a'), Prompt::kLegionMessageLength},
                          Case{"ring\athe bell", Prompt::kLegionControlCharacters},
                          Case{"ring \x80the bell", Prompt::kLegionControlCharacters},
                          Case{"ring the \xf4\x90\x80\x80" "bell", Prompt::kLegionControlCharacters},
                          Case{"llęb eht gnir\xe2\x80\xae", Prompt::kLegionControlCharacters},
                          Case{"ring \xc2\x85the bell", Prompt::kLegionControlCharacters},
                          Case{"Hóla, rhos! 荒野", 0},
                          Case{std::string(Legions::kMessageMaxBytes, 'a'), 0}, Case{"Hello, moor!", 0}}) {
        CGSpeakLegion speak;
        speak.text = c.text;
        // Failures print the size, since some texts are very long or not printable.
        EXPECT_EQ(ask<GCSpeakLegion>(*newcomer, speak).result, c.result) << c.text.size();
    }
    const auto board = ask<GCMessageLegion>(*newcomer, CGMessageLegion{}).entries;
    // Three seeded messages and the three accepted above; refused ones leave no entry.
    ASSERT_EQ(board.size(), 6u);
    EXPECT_EQ(board.back().msg, "Hello, moor!");
    EXPECT_EQ(board.back().characterName, "Brandt");
    CGSpeakLegion outsider;
    outsider.text = "Let me in";
    EXPECT_EQ(ask<GCSpeakLegion>(*founder, outsider).result, Prompt::kNoLegion);

    // Another player's card: a stand-in's heroes and legion, and a role's own.
    CGPlayerMessage card;
    // Negative ids are the server's own players, and their cards are asked for in the same way as
    // a role's. The founder asks without being in any legion.
    card.characterId = -101;
    const auto isolde = ask<GCPlayerMessage>(*founder, card);
    EXPECT_EQ(isolde.name, "Isolde");
    EXPECT_EQ(isolde.gonghuiName, "Moorwardens");
    EXPECT_EQ(isolde.heroes.size(), 3u);
    card.characterId = roleOf("Brandt");
    const auto bram = ask<GCPlayerMessage>(*founder, card);
    EXPECT_EQ(bram.name, "Brandt");
    EXPECT_EQ(bram.gonghuiName, "Moorwardens");
    EXPECT_GE(bram.followerNum, 1);
    card.characterId = -999;
    // An id nobody has is refused with a shown prompt instead of a card, so it is read through
    // refusal.
    founder->sendRaw(frameOf(card));
    EXPECT_EQ(refusal(*founder), Prompt::kLegionNoSuchPlayer);
}

}  // namespace
}  // namespace server::testing
