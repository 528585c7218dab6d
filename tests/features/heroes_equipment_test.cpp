// The equipment page of the hero detail screen: the first press loads the piece and a later one opens the page; the
// page's bars, add buttons, odds, required level and upgrade button follow the piece, the bag and the hero.
#include <gtest/gtest.h>

#include "game/core/events/event_payloads.h"
#include "game/core/text/names.h"
#include "game/data/model/data_manager.h"
#include "game/data/model/follower_data.h"
#include "game/data/model/goods_records.h"
#include "game/features/heroes/heroes_feature.h"
#include "game/features/heroes/member_logic.h"
#include "game/protocol/equipment.h"
#include "game/ui/widgets/list_binding.h"
#include "tests/features/controller_fixture.h"
#include "tests/features/feature_fixture.h"

namespace {

// Corin's hero id is also his character setup id, so the one constant serves for both.
constexpr int kCorin = 10002;           // a striker: his piece's rows are occupation 1's
constexpr int kRecruitsBlade = 353101;  // grade 1 needs hero grade 5, grade 30 is the last
constexpr int kIronOre = 320002;
constexpr engine::Color kRed(255, 61, 45), kBrown(102, 59, 0);

// Keeps the parameter block of every event of one id.
class Probe : public engine::Object {
public:
    // One entry per raise, in order. An event raised without a parameter block is stored as a
    // default one, so the size still counts the raises.
    std::vector<Events::EVENTPARAM> seen;
    Events::EVENT_EXE onEvent(Events::EventInfo& info) {
        seen.push_back(info.param ? *info.param : Events::EVENTPARAM{});
        return Events::EVENT_EXE_DONE;
    }
};

class HeroEquipmentTest : public ControllerTest<UIMemberLogic, registerHeroesFeature> {
public:
    // Registers a hero who owns the blade by id but has no piece record yet; equip() adds that.
    // Grade 0 stands for a hero who has not joined. The table test calls this once per case with
    // the same id and expects the page to follow the newest record.
    FollowerData* hero(int grade) {
        FollowerData* hero = FollowerData::create();
        hero->setFollowerId(kCorin);
        hero->setCharacterSetupId(kCorin);
        hero->setQuality(1);
        hero->setOccupation(1);
        hero->setEquipmentId(kRecruitsBlade);
        hero->setGrade(grade);
        DataManager::getInstance()->addFollowerData(hero);
        return hero;
    }
    // A strength and HP piece.
    static void equip(FollowerData* hero, int grade, int strength, int strengthCap, int hp, int hpCap,
                      int probability = 10000, int need = 3) {
        // The bonuses come in pairs, current value and cap, and the piece counts as full when both
        // pairs meet. `need` is the number of ores one upgrade takes, against which the amount
        // given to hold() is measured.
        EquipmentItemData* piece = EquipmentItemData::create();
        piece->setQuality(2);
        piece->setGrade(grade);
        piece->setStrengthAdd(strength);
        piece->setStrengthMaxAdd(strengthCap);
        piece->setHpMaxAdd(hp);
        piece->setMaxHpMaxAdd(hpCap);
        // The caps after an upgrade are three times the present ones, so a strength cap of 60 has
        // to appear on the page as "180".
        piece->setUpgradeStrength(strengthCap * 3);
        piece->setUpdateHpMaxAdd(hpCap * 3);
        piece->setUpgradeGoodsId(kIronOre);
        piece->setUpgradeGoodsAmount(need);
        // Counted in ten-thousandths: 10000 is shown as 100%, and 2550 as 25%, the remainder being
        // dropped.
        piece->setUpgradeProbability(probability);
        piece->resetType();
        hero->setEquipmentData(piece);
    }
    // Sets the amount of a stack that is already in the bag and adds a stack otherwise. Repeated
    // calls therefore replace the count: holding 3 and then 2 leaves 2, which the table test needs
    // between its cases.
    static void hold(int amount, int goods = kIronOre) {
        DataManager* data = DataManager::getInstance();
        if (PackageData* stack = data->getPackageData(goods)) {
            stack->setAmount(amount);
            return;
        }
        PackageData* stack = PackageData::create();
        stack->setGoodsId(goods);
        stack->setAmount(amount);
        data->addPackageData(stack);
    }
    // Goes through the hero detail step by step: choose the hero, open the attribute page, let a
    // frame pass, press the equipment button, let another frame pass. Returns null while a joined
    // hero's piece is not loaded, so callers check the result before reading the page.
    UIMemberEquipment* openPage() {
        logic->setCurrentHeroId(kCorin);
        logic->showUIFollowerMain(kPageAttribute);
        frame();
        logic->onClickButtonCallBack_UIMemberMainEquipmentBtn(nullptr, {});
        frame();
        return logic->equipmentPage();
    }

    SentFrames sent;
};

TEST_F(HeroEquipmentTest, TheFirstPressLoadsThePieceAndALaterOneOpensThePage) {
    FollowerData* corin = hero(10);
    EXPECT_EQ(openPage(), nullptr) << "no record yet: the press only asks";
    auto asked = sent.of<Packets::CGEquipmentInquiry>();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].followerId, kCorin);
    EXPECT_EQ(asked[0].equipmentId, kRecruitsBlade);

    // Takes the place of the server's answer by writing the record straight into the hero. The
    // second press then comes by event instead of the button handler, and must find the record and
    // open the page without another inquiry.
    equip(corin, 1, 20, 20, 100, 100);
    Events::raise(Events::CE_MEMBER_MAIN_EQUIPMENT_CLICK);
    frame();
    UIMemberEquipment* page = logic->equipmentPage();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(sent.of<Packets::CGEquipmentInquiry>().size(), 1u) << "a loaded piece is not asked for again";
    EXPECT_EQ(page->name->string(), "Recruit's Blade");
    EXPECT_TRUE(page->node->isVisible());
    EXPECT_FALSE(page->notActivityTip->isVisible());
    EXPECT_FALSE(page->listNode->isVisible()) << "the goods list opens hidden";

    logic->onClickButtonCallBack_UIMemberMainAttributeBtn(nullptr, {});
    EXPECT_FALSE(page->isVisible()) << "another page hides it";
}

// Grade 0 skips the inquiry, so one press is enough. The tip and the piece's node exclude each
// other, and the upgrade handler has to send nothing for a hero who has no record.
TEST_F(HeroEquipmentTest, AHeroNotYetJoinedOpensThePageAtOnceWithTheNotActivatedTip) {
    hero(0);
    UIMemberEquipment* page = openPage();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(sent.of<Packets::CGEquipmentInquiry>().empty());
    EXPECT_TRUE(page->notActivityTip->isVisible());
    EXPECT_FALSE(page->node->isVisible());
    logic->onClickButtonCallBack_UIMemberEquipmentUpGradeBtn(nullptr, {});
    EXPECT_TRUE(sent.of<Packets::CGEquipmentUpgrade>().empty()) << "no piece, no upgrade";
}

TEST_F(HeroEquipmentTest, ThePageFollowsTheBonusesTheBagAndTheGrades) {
    // `held` is the ore count against the 3 that equip() asks by default, `probability` is in
    // ten-thousandths, and `bar` is the horizontal scale of the strength bar.
    struct Case {
        const char* what;
        int heroGrade, pieceGrade, strength, hp, held, probability;
        const char* strengthNum;
        float bar;
        bool add1, add2;
        const char* odds;
        const char* required;
        engine::Color colour;
        bool upgrade;
    };
    // From the second row on both bonuses are full, and each later row takes one thing away: an
    // ore, the hero's grade, or a next grade to reach. A full bar has the scale 0.146, so 30 of 60
    // gives 0.073. At grade 30 no next grade is left and the required level reads 0.
    const Case cases[] = {
        {"half a bonus", 10, 1, 30, 100, 3, 2550, "30/60", 0.073f, true, false, "25%", "5", kBrown, false},
        {"both full, goods held", 10, 1, 60, 100, 3, 10000, "60/60", 0.146f, false, false, "100%", "5", kBrown, true},
        {"a goods short", 10, 1, 60, 100, 2, 10000, "60/60", 0.146f, false, false, "100%", "5", kBrown, false},
        {"hero below the requirement", 4, 1, 60, 100, 3, 10000, "60/60", 0.146f, false, false, "100%", "5", kRed,
         false},
        {"the last grade", 60, 30, 60, 100, 3, 10000, "60/60", 0.146f, false, false, "100%", "0", kBrown, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FollowerData* corin = hero(c.heroGrade);
        equip(corin, c.pieceGrade, c.strength, 60, c.hp, 100, c.probability);
        hold(c.held);
        UIMemberEquipment* page = openPage();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->base1Num->string(), c.strengthNum);
        EXPECT_EQ(page->base2Num->string(), "100/100");
        EXPECT_NEAR(page->bar1->scaleX(), c.bar, 1e-4);
        EXPECT_EQ(page->addBtn1->isEnabled(), c.add1);
        EXPECT_EQ(page->addBtn2->isEnabled(), c.add2);
        EXPECT_EQ(page->addBtn1->tag(), 1) << "strength";
        EXPECT_EQ(page->addBtn2->tag(), 19) << "max HP";
        EXPECT_EQ(page->upGrade1Num->string(), "180");
        EXPECT_EQ(page->odds->string(), c.odds);
        EXPECT_EQ(page->requireLevel->string(), c.required);
        EXPECT_EQ(page->requireLevel->color(), c.colour);
        EXPECT_EQ(page->upGradeBtn->isEnabled(), c.upgrade);
        // Closes the detail so that the next case opens it afresh on its own records.
        logic->onClickButtonCallBack_UIMemberMainCloseBtn(nullptr, {});
        frame();
    }
}

TEST_F(HeroEquipmentTest, TheUpgradeRuleNeedsEveryConditionAndThePieceBelowTheHero) {
    struct Case {
        int required, heroGrade;
        bool full;
        int owned, need, pieceGrade;
        bool open;
    };
    // The first row meets every condition: hero 41 over the required 40, full bonuses, 5 of 5
    // goods, piece 40 below hero 41. The others miss one each. In the second the hero reaches 40,
    // but a piece of grade 40 is no longer below him. A requirement of 0, as on the last grade,
    // refuses even a hero of grade 60.
    for (const Case& c :
         {Case{40, 41, true, 5, 5, 40, true}, Case{40, 40, true, 5, 5, 40, false}, Case{40, 39, true, 5, 5, 1, false},
          Case{0, 60, true, 5, 5, 1, false}, Case{40, 41, false, 5, 5, 1, false}, Case{40, 41, true, 4, 5, 1, false}}) {
        EXPECT_EQ(UIMemberLogic::canUpgrade(c.required, c.heroGrade, c.full, c.owned, c.need, c.pieceGrade), c.open)
            << c.required << " " << c.heroGrade << " " << c.pieceGrade;
    }
    EXPECT_EQ(UIMemberLogic::requireLevelColour(40, 39), kRed);
    EXPECT_EQ(UIMemberLogic::requireLevelColour(40, 40), kBrown);
    EXPECT_EQ(UIMemberLogic::requireLevelColour(0, 0), kBrown) << "no requirement is never red";
}

TEST_F(HeroEquipmentTest, TheButtonsSendTheUpgradeAndAskTheBagForTheirAttribute) {
    auto probe = engine::makeRef<Probe>();
    // The listener is registered by plain pointer, so it is taken off again at the end of the
    // test, before `probe` lets the object go.
    Events::EventInterface::PushCallbackEvent(Events::CE_PACKAGE_SHOW_FOR_EQUIPMENT, probe.get(), &Probe::onEvent);
    FollowerData* corin = hero(10);
    equip(corin, 1, 30, 60, 50, 100);
    UIMemberEquipment* page = openPage();
    ASSERT_NE(page, nullptr);
    // The handler is given the pressed button, while the event names none and uses the first one;
    // the kinds 19 and 1 show which was taken.
    logic->onClickButtonCallBack_UIMemberEquipmentAddBtn2(page->addBtn2, {});
    Events::raise(Events::CE_MEMBER_EQUIPMENT_ADD);
    ASSERT_EQ(probe->seen.size(), 2u);
    EXPECT_EQ(probe->seen[0].i0, 19) << "the second button's kind";
    EXPECT_EQ(probe->seen[0].i4, kCorin);
    EXPECT_EQ(probe->seen[1].i0, 1) << "event 426 presses the first button";

    logic->onClickButtonCallBack_UIMemberEquipmentUpGradeBtn(nullptr, {});
    const auto upgrades = sent.of<Packets::CGEquipmentUpgrade>();
    ASSERT_EQ(upgrades.size(), 1u);
    EXPECT_EQ(upgrades[0].followerId, kCorin);
    EXPECT_EQ(upgrades[0].equipmentId, kRecruitsBlade);
    Events::EventInterface::DelCallbackEventByObject(probe.get());
}

TEST_F(HeroEquipmentTest, TheGoodsListShowsTwoGoodsARowWithTheBonusEachRaises) {
    constexpr int kStrikerManual = 363001, kRuby = 358001;
    FollowerData* corin = hero(10);
    equip(corin, 1, 30, 60, 50, 100);
    // The ruby is entered under goods type 58 and the strength list wants 63, so it must stay out.
    // Were it let in, the second place of the row would be filled.
    hold(2, kStrikerManual);
    hold(1, kRuby);
    DataManager* data = DataManager::getInstance();
    data->addPackageDataId(kStrikerManual, 63);
    data->addPackageDataId(kRuby, 58);
    data->resetPackageFilter();
    UIMemberEquipment* page = openPage();
    ASSERT_NE(page, nullptr);
    logic->showEquipmentLeft(UIMemberLogic::getEquipmentType(1));
    frame();
    EXPECT_TRUE(page->listNode->isVisible());
    std::vector<UIMemberEquiptmentTableView*> rows;
    for (const auto& cell : page->table->usedCells())
        if (auto* row = rowOf<UIMemberEquiptmentTableView>(cell)) rows.push_back(row);
    ASSERT_EQ(rows.size(), 1u) << "one manual of the strength type: one row";
    EXPECT_TRUE(rows[0]->nodes[0]->isVisible());
    EXPECT_FALSE(rows[0]->nodes[1]->isVisible()) << "no second entry";
    EXPECT_EQ(rows[0]->names[0]->string(), "Striker's Manual");
    EXPECT_EQ(rows[0]->labels[0]->string(), Utils::getPropertyName(1));
    EXPECT_EQ(rows[0]->values[0]->string(), "10");
    logic->onClickButtonCallBack_UIMemberEquipmentTableViewCloseBtn(nullptr, {});
    EXPECT_FALSE(page->listNode->isVisible());

    struct Kind {
        int property, goodsType;
    };
    // Property 7 has no goods type of its own and gets 63, the same as strength.
    for (const Kind& k : {Kind{1, 63}, Kind{2, 64}, Kind{3, 65}, Kind{4, 66}, Kind{19, 69}, Kind{20, 70}, Kind{7, 63}})
        EXPECT_EQ(UIMemberLogic::getEquipmentType(k.property), k.goodsType) << k.property;
}

}  // namespace
