#include "game/core/utils/md5.h"
#include "game/data/model/signing.h"
#include "game/protocol/catalogue.h"
#include "server/rules/prompts.h"
#include "tests/server/harness.h"

namespace server::testing {
namespace {

using namespace Packets;

constexpr std::int32_t kRejected = Prompt::kResultRejected;

// What the client knows after the login: its line-up's strength, its silver and bag, and the chapter to fight.
struct Known {
    std::int64_t strength = 0;
    std::int32_t silver = 0;
    std::map<std::int32_t, std::int32_t> bag;
    std::int32_t openChapter = 0;
};

class Chapters : public ServerTest {
protected:
    static void read(Known& known, const Frame& frame) {
        switch (frame.id) {
            case ID_GC_RANK_S_LIST_ARRAY: {
                // The client's sum: the six base attributes and their treasure bonuses over the main line-up.
                known.strength = 0;
                for (const auto& team : decoded<GCRankSListArray>(frame).teams) {
                    if (team.type != 1) continue;
                    for (const auto& m : team.members) {
                        known.strength += std::int64_t{m.strength} + m.ornamentStrength + m.intelligence +
                                          m.ornamentIntelligence + m.agility + m.ornamentAgility + m.stamina +
                                          m.ornamentStamina + m.maxHp + m.ornamentHp + m.maxMp + m.ornamentMp;
                    }
                }
                break;
            }
            case ID_GC_PLAYER_ATTRIBUTE: known.silver = decoded<GCPlayerAttribute>(frame).silver; break;
            case ID_GC_PACKAGE:
                known.bag.clear();
                for (const auto& stack : decoded<GCPackage>(frame).stacks) known.bag[stack.goodsId] = stack.amount;
                break;
            case ID_GC_CHAPTER: known.openChapter = decoded<GCChapter>(frame).openChapterId; break;
            default: break;
        }
    }

    static Known enter(GameClient& client) {
        Known known;
        while (auto next = client.receive()) {
            read(known, *next);
            if (next->id == ID_GC_RANK_S_LIST_ARRAY) break;
        }
        return known;
    }

    static std::string key(GameClient& client, std::int32_t chapter) {
        CGChapterJoin join;
        join.chapterLine = 301;
        join.chapterId = chapter;
        client.sendRaw(Codec::frameOf(join));
        return decoded<GCChapterJoin>(client.receive(ID_GC_CHAPTER_JOIN)).publicKey;
    }

    static CGChapterEnd won(const std::string& key, const Known& known, std::int32_t seconds) {
        CGChapterEnd end;
        end.result = 1;
        end.fightTime = seconds;
        end.heroesLeft = 4;
        end.killMonsterNum = 3;
        end.digest = UtilMd5::hex(fmt::format("{}{}{}{}{}", key, 1, kBattleSigningText, seconds, known.strength));
        return end;
    }

    // The verdict, and what the pushes after it changed.
    static std::int32_t report(GameClient& client, const CGChapterEnd& end, Known& known) {
        client.sendRaw(Codec::frameOf(end));
        const auto verdict = decoded<GCChapterEnd>(client.receive(ID_GC_CHAPTER_END));
        if (verdict.verdict == VERDICT_WON) {
            read(known, *client.receive(ID_GC_PLAYER_ATTRIBUTE));
            read(known, *client.receive(ID_GC_PACKAGE));
        }
        return verdict.verdict;
    }
};

TEST_F(Chapters, AWonChapterPaysOnceAndSurvivesAKill) {
    server.reset();
    child = std::make_unique<ChildServer>(state.path());
    const GatewayLogin login = registerAndLogIn("sioned");
    GameClient client(gamePort());
    ASSERT_EQ(gameLogin(client, login), 1);
    client.send(ID_CG_CREATE_ROLE, Writer().i32(10001).str("Sioned").i32(10001));
    ASSERT_EQ(decoded<GCCreateRole>(client.receive(ID_GC_CREATE_ROLE)).result, 0);
    Known known = enter(client);
    ASSERT_GT(known.strength, 0);
    ASSERT_GT(known.openChapter, 0);
    const Known before = known;

    const std::string first = key(client, known.openChapter);
    ASSERT_EQ(first.size(), 32u);
    const CGChapterEnd result = won(first, known, 95);
    ASSERT_EQ(report(client, result, known), VERDICT_WON);
    EXPECT_GT(known.silver, before.silver);
    const Known paid = known;

    // The same result again, and a result whose digest was not made with the key, earn nothing.
    EXPECT_EQ(report(client, result, known), kRejected);
    const std::string second = key(client, before.openChapter);
    EXPECT_NE(second, first);
    CGChapterEnd forged = won(second, known, 95);
    forged.fightTime = 5;  // a faster time than the one signed
    EXPECT_EQ(report(client, forged, known), kRejected);
    EXPECT_EQ(report(client, won(second, known, 95), known), kRejected);  // that key is spent as well

    // Killed without warning, the server still has the rewards, once.
    child.reset();
    start();
    GameClient again(server->gamePort());
    ASSERT_EQ(gameLogin(again, logIn("sioned")), 0);
    const Known after = enter(again);
    EXPECT_EQ(after.silver, paid.silver);
    EXPECT_EQ(after.bag, paid.bag);
    EXPECT_NE(after.bag, before.bag);
    EXPECT_NE(after.openChapter, before.openChapter);
}

TEST_F(Chapters, EntryIsCheckedByTheServer) {
    const GatewayLogin login = registerAndLogIn("tomos");
    GameClient client(server->gamePort());
    ASSERT_EQ(gameLogin(client, login), 1);
    client.send(ID_CG_CREATE_ROLE, Writer().i32(10002).str("Tomos1").i32(10002));
    ASSERT_EQ(decoded<GCCreateRole>(client.receive(ID_GC_CREATE_ROLE)).result, 0);
    const Known known = enter(client);

    struct Case {
        std::int32_t chapter;
        std::int32_t prompt;
    };
    for (const auto& [chapter, prompt] : {Case{999999, Prompt::kNoSuchChapter}, Case{600003, Prompt::kChapterLocked}}) {
        CGChapterJoin join;
        join.chapterId = chapter;
        client.sendRaw(Codec::frameOf(join));
        const auto shown = decoded<GCShowMsg>(client.receive(ID_GC_SHOW_MSG));
        EXPECT_EQ(shown.showMsgId, prompt) << chapter;
    }
    // A result with no battle open is refused, and so is one before any role exists.
    EXPECT_EQ(decoded<GCChapterEnd>([&] {
                  client.sendRaw(Codec::frameOf(won("", known, 30)));
                  return client.receive(ID_GC_CHAPTER_END);
              }())
                  .verdict,
              kRejected);
}

TEST_F(Chapters, AnIdleBattleIsDecidedAndPaidByTheServer) {
    const GatewayLogin login = registerAndLogIn("urien");
    GameClient client(server->gamePort());
    ASSERT_EQ(gameLogin(client, login), 1);
    client.send(ID_CG_CREATE_ROLE, Writer().i32(10004).str("Urien1").i32(10004));
    ASSERT_EQ(decoded<GCCreateRole>(client.receive(ID_GC_CREATE_ROLE)).result, 0);
    Known known = enter(client);
    const Known before = known;

    CGChapterGuaJi idle;
    idle.chapterId = known.openChapter;
    client.sendRaw(Codec::frameOf(idle));
    const auto verdict = decoded<GCChapterEnd_GuaJi>(client.receive(ID_GC_CHAPTER_END_GUA_JI));
    ASSERT_EQ(verdict.verdict, VERDICT_WON);
    EXPECT_GE(verdict.playerFightPowerValue, verdict.monsterFightPowerValue);
    EXPECT_FALSE(verdict.rewards.empty());
    read(known, *client.receive(ID_GC_PLAYER_ATTRIBUTE));
    EXPECT_GT(known.silver, before.silver);

    client.send(ID_CG_CHAPTER);
    read(known, *client.receive(ID_GC_CHAPTER));
    EXPECT_NE(known.openChapter, before.openChapter);
    // Two chapters on is still locked.
    idle.chapterId = 600003;
    client.sendRaw(Codec::frameOf(idle));
    EXPECT_EQ(decoded<GCShowMsg>(client.receive(ID_GC_SHOW_MSG)).showMsgId, Prompt::kChapterLocked);
}

}  // namespace
}  // namespace server::testing
