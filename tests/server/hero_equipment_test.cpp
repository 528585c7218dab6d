// The server's equipment rules: the inquiry answers the piece its hero's row names, and the upgrade checks the
// requirement, the bonuses, the goods and the hero's grade, spends the goods and draws a repeatable chance.
#include <algorithm>

#include "game/protocol/catalogue.h"
#include "game/protocol/equipment.h"
#include "game/protocol/system.h"
#include "server/core/roles.h"
#include "server/rules/prompts.h"
#include "tests/server/harness.h"

namespace server::testing {
namespace {

using namespace Packets;

constexpr std::int32_t kAldric = 10001, kIvo = 10005;  // a starting shieldbearer and a healer not owned
constexpr std::int32_t kOakShield = 353401;            // Aldric's piece: stamina and HP
constexpr std::int32_t kIronOre = 320002;
constexpr std::int32_t kShieldManual = 366001, kStrikerManual = 363001;  // temper stamina, strength: 10 a manual

// Each test starts from a fresh role owning Aldric, then mixes two ways in. Requests go through
// the client as a player's would, while grades, bonuses and upgrade counts are written straight
// into storage, so that a case can start in any state without playing up to it.
class HeroEquipmentRules : public ServerTest {
protected:
    // The base setup comes first because the server and the gateway used below are not made here.
    // The assertions are fatal on purpose: GoogleTest skips a test's body after a fatal failure in
    // SetUp, so no case runs without a client or with role 0.
    void SetUp() override {
        ServerTest::SetUp();
        const GatewayLogin login = registerAndLogIn("smith");
        client = std::make_unique<GameClient>(gamePort());
        ASSERT_EQ(gameLogin(*client, login), 1);
        client->send(ID_CG_CREATE_ROLE, Writer().i32(10001).str("Smithy").i32(10001));
        ASSERT_EQ(decoded<GCCreateRole>(client->receive(ID_GC_CREATE_ROLE)).result, 0);
        role = *server->findRole("Smithy");
        // The starting kit's ore is taken away, so that each case counts from none.
        if (const auto kit = ore(); kit > 0) server->grantGoods(role, kIronOre, -kit);
    }
    // The values bind to the question marks in order. The commit comes before the return, so a
    // request sent afterwards is judged against the new row.
    void run(const std::string& sql, auto... values) {
        Storage::Transaction db(server->storage());
        db.run(sql, values...);
        db.commit();
    }
    // This is the hero's grade, not the piece's; the upgrade rules compare the two.
    void setGrade(int grade) {
        run("UPDATE role_heroes SET grade = ? WHERE role_id = ? AND hero_id = ?", grade, role, kAldric);
    }
    // Puts the piece at a grade with both bonuses at that grade's caps of the shieldbearer's rows.
    void setPiece(int grade, int bonus1, int bonus2, int upgrades = 0) {
        // An UPDATE that matches no row changes nothing and reports no error, so the piece's row
        // must already exist; each test using this helper calls inquire() first. bonus_1 is
        // stamina and bonus_2 HP. Leaving out `upgrades` sets the count back to 0.
        run("UPDATE role_hero_equipment SET grade = ?, bonus_1 = ?, bonus_2 = ?, upgrades = ? "
            "WHERE role_id = ? AND hero_id = ?",
            grade, bonus1, bonus2, upgrades, role, kAldric);
    }
    std::int64_t ore() {
        Storage::Transaction db(server->storage());
        return Roles::goods(db, role, kIronOre);
    }
    // A full round trip, for inquiries that should succeed. Refused ones go through sendInquiry(),
    // because their answer is a message and not this frame.
    GCEquipmentInquiry inquire(std::int32_t hero = kAldric, std::int32_t equipment = kOakShield) {
        CGEquipmentInquiry request;
        request.followerId = hero;
        request.equipmentId = equipment;
        client->sendRaw(frameOf(request));
        return decoded<GCEquipmentInquiry>(client->receive(ID_GC_EQUIPMENT_INQUIRY));
    }
    // Sends only, since the answer depends on the case: a refusal is a message, a rise is an
    // inquiry answer, and a failed draw brings both. The caller reads what it expects before the
    // next request.
    void upgrade(std::int32_t hero = kAldric, std::int32_t equipment = kOakShield) {
        CGEquipmentUpgrade request;
        request.followerId = hero;
        request.equipmentId = equipment;
        client->sendRaw(frameOf(request));
    }
    void sendInquiry(std::int32_t hero, std::int32_t equipment) {
        CGEquipmentInquiry request;
        request.followerId = hero;
        request.equipmentId = equipment;
        client->sendRaw(frameOf(request));
    }
    // packageKey carries the goods id itself, such as kShieldManual.
    void temper(std::int32_t goods) {
        CGEquipmentStrengthen request;
        request.followerId = kAldric;
        request.equipmentId = kOakShield;
        request.packageKey = goods;
        client->sendRaw(frameOf(request));
    }
    // Reads the stored amount and not the pushed bag, so it shows what was really spent.
    std::int64_t held(std::int32_t goods) {
        Storage::Transaction db(server->storage());
        return Roles::goods(db, role, goods);
    }
    std::int32_t refusal() { return decoded<GCShowMsg>(client->receive(ID_GC_SHOW_MSG)).showMsgId; }

    std::unique_ptr<GameClient> client;
    std::int64_t role = 0;
};

TEST_F(HeroEquipmentRules, TheInquiryAnswersTheHerosOwnPieceWithItsCapsAndTheNextOnes) {
    struct Refused {
        std::int32_t hero, equipment, prompt;
    };
    // The hero and the piece are refused apart: Ivo is not owned, whatever piece is named, while
    // Aldric is owned but neither another piece nor 0 is his.
    for (const Refused& r :
         {Refused{kIvo, 353201, Prompt::kHeroNotOwned}, Refused{kAldric, 353101, Prompt::kNotThisEquipment},
          Refused{kAldric, 0, Prompt::kNotThisEquipment}}) {
        sendInquiry(r.hero, r.equipment);
        EXPECT_EQ(refusal(), r.prompt) << r.hero << " " << r.equipment;
    }
    const auto piece = inquire();
    EXPECT_EQ(piece.followerId, kAldric);
    EXPECT_EQ(piece.equipmentId, kOakShield);
    EXPECT_EQ(piece.grade, 1);
    EXPECT_EQ(piece.quality, 1);
    EXPECT_EQ(piece.staminaAdd, 20) << "a new piece comes tempered to its first caps";
    EXPECT_EQ(piece.staminaMaxAdd, 20);
    EXPECT_EQ(piece.hpMaxAdd, 100);
    EXPECT_EQ(piece.maxHpMaxAdd, 100);
    EXPECT_EQ(piece.strengthMaxAdd, 0) << "a shieldbearer's piece carries stamina and HP only";
    // These two foretell the caps after the next step: 60 and 300 are what the piece has at grade
    // 10.
    EXPECT_EQ(piece.upgradeStamina, 60);
    EXPECT_EQ(piece.updateHpMaxAdd, 300);
    EXPECT_EQ(piece.upgradeGoodsId, kIronOre);
    EXPECT_EQ(piece.upgradeGoodsAmount, 3);
    EXPECT_EQ(piece.upgradeProbability, 10000);
}

TEST_F(HeroEquipmentRules, AnUpgradeIsRefusedUntilGradeAndGoodsSufficeThenSpendsAndRises) {
    inquire();
    // There is no ore yet either, so this answer also fixes the order: the hero's grade is checked
    // before the goods.
    upgrade();
    EXPECT_EQ(refusal(), Prompt::kHeroGradeTooLow) << "grade 1 is below the 5 the first step needs";
    setGrade(5);
    upgrade();
    EXPECT_EQ(refusal(), Prompt::kNotEnoughUpgradeGoods);
    ASSERT_TRUE(server->grantGoods(role, kIronOre, 2));
    upgrade();
    EXPECT_EQ(refusal(), Prompt::kNotEnoughUpgradeGoods) << "two of three";
    EXPECT_EQ(ore(), 2) << "a refusal spends nothing";
    ASSERT_TRUE(server->grantGoods(role, kIronOre, 1));
    upgrade();
    const auto risen = decoded<GCEquipmentInquiry>(client->receive(ID_GC_EQUIPMENT_INQUIRY));
    // One step takes the piece from grade 1 to 10, not to 2, and the price of the next step goes
    // from 3 ore to 6.
    EXPECT_EQ(risen.grade, 10);
    EXPECT_EQ(risen.quality, 2);
    EXPECT_EQ(risen.staminaAdd, 20) << "the bonuses stay, the caps rise";
    EXPECT_EQ(risen.staminaMaxAdd, 60);
    EXPECT_EQ(risen.upgradeGoodsAmount, 6);
    EXPECT_EQ(ore(), 0);
    EXPECT_EQ(inquire().grade, 10) << "stored";

    // Stamina is 20 of 60, the hero is too low and the ore is gone, yet the bonuses are what is
    // named: they are checked before both.
    upgrade();
    EXPECT_EQ(refusal(), Prompt::kBonusesNotFull);
    setPiece(10, 60, 300);
    // The next step is now paid for, so the refusals below cannot come from the goods. The ore
    // must still be 6 at the end.
    ASSERT_TRUE(server->grantGoods(role, kIronOre, 6));
    upgrade();
    EXPECT_EQ(refusal(), Prompt::kHeroGradeTooLow) << "a hero of grade 5 below the 15 needed";
    setGrade(10);
    upgrade();
    EXPECT_EQ(refusal(), Prompt::kHeroGradeTooLow) << "the piece's grade must stay below the hero's";
    // Full bonuses, a hero of grade 60 and ore in the bag leave the top grade as the only reason
    // to refuse.
    setPiece(30, 300, 1200);
    setGrade(60);
    upgrade();
    EXPECT_EQ(refusal(), Prompt::kEquipmentAtTop);
    EXPECT_EQ(ore(), 6);
}

TEST_F(HeroEquipmentRules, TemperingSpendsOneGoodsOfTheBonusKindAndStopsAtTheCap) {
    inquire();
    // Stamina is left 5 short, so that a manual worth 10 overshoots the cap.
    setPiece(10, 55, 300);  // caps 60 and 300 at grade 10
    temper(kShieldManual);
    EXPECT_EQ(refusal(), Prompt::kNotHeld);
    ASSERT_TRUE(server->grantGoods(role, kShieldManual, 2));
    ASSERT_TRUE(server->grantGoods(role, kStrikerManual, 1));
    struct Refused {
        std::int32_t goods, prompt;
    };
    // The striker's manual is held and the ore is not, yet both get the same prompt: whether goods
    // can temper this piece is decided before whether the role has them.
    for (const Refused& r : {Refused{kStrikerManual, Prompt::kCannotTemper}, Refused{kIronOre, Prompt::kCannotTemper},
                             Refused{0, Prompt::kCannotTemper}}) {
        temper(r.goods);
        EXPECT_EQ(refusal(), r.prompt) << r.goods;
    }
    temper(kShieldManual);
    const auto tempered = decoded<GCEquipmentInquiry>(client->receive(ID_GC_EQUIPMENT_INQUIRY));
    // 55 + 10 would be 65; the piece takes 5 and the whole manual is spent all the same.
    EXPECT_EQ(tempered.staminaAdd, 60) << "55 + 10 stops at the cap";
    EXPECT_EQ(tempered.hpMaxAdd, 300);
    EXPECT_EQ(held(kShieldManual), 1);
    temper(kShieldManual);
    EXPECT_EQ(refusal(), Prompt::kBonusAtCap);
    EXPECT_EQ(held(kShieldManual), 1) << "a refusal spends nothing";
    EXPECT_EQ(held(kStrikerManual), 1);
}

TEST_F(HeroEquipmentRules, TheChanceIsDrawnFromARepeatableSourceAndAFailureSpendsTheGoods) {
    inquire();
    setGrade(60);
    constexpr int kTries = 12;
    // Each try puts the piece back to grade 10 with full bonuses, whether or not the last one
    // rose, and only the upgrade count k differs. The draw follows that count, so a second run
    // over the same counts must give the same list.
    auto outcomes = [&] {
        std::vector<bool> risen;
        for (int k = 0; k < kTries; ++k) {
            setPiece(10, 60, 300, k);
            EXPECT_TRUE(server->grantGoods(role, kIronOre, 6));
            upgrade();
            const auto answer = decoded<GCEquipmentInquiry>(client->receive(ID_GC_EQUIPMENT_INQUIRY));
            EXPECT_EQ(ore(), 0) << "spent either way";
            risen.push_back(answer.grade == 20);
            // After a failure the unchanged piece comes first and the message second. The message
            // has to be read here, or it would wait in front of the next try's answers.
            if (answer.grade != 20) {
                EXPECT_EQ(answer.grade, 10);
                EXPECT_EQ(refusal(), Prompt::kUpgradeFailed);
            }
        }
        return risen;
    };
    std::vector<bool> first, second;
    first = outcomes();
    second = outcomes();
    EXPECT_EQ(first, second) << "the same role, hero and count draw the same";
    const auto successes = std::count(first.begin(), first.end(), true);
    // Equal runs alone would also pass if the draw ignored the count and gave one result for ever;
    // both outcomes have to turn up among the twelve.
    EXPECT_GT(successes, 0);
    EXPECT_LT(successes, kTries) << "a 75 % step fails now and then";
}

}  // namespace
}  // namespace server::testing
