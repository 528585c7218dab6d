/*
 * Plays the server to the ranking logic: a test raises a request, fills the shared ranking data or
 * builds a payload, raises the event that announces the answer, and then reads the window, tabs,
 * rows, card or look-up that results. Button presses are direct calls of the logic's callbacks,
 * mostly with the real button, because its tag carries the kind or player id to act on. What the
 * logic asks of the server is read from the sent frames, and what it tells other features from the
 * subscribed probes. The leaderboard request has to come before its answer, while the treasure
 * look-up opens from its answer alone.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "game/core/events/event_payloads.h"
#include "game/data/model/data_manager.h"
#include "game/data/model/ranking_data.h"
#include "game/features/rankings/ranking_logic.h"
#include "game/features/rankings/rankings_feature.h"
#include "game/protocol/ranking.h"
#include "game/ui/widgets/list_binding.h"
#include "tests/features/controller_fixture.h"
#include "tests/features/event_probe.h"
#include "tests/features/feature_fixture.h"

namespace {

// In answer() player i stands at place i, so the own row is the seventh, at index 6; a board of
// fewer than seven players has none.
constexpr int kOwnId = 7;

class RankingsTest : public ControllerTest<UIRankingListLogic, registerRankingsFeature> {
public:
    void SetUp() override {
        ControllerTest::SetUp();
        DataManager* data = DataManager::getInstance();
        // The kinds from which the tabs are made. A test that needs others replaces the list
        // before it raises the request.
        data->rankingTypes = {1, 2, 3, 4};
        PlayerData* me = data->getPlayerData(false);
        me->setCharacterId(kOwnId);
        me->setName("Aldric");
        me->setHeadId(100001);
        me->setGrade(3);
        for (auto id : {Events::CE_TREASURE_CLICK_SHOW, Events::CE_TREASURE_CLICK_HIDE}) {
            probes[id] = engine::makeRef<EventProbe>();
            Events::EventInterface::PushCallbackEvent(id, probes[id].get(), &EventProbe::onEvent);
        }
    }
    // The probes die with the test: left subscribed, the next test's events would reach them.
    void TearDown() override {
        for (const auto& [id, probe] : probes) Events::EventInterface::DelCallbackEventByObject(probe.get());
        ControllerTest::TearDown();
    }
    static RankingData* ranking() { return DataManager::getInstance()->getRankingData(); }
    // Builds one treasure. The id chooses its entry in the game's tables, and each attribute is a
    // triple of flag, type and value, where flag and type must fit in a byte. The amount is set to
    // the number of triples, so that it agrees with the entries added after it.
    static Ref<OrnamentItemData> treasure(int realId, int score, std::vector<std::array<int, 3>> attributes = {}) {
        Ref<OrnamentItemData> t = OrnamentItemData::create();
        t->setOrnamentRealId(realId);
        t->setQuality(3);
        t->setScroe(score);
        t->setNewAmount(static_cast<int>(attributes.size()));
        for (const auto& [flag, type, value] : attributes)
            t->addEntry(static_cast<std::uint8_t>(flag), static_cast<std::uint8_t>(type), value);
        return t;
    }
    // A leaderboard's answer: players 1 to n at places 1 to n (the player's own id among them when asked).
    static void answer(int n, int myRank, int myValue) {
        // Cleared first, so a second answer in one test replaces the rows instead of adding to
        // them. Player i gets the value 1000 - i, which makes every row's number different: 999
        // for the first, 988 for the twelfth.
        ranking()->clearData();
        ranking()->setMyranking(myRank);
        ranking()->setMyvalue(myValue);
        ranking()->setAmount(n);
        for (int i = 1; i <= n; ++i)
            ranking()->entries.push_back({100000 + i, i, i, 10, fmt::format("Player {}", i), 1000 - i, 0});
        Events::raise(Events::CE_RANKING_RECEIVED);
    }
    template <class Row>
    Row* row(CustomTableView* table, unsigned index) {
        // Asks the data source for the cell instead of looking among those on screen, so a row
        // that is scrolled out of view can be checked too. The index counts from 0.
        return rowOf<Row>(table->dataSource()->tableCellAtIndex(*table, index));
    }
    // A missing label gives "(none)", which fails a comparison with the expected text instead of
    // crashing and cannot be mistaken for an empty label.
    static std::string text(engine::Label* label) { return label ? label->string() : "(none)"; }
    // A missing node counts as not shown, so an EXPECT_FALSE on it does not prove that the node
    // exists.
    static bool shown(const engine::Node* node) { return node && node->isVisible(); }

    std::map<int, engine::Ref<EventProbe>> probes;
    SentFrames sent;
};

TEST_F(RankingsTest, TheWindowOpensOnPowerWithATabForEachKindAndRanksShowAsCupsOrNumbers) {
    Events::raise(Events::CE_RANKING_REQUEST);
    ASSERT_EQ(sent.of<Packets::CGRanking>().size(), 1u);
    EXPECT_EQ(sent.of<Packets::CGRanking>()[0].kind, 1);
    EXPECT_EQ(logic->window(), nullptr) << "nothing shows until the answer";
    // Twelve players reach past the last cup and include the own id. The own rank of 0 stands for
    // unranked, yet the own value 640 is still shown in the bar below.
    answer(12, 0, 640);
    UIRankingList* w = logic->window();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->unbound().empty()) << w->unbound().front();
    ASSERT_EQ(logic->tabButtons().size(), 4u);
    EXPECT_EQ(logic->tabButtons()[1]->button->titleForState(engine::ControlState::Normal), "Level");
    EXPECT_EQ(logic->tabButtons()[3]->button->tag(), 4);
    EXPECT_FALSE(logic->tabButtons()[0]->button->isEnabled()) << "the chosen tab is off";
    EXPECT_TRUE(shown(logic->tabButtons()[0]->pattern1));
    EXPECT_EQ(sent.of<Packets::CGRanking>().size(), 1u) << "opening on the kind asked for asks nothing more";

    CustomTableView* table = w->table;
    EXPECT_EQ(table->dataSource()->numberOfCellsInTableView(*table), 12u);
    struct Case {
        unsigned index;
        bool cup;
        std::string number;
    };
    // The cases stand on both sides of the limit: index 9 is place 10, the last with a cup, and
    // index 10 is place 11, the first written as a number.
    for (const Case& c : {Case{0, true, ""}, Case{9, true, ""}, Case{10, false, "11"}}) {
        auto* r = row<UIRankingListBar>(table, c.index);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(shown(r->cup), c.cup) << c.index;
        EXPECT_EQ(shown(r->team), !c.cup) << c.index;
        if (!c.cup) {
            EXPECT_EQ(text(r->team), c.number);
        }
        // The index is one less than the place, hence the extra 1: index 9 is player 10, with 1000
        // - 9 - 1 = 990.
        EXPECT_EQ(text(r->value), fmt::format("{}", 1000 - int(c.index) - 1));
        EXPECT_EQ(r->lookupBtn->tag(), int(c.index) + 1);
    }
    EXPECT_FALSE(row<UIRankingListBar>(table, kOwnId - 1)->lookupBtn->isEnabled()) << "no look at one's own row";
    EXPECT_TRUE(row<UIRankingListBar>(table, 0)->lookupBtn->isEnabled());
    UIRankingListBar* own = w->myRank;
    EXPECT_EQ(text(own->team), "Unranked");
    EXPECT_EQ(text(own->value), "640");
    EXPECT_FALSE(shown(own->lookupBtn));
    EXPECT_TRUE(shown(own->pattern2));

    // Index 3 is player 4. The callback gets only the button, so the player id in the request
    // comes from the tag checked above.
    auto* fourth = row<UIRankingListBar>(table, 3);
    logic->onClickButtonCallBack_UIRankingListBarLookupBtn(fourth->lookupBtn, engine::ControlEvent::TouchUpInside);
    ASSERT_EQ(sent.of<Packets::CGRankingPersonInfo>().size(), 1u);
    EXPECT_EQ(sent.of<Packets::CGRankingPersonInfo>()[0].playerId, 4);

    // Another tab asks for its kind; the window closes with the treasure card.
    logic->onClickButtonCallBack_UIRankingListButtonBtn(logic->tabButtons()[2]->button,
                                                        engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(sent.of<Packets::CGRanking>().back().kind, 3);
    EXPECT_EQ(logic->kind(), 3);
    logic->onClickButtonCallBack_UIRankingListCloseBtn(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(logic->window(), nullptr);
    EXPECT_EQ(probes[Events::CE_TREASURE_CLICK_HIDE]->seen.size(), 1u);
    EXPECT_TRUE(ranking()->entries.empty());
    EXPECT_EQ(logic->tabButtons().size(), 4u) << "the tabs outlive the window";
}

// The server's list of kinds decides the tabs: in another order than 1 to 4, with a kind that has no value of its
// own, and longer at a later opening than at the first.
TEST_F(RankingsTest, TabsFollowTheirKindsInAnyOrderAndStayInOrderWhenTheListGrows) {
    DataManager::getInstance()->rankingTypes = {3, 1, 5};
    Events::raise(Events::CE_RANKING_REQUEST);
    answer(2, 0, 0);
    ASSERT_NE(logic->window(), nullptr);
    // Held by reference through the closing and the second opening, so the later checks read the
    // same list after it has grown from three tabs to seven.
    const auto& tabs = logic->tabButtons();
    ASSERT_EQ(tabs.size(), 3u);
    // Collects the tag of every disabled tab, not just the first, so a tab left switched off after
    // a change of kind would show up as a second number.
    const auto chosenTabs = [&] {
        std::vector<int> chosen;
        for (const auto& tab : tabs)
            if (!tab->button->isEnabled()) chosen.push_back(tab->button->tag());
        return chosen;
    };
    EXPECT_EQ(logic->kind(), 1);
    EXPECT_EQ(chosenTabs(), std::vector<int>{1}) << "the power tab, second in the list, is the chosen one";
    EXPECT_TRUE(shown(tabs[1]->pattern1));
    EXPECT_FALSE(shown(tabs[0]->pattern1));

    CustomTableView* table = logic->window()->table;
    auto* first = row<UIRankingListBar>(table, 0);
    EXPECT_EQ(text(first->value), "999");
    logic->onClickButtonCallBack_UIRankingListButtonBtn(tabs[2]->button, engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(sent.of<Packets::CGRanking>().back().kind, 5);
    EXPECT_EQ(chosenTabs(), std::vector<int>{5});
    // This answer still gives player 1 the value 999, so an empty text shows that the row leaves
    // the value out for kind 5, not that none arrived.
    answer(2, 0, 0);
    first = row<UIRankingListBar>(table, 0);
    EXPECT_EQ(text(first->name), "Player 1");
    EXPECT_EQ(text(first->value), "") << "a kind without a value shows none on a reused row";
    EXPECT_FALSE(shown(first->valueIcon));

    // A later opening with a longer list: kept tabs and new ones hang in order from the new top.
    logic->onClickButtonCallBack_UIRankingListCloseBtn(nullptr, engine::ControlEvent::TouchUpInside);
    DataManager::getInstance()->rankingTypes = {1, 2, 3, 4, 5, 6, 7};
    Events::raise(Events::CE_RANKING_REQUEST);
    answer(2, 0, 0);
    ASSERT_EQ(tabs.size(), 7u);
    // Positions count upward from the foot of the content, and a tab's position is its lower edge.
    // With a top of 350 and tabs 50 high, the first stands at 300 and the second at 250: each
    // upper edge meets the lower edge of the tab before, without gap or overlap, whether the tab
    // was kept or is new.
    const float top = logic->window()->tabs->container()->contentSize().height;
    EXPECT_EQ(tabs[0]->position().y + tabs[0]->contentSize().height, top);
    for (std::size_t i = 1; i < tabs.size(); ++i)
        EXPECT_EQ(tabs[i]->position().y + tabs[i]->contentSize().height, tabs[i - 1]->position().y) << i;
}

TEST_F(RankingsTest, TheTreasureKindListsAllButTheOwnLastRowAndShowsItInTheOwnBar) {
    Events::raise(Events::CE_RANKING_REQUEST);
    // An empty board is enough to open the window, which the change to kind 4 then works on.
    answer(0, 0, 0);
    logic->selectLeftItem(4);
    // Three ranked players and the player's own treasure last.
    ranking()->clearData();
    ranking()->setMyranking(2);
    ranking()->setAmount(4);
    // Entries and ornaments run side by side: index k of one belongs to index k of the other. The
    // scores fall as 800, 700, 600 and 500. The fourth entry carries the own id, and every entry's
    // place is 0, so a cup in a row can only come from the row's position.
    for (int i = 1; i <= 4; ++i) {
        ranking()->entries.push_back({100000 + i, i == 4 ? kOwnId : i, 0, 10, fmt::format("Player {}", i), 0, 0});
        ranking()->ornaments.push_back(treasure(i, 900 - 100 * i));
    }
    Events::raise(Events::CE_RANKING_RECEIVED);
    UIRankingList* w = logic->window();
    EXPECT_FALSE(shown(w->table));
    EXPECT_TRUE(shown(w->treasureTable));
    EXPECT_TRUE(shown(w->myTreasureRank));
    EXPECT_FALSE(shown(w->myRank));
    CustomTableView* table = w->treasureTable;
    // Four entries came, but the last one is the player's own and belongs to the bar, so the table
    // counts three.
    EXPECT_EQ(table->dataSource()->numberOfCellsInTableView(*table), 3u);
    auto* second = row<UIRankingTreasureBar>(table, 1);
    EXPECT_EQ(text(second->highScore), "700");
    EXPECT_TRUE(shown(second->cup)) << "treasure places are the rows' own";
    logic->onRowTreasure(second->item);
    ASSERT_EQ(probes[Events::CE_TREASURE_CLICK_SHOW]->seen.size(), 1u);
    // Compares addresses: the event has to carry the very treasure at index 1 of the ranking data,
    // not one that merely looks like it.
    EXPECT_EQ(probes[Events::CE_TREASURE_CLICK_SHOW]->seen[0].obj180, ranking()->ornaments[1].get());
    EXPECT_EQ(text(w->myTreasureRank->highScore), "500");
    EXPECT_TRUE(shown(w->myTreasureRank->item));

    // An own treasure of neither id leaves the own bar without one.
    ranking()->ornaments.back()->setOrnamentRealId(0);
    // The id was changed in the data alone and no answer is raised, so the refresh is what brings
    // the bar up to date.
    logic->refreshRankingList();
    EXPECT_FALSE(shown(w->myTreasureRank->item));
    EXPECT_EQ(text(w->myTreasureRank->highScore), "");
}

TEST_F(RankingsTest, TheCardShowsTheTeamAndOffersTreasuresOnlyFromTheTreasureKind) {
    struct Case {
        int kind;
        int members;
        bool treasureButton;
    };
    // The first case shows a full team from the power ranking. The other two come from the
    // treasure kind, once without members and once with the unknown hero among three, to show that
    // the treasure button follows the kind and not the size of the team.
    for (const Case& c : {Case{1, 10, false}, Case{4, 0, true}, Case{4, 3, true}}) {
        // Closes what the case before left open, so each card is built afresh.
        logic->deleteUI();
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_RANKING_REQUEST);
        // Case 1 skips the answer, so its card opens with no ranking window behind it.
        if (c.kind == 4) {
            answer(0, 0, 0);
            logic->selectLeftItem(4);
            logic->hideUIRankingList();  // the kind stays 4, as a card from the arena would find it
        }
        engine::Ref<RankingPlayerData> card(RankingPlayerData::create());
        card->setID(55);
        card->setName("Brenwyn");
        card->setPower(5924);
        card->setGrade(30);
        card->setJJCRanking(1);
        card->setScore(1200);
        card->setCharacterSetupId(100001);
        card->setAmount(static_cast<std::uint8_t>(c.members));
        // Three lists filled in step, one element in each for every member, to match the amount
        // set above.
        for (int k = 0; k < c.members; ++k) {
            card->heroIds.push_back(k == 1 ? 999999 : 10001 + k);  // an unknown hero hides its slot
            card->heroValues.push_back(static_cast<std::int16_t>(20 + k));
            card->heroBytes.push_back(2);
        }
        // The event carries a plain pointer; the reference in this scope keeps the card alive
        // through the handler and the checks.
        Events::raise(Events::RankingPlayerInfoReceived{.card = card.get()});
        UIRankingPlayerInfo* shownCard = logic->card();
        ASSERT_NE(shownCard, nullptr);
        EXPECT_EQ(text(shownCard->name), "Brenwyn");
        EXPECT_EQ(text(shownCard->power), "5924");
        EXPECT_EQ(text(shownCard->ranking), "1");
        EXPECT_EQ(text(shownCard->rankingNum), "1200");
        int slots = 0;
        for (UICharacterClick* slot : shownCard->followers) slots += shown(slot) ? 1 : 0;
        // The second member is the unknown one, so from two members on one slot is missing: 10
        // members give 9 slots and 3 give 2. With none there is nothing to hide and the count
        // stays 0.
        EXPECT_EQ(slots, c.members > 1 ? c.members - 1 : c.members) << c.kind << "/" << c.members;
        EXPECT_EQ(shown(shownCard->treasureBtn), c.treasureButton) << c.kind;
        EXPECT_EQ(shownCard->treasureBtn->tag(), 55);
        EXPECT_EQ(logic->lookedUpName(), "Brenwyn");
    }
    // A card without a head, shown over the open one, does not keep the head of the player before.
    const engine::Texture* head = logic->card()->icon->icon->texture();
    // Makes sure that the open card has a head picture, without which the comparison after the
    // next card would prove nothing.
    ASSERT_NE(head, nullptr);
    engine::Ref<RankingPlayerData> headless(RankingPlayerData::create());
    headless->setID(55);
    headless->setName("Brenwyn");
    Events::raise(Events::RankingPlayerInfoReceived{.card = headless.get()});
    ASSERT_NE(logic->card(), nullptr);
    EXPECT_NE(logic->card()->icon->icon->texture(), head);
    logic->onClickButtonCallBack_UIRankingPlayerInfoTreasureBtn(logic->card()->treasureBtn,
                                                                engine::ControlEvent::TouchUpInside);
    ASSERT_EQ(sent.of<Packets::CGRankingPlayerOrnament>().size(), 1u);
    EXPECT_EQ(sent.of<Packets::CGRankingPlayerOrnament>()[0].playerId, 55);
    logic->onClickButtonCallBack_UIRankingPlayerInfoCloseBtn(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(logic->card(), nullptr);
    EXPECT_EQ(logic->lookedUpName(), "");
}

TEST_F(RankingsTest, TheLookUpGridsSevenARowAndItsDetailPairsAttributesWithTheirValues) {
    struct Case {
        std::size_t treasures;
        unsigned rows;
    };
    // Rows are the treasures divided by seven and rounded up, but at least one: an empty list
    // still gives one row, 7 fill it exactly and 8 begin a second.
    for (const Case& c : {Case{0, 1}, Case{7, 1}, Case{8, 2}}) {
        Events::Objects<OrnamentItemData> list;
        // The ids run from 1 to 5 and start again, so eight treasures contain the same id more
        // than once and each still takes its own place.
        for (std::size_t k = 0; k < c.treasures; ++k) list.push_back(treasure(1 + int(k % 5), 100));
        // The list is passed by address, so it is declared to outlive both the event and the grid
        // checks that follow.
        Events::raise(Events::RankingOrnamentReceived{.treasures = &list});
        CustomTableView* grid = logic->lookup()->grid;
        EXPECT_EQ(grid->dataSource()->numberOfCellsInTableView(*grid), c.rows) << c.treasures;
        if (c.treasures == 8) {
            // The eighth treasure has index 7: 7 / 7 = 1 gives the second row and 7 % 7 = 0 its
            // first icon.
            auto* last = row<UIRankingTreasureScroll>(grid, 1);
            EXPECT_TRUE(shown(last->icons[0]));
            EXPECT_FALSE(shown(last->icons[1])) << "the eighth treasure alone in the second row";
        }
    }
    // Seven attributes: six lines, each caption beside its own number; a kind without a caption keeps its line,
    // with a number only, and the seventh has no line to overwrite.
    Events::Objects<OrnamentItemData> one{
        treasure(3, 777, {{0, 1, 10}, {1, 19, 1234}, {0, 7, 20}, {0, 3, 30}, {0, 4, 40}, {0, 20, 50}, {0, 3, 70}})};
    Events::raise(Events::RankingOrnamentReceived{.treasures = &one});
    // The same look-up is read after each of the following answers, so those checks also cover
    // what a refill leaves behind from the treasure before.
    UIRankingTreasureLookup* l = logic->lookup();
    EXPECT_EQ(text(l->name), "Jade Charm");
    EXPECT_EQ(text(l->score), "777");
    EXPECT_TRUE(shown(l->anyHero));
    EXPECT_FALSE(shown(l->exclusiveName));
    ASSERT_EQ(l->attributeNames.size(), 6u);
    // The flag decides how a value is written: with flag 0 the number stands as it is, and with
    // flag 1 it is a share, so 1234 means 12.34 percent and shows as "12.3%". Type 7 is the one
    // without a caption, which is why the third line has a number alone.
    const std::vector<std::pair<std::string, std::string>> lines = {
        {"Strength", "10"}, {"Max HP", "12.3%"}, {"", "20"}, {"Agility", "30"}, {"Stamina", "40"}, {"Max MP", "50"}};
    for (std::size_t k = 0; k < lines.size(); ++k) {
        EXPECT_TRUE(shown(l->attributeNames[k]) && shown(l->attributeValues[k])) << k;
        EXPECT_EQ(text(l->attributeNames[k]), lines[k].first) << k;
        EXPECT_EQ(text(l->attributeValues[k]), lines[k].second) << k << ": a share in hundredths of a percent";
    }

    // A treasure the tables do not know: no name or text of the one before, and only its own lines.
    Events::Objects<OrnamentItemData> unknown{treasure(999999, 5, {{0, 1, 15}})};
    Events::raise(Events::RankingOrnamentReceived{.treasures = &unknown});
    EXPECT_EQ(text(l->name), "");
    EXPECT_EQ(text(l->desc), "");
    EXPECT_EQ(text(l->attributeValues[0]), "15");
    // This line held "12.3%" for the treasure before; with one attribute now, it has to be hidden
    // and not just left as it was.
    EXPECT_FALSE(shown(l->attributeValues[1]));

    Events::Objects<OrnamentItemData> kept{treasure(4, 600)};
    Events::raise(Events::RankingOrnamentReceived{.treasures = &kept});
    EXPECT_TRUE(shown(l->exclusiveName));
    EXPECT_EQ(text(l->exclusiveName), "Aldric Vane") << "the treasure is kept for its hero";
    logic->onClickButtonCallBack_UIRankingTreasureLookupCloseBtn(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(logic->lookup(), nullptr);
}

}  // namespace
