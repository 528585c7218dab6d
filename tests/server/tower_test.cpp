/*
 * Plays tower floors, chapters, treasure rooms and instances against a test server, sending
 * packets through a game client and checking the answers, in places also the stored rows. A battle
 * runs in a fixed order: the entry's answer brings a key, the fight's seconds go to fought, and
 * the end packet carries a digest over that key, the result, the same seconds and the lineup's
 * strength. That strength is shared state which enterAs fills, so it has to run before any result
 * is signed. Limits that play would reach slowly are set up by writing to the server's storage
 * between requests. The star table alone needs no server and calls the rule directly.
 */
#include <map>
#include <set>

#include "game/core/utils/md5.h"
#include "game/data/model/signing.h"
#include "game/protocol/catalogue.h"
#include "server/rules/prompts.h"
#include "server/rules/rewards.h"
#include "tests/server/harness.h"

namespace server::testing {
namespace {

using namespace Packets;

// A new role in the town, with the strength its results are signed with.
class Tower : public ServerTest {
protected:
    // Registers the account, creates the role and reads the rank list into lineup, without which
    // digestOf would have no strength to sign with. It has to return void, because the fatal
    // assertion inside it leaves the function without a value.
    void enterAs(const std::string& account, const std::string& name) {
        const GatewayLogin login = registerAndLogIn(account);
        client = std::make_unique<GameClient>(gamePort());
        ASSERT_NO_FATAL_FAILURE(createRole(*client, login, name));
        lineup.read(decoded<GCRankSListArray>(client->receive(ID_GC_RANK_S_LIST_ARRAY)));
    }
    // Asks afresh on each call, since an answer is a snapshot: the one taken before a climb does
    // not change when the floor is won.
    GCBabel floors() {
        client->sendRaw(frameOf(CGBabel{}));
        return decoded<GCBabel>(client->receive(ID_GC_BABEL));
    }
    // Plays one floor from entry to won result and returns the server's verdict. The key comes
    // from this entry's own answer, so it cannot be kept for a later floor. The seconds go to
    // three places, fightTime, the digest and fought, and have to be the same in all of them;
    // likewise the 1 in the digest repeats end.result.
    std::int32_t climb(std::int32_t instanceId, std::int32_t seconds) {
        CGBabelBattle enter;
        enter.instanceId = instanceId;
        client->sendRaw(frameOf(enter));
        const std::string key = decoded<GCBabelBattle>(client->receive(ID_GC_BABEL_BATTLE)).publicKey;
        CGBabelBattleEnd end;
        end.result = 1;
        end.fightTime = seconds;
        end.digest = digestOf(key, 1, seconds, lineup.strength);
        fought(seconds);
        client->sendRaw(frameOf(end));
        return decoded<GCBabelBattleEnd>(client->receive(ID_GC_BABEL_BATTLE_END)).verdict;
    }

    // A test may replace the client to come back as the same role; the lineup is held apart from
    // it and outlives the old connection.
    std::unique_ptr<GameClient> client;
    LineupStrength lineup;
};

TEST_F(Tower, AClearedFloorOpensTheNextAndRanksItsClimber) {
    enterAs("rhian", "Rhian1");
    // The answer lists the floors that may be climbed, not the whole tower, so a new role sees one
    // floor in each of the two towers.
    GCBabel before = floors();
    ASSERT_EQ(before.normalFloors.size(), 1u) << "the lowest floor is open";
    EXPECT_EQ(before.normalFloors[0].stars, 0);
    EXPECT_EQ(before.hardFloors.size(), 1u);
    EXPECT_GT(before.nextUpdateTime, 0);

    // Two entries are refused for different reasons: 700203 lies beyond the one open floor, and
    // 700001 is no tower floor at all. Each gets its own prompt in place of a battle key, so
    // neither leaves a battle to end.
    CGBabelBattle locked;
    locked.instanceId = 700203;
    client->sendRaw(frameOf(locked));
    EXPECT_EQ(decoded<GCShowMsg>(client->receive(ID_GC_SHOW_MSG)).showMsgId, Prompt::kFloorLocked);
    CGBabelBattle chapter;
    chapter.instanceId = 700001;
    client->sendRaw(frameOf(chapter));
    EXPECT_EQ(decoded<GCShowMsg>(client->receive(ID_GC_SHOW_MSG)).showMsgId, Prompt::kNoSuchFloor);

    // Winning 700201 in 50 seconds feeds all the checks below: three stars, a second normal floor,
    // the climber's place in the ranking and the fastest time.
    EXPECT_EQ(climb(700201, 50), VERDICT_WON);
    const GCBabel after = floors();
    ASSERT_EQ(after.normalFloors.size(), 2u);
    EXPECT_EQ(after.normalFloors[0].stars, 3) << "within the third star's time";
    EXPECT_EQ(after.hardFloors.size(), 1u) << "the hard tower climbs apart";

    // The ranking is asked for after the win, as a role that has cleared nothing would not give
    // the one entry expected. A single entry also means that no other test's climbers are in this
    // server's storage.
    CGBabelRanking ranking;
    ranking.kind = 1;
    client->sendRaw(frameOf(ranking));
    const auto climbers = decoded<GCBabelRanking>(client->receive(ID_GC_BABEL_RANKING));
    ASSERT_EQ(climbers.entries.size(), 1u);
    EXPECT_EQ(climbers.entries[0].name, "Rhian1");
    EXPECT_EQ(climbers.entries[0].topFloor, 1);

    // The speed list is asked for by scene type and floor together, and the type comes back in the
    // answer. The 50 seconds reported to climb have to appear twice, as the answer's own time and
    // in the first entry.
    CGInstanceCompeteSpeed speed;
    speed.sceneType = 6;
    speed.id = 700201;
    client->sendRaw(frameOf(speed));
    const auto fastest = decoded<GCInstanceCompeteSpeed>(client->receive(ID_GC_INSTANCE_COMPETE_SPEED));
    EXPECT_EQ(fastest.type, 6);
    EXPECT_EQ(fastest.time, 50);
    ASSERT_EQ(fastest.entries.size(), 1u);
    EXPECT_EQ(fastest.entries[0].time, 50);
    EXPECT_EQ(fastest.entries[0].rank, 1) << "the rank is the entry's last value";
}

// The same sweep packet is sent three times and answered differently as the role's state changes:
// refused before the chapter is won, paid out after it, and refused again once the tickets are
// gone.
TEST_F(Tower, ASweepNeedsThreeStarsAndPaysWithoutABattle) {
    enterAs("gwion", "Gwion1");
    CGInstanceSweep sweep;
    sweep.chapterLine = 301;
    sweep.id = 600001;
    client->sendRaw(frameOf(sweep));
    EXPECT_EQ(decoded<GCShowMsg>(client->receive(ID_GC_SHOW_MSG)).showMsgId, Prompt::kChapterLocked);

    // A chapter is fought like a floor but with its own packets. This win in 30 seconds is what
    // lets the later sweep through, hence the fatal assertion on its verdict.
    CGChapterJoin join;
    join.chapterLine = 301;
    join.chapterId = 600001;
    client->sendRaw(frameOf(join));
    const std::string key = decoded<GCChapterJoin>(client->receive(ID_GC_CHAPTER_JOIN)).publicKey;
    CGChapterEnd end;
    end.result = 1;
    end.fightTime = 30;
    end.digest = digestOf(key, 1, 30, lineup.strength);
    fought(30);
    client->sendRaw(frameOf(end));
    ASSERT_EQ(decoded<GCChapterEnd>(client->receive(ID_GC_CHAPTER_END)).verdict, VERDICT_WON);

    // Normal and hard climb apart: the first clear opens the next normal chapter beside the first hard one.
    client->sendRaw(frameOf(CGChapter{}));
    const auto progress = decoded<GCChapter>(client->receive(ID_GC_CHAPTER));
    // A set makes the comparison independent of the order in which the chapters are listed. The
    // expected ids are the chapter won, 600001, the next normal one, 600002, and the first hard
    // one, 600014.
    std::set<std::int32_t> listed;
    for (const auto& entry : progress.chapters) listed.insert(entry.id);
    EXPECT_EQ(listed, (std::set<std::int32_t>{600001, 600002, 600014}));
    EXPECT_EQ(progress.openChapterId, 600002);

    // Reads the count in a new transaction on each call, so that it sees what the server has
    // stored since the last one. A role with no row for the goods counts as holding 0.
    const auto tickets = [&] {
        Storage::Transaction db(server->storage());
        return db.integer("SELECT count FROM role_goods WHERE goods_id = 400010 AND role_id = "
                          "(SELECT id FROM roles WHERE name = 'Gwion1')")
            .value_or(0);
    };
    EXPECT_EQ(tickets(), 10) << "a new role's sweep tickets";
    client->sendRaw(frameOf(sweep));
    const auto swept = decoded<GCInstanceSweep>(client->receive(ID_GC_INSTANCE_SWEEP));
    EXPECT_EQ(swept.id, 600001);
    EXPECT_FALSE(swept.rewards.empty());
    EXPECT_EQ(swept.freeNum, 255) << "a normal chapter has no daily limit";
    EXPECT_EQ(tickets(), 9) << "a sweep takes a ticket, as the panel says";

    // Without a ticket the sweep is refused, and takes no stamina.
    {
        // The deletion is committed and the block closed before the next request, so the server
        // meets the changed rows and no transaction of the test is still open. It names no role,
        // which is enough while the test has one.
        Storage::Transaction db(server->storage());
        db.run("DELETE FROM role_goods WHERE goods_id = 400010");
        db.commit();
    }
    client->sendRaw(frameOf(sweep));
    EXPECT_EQ(decoded<GCShowMsg>(client->receive(ID_GC_SHOW_MSG)).showMsgId, Prompt::kNoSweepTicket);
}

}  // namespace
}  // namespace server::testing

namespace server::testing {
namespace {

// Follows one room through its whole life: listed, entered, revived in, won, and kept across a new
// login. The steps build on each other, so the order of the requests matters.
TEST_F(Tower, ATreasureRoomOpensTheNextAndItsBattleSellsAFewRevivals) {
    enterAs("elin", "Elin01");
    client->sendRaw(frameOf(CGOrnamentType{}));
    const auto kinds = decoded<GCOrnamentType>(client->receive(ID_GC_ORNAMENT_TYPE));
    ASSERT_FALSE(kinds.types.empty());
    EXPECT_EQ(kinds.types[0].isOpen, 1);
    EXPECT_EQ(kinds.types[0].remainingTime, -1) << "a vault without hours is always open";

    // This request is kept and sent again after the victory, to compare the two listings: one room
    // before, two after.
    CGOrnament rooms;
    rooms.value = 1;
    client->sendRaw(frameOf(rooms));
    const auto before = decoded<GCOrnament>(client->receive(ID_GC_ORNAMENT));
    EXPECT_EQ(before.openLevel, 5);
    ASSERT_EQ(before.entries.size(), 1u);

    // Room 2 opens by winning room 1, so it is refused here. The refusal brings no key, and the
    // battle below starts from the entry to room 1.
    CGOrnamentInto locked;
    locked.key = 2;
    locked.ornamentType = 1;
    client->sendRaw(frameOf(locked));
    EXPECT_EQ(decoded<GCShowMsg>(client->receive(ID_GC_SHOW_MSG)).showMsgId, Prompt::kChapterLocked);

    CGOrnamentInto into;
    into.key = 1;
    into.ornamentType = 1;
    client->sendRaw(frameOf(into));
    const std::string key = decoded<GCOrnamentInto>(client->receive(ID_GC_ORNAMENT_INTO)).publicKey;
    // Three revivals are granted and the fourth is refused with result 1 and a prompt. A granted
    // answer is signed over its time written in decimal with the signing text straight after it:
    // for time 12 and text T, the MD5 of "12T".
    for (int revival = 0; revival < 3; ++revival) {
        client->sendRaw(frameOf(CGOrnamentResurrection{}));
        const auto answer = decoded<GCOrnamentResurrection>(client->receive(ID_GC_ORNAMENT_RESURRECTION));
        EXPECT_EQ(answer.result, 0) << revival;
        EXPECT_EQ(answer.digest, UtilMd5::hex(fmt::format("{}{}", answer.time, kBattleSigningText)));
    }
    client->sendRaw(frameOf(CGOrnamentResurrection{}));
    EXPECT_EQ(decoded<GCOrnamentResurrection>(client->receive(ID_GC_ORNAMENT_RESURRECTION)).result, 1);
    EXPECT_EQ(decoded<GCShowMsg>(client->receive(ID_GC_SHOW_MSG)).showMsgId, Prompt::kNoRevivalLeft);

    // The exit is signed with the key the entry gave; the revivals in between do not replace it.
    // They do lower the stars: the team ends standing, yet won.star is 1.
    CGOrnamentExit exit;
    exit.result = 1;
    exit.secondsUsed = 40;
    exit.heroes = 10;
    exit.digest = digestOf(key, 1, 40, lineup.strength);
    fought(40);
    client->sendRaw(frameOf(exit));
    // The room's treasures go into the role's store, which the client hears of before the victory.
    const auto added = decoded<GCAllOrnamentInfo>(client->receive(ID_GC_ALL_ORNAMENT_INFO));
    EXPECT_EQ(added.continuation, 1) << "added to the store, not replacing it";
    const auto won = decoded<GCOrnamentExit>(client->receive(ID_GC_ORNAMENT_EXIT));
    EXPECT_EQ(won.result, 0);
    EXPECT_EQ(won.star, 1) << "a team that fell and was revived, though all stand at the end";
    ASSERT_FALSE(won.ornaments.empty()) << "the treasures the room's reward names";
    // The loop reads both lists by one index, so their sizes have to match first. It also relies
    // on both frames naming the treasures in the same order.
    ASSERT_EQ(added.ornaments.size(), won.ornaments.size());
    for (std::size_t i = 0; i < won.ornaments.size(); ++i) {
        const auto& shown = won.ornaments[i];
        const auto& kept = added.ornaments[i];
        EXPECT_GT(shown.quality, 0) << shown.ornamentRealId;
        EXPECT_EQ(kept.ornamentRealId, shown.ornamentRealId);
        EXPECT_EQ(kept.attributes, shown.attributes) << "the victory shows the bonuses the store keeps";
        EXPECT_FALSE(kept.attributes.empty()) << "a treasure without a bonus would be listed nowhere";
        EXPECT_GT(kept.ornamentOnlyId, 0);
        // Each treasure after the first is compared with the one before it, so two copies of the
        // same kind won together still need ids of their own.
        if (i > 0) {
            EXPECT_NE(kept.ornamentOnlyId, added.ornaments[i - 1].ornamentOnlyId);
        }
    }
    client->sendRaw(frameOf(rooms));
    const auto after = decoded<GCOrnament>(client->receive(ID_GC_ORNAMENT));
    // The first entry is the room just won, with the one star the victory told; the second is the
    // room that was locked before.
    ASSERT_EQ(after.entries.size(), 2u);
    EXPECT_EQ(after.entries[0].stars, 1);

    // The victory has closed the battle, so a revival is refused again, this time for want of a
    // battle and not because the limit is spent.
    client->sendRaw(frameOf(CGOrnamentResurrection{}));
    EXPECT_EQ(decoded<GCOrnamentResurrection>(client->receive(ID_GC_ORNAMENT_RESURRECTION)).result, 1)
        << "no revival outside a battle";

    // The next entry brings the whole store back, in the order won.
    client = std::make_unique<GameClient>(gamePort());
    // A second login to the same account, with no role created, shows that the treasures were
    // stored and not merely held for the old connection.
    ASSERT_EQ(gameLogin(*client, logIn("elin")), 0);
    const auto store = decoded<GCAllOrnamentInfo>(client->receive(ID_GC_ALL_ORNAMENT_INFO));
    EXPECT_EQ(store.continuation, 0) << "the whole store";
    // The starting kit's treasure comes first.
    ASSERT_EQ(store.ornaments.size(), added.ornaments.size() + 1);
    // Skips the starting treasure and compares the rest one by one: with two treasures won the
    // store holds three, and its last two have to equal the two added. The size check above has to
    // come first, as begin() + 1 is not valid on an empty list.
    EXPECT_EQ(std::vector(store.ornaments.begin() + 1, store.ornaments.end()),
              std::vector(added.ornaments.begin(), added.ornaments.end()));
}

}  // namespace
}  // namespace server::testing

namespace server::testing {
namespace {

// Calls the star rule directly, without a server. A full team earns 3, one hero missing 2, and two
// missing of five 1; a revival holds a full team down to 1.
TEST(TreasureStars, CountTheHeroesStandingAndATeamRevivedKeepsOne) {
    struct Case {
        std::int32_t living, teamSize;
        bool revived;
        std::int32_t stars;
    };
    // The edge rows are 6 living of 5, which still gives 3 and no more; a team of one, where
    // nobody missing means 3; and nobody living or a team size of 0, which give 0.
    for (const Case c :
         {Case{5, 5, false, 3}, Case{6, 5, false, 3}, Case{4, 5, false, 2}, Case{3, 4, false, 2}, Case{3, 5, false, 1},
          Case{1, 1, false, 3}, Case{5, 5, true, 1}, Case{0, 5, false, 0}, Case{3, 0, false, 0}}) {
        EXPECT_EQ(Rewards::starsBySurvivors(c.living, c.teamSize, c.revived), c.stars)
            << c.living << " of " << c.teamSize << (c.revived ? ", revived" : "");
    }
}

TEST_F(Tower, InstanceTypesOpenByLevelAndAnInstanceWonCountsItsEntry) {
    enterAs("carys", "Carys1");
    client->sendRaw(frameOf(CGInstanceTypeOpen{}));
    std::map<std::int32_t, InstanceTypeEntry> types;
    for (const auto& entry : decoded<GCInstanceTypeOpen>(client->receive(ID_GC_INSTANCE_TYPE_OPEN)).types)
        types[entry.instanceTypeId] = entry;
    // The ids are asserted before they are looked up, because operator[] adds a default entry for
    // an id that is absent. A missing 800022 could then pass for a closed type.
    ASSERT_TRUE(types.contains(800011) && types.contains(800022) && types.contains(800017));
    EXPECT_EQ(types[800011].isOpen, 1);
    EXPECT_EQ(types[800011].remainingTime, -1) << "a type without hours never closes";
    EXPECT_EQ(types[800021].spDiscount, 4);
    EXPECT_EQ(types[800022].isOpen, 0) << "it opens at level 30";
    EXPECT_EQ(types[800022].remainingTime, 0);

    // Refused: a type above the level, an instance above it, and the tower's own floors.
    for (const std::int32_t refused : {720011, 710002, 700201}) {
        CGInstanceJoin join;
        join.instanceId = refused;
        client->sendRaw(frameOf(join));
        EXPECT_NE(decoded<GCShowMsg>(client->receive(ID_GC_SHOW_MSG)).showMsgId, 0) << refused;
    }

    CGInstanceJoin join;
    join.instanceId = 720001;
    client->sendRaw(frameOf(join));
    const auto joined = decoded<GCInstanceJoin>(client->receive(ID_GC_INSTANCE_JOIN));
    EXPECT_EQ(joined.instanceId, 720001);
    // An instance is ended with the same packet as a chapter. The answer tells them apart by
    // chapterFlag, 0 here, and names the instance in id.
    CGChapterEnd end;
    end.result = 1;
    end.fightTime = 40;
    end.digest = digestOf(joined.publicKey, 1, 40, lineup.strength);
    fought(40);
    client->sendRaw(frameOf(end));
    // Left empty when the list lacks the instance, so that a missing entry fails on its own and
    // not as a wrong score.
    std::optional<ProgressEntry> mine;
    for (const auto& entry : decoded<GCInstanceInfo>(client->receive(ID_GC_INSTANCE_INFO)).instances)
        if (entry.id == 720001) mine = entry;
    ASSERT_TRUE(mine);
    EXPECT_EQ(mine->score, 3);
    EXPECT_EQ(mine->freeNum, 4) << "five a day, one used";
    const auto won = decoded<GCChapterEnd>(client->receive(ID_GC_CHAPTER_END));
    EXPECT_EQ(won.verdict, VERDICT_WON);
    EXPECT_EQ(won.chapterFlag, 0);
    EXPECT_EQ(won.id, 720001);
    EXPECT_FALSE(won.rewards.empty());

    // The very same packet goes out again, digest and all. It was right for a battle that is now
    // over, so the answer's verdict holds a prompt number in place of a win.
    client->sendRaw(frameOf(end));
    EXPECT_EQ(decoded<GCChapterEnd>(client->receive(ID_GC_CHAPTER_END)).verdict, Prompt::kResultRejected)
        << "a result is taken once";

    // Three stars sweep it, counting another entry; one not won cannot be swept.
    CGInstanceSweep sweep;
    // chapterLine is left unset, and the answer reports 0 for it. The sweep counts as an entry
    // just as the fight did: 5 a day less 2 leaves freeNum at 3.
    sweep.id = 720001;
    client->sendRaw(frameOf(sweep));
    const auto swept = decoded<GCInstanceSweep>(client->receive(ID_GC_INSTANCE_SWEEP));
    EXPECT_EQ(swept.chapterLine, 0);
    EXPECT_EQ(swept.freeNum, 3);
    EXPECT_EQ(swept.isCanEnter, 1);
    EXPECT_FALSE(swept.rewards.empty());
    // The same packet is turned to an instance this role never won, which has no stars to sweep
    // with.
    sweep.id = 710001;
    client->sendRaw(frameOf(sweep));
    EXPECT_EQ(decoded<GCShowMsg>(client->receive(ID_GC_SHOW_MSG)).showMsgId, Prompt::kSweepNeedsStars);
}

// Once an instance's free entries of the day are spent, one with a buy price is entered and swept for diamonds, which
// the server takes, and refuses when the role has too few; the progress shows the price and that it may be entered.
TEST_F(Tower, SpentFreeEntriesAreBoughtAtTheInstancesPrice) {
    constexpr std::int32_t kSeam = 720001;  // five free entries a day, then 20 diamonds
    enterAs("tegwen", "Tegwen");
    // This first win is needed twice later: it earns the stars that the paid sweep asks for, and
    // it leaves the entry row that the UPDATE of used changes, as an UPDATE cannot create one.
    CGInstanceJoin join;
    join.instanceId = kSeam;
    client->sendRaw(frameOf(join));
    const auto joined = decoded<GCInstanceJoin>(client->receive(ID_GC_INSTANCE_JOIN));
    CGChapterEnd end;
    end.result = 1;
    end.fightTime = 40;
    end.digest = digestOf(joined.publicKey, 1, 40, lineup.strength);
    fought(40);
    client->sendRaw(frameOf(end));
    ASSERT_EQ(decoded<GCChapterEnd>(client->receive(ID_GC_CHAPTER_END)).verdict, VERDICT_WON);

    // Runs one statement and commits it before the next packet is sent. The statements used here
    // name no role, so they change the rows of all roles.
    const auto set = [&](const char* sql) {
        Storage::Transaction db(server->storage());
        db.run(sql);
        db.commit();
    };
    // The diamonds are stored under the key 'gold'. A missing row gives -1, which cannot be taken
    // for a balance spent down to 0.
    const auto diamonds = [&] {
        Storage::Transaction db(server->storage());
        return db
            .integer(
                "SELECT value FROM role_values WHERE key = 'gold' AND role_id = "
                "(SELECT id FROM roles WHERE name = 'Tegwen')")
            .value_or(-1);
    };
    set("UPDATE role_entries SET used = 5");
    set("UPDATE role_values SET value = 10 WHERE key = 'gold'");
    // The rows were changed behind the server's back, so no frame announces it and the progress
    // has to be asked for. With 5 used of 5 a day, freeNum is 0.
    client->sendRaw(frameOf(CGInstanceInfo{}));
    std::optional<ProgressEntry> seam;
    for (const auto& entry : decoded<GCInstanceInfo>(client->receive(ID_GC_INSTANCE_INFO)).instances)
        if (entry.id == kSeam) seam = entry;
    ASSERT_TRUE(seam);
    EXPECT_EQ(seam->freeNum, 0);
    EXPECT_EQ(seam->price, 20);
    EXPECT_EQ(seam->isCanEnter, 1) << "a spent instance with a price is still entered, for the price";

    // The join packet of the first battle is reused: 10 diamonds do not cover the price of 20.
    // Further down 100 do, and 80 remain.
    client->sendRaw(frameOf(join));
    EXPECT_EQ(decoded<GCShowMsg>(client->receive(ID_GC_SHOW_MSG)).showMsgId, Prompt::kNotEnoughGold);
    EXPECT_EQ(diamonds(), 10) << "a refused entry takes nothing";

    set("UPDATE role_values SET value = 100 WHERE key = 'gold'");
    client->sendRaw(frameOf(join));
    EXPECT_EQ(decoded<GCInstanceJoin>(client->receive(ID_GC_INSTANCE_JOIN)).instanceId, kSeam);
    EXPECT_EQ(diamonds(), 80);

    // The entry just paid for is not fought to its end; the sweep rests on the stars of the first
    // win and pays the price anew.
    CGInstanceSweep sweep;
    sweep.id = kSeam;
    client->sendRaw(frameOf(sweep));
    const auto swept = decoded<GCInstanceSweep>(client->receive(ID_GC_INSTANCE_SWEEP));
    // Two entries have now been bought on top of the five free ones, and freeNum stays at 0
    // without going below it.
    EXPECT_EQ(swept.freeNum, 0);
    EXPECT_EQ(swept.price, 20);
    EXPECT_EQ(swept.isCanEnter, 1);
    EXPECT_EQ(diamonds(), 80 - 20 + 5) << "a paid sweep takes the price too, and pays the reward's 5 diamonds";
}

// The monster groups of an instance's scenes that carry a reward drop its first goods: the entry announces them, and
// a won end pays those its report names among the kills, once, and none it never announced.
TEST_F(Tower, AnnouncedDropsArePaidForTheGroupsThatFell) {
    constexpr std::int32_t kKnight = 710002;  // the road, then the lake, whose group 3 carries reward 1001's 330001
    enterAs("morwen", "Morwen");
    {
        // A new role is refused 710002 for its level, so the level is raised in storage before the
        // entry is asked for.
        Storage::Transaction db(server->storage());
        db.run("UPDATE role_values SET value = 10 WHERE key = 'level'");
        db.commit();
    }
    CGInstanceJoin join;
    join.instanceId = kKnight;
    client->sendRaw(frameOf(join));
    const auto joined = decoded<GCInstanceJoin>(client->receive(ID_GC_INSTANCE_JOIN));
    ASSERT_EQ(joined.drops.size(), 1u);
    EXPECT_EQ(joined.drops[0].monsterKey, 3);
    EXPECT_EQ(joined.drops[0].goodsId, 330001);

    const auto held = [&] {
        Storage::Transaction db(server->storage());
        return db
            .integer(
                "SELECT count FROM role_goods WHERE goods_id = 330001 AND role_id = "
                "(SELECT id FROM roles WHERE name = 'Morwen')")
            .value_or(0);
    };
    // The count before the fight is the baseline, so the check holds whether or not a new role
    // already owns some of these goods.
    const std::int64_t before = held();
    CGChapterEnd end;
    end.result = 1;
    end.fightTime = 80;
    // The trailing comma leaves an empty piece that must not spoil the rest. Group 3 is paid once
    // though named twice, and 99 pays nothing as the entry never announced it, so held() rises by
    // exactly 1.
    end.killMonsterIds = "3,3,99,";  // a group named twice, and one that carried nothing
    end.digest = digestOf(joined.publicKey, 1, 80, lineup.strength);
    fought(80);
    client->sendRaw(frameOf(end));
    const auto won = decoded<GCChapterEnd>(client->receive(ID_GC_CHAPTER_END));
    ASSERT_EQ(won.verdict, VERDICT_WON);
    ASSERT_FALSE(won.rewards.empty());
    // The drop is expected behind the reward's own goods, at the end of the list. The check for an
    // empty list comes first because back() has no meaning on one.
    EXPECT_EQ(won.rewards.back().goodsId, 330001);
    EXPECT_EQ(won.rewards.back().count, 1);
    EXPECT_EQ(held(), before + 1) << "the reward itself gives no 330001; the drop gives one";
}

}  // namespace
}  // namespace server::testing
