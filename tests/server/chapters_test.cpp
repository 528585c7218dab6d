#include "game/core/utils/md5.h"
#include "game/data/model/signing.h"
#include "game/protocol/catalogue.h"
#include "server/core/storage.h"
#include "server/rules/prompts.h"
#include "server/rules/rewards.h"
#include "tests/server/harness.h"

namespace server::testing {
namespace {

using namespace Packets;

constexpr std::int32_t kRejected = Prompt::kResultRejected;

// What the client knows after the login: its line-up's strength, its silver and bag, and the chapter to fight.
struct Known : LineupStrength {
    std::int32_t silver = 0;
    std::map<std::int32_t, std::int32_t> bag;
    std::int32_t openChapter = 0;
    std::map<std::int32_t, std::int32_t> heroGrade;  // of each member of the main line-up
    std::int32_t grade = 0, power = 0;
};

class Chapters : public ServerTest {
protected:
    static void read(Known& known, const Frame& frame) {
        switch (frame.id) {
            case ID_GC_RANK_S_LIST_ARRAY: {
                const auto lineups = decoded<GCRankSListArray>(frame);
                known.read(lineups);
                for (const auto& team : lineups.teams) {
                    if (team.type != 1) continue;
                    for (const auto& m : team.members) known.heroGrade[m.followerId] = m.grade;
                }
                break;
            }
            case ID_GC_FOLLOWER_LIST: {
                // A hero's new values: the client signs its next result with them.
                const auto hero = decoded<GCFollowerList>(frame);
                if (known.read(hero)) known.heroGrade[hero.followerId] = hero.grade;
                break;
            }
            case ID_GC_PLAYER_ATTRIBUTE: {
                const auto player = decoded<GCPlayerAttribute>(frame);
                known.silver = player.silver;
                known.grade = player.grade;
                known.power = player.maxZhandouli;
                break;
            }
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
        client.sendRaw(frameOf(join));
        return decoded<GCChapterJoin>(client.receive(ID_GC_CHAPTER_JOIN)).publicKey;
    }

    static CGChapterEnd won(const std::string& key, const Known& known, std::int32_t seconds) {
        CGChapterEnd end;
        end.result = 1;
        end.fightTime = seconds;
        end.heroesLeft = 4;
        end.killMonsterNum = 3;
        end.digest = digestOf(key, 1, seconds, known.strength);
        return end;
    }

    // The verdict, and what the pushes after it changed.
    std::int32_t report(GameClient& client, const CGChapterEnd& end, Known& known) {
        fought(end.fightTime);
        client.sendRaw(frameOf(end));
        std::optional<Frame> answer;
        while ((answer = client.receive()) && answer->id != ID_GC_CHAPTER_END) read(known, *answer);
        const auto verdict = decoded<GCChapterEnd>(answer);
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
    ASSERT_NO_FATAL_FAILURE(createRole(client, login, "Sioned"));
    Known known = enter(client);
    ASSERT_GT(known.strength, 0);
    ASSERT_GT(known.openChapter, 0);
    const Known before = known;

    const std::string first = key(client, known.openChapter);
    ASSERT_EQ(first.size(), 32u);
    const CGChapterEnd result = won(first, known, 4);
    ASSERT_EQ(report(client, result, known), VERDICT_WON);
    EXPECT_GT(known.silver, before.silver);
    const Known paid = known;

    // The same result again, and a result whose digest was not made with the key, earn nothing.
    EXPECT_EQ(report(client, result, known), kRejected);
    const std::string second = key(client, before.openChapter);
    EXPECT_NE(second, first);
    CGChapterEnd forged = won(second, known, 4);
    forged.fightTime = 2;  // a faster time than the one signed
    EXPECT_EQ(report(client, forged, known), kRejected);
    EXPECT_EQ(report(client, won(second, known, 4), known), kRejected);  // that key is spent as well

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

// The progress that a first clear opens reaches the client before the verdict, so that its victory offers the next
// chapter; a second win of the same chapter changes no progress and sends none.
TEST_F(Chapters, AFirstClearSendsTheNewProgressBeforeTheVerdict) {
    const GatewayLogin login = registerAndLogIn("rhodri");
    GameClient client(server->gamePort());
    ASSERT_NO_FATAL_FAILURE(createRole(client, login, "Rhodri"));
    Known known = enter(client);
    const std::int32_t first = known.openChapter;
    ASSERT_GT(first, 0);

    const auto framesUntilVerdict = [&](const CGChapterEnd& end) {
        fought(end.fightTime);
        client.sendRaw(frameOf(end));
        std::vector<Frame> frames;
        while (auto next = client.receive()) {
            frames.push_back(*next);
            if (next->id == ID_GC_CHAPTER_END) break;
            read(known, *next);
        }
        return frames;
    };
    std::vector<Frame> frames = framesUntilVerdict(won(key(client, first), known, 60));
    ASSERT_GE(frames.size(), 2u);
    EXPECT_EQ(decoded<GCChapterEnd>(frames.back()).verdict, VERDICT_WON);
    const auto progress =
        std::find_if(frames.begin(), frames.end(), [](const Frame& f) { return f.id == ID_GC_CHAPTER; });
    ASSERT_NE(progress, frames.end());
    EXPECT_NE(decoded<GCChapter>(*progress).openChapterId, first);
    read(known, *client.receive(ID_GC_PLAYER_ATTRIBUTE));
    read(known, *client.receive(ID_GC_PACKAGE));

    frames = framesUntilVerdict(won(key(client, first), known, 60));
    EXPECT_EQ(decoded<GCChapterEnd>(frames.back()).verdict, VERDICT_WON);
    EXPECT_TRUE(std::none_of(frames.begin(), frames.end(), [](const Frame& f) { return f.id == ID_GC_CHAPTER; }));
}

TEST_F(Chapters, EntryIsCheckedByTheServer) {
    const GatewayLogin login = registerAndLogIn("tomos");
    GameClient client(server->gamePort());
    ASSERT_NO_FATAL_FAILURE(createRole(client, login, "Tomos1", 10002));
    const Known known = enter(client);

    struct Case {
        std::int32_t chapter;
        std::int32_t prompt;
    };
    for (const auto& [chapter, prompt] : {Case{999999, Prompt::kNoSuchChapter}, Case{600003, Prompt::kChapterLocked}}) {
        CGChapterJoin join;
        join.chapterId = chapter;
        client.sendRaw(frameOf(join));
        const auto shown = decoded<GCShowMsg>(client.receive(ID_GC_SHOW_MSG));
        EXPECT_EQ(shown.showMsgId, prompt) << chapter;
    }
    // The battle a client is in after a login: none yet, then the open one with its key.
    client.send(ID_CG_GAME_SCENE);
    EXPECT_EQ(decoded<GCGameScene>(client.receive(ID_GC_GAME_SCENE)).publicKey, "");
    const std::string open = key(client, known.openChapter);
    client.send(ID_CG_GAME_SCENE);
    const auto scene = decoded<GCGameScene>(client.receive(ID_GC_GAME_SCENE));
    EXPECT_EQ(scene.publicKey, open);
    EXPECT_EQ(scene.instanceType, 3);
    Known afterJoin = known;
    EXPECT_EQ(report(client, won(open, known, 40), afterJoin), VERDICT_WON);

    // A loss needs no signature and earns nothing, and it spends the battle's key all the same.
    const std::string lostKey = key(client, known.openChapter);
    CGChapterEnd lost = won(lostKey, known, 40);
    lost.result = 0;
    lost.digest = "not a digest";
    Known unchanged = known;
    EXPECT_EQ(report(client, lost, unchanged), VERDICT_LOST);
    EXPECT_EQ(report(client, won(lostKey, known, 40), unchanged), kRejected);

    // A result with no battle open is refused.
    EXPECT_EQ(decoded<GCChapterEnd>([&] {
                  client.sendRaw(frameOf(won("", known, 30)));
                  return client.receive(ID_GC_CHAPTER_END);
              }())
                  .verdict,
              kRejected);
}

// A chapter with daily entries counts each won battle: when they are spent, neither a battle nor an idle battle of
// it is let in until the next day, and the progress says how many are left.
TEST_F(Chapters, WonChapterBattlesSpendTheDailyEntries) {
    constexpr std::int32_t kHardFirst = 600014;  // three entries a day
    const GatewayLogin login = registerAndLogIn("gwenllian");
    GameClient client(server->gamePort());
    ASSERT_NO_FATAL_FAILURE(createRole(client, login, "Gwenol"));
    Known known = enter(client);

    const auto entriesLeft = [&] {
        client.send(ID_CG_CHAPTER);
        const auto progress = decoded<GCChapter>(client.receive(ID_GC_CHAPTER));
        for (const auto& entry : progress.chapters)
            if (entry.id == kHardFirst) return static_cast<int>(entry.freeNum);
        return -1;
    };
    ASSERT_EQ(entriesLeft(), 3);
    for (int won = 1; won <= 3; ++won) {
        ASSERT_EQ(report(client, this->won(key(client, kHardFirst), known, 60), known), VERDICT_WON) << won;
        EXPECT_EQ(entriesLeft(), 3 - won);
    }

    CGChapterJoin join;
    join.chapterLine = 301;
    join.chapterId = kHardFirst;
    client.sendRaw(frameOf(join));
    EXPECT_EQ(decoded<GCShowMsg>(client.receive(ID_GC_SHOW_MSG)).showMsgId, Prompt::kNoEntriesLeft);
    CGChapterGuaJi idle;
    idle.chapterId = kHardFirst;
    client.sendRaw(frameOf(idle));
    EXPECT_EQ(decoded<GCShowMsg>(client.receive(ID_GC_SHOW_MSG)).showMsgId, Prompt::kNoEntriesLeft);
}

// A part of the story is closed to a role whose heroes are weaker than the part asks, however far it has climbed: the
// server refuses its chapters, battle or idle, as the map locks them; the part before it stays open.
TEST_F(Chapters, APartAboveTheRolesPowerIsRefused) {
    constexpr std::int32_t kSecondPartFirst = 600003;  // the first chapter of the second part
    constexpr std::int32_t kAsked = 100000;
    // The game's data with the second part asking for more than any new role has.
    const std::filesystem::path data = state.path() / "gamedata_strong_part";
    std::filesystem::copy_file(gameDatabase(), data);
    {
        Storage storage(data, {});
        Storage::Transaction change(storage);
        change.run("UPDATE t_section SET f_min_power = ? WHERE f_section_id = 2", kAsked);
        change.commit();
    }
    server.reset();
    Options options = testOptions(state.path());
    options.gameData = data;
    server = std::make_unique<Server>(options);
    ASSERT_FALSE(server->start());

    const GatewayLogin login = registerAndLogIn("efa");
    GameClient client(server->gamePort());
    ASSERT_NO_FATAL_FAILURE(createRole(client, login, "Efanwy", 10002));
    Known known = enter(client);
    for (int guard = 0; known.openChapter != kSecondPartFirst && guard < 10; ++guard) {
        ASSERT_EQ(report(client, won(key(client, known.openChapter), known, 60), known), VERDICT_WON);
        client.send(ID_CG_CHAPTER);
        read(known, *client.receive(ID_GC_CHAPTER));
    }
    ASSERT_EQ(known.openChapter, kSecondPartFirst);
    ASSERT_LT(known.power, kAsked);

    CGChapterJoin join;
    join.chapterLine = 301;
    join.chapterId = kSecondPartFirst;
    client.sendRaw(frameOf(join));
    EXPECT_EQ(decoded<GCShowMsg>(client.receive(ID_GC_SHOW_MSG)).showMsgId, Prompt::kPowerTooLow);
    CGChapterGuaJi idle;
    idle.chapterId = kSecondPartFirst;
    client.sendRaw(frameOf(idle));
    EXPECT_EQ(decoded<GCShowMsg>(client.receive(ID_GC_SHOW_MSG)).showMsgId, Prompt::kPowerTooLow);
    EXPECT_EQ(key(client, 600001).size(), 32u);
}

TEST_F(Chapters, ANewLineUpSignsTheNextResult) {
    const GatewayLogin login = registerAndLogIn("wyn");
    GameClient client(server->gamePort());
    ASSERT_NO_FATAL_FAILURE(createRole(client, login, "Wynfor"));
    Known known = enter(client);
    ASSERT_EQ(known.heroStrength.size(), 4u);

    const auto lineUp = [&](std::vector<std::pair<std::int32_t, std::uint8_t>> members) {
        CGRankLined request;
        request.teamId = 1;
        for (const auto& [hero, slot] : members) request.members.push_back({hero, slot});
        client.sendRaw(frameOf(request));
        return client.receive();
    };
    // Refused: a hero the role lacks, a slot taken twice, a slot off the screen; each puts the team back.
    for (const auto& members : std::vector<std::vector<std::pair<std::int32_t, std::uint8_t>>>{
             {{10001, 0}, {10099, 2}}, {{10001, 0}, {10002, 0}}, {{10001, 10}}, {}}) {
        const auto refusal = lineUp(members);
        EXPECT_EQ(decoded<GCShowMsg>(refusal).showMsgId, Prompt::kLineUpRefused);
        read(known, *client.receive(ID_GC_RANK_S_LIST_ARRAY));
        EXPECT_EQ(known.heroStrength.size(), 4u);
    }
    const auto accepted = lineUp({{10002, 0}, {10001, 3}});
    EXPECT_EQ(decoded<GCRankLined>(accepted).teamId, 1);

    // The client sums its new line-up, and the server signs with the same sum.
    known.strength = known.heroStrength[10001] + known.heroStrength[10002];
    const std::string battle = key(client, known.openChapter);
    EXPECT_EQ(report(client, won(battle, known, 60), known), VERDICT_WON);
    client.send(ID_CG_RANK_S_LIST);
    read(known, *client.receive(ID_GC_RANK_S_LIST_ARRAY));
    EXPECT_EQ(known.heroStrength.size(), 2u);
}

TEST_F(Chapters, AnIdleBattleIsDecidedAndPaidByTheServer) {
    const GatewayLogin login = registerAndLogIn("urien");
    GameClient client(server->gamePort());
    ASSERT_NO_FATAL_FAILURE(createRole(client, login, "Urien1", 10004));
    Known known = enter(client);
    const Known before = known;

    CGChapterGuaJi idle;
    idle.chapterId = known.openChapter;
    client.sendRaw(frameOf(idle));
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
    client.sendRaw(frameOf(idle));
    EXPECT_EQ(decoded<GCShowMsg>(client.receive(ID_GC_SHOW_MSG)).showMsgId, Prompt::kChapterLocked);
}

// An idle battle's report names who fell and the damage each side dealt. A win: every monster the report shows (the
// first team placed in the instance's first scene) and, by the stars, the weakest heroes; a loss: the whole line-up,
// and the line-up's share of the power of those monsters.
TEST_F(Chapters, AnIdleBattleNamesTheHeroesAndMonstersThatFell) {
    constexpr std::int32_t kGoblin = 800001;                    // the first chapter's pack is three of them
    constexpr std::int32_t kMinotaur = 800002, kMage = 800003;  // the second's: "800002,800003,800003"
    const GatewayLogin login = registerAndLogIn("morfa");
    GameClient client(server->gamePort());
    ASSERT_NO_FATAL_FAILURE(createRole(client, login, "Morfa1", 10004));
    Known known = enter(client);

    CGChapterGuaJi idle;
    idle.chapterId = known.openChapter;
    client.sendRaw(frameOf(idle));
    const auto won = decoded<GCChapterEnd_GuaJi>(client.receive(ID_GC_CHAPTER_END_GUA_JI));
    ASSERT_EQ(won.verdict, VERDICT_WON);
    ASSERT_EQ(won.star, 3) << won.playerFightPowerValue << " against " << won.monsterFightPowerValue;
    EXPECT_TRUE(won.thirdRewards.empty()) << "three stars: every hero stood";
    EXPECT_EQ(std::vector<std::int32_t>(won.fourthRewards.begin(), won.fourthRewards.end()),
              (std::vector<std::int32_t>{kGoblin, kGoblin, kGoblin}));
    // The winner deals the loser's whole health, ten times its power; the loser deals less, cut short.
    EXPECT_EQ(won.playerHarmValue, 10 * won.monsterFightPowerValue);
    EXPECT_LT(won.monsterHarmValue, won.playerHarmValue);
    EXPECT_LT(won.monsterHarmValue, 10 * won.monsterFightPowerValue) << "the monsters fell before their time";

    // Alone, Aldric is too weak for the second chapter.
    CGRankLined alone;
    alone.teamId = 1;
    alone.members.push_back({10001, 0});
    client.sendRaw(frameOf(alone));
    ASSERT_EQ(decoded<GCRankLined>(client.receive(ID_GC_RANK_LINED)).teamId, 1);
    client.send(ID_CG_CHAPTER);
    read(known, *client.receive(ID_GC_CHAPTER));
    idle.chapterId = known.openChapter;
    client.sendRaw(frameOf(idle));
    const auto lost = decoded<GCChapterEnd_GuaJi>(client.receive(ID_GC_CHAPTER_END_GUA_JI));
    ASSERT_EQ(lost.verdict, VERDICT_LOST) << lost.playerFightPowerValue << " against " << lost.monsterFightPowerValue;
    EXPECT_EQ(std::vector<std::int32_t>(lost.thirdRewards.begin(), lost.thirdRewards.end()),
              std::vector<std::int32_t>{10001});
    EXPECT_EQ(lost.monsterHarmValue, 10 * lost.playerFightPowerValue);
    EXPECT_LT(lost.playerHarmValue, 10 * lost.playerFightPowerValue) << "the line-up fell before its time";
    const std::vector<std::int32_t> shown{kMinotaur, kMage, kMage};
    const auto share =
        static_cast<std::ptrdiff_t>(3 * std::int64_t{lost.playerFightPowerValue} / lost.monsterFightPowerValue);
    ASSERT_GT(share, 0);
    EXPECT_EQ(std::vector<std::int32_t>(lost.fourthRewards.begin(), lost.fourthRewards.end()),
              std::vector<std::int32_t>(shown.begin(), shown.begin() + share));
}

// A won line-up loses the heroes its stars leave out, the weakest first and, among equals, the first placed.
TEST(IdleFallen, TheStarsLeaveOutTheWeakestHeroes) {
    using LineUp = std::vector<std::pair<std::int32_t, std::int64_t>>;
    const LineUp five{{1, 300}, {2, 100}, {3, 500}, {4, 100}, {5, 200}};
    struct Case {
        LineUp lineUp;
        std::int32_t stars;
        std::vector<std::int32_t> fallen;
    };
    const Case cases[] = {
        {five, 3, {}},
        {five, 2, {2}},           // four of five stand: two thirds rounded up
        {five, 1, {2, 4, 5, 1}},  // one stands: the strongest
        {{{7, 50}, {8, 40}, {9, 60}}, 2, {8}},
        {{{7, 50}}, 1, {}},
        {{}, 1, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Rewards::fallenOfWin(c.lineUp, c.stars), c.fallen) << c.lineUp.size() << " heroes, " << c.stars;
    }
}

// Wins give the main line-up's heroes the reward's experience: a hero that rises is pushed before the verdict, so
// that its victory shows it, and the player's power rises with it; no hero passes its player's grade.
TEST_F(Chapters, WinsRaiseTheLineUpsHeroesNoHigherThanThePlayer) {
    const GatewayLogin login = registerAndLogIn("gwenllian");
    GameClient client(server->gamePort());
    ASSERT_NO_FATAL_FAILURE(createRole(client, login, "Gwenno", 10003));
    Known known = enter(client);
    ASSERT_EQ(known.heroGrade.size(), 4u);
    ASSERT_GT(known.power, 0);
    const Known start = known;
    for (const auto& [hero, grade] : start.heroGrade) EXPECT_EQ(grade, 1) << hero;

    // The first win: the player reaches grade 2 and every hero follows it there.
    const std::string first = key(client, known.openChapter);
    fought(60);
    client.sendRaw(frameOf(won(first, known, 60)));
    std::vector<std::int32_t> pushed;
    std::optional<Frame> frame;
    while ((frame = client.receive()) && frame->id != ID_GC_CHAPTER_END) {
        if (frame->id == ID_GC_FOLLOWER_LIST) pushed.push_back(decoded<GCFollowerList>(*frame).followerId);
        read(known, *frame);
    }
    ASSERT_TRUE(frame);
    EXPECT_EQ(decoded<GCChapterEnd>(*frame).verdict, VERDICT_WON);
    std::sort(pushed.begin(), pushed.end());
    EXPECT_EQ(pushed, (std::vector<std::int32_t>{10001, 10002, 10003, 10004}));
    read(known, *client.receive(ID_GC_PLAYER_ATTRIBUTE));
    EXPECT_EQ(known.grade, 2);
    for (const auto& [hero, grade] : known.heroGrade) EXPECT_EQ(grade, 2) << hero;
    EXPECT_GT(known.power, start.power);
    EXPECT_GT(known.strength, start.strength);

    // More wins: the heroes' grades rise with the player's and never pass it. Each result is signed with the values
    // that the pushes gave, as the client signs it.
    std::int32_t lastPower = known.power;
    for (int win = 0; win < 8; ++win) {
        ASSERT_EQ(report(client, won(key(client, start.openChapter), known, 60), known), VERDICT_WON) << win;
        for (const auto& [hero, grade] : known.heroGrade) EXPECT_LE(grade, known.grade) << hero << " after " << win;
        EXPECT_GE(known.power, lastPower);
        lastPower = known.power;
    }
    EXPECT_GT(known.grade, 2);
    EXPECT_GT(known.heroGrade[10003], 2);
    EXPECT_GT(known.power, start.power);

    // What the pushes said is what the server keeps: the line-up read afresh shows the same grades.
    const auto grades = known.heroGrade;
    client.send(ID_CG_RANK_S_LIST);
    read(known, *client.receive(ID_GC_RANK_S_LIST_ARRAY));
    EXPECT_EQ(known.heroGrade, grades);
}

TEST_F(Chapters, StaminaComesBackWithTheClockUpToTheCeiling) {
    const GatewayLogin login = registerAndLogIn("ynyr");
    GameClient client(server->gamePort());
    ASSERT_NO_FATAL_FAILURE(createRole(client, login, "Ynyr12", 10002));
    enter(client);
    const auto role = *server->findRole("Ynyr12");
    const auto staminaAfter = [&](int levels) {
        EXPECT_TRUE(server->grantLevels(role, levels));
        const auto player = decoded<GCPlayerAttribute>(client.receive(ID_GC_PLAYER_ATTRIBUTE));
        EXPECT_TRUE(client.receive(ID_GC_PACKAGE));
        return std::make_pair(player.nowSp, player.maxSp);
    };
    // Granted grades raise the ceiling and leave the stamina where it was.
    const auto [start, ceiling] = staminaAfter(20);
    ASSERT_LT(start + 2, ceiling);
    server->moveClock(std::chrono::milliseconds(2 * 300'000 + 1'000));
    EXPECT_EQ(staminaAfter(0).first, start + 2);
    server->moveClock(std::chrono::hours(24));
    EXPECT_EQ(staminaAfter(0).first, ceiling);
}

TEST_F(Chapters, ASectionsTaskIdsComeBackForItsPanel) {
    const GatewayLogin login = registerAndLogIn("tamsin");
    GameClient client(server->gamePort());
    ASSERT_NO_FATAL_FAILURE(createRole(client, login, "Tamsin"));
    enter(client);
    CGChaptersTaskReward request;
    request.sectionId = 1;
    for (const std::int32_t task : {4001, 0, 4003}) request.addTaskId(task);
    client.sendRaw(frameOf(request));
    const auto answer = decoded<GCChaptersTaskReward>(client.receive(ID_GC_CHAPTERS_TASK_REWARD));
    EXPECT_EQ(answer.sectionId, 1);
    // A chapter without a task sends 0, which names no task.
    EXPECT_EQ(std::vector<std::int32_t>(answer.taskIds.begin(), answer.taskIds.end()),
              (std::vector<std::int32_t>{4001, 4003}));
}

}  // namespace
}  // namespace server::testing

namespace server::testing {
namespace {

class ChapterSlots : public Chapters {};

TEST_F(ChapterSlots, WinningTheChapterOfAClosedSlotOpensIt) {
    const GatewayLogin login = registerAndLogIn("nest");
    GameClient client(server->gamePort());
    ASSERT_NO_FATAL_FAILURE(createRole(client, login, "Nestan"));
    Known known = enter(client);
    // Seven slots open for the starters; 600001 and 600002 open slots 3-6, which are open already, and 600003, the
    // sixth chapter of the story, opens 7-10.
    std::vector<std::pair<std::int32_t, std::int32_t>> announced;  // chapter won -> open count told
    for (const std::int32_t chapter : {600001, 600002, 600011, 600012, 600013, 600003}) {
        const CGChapterEnd end = won(key(client, chapter), known, 60);
        fought(end.fightTime);
        client.sendRaw(frameOf(end));
        for (auto next = client.receive(); next; next = client.receive()) {
            read(known, *next);
            if (next->id == ID_GC_OPEN_LATTICE_NUM)
                announced.emplace_back(chapter, decoded<GCOpenLatticeNum>(next).count);
            if (next->id == ID_GC_CHAPTER_END) {
                ASSERT_EQ(decoded<GCChapterEnd>(next).verdict, VERDICT_WON) << chapter;
                break;
            }
        }
        read(known, *client.receive(ID_GC_PLAYER_ATTRIBUTE));
        read(known, *client.receive(ID_GC_PACKAGE));
    }
    EXPECT_EQ(announced, (std::vector<std::pair<std::int32_t, std::int32_t>>{{600003, 10}}));
    // The slot just opened takes a hero.
    CGRankLined request;
    request.teamId = 1;
    request.members.push_back({10001, 9});
    client.sendRaw(frameOf(request));
    EXPECT_EQ(decoded<GCRankLined>(client.receive(ID_GC_RANK_LINED)).teamId, 1);
}

}  // namespace
}  // namespace server::testing
