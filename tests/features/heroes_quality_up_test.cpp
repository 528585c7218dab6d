// Quality-up and the new-hero cards over the built pack: the page's ticks and button against the rule, the reply that
// swaps the hero, and the card queue with its gate, duplicate line and quality marks.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/core/events/event_payloads.h"
#include "game/core/switches/static_variable.h"
#include "game/core/text/language.h"
#include "game/core/text/names.h"
#include "game/data/model/data_manager.h"
#include "game/data/model/follower_data.h"
#include "game/features/heroes/heroes_feature.h"
#include "game/features/heroes/member_logic.h"
#include "game/protocol/growth.h"
#include "tests/features/controller_fixture.h"
#include "tests/features/feature_fixture.h"

namespace {

// Heroes are written straight into DataManager, UIMemberLogic is driven by direct calls and raised
// events, and the results are read back from its open screens, from DataManager and from the
// captured packets. No server answers here, so a test that needs a reply raises the event itself.
// Data has to be in place before a page is shown or a reply raised. DataManager and the switches
// are shared state, which is why the looping tests purge the manager at the start of each round
// and close the UI at its end.
constexpr int kAldric = 10001, kVera = 10022;  // Aldric becomes Vera at grade 10 with one star
constexpr int kQuality5 = 10045, kQuality6 = 10227;

class QualityUpTest : public ControllerTest<UIMemberLogic, registerHeroesFeature> {
public:
    // Uses one id as both the follower id and the character id, so a test can look a hero up by
    // its character constant. The id must be a character of the pack, because its row is read at
    // once for the quality and occupation. Grade and star come from the caller, as they are what
    // the quality-up rule looks at.
    FollowerData* hero(int id, int grade, int star) {
        const T_CHARACTER* row = DBManager::getInstance()->queryCharacter(id);
        FollowerData* hero = FollowerData::create();
        hero->setFollowerId(id);
        hero->setCharacterSetupId(id);
        hero->setQuality(row->quality);
        hero->setOccupation(row->occupation);
        hero->setGrade(grade);
        hero->setStarLevel(star);
        DataManager::getInstance()->addFollowerData(hero);
        // The index is a second registration beside the record itself, and it takes the quality
        // and occupation separately, so they must match those set on the hero.
        DataManager::getInstance()->addFollowerIndex(id, row->quality, row->occupation);
        return hero;
    }
    // The three lists run in parallel, one place for each card. The event carries pointers to
    // these by-value parameters, which end with the call. That is enough because the tests find
    // the card straight after raise, with no frame in between.
    static void cards(std::vector<int> ids, std::vector<int> flags, std::vector<int> values) {
        Events::raise(Events::MemberActiveShow{.followerIds = &ids, .results = &flags, .values = &values});
    }
    static void guidesDone() {
        DataManager::getInstance()->setGuideState(1, true);
        DataManager::getInstance()->setGuideState(8, true);
    }
    SentFrames sent;
};

TEST_F(QualityUpTest, ThePageTicksEachConditionAndOnlyBothEnableTheButton) {
    // The switch is static, so the test sets it for itself instead of relying on what ran before.
    StaticVariable::s_bIsQualityUp = true;
    struct Case {
        int grade, star;
        bool tick1, tick2;
    };
    // The first two cases each meet one condition only, which ties tick1 to the grade and tick2 to
    // the star. A page that swapped the ticks would fail both.
    for (const Case c : {Case{10, 0, true, false}, Case{9, 1, false, true}, Case{10, 1, true, true}}) {
        // Without the purge the Aldric of the previous case would still be stored under the same
        // id, with another grade and star.
        DataManager::purgeSharedDataManager();
        hero(kAldric, c.grade, c.star);
        logic->setCurrentHeroId(kAldric);
        logic->showUIFollowerMain(kPageQualityUp);
        frame();
        const UIMemberQualityUp* page = logic->activationState().qualityUp.get();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->tick1->isVisible(), c.tick1) << c.grade << "/" << c.star;
        EXPECT_EQ(page->tick2->isVisible(), c.tick2) << c.grade << "/" << c.star;
        EXPECT_EQ(page->starupBtn->isEnabled(), c.tick1 && c.tick2);
        EXPECT_EQ(page->condition1->string(), Language::GetText(900577, "%d", 10));
        // The values of both characters at the rule's grade.
        T_CHARACTER_UPDATE next;
        const T_CHARACTER* vera = DBManager::getInstance()->queryCharacter(kVera);
        // The four fields set here are the lookup key, and the query fills in the rest of the same
        // struct, maxHp among them. The grade is the rule's 10 and not the hero's own, so the case
        // at grade 9 expects the same number on the page.
        next.grade = 10;
        next.quality = vera->quality;
        next.occupation = vera->occupation;
        next.qualityLevel = vera->qualityLevel;
        DBManager::getInstance()->queryCharacterUpdate(next);
        EXPECT_EQ(page->num3b->string(), std::to_string(next.maxHp));
        logic->deleteUI();
    }
    hero(kAldric, 10, 1);
    logic->setCurrentHeroId(kAldric);
    logic->showUIFollowerMain(kPageQualityUp);
    // Drops whatever opening the page sent, so the count below covers the button press alone.
    sent.frames.clear();
    logic->onClickButtonCallBack_UIMemberQualityUpStarupBtn(nullptr, {});
    ASSERT_EQ(sent.of<Packets::CGReincarnation>().size(), 1u);
    // The request names the hero being given up, not the one he turns into.
    EXPECT_EQ(sent.of<Packets::CGReincarnation>()[0].followerId, kAldric);
}

TEST_F(QualityUpTest, TheReplyPutsTheNewHeroOnTheDetailScreenAndRemovesTheOld) {
    StaticVariable::s_bIsQualityUp = true;
    hero(kAldric, 10, 1);
    logic->setCurrentHeroId(kAldric);
    // Raised with no page open and no request sent before it: the handler has to work from the two
    // ids alone.
    Events::raise(Events::ReincarnationResult{.result = 1, .oldFollowerId = kAldric, .newFollowerId = kVera});
    frame();
    EXPECT_EQ(logic->currentHeroId(), kVera);
    EXPECT_EQ(DataManager::getInstance()->getFollowerData(kAldric), nullptr);
    // Only Aldric was stored by the test, so this record must come from handling the reply, and
    // its grade 10 and star 1 can only be carried over from him.
    const FollowerData* vera = DataManager::getInstance()->getFollowerData(kVera);
    ASSERT_NE(vera, nullptr);
    EXPECT_EQ(vera->getGrade(), 10) << "the new hero keeps the grade";
    EXPECT_EQ(vera->getStarLevel(), 1);
    const auto& shown = DataManager::getInstance()->getUIShowFollowerIDList(false);
    EXPECT_NE(std::find(shown.begin(), shown.end(), kVera), shown.end());
    EXPECT_NE(logic->detailScreen(), nullptr);
}

TEST_F(QualityUpTest, TheReplyMovesTheFormationsPickOnlyWhileTheFormationIsOpen) {
    StaticVariable::s_bIsQualityUp = true;
    for (const bool open : {false, true}) {
        DataManager::purgeSharedDataManager();
        // Fetched again after each purge, so no pointer to the previous manager is used.
        DataManager* data = DataManager::getInstance();
        data->getPlayerData(true)->OpenLatticeNum = 7;
        RankData* main = data->getRankData(1);
        main->setID(1);
        main->setType(1);
        FollowerData* aldric = hero(kAldric, 10, 1);
        // Hero and team must point at each other: the hero gets his place and the id of team 1,
        // the team gets him in its list. The refresh comes last so that it sees the finished list.
        aldric->setIndexId(Utils::UIPotionToIndex(0), 1);
        aldric->addRankId(1);
        main->Followers.emplace_back(aldric);
        main->refreshData();
        if (open) {
            Events::raise(Events::CE_MEMBER_GROUP_SHOW);
            frame();
            ASSERT_NE(logic->formationScreen(), nullptr);
            logic->callBackGroupItem(logic->getGroupItem(1));  // the slot of position 0
            // Makes sure there is a pick to move; otherwise the open case would not show that the
            // reply moved it.
            ASSERT_EQ(logic->formation().selectedMember, kAldric);
        }
        logic->setCurrentHeroId(kAldric);
        Events::raise(Events::ReincarnationResult{.result = 1, .oldFollowerId = kAldric, .newFollowerId = kVera});
        frame();
        EXPECT_EQ(logic->currentHeroId(), kVera);
        // With the formation closed nothing was picked, and the reply must leave the pick at 0
        // instead of writing Vera into it.
        EXPECT_EQ(logic->formation().selectedMember, open ? kVera : 0) << "formation open: " << open;
        logic->deleteUI();
    }
}

TEST_F(QualityUpTest, CardsWaitForTheGuideThenShowOneAfterAnother) {
    cards({kAldric}, {1}, {kAldric});
    EXPECT_EQ(logic->activationState().card, nullptr) << "before the first guide steps no card";
    guidesDone();
    cards({}, {}, {});
    EXPECT_EQ(logic->activationState().card, nullptr) << "an empty list shows nothing";

    // A flag of 1 marks a new hero and 0 a duplicate. The value matters for the duplicate: Vera's
    // 20 is the number in her extra line, while the new heroes just carry their own ids.
    cards({kAldric, kVera, kQuality5}, {1, 0, 1}, {kAldric, 20, kQuality5});
    const UIMemberActiveNew* card = logic->activationState().card.get();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->name->string(), DBManager::getInstance()->queryCharacter(kAldric)->name);
    EXPECT_FALSE(card->descLabel02->isVisible()) << "a new hero";
    EXPECT_EQ(card->characterBtn->tag(), kAldric);
    logic->onClickButtonCallBack_UIMemberActiveCloseBtn(nullptr, {});
    // Closing one card brings up the next within the same call, so the pointer is read again from
    // the state instead of being kept.
    card = logic->activationState().card.get();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->name->string(), DBManager::getInstance()->queryCharacter(kVera)->name);
    ASSERT_TRUE(card->descLabel02->isVisible());
    EXPECT_EQ(card->descLabel02->string(), Language::GetText(900430, "%d", 20));
    logic->onClickButtonCallBack_UIMemberActiveCloseBtn(nullptr, {});
    card = logic->activationState().card.get();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->ani3->isVisible()) << "quality 5";
    EXPECT_FALSE(card->ani5->isVisible());
    logic->onClickButtonCallBack_UIMemberActiveCloseBtn(nullptr, {});
    EXPECT_EQ(logic->activationState().card, nullptr) << "the third close removes the card";

    // Raised after the queue has run empty, so it also shows that a later list starts the cards
    // again.
    cards({kQuality6}, {1}, {kQuality6});
    card = logic->activationState().card.get();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->ani4->isVisible());
    EXPECT_FALSE(card->ani3->isVisible());
}

}  // namespace
