/*
 * Drives the town screen of a built pack through events, taps and server records, then checks what
 * stands in the node tree, on the screen or in the frames sent out. The state lives in
 * process-wide singletons and statics, so the fixture gives a test its own player beforehand and
 * hides the town and drops the data afterwards. A typical test raises CE_MAIN_UI_OPEN, hands in a
 * list of walkers, waits for their sheets and reads names, boxes or events back through the logic
 * object. Figures are dressed by loads that finish some frames later, so whatever measures a
 * figure has to wait for its sheet first. One table of name spans is checked without opening a
 * town.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/image.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/nine_slice_sprite.h"
#include "game/core/events/event_payloads.h"
#include "game/core/events/event_system.h"
#include "game/core/switches/static_variable.h"
#include "game/data/model/data_manager.h"
#include "game/data/model/player_data.h"
#include "game/data/model/social_data.h"
#include "game/features/town/assistant_screens.h"
#include "game/features/town/main_logic.h"
#include "game/features/town/main_screen.h"
#include "game/features/town/player_screens.h"
#include "game/features/town/popups.h"
#include "game/features/town/town_scroll.h"
#include "game/features/town/town_walkers.h"
#include "game/protocol/net_io.h"
#include "game/protocol/player.h"
#include "game/protocol/recharge.h"
#include "game/protocol/wire.h"
#include "game/ui/screen/tips.h"
#include "tests/features/event_probe.h"
#include "tests/features/feature_fixture.h"
#include "tests/ui/pack_fixture.h"

using namespace engine;

namespace {

// The town from the built pack: its HUD, its strip and the players walking it.
class TownPackTest : public PackTest {
public:
    // Sets up the own player whom later expectations spell out: level 3 and the name Aldric give
    // the "Lv.3 Aldric" in the name lists, and head 100001 gives him a figure to walk with.
    void SetUp() override {
        PackTest::SetUp();
        // The loading scene puts the HUD's badges in place before the town opens.
        SpriteFrameCache::instance().addSheet("20130603/ResourcesNew/UI_Main_i_1.plist");
        registerTownFeature();
        UIManager::getInstance();
        PlayerData* me = DataManager::getInstance()->getPlayerData(true);
        me->setCharacterId(100001);
        me->setName("Aldric");
        me->setHeadId(100001);
        me->setGrade(3);
    }
    // Hiding the town goes out as an event, so it has to come before the event interface is
    // released, and it comes while the player data the town shows is still there. The base is torn
    // down last, the reverse of the setup.
    void TearDown() override {
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_MAIN_UI_HIDE);
        DataManager::purgeSharedDataManager();
        Events::EventInterface::Release();
        PackTest::TearDown();
    }

    // Looked up again at each call instead of being kept in the fixture, and static so that the
    // static helpers and the lambdas without a capture can use it.
    static UIMainLogic* logic() { return UIManager::getInstance()->logic<UIMainLogic>(); }

    // Plays the server's part: the list replaces the former one as a whole, so a player left out
    // of it has left the town. The own player is not put in these lists; the town adds that figure
    // itself.
    static void walkers(std::vector<PlayersWalkData::Walker> list) {
        PlayersWalkData* walk = DataManager::getInstance()->getPlayersWalkData();
        walk->walkers = std::move(list);
        // The amount is a field apart from the vector and has to agree with it. It is counted from
        // the stored list, since the parameter has been moved from by now.
        walk->setAmount(static_cast<int>(walk->walkers.size()));
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_MAIN_PLAYERS_WALK);
    }

    // Reads the labels directly under each figure whether or not they are visible, so it works
    // before the sheets arrive. Sorting frees the expectations from the order of the children; it
    // sorts as text, so "Lv.23" would come before "Lv.3".
    std::vector<std::string> names() {
        std::vector<std::string> shown;
        for (const auto& figure : logic()->scrollLayer()->foreground()->playerNode->children()) {
            for (const auto& child : figure->children()) {
                if (auto* label = dynamic_cast<Label*>(child.get())) shown.push_back(label->string());
            }
        }
        std::sort(shown.begin(), shown.end());
        return shown;
    }

    // Holds each figure by Ref, so a caller can still read one after a later list has taken it off
    // the strip. The check on Brenna's changed head depends on that.
    static std::vector<Ref<TownWalker>> figures() {
        std::vector<Ref<TownWalker>> list;
        for (const auto& child : logic()->scrollLayer()->foreground()->playerNode->children()) {
            if (auto* walker = dynamic_cast<TownWalker*>(child.get())) list.emplace_back(walker);
        }
        return list;
    }

    // Frames until every figure's sheet is in the sprite frame cache.
    static void awaitSheets(const std::vector<std::string>& sheets) {
        // Steps the director a thirtieth of a second at a time between looks at the cache, because
        // the loads need running frames to be delivered. An empty list of sheets counts as settled
        // at once.
        settleUntil([] { Director::instance().step(1.f / 30); },
                    [&] {
                        return std::all_of(sheets.begin(), sheets.end(), [](const std::string& sheet) {
                            return SpriteFrameCache::instance().hasSheet(sheet);
                        });
                    });
    }
};

// The order of the steps matters: the HUD is read first, then the figures are checked as unseen
// before a single frame is stepped, and only after the wait are they measured. Stepping frames
// earlier could dress the figures and spoil the unseen check.
TEST_F(TownPackTest, TheTownOpensWithItsBuildingsAndThePlayersWalkingIt) {
    Events::EVENTPARAM town;
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_MAIN_UI_OPEN, &town);
    ASSERT_TRUE(logic()->townHud() && logic()->scrollLayer());
    UIMainScroll* strip = logic()->scrollLayer()->foreground();
    ASSERT_TRUE(strip && strip->playerNode);
    for (CustomControlButton* button : strip->buttons()) EXPECT_TRUE(button);
    // The strip opens shifted 5400 to the left, so a screen 1280 wide shows the stretch from 5400
    // to 6680 and its middle is at 5400 + 640 = 6040. Positions used further down are worked out
    // from this.
    EXPECT_FLOAT_EQ(strip->position().x, -5400);
    const auto buildings = strip->buildings();
    // The list can hold empty entries, so the count tests the pointer before it asks for
    // visibility.
    EXPECT_EQ(std::count_if(buildings.begin(), buildings.end(), [](Node* b) { return b && b->isVisible(); }), 2)
        << "only the buildings on the screen are drawn";
    EXPECT_EQ(logic()->townHud()->MainPlayerNameLabel->string(), "Aldric");
    ASSERT_TRUE(logic()->townHud()->MainPlayerHead && logic()->townHud()->MainPlayerHead->level);
    EXPECT_EQ(logic()->townHud()->MainPlayerHead->level->string(), "3") << "the level rides on the head";
    // The first-recharge offer wears its badge in each state it can show, and bound gold shows only once there is some.
    UIMain* hud = logic()->townHud();
    for (ControlState state : {ControlState::Normal, ControlState::Highlighted, ControlState::Disabled}) {
        // A state with no background, or with one that is not a nine-slice, gives null here and
        // ends the test at the next line.
        auto* picture = dynamic_cast<NineSliceSprite*>(hud->MainActivityButton2->backgroundForState(state));
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->spriteFrame(), SpriteFrameCache::instance().find("UI_Main_Above_Icon_FirstPay.png"));
    }
    EXPECT_FALSE(hud->MainBindDiamondLabel->isVisible());
    // The record is changed first and the refresh then carries it into the HUD, so the label goes
    // from hidden to "120" without the town being opened again.
    DataManager::getInstance()->getPlayerData(true)->setBindGold(120);
    logic()->refreshUIMain(UIMainLogic::UI_TYPE_MAIN_REFRESH_PLAYER);
    EXPECT_TRUE(hud->MainBindDiamondLabel->isVisible());
    EXPECT_EQ(hud->MainBindDiamondLabel->string(), "120");

    // An entry is id, name, level and head id. Three are listed and the own figure makes four, but
    // head 424242 has no character row, so three names remain.
    walkers({{100002, "Brenna", 7, 100003}, {100003, "Nohead", 4, 424242}, {100004, "Cael", 2, 100005}});
    EXPECT_EQ(names(), (std::vector<std::string>{"Lv.2 Cael", "Lv.3 Aldric", "Lv.7 Brenna"}))
        << "the own figure joins them; a head without a character row gets no figure";
    // The sheets come from the worker: until a figure's is in, the figure and its name stay unseen.
    std::vector<std::string> sheets;
    // Nothing has stepped a frame since the list came in, so the figures must still be undressed
    // here. Their sheet names are gathered in the same pass for the wait that follows.
    for (const auto& walker : figures()) {
        EXPECT_FALSE(walker->dressed()) << walker->sheet();
        for (const auto& child : walker->children()) EXPECT_FALSE(child->isVisible()) << walker->sheet();
        sheets.push_back(walker->sheet());
    }
    awaitSheets(sheets);
    // Each figure wears its own sheet at 2.3 times its frames, and its name stands centred on a plate a tenth wider
    // than the name and twice as tall.
    for (const auto& walker : figures()) {
        ASSERT_TRUE(walker->dressed()) << walker->sheet();
        Sprite *body = nullptr, *plate = nullptr;
        Label* name = nullptr;
        for (const auto& child : walker->children()) {
            EXPECT_TRUE(child->isVisible()) << walker->sheet();
            if (auto* sprite = dynamic_cast<Sprite*>(child.get())) {
                // Body and plate are both sprites, so the texture's file name tells them apart. A
                // sprite without a texture counts as the body, and the later comparison with the
                // sheet's texture would then fail.
                const bool isPlate = sprite->texture() &&
                                     sprite->texture()->name().find("UI_Back_Main_PlayerName.png") != std::string::npos;
                (isPlate ? plate : body) = sprite;
            }
            if (auto* label = dynamic_cast<Label*>(child.get())) name = label;
        }
        ASSERT_TRUE(body && plate && name) << walker->sheet();
        // Comparing with the texture of this walker's own sheet catches a figure dressed in
        // another player's sheet, which a check for some texture would let through.
        EXPECT_EQ(body->texture(), SpriteFrameCache::instance().sheetTexture(walker->sheet()));
        EXPECT_FLOAT_EQ(body->scaleX(), 2.3f);
        EXPECT_FLOAT_EQ(body->scaleY(), 2.3f);
        EXPECT_FLOAT_EQ(name->fontSize(), 16);
        EXPECT_LT(plate->zOrder(), name->zOrder()) << "the plate lies under the name";
        // Name and plate are children of one figure, so their boxes can be compared without going
        // through world coordinates. A name 100 wide and 20 high needs a plate 110 wide and 40
        // high. The sum of the lower and upper edge is twice the centre, so equal sums mean equal
        // centres.
        const Rect text = name->boundingBox(), back = plate->boundingBox();
        EXPECT_NEAR(back.size.width, text.size.width * 1.1f, 0.01f);
        EXPECT_NEAR(back.size.height, text.size.height * 2, 0.01f);
        EXPECT_NEAR(back.minX() + back.maxX(), text.minX() + text.maxX(), 0.01f) << "centred along";
        EXPECT_NEAR(back.minY() + back.maxY(), text.minY() + text.maxY(), 0.01f) << "and across";
    }
    // Ninety frames let the figures walk for a while before the picture is taken, so drawing is
    // tried on a town in motion.
    frame(90);
    Image shot = draw();
    EXPECT_FALSE(shot.isEmpty());
    // The picture is written only when the environment variable names a folder; an ordinary run
    // leaves no file behind.
    if (const char* out = std::getenv("BRENMOOR_LAYOUT_PNGS")) savePng(shot, std::filesystem::path(out) / "town.png");

    // Cael's entry updates the name he already carries from level 2 to 5, and Brenna's missing
    // entry removes her. The own figure is in neither this list nor the next and still stays.
    walkers({{100004, "Cael", 5, 100005}});
    EXPECT_EQ(names(), (std::vector<std::string>{"Lv.3 Aldric", "Lv.5 Cael"})) << "Brenna left; Cael rose";
    walkers({{100002, "Brenna", 8, 100003}, {100004, "Cael", 5, 100005}});
    EXPECT_EQ(names(), (std::vector<std::string>{"Lv.3 Aldric", "Lv.5 Cael", "Lv.8 Brenna"}));
    // Gives an empty Ref when no figure has the id, which the assertions after each call turn into
    // a clear failure.
    const auto figureOf = [](int id) {
        for (const auto& walker : figures())
            if (walker->characterId == id) return walker;
        return Ref<TownWalker>();
    };
    const Ref<TownWalker> brenna = figureOf(100002);
    ASSERT_TRUE(brenna);
    // The allowed stretch runs from 4760 up to but not including 6040. That is one screen's width,
    // 1280, with 5400 in its middle.
    EXPECT_GE(brenna->position().x, 4760) << "back near the middle of the town";
    EXPECT_LT(brenna->position().x, 6040);
    // Brenna leaves and comes back with another head: she wears it, not the figure kept for her.
    walkers({{100004, "Cael", 5, 100005}});
    // The list before this one leaves her out, so she has truly left when she is listed again with
    // head 100004 in place of 100003.
    walkers({{100002, "Brenna", 8, 100004}, {100004, "Cael", 5, 100005}});
    const Ref<TownWalker> changed = figureOf(100002);
    ASSERT_TRUE(changed);
    // The first figure is still held by its Ref, so its address cannot have been given to the new
    // one, and different pointers do mean different figures.
    EXPECT_NE(changed, brenna);
    EXPECT_EQ(changed->headId(), 100004);
    EXPECT_NE(changed->sheet(), brenna->sheet()) << "the figure of her new head";
}

// The spans are given in the order in which names are placed, and the result holds one lift per
// span in that same order. An earlier name is not moved by a later one, so swapping two spans can
// change the answer.
TEST(TownNamesTest, ANameRisesTheLeastThatClearsTheNamesPlacedBeforeIt) {
    // Names 20 points high, 8 apart: one line up is 28 points.
    const auto at = [](float left, float right, float base = 0) { return NameSpan{left, right, base, 20}; };
    struct Case {
        std::vector<NameSpan> spans;
        std::vector<float> lifts;
    };
    // A name at base 30 reaches 50, and the gap of 8 makes 58, so one at base 10 that overlaps it
    // along has to rise 48. One at base 0 ends at 20, and 28 is still under 30, so it stays. In
    // the last row the third name, at base 5, first rises to 28, would then reach 48 and meet the
    // second name at 30, and so goes on to 58, a lift of 53.
    const Case cases[] = {
        {{}, {}},
        {{at(0, 100), at(120, 200)}, {0, 0}},                                // apart by more than the gap
        {{at(0, 100), at(105, 200)}, {0, 28}},                               // within the gap
        {{at(0, 100), at(50, 150), at(20, 120)}, {0, 28, 56}},               // three at one spot climb
        {{at(0, 100), at(50, 150), at(300, 400), at(90, 190)}, {0, 28, 0, 56}},  // a far one stays low
        {{at(100, 200), at(0, 90), at(50, 150)}, {0, 0, 28}},                // the first keeps its place wherever it stands
        // Figures of different heights: a short one's name clears a tall one's where that is drawn, not one line
        // over its own head; a name clear below or above another stays where it is.
        {{at(0, 100, 30), at(50, 150, 10)}, {0, 48}},
        {{at(0, 100, 30), at(50, 150, 0)}, {0, 0}},                          // clear below it
        {{at(0, 100, 0), at(50, 150, 10)}, {0, 18}},
        {{at(0, 100, 60), at(50, 150, 0)}, {0, 0}},
        {{at(0, 100, 0), at(60, 160, 30), at(40, 140, 5)}, {0, 0, 53}},      // over the first, then over the second
    };
    // The lifts are compared exactly, without a tolerance. That holds because edges, heights and
    // the gap are small whole numbers, which floats add and subtract without rounding.
    for (const Case& c : cases) EXPECT_EQ(nameLifts(c.spans, 8), c.lifts) << c.spans.size() << " names";
}

// A player who rises a level reads the new level under the own figure at once, as the head beside it does, not only
// when the server next lists the players walking the town.
TEST_F(TownPackTest, TheOwnFiguresNameTakesANewLevelAtOnce) {
    // The parameter keeps its defaults here, as in the opening test, while the tests further down
    // name the town in i0.
    Events::EVENTPARAM town;
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_MAIN_UI_OPEN, &town);
    ASSERT_TRUE(logic()->scrollLayer());
    walkers({{100002, "Brenna", 7, 100003}});
    EXPECT_EQ(names(), (std::vector<std::string>{"Lv.3 Aldric", "Lv.7 Brenna"}));
    DataManager::getInstance()->getPlayerData(true)->setGrade(4);
    // The event carries only the kind of change, so the new level has to be in the record before
    // it is raised. No walker list is sent between the change and the checks, so the new name
    // cannot come from one.
    Events::raise(Events::PlayerDataChanged{.kind = UIMainLogic::UI_TYPE_MAIN_REFRESH_PLAYER});
    EXPECT_EQ(logic()->townHud()->MainPlayerHead->level->string(), "4");
    EXPECT_EQ(names(), (std::vector<std::string>{"Lv.4 Aldric", "Lv.7 Brenna"}));
}

// The same four figures are measured twice, first close together and then far apart. The second
// measurement shows that the names come down again and do not keep the lift from the crowd.
TEST_F(TownPackTest, FiguresThatWalkTogetherHaveTheirNamesStackedAndApartOnOneLine) {
    Events::EVENTPARAM town;
    town.i0 = UIMainLogic::UI_TYPE_MAIN_TOWN;
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_MAIN_UI_OPEN, &town);
    ASSERT_TRUE(logic()->scrollLayer());
    walkers({{100002, "Brenna", 7, 100003}, {100003, "Tamsin", 4, 100004}, {100004, "Cael", 23, 100005}});
    std::vector<std::string> sheets;
    for (const auto& walker : figures()) sheets.push_back(walker->sheet());
    awaitSheets(sheets);
    // Puts the figures in a row at the given spacing, lets one frame pass so the names are
    // arranged for the new places, and returns the names' boxes in world coordinates.
    const auto nameBoxes = [this](float spacing) {
        std::vector<Ref<TownWalker>> list = figures();
        float x = 1280 * 0.5f + 5400;  // the middle of the screen the town opens on
        for (const auto& walker : list) {
            EXPECT_TRUE(walker->dressed()) << walker->sheet() << ": an undressed figure shows no name";
            // A figure still running its walk would move off the place it is given on the next
            // line, and the spacing would no longer be the one asked for.
            walker->stopAllActions();
            walker->setPosition({x, 0});
            x += spacing;
        }
        // The names are read only after a step, because moving the figures alone leaves them where
        // the last arrangement put them.
        frame(1);
        std::vector<Rect> boxes;
        for (const auto& walker : list) {
            for (const auto& child : walker->children()) {
                if (auto* label = dynamic_cast<Label*>(child.get())) {
                    const Vec2 corner = label->convertToWorldSpace({0, 0});
                    boxes.push_back({corner.x, corner.y, label->contentSize().width, label->contentSize().height});
                }
            }
        }
        return boxes;
    };
    // At 30 apart the four figures stand at 6040, 6070, 6100 and 6130, so their names overlap
    // along and can only be told apart by height.
    std::vector<Rect> together = nameBoxes(30);
    // Three listed players and the own one. The count also shows that each figure gave its label.
    ASSERT_EQ(together.size(), 4u);
    for (std::size_t i = 0; i < together.size(); ++i) {
        // Starting after i compares each pair once and no name with itself: six pairs for four
        // names.
        for (std::size_t j = i + 1; j < together.size(); ++j) {
            EXPECT_FALSE(together[i].intersects(together[j])) << "names " << i << " and " << j << " overlap";
        }
    }
    std::vector<Rect> apart = nameBoxes(400);
    for (const Rect& box : apart) EXPECT_FLOAT_EQ(box.origin.y, apart.front().origin.y) << "back on one line";
    const auto highest = std::max_element(together.begin(), together.end(),
                                          [](const Rect& a, const Rect& b) { return a.origin.y < b.origin.y; });
    // The top name of four is three lifts up, and a lift is a name's height plus a gap, so the
    // rise has to exceed three heights. Two names sharing a line would leave it at two lifts.
    EXPECT_GT(highest->origin.y, apart.front().origin.y + 3 * apart.front().size.height) << "four names, four lines";
}

// A tap on another player's figure asks for that player's card, even in front of a building, which then stays shut,
// and in front of the own figure, which asks for nothing then; a drag that starts on a figure moves the town and asks
// for nothing.
TEST_F(TownPackTest, ATapOnAFigureAsksForItsPlayersCardInsteadOfTheBuildingBehind) {
    Events::EVENTPARAM town;
    town.i0 = UIMainLogic::UI_TYPE_MAIN_TOWN;
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_MAIN_UI_OPEN, &town);
    ASSERT_TRUE(logic()->scrollLayer());
    // The probe listens for the card's request together with the events of the town's other
    // functions. One event seen therefore means that none of the other watched ones came along
    // with it.
    const std::vector<Events::CallbackEventID> watched = {
        Events::CE_PLAYER_MESSAGE_REQUEST, Events::CE_ARENA_SHOW,        Events::CE_MEMBER_LIST_REQUEST,
        Events::CE_CHAPTER_SHOW,           Events::CE_MAIN_FUNC_LEGION,  Events::CE_MEMBER_GROUP_SHOW,
        Events::CE_MAIN_FUNC_INSTANCE,     Events::CE_SHOP_REQUEST,      Events::CE_GET_MEMBER_REQUEST,
        Events::CE_BABEL_REQUEST,          Events::CE_MAIN_FUNC_YUANZHENG};
    auto probe = makeRef<EventProbe>();
    for (auto id : watched) Events::EventInterface::PushCallbackEvent(id, probe.get(), &EventProbe::onEvent);
    walkers({{100002, "Brenna", 7, 100003}});
    std::vector<std::string> sheets;
    for (const auto& walker : figures()) sheets.push_back(walker->sheet());
    awaitSheets(sheets);
    UIMainScroll* strip = logic()->scrollLayer()->foreground();
    Ref<TownWalker> brenna, own;
    for (const auto& walker : figures()) {
        // Standing still keeps the figures where the test puts them. With one player listed there
        // are two figures, so the one that is not 100002 is the own one.
        walker->stopAllActions();
        (walker->characterId == 100002 ? brenna : own) = walker;
    }
    ASSERT_TRUE(brenna && brenna->dressed() && own);
    own->setPosition({0, 0});  // out of the way
    // Brenna stands in front of the first building on the screen, whose tap alone opens it.
    CustomControlButton* building = nullptr;
    for (CustomControlButton* button : strip->buttons())
        if (!building && button && button->isVisibleOnScreen()) building = button;
    ASSERT_TRUE(building);
    // The point is halfway along the building and 30 above its bottom edge, turned into world
    // coordinates because taps are given on the screen.
    const Vec2 door = building->convertToWorldSpace({building->contentSize().width / 2, 30});
    tap(door);
    // This first tap shows that the spot does open the building and sends a single event. Without
    // it, the later silence of the building would prove nothing.
    ASSERT_EQ(probe->seen.size(), 1u) << "the building alone";
    probe->seen.clear();
    // The own figure walked to the tap; Brenna passes in front of it.
    brenna->setPosition(strip->playerNode->convertToNodeSpace(door - Vec2(0, 20)));
    // Ten to the right of Brenna, so that both figures cover the tapped point and the tap has to
    // choose between them.
    own->setPosition(brenna->position() + Vec2(10, 0));
    for (const auto& walker : figures()) walker->stopAllActions();
    frame();
    // Both figures have to be under the point; otherwise the next tap would say nothing about
    // which of them wins.
    ASSERT_TRUE(brenna->touches(door) && own->touches(door));
    tap(door);
    ASSERT_EQ(probe->seen.size(), 1u) << "the card alone";
    // The request carries the tapped player's character id in i0, which is how the card of the
    // right player is asked for.
    EXPECT_EQ(probe->seen.front().i0, 100002);

    probe->seen.clear();
    const float from = strip->position().x;
    // The drag starts on the same point, which lies on both figures and the building. Of the 200
    // moved, at least 150 must reach the strip.
    drag(door, door + Vec2(-200, 0));
    EXPECT_LT(strip->position().x, from - 150) << "the town moved";
    EXPECT_TRUE(probe->seen.empty());
    // The probe was registered by its plain pointer, so it is taken off the events before its Ref
    // goes out of scope.
    Events::EventInterface::DelCallbackEventByObject(probe.get());
}

// One recursive walk is used twice: over the strip to find the keepers and over the HUD to find
// the buttons. Then each keeper is held against each button.
TEST_F(TownPackTest, TheTownOpensWithNoKeeperOfABuildingUnderTheHudsButtons) {
    Events::EVENTPARAM town;
    town.i0 = UIMainLogic::UI_TYPE_MAIN_TOWN;
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_MAIN_UI_OPEN, &town);
    ASSERT_TRUE(logic()->townHud() && logic()->scrollLayer());
    frame(1);
    // Converting both corners takes in the scale and place of the parents. Two corners describe
    // the box only for a node that is not rotated.
    const auto worldBox = [](const Node& node) {
        const Vec2 low = node.convertToWorldSpace({0, 0});
        const Vec2 high = node.convertToWorldSpace({node.contentSize().width, node.contentSize().height});
        return Rect(low, Size(high.x - low.x, high.y - low.y));
    };
    // A node can be marked visible while a parent above it is hidden, so the whole chain up to the
    // root is asked.
    const auto shown = [](const Node& node) {
        for (const Node* at = &node; at; at = at->parent()) {
            if (!at->isVisible()) return false;
        }
        return true;
    };
    std::vector<Rect> keepers, buttons;
    const Rect screen(0, 0, 1280, 720);
    const Node* skipped = nullptr;
    // Held in a std::function because the lambda calls itself by name to go down into the
    // children.
    std::function<void(const Node&)> walk = [&](const Node& node) {
        // A keeper is known by the folder in its texture's name. It counts only when it is shown
        // and lies at least partly on the screen, since those further along the strip cannot be
        // under a button now.
        if (const auto* sprite = dynamic_cast<const Sprite*>(&node);
            sprite && sprite->texture() && sprite->texture()->name().find("images/npc/") != std::string::npos &&
            shown(node) && worldBox(node).intersects(screen)) {
            keepers.push_back(worldBox(node));
        }
        if (dynamic_cast<const ControlButton*>(&node) && shown(node)) buttons.push_back(worldBox(node));
        for (const auto& child : node.children()) {
            // The skipped node is null on the first pass, so nothing is left out. On the second it
            // is the strip, whose own buttons must not be taken for the HUD's.
            if (child.get() != skipped) walk(*child);
        }
    };
    walk(*logic()->scrollLayer()->foreground());
    // The first pass's keepers are set aside under another name. The list moved from is cleared
    // before it is used again, because a move leaves its contents unspecified.
    std::vector<Rect> strip = std::move(keepers);
    keepers.clear();
    buttons.clear();  // the buildings' own tap areas
    skipped = logic()->scrollLayer()->foreground();
    walk(*logic()->townHud());
    // With no keepers in view the loops below would run empty and the test would pass without
    // checking anything.
    ASSERT_FALSE(strip.empty()) << "the opening view shows keepers";
    for (const Rect& keeper : strip) {
        for (const Rect& button : buttons) {
            // An overlap needs both a width and a height above zero, so boxes that merely share an
            // edge are accepted.
            EXPECT_FALSE(keeper.intersection(button).size.width > 0 && keeper.intersection(button).size.height > 0)
                << "a keeper at " << keeper.origin.x << ", " << keeper.origin.y << " under a button at "
                << button.origin.x << ", " << button.origin.y << " " << button.size.width << "x" << button.size.height;
        }
    }
}

TEST_F(TownPackTest, ThePlayersCardShowsPowerWithTheHudsPicture) {
    Events::EVENTPARAM town;
    town.i0 = UIMainLogic::UI_TYPE_MAIN_TOWN;
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_MAIN_UI_OPEN, &town);
    ASSERT_TRUE(logic()->townHud());
    logic()->showUIPlayerInfo();
    UIPlayerInfo* card = logic()->playerInfoPanel();
    ASSERT_TRUE(card && card->UIPlayerInfoPower01);
    ASSERT_TRUE(logic()->townHud()->UIMainPowerIcon);
    // Comparing the two frames, and not a file name, lets the picture be replaced as long as card
    // and HUD change together.
    EXPECT_EQ(card->UIPlayerInfoPower01->spriteFrame(), logic()->townHud()->UIMainPowerIcon->spriteFrame())
        << "one picture for power, not a coin";
}

// The card's experience bar fills its track from the left edge, as far as the share of the level earned: none at
// none, the whole track at all of it.
TEST_F(TownPackTest, ThePlayersCardFillsItsExperienceBarFromTheLeftByTheShareEarned) {
    Events::EVENTPARAM town;
    town.i0 = UIMainLogic::UI_TYPE_MAIN_TOWN;
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_MAIN_UI_OPEN, &town);
    PlayerData* me = DataManager::getInstance()->getPlayerData(true);
    const std::int64_t needed = DBManager::requiredExperience(me->getGrade());
    // The loop sets shares of this amount, so with nothing needed all four shares would be the
    // same zero experience.
    ASSERT_GT(needed, 0);
    for (const double share : {0.0, 0.25, 0.5, 1.0}) {
        SCOPED_TRACE(testing::Message() << share << " of the level");
        // The cast drops fractions: a quarter of 1001 is set as 250, not 250.25. The tolerance on
        // the width below has room for that.
        me->setNowExp(static_cast<std::int64_t>(static_cast<double>(needed) * share));
        // The card is opened afresh for each share and hidden at the end of the round, so the bar
        // is built from the experience just set.
        logic()->showUIPlayerInfo();
        UIPlayerInfo* card = logic()->playerInfoPanel();
        ASSERT_TRUE(card && card->UIPlayerInfoPlayerEXPBar && card->UIPlayerInfoEXPNumLabel);
        Node* fill = card->UIPlayerInfoPlayerEXPBar;
        ASSERT_TRUE(fill->parent() && !fill->parent()->children().empty());
        const Node* track = fill->parent()->children().front().get();
        // The track is taken to be the first child beside the fill. Were the fill itself first, it
        // would be compared with itself and the checks would mean nothing.
        ASSERT_NE(track, fill);
        // Both boxes go through the transform they are drawn with, so a bar shortened by scaling
        // is measured as it appears and not by its unscaled size.
        const Rect trackBox = track->drawnTransform().apply(Rect({}, track->contentSize()));
        const Rect fillBox = fill->drawnTransform().apply(Rect({}, fill->contentSize()));
        EXPECT_NEAR(fillBox.minX(), trackBox.minX(), 4) << "from the track's left edge";
        // The width may be off by three hundredths of the track plus half a point. On a track 200
        // wide that is 6.5, so a quarter share may measure from 43.5 to 56.5.
        EXPECT_NEAR(fillBox.size.width, trackBox.size.width * share, trackBox.size.width * 0.03 + 0.5);
        EXPECT_NEAR(fillBox.center().y, trackBox.center().y, 1) << "within the track";
        logic()->hideUIPlayerInfo();
    }
}

// The time to the next point of stamina sits under the stamina it counts for, on a back that stays clear of the
// button beside it and inside the HUD's frame.
TEST_F(TownPackTest, TheStaminaTimerKeepsClearOfTheButtonBesideItAndInsideTheFrame) {
    Events::EVENTPARAM town;
    town.i0 = UIMainLogic::UI_TYPE_MAIN_TOWN;
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_MAIN_UI_OPEN, &town);
    UIMain* hud = logic()->townHud();
    ASSERT_TRUE(hud && hud->MainEnergyRecoverTimeBack && hud->MainEnergyRecoverTimeLabel && hud->MainAddEnergyButton);
    ASSERT_TRUE(hud->UIMainCoinLayer && !hud->UIMainCoinLayer->children().empty());
    // The time is stored before the timer is opened, so there is something to count down and the
    // back behind it is shown.
    DataManager::getInstance()->setVitalityRecoveryNextTime(199);
    logic()->openVitalityRecoveryTimer();
    ASSERT_TRUE(hud->MainEnergyRecoverTimeBack->isVisible());
    const auto box = [](const Node* node) { return node->drawnTransform().apply(Rect({}, node->contentSize())); };
    const Rect back = box(hud->MainEnergyRecoverTimeBack);
    const Rect button = box(hud->MainAddEnergyButton);
    // The first child of the coin layer is the picture of the frame. From here to the end of the
    // test this name hides the fixture's frame() helper.
    const Rect frame = box(hud->UIMainCoinLayer->children().front().get());
    EXPECT_LT(back.maxX(), button.minX()) << "clear of the + beside it";
    EXPECT_GE(back.minY(), frame.minY() + 4) << "above the frame's bottom edge";
    const Rect time = box(hud->MainEnergyRecoverTimeLabel);
    EXPECT_GE(time.minX(), back.minX());
    // Together with the line above it, this keeps the time from sticking out of its back at either
    // end.
    EXPECT_LE(time.maxX(), back.maxX()) << "the time on its back";
    logic()->closeVitalityRecoveryTimer();
}

TEST_F(TownPackTest, ATownLeftBeforeTheFiguresSheetsArriveLetsTheirLoadsFinishUnharmed) {
    Events::EVENTPARAM town;
    town.i0 = UIMainLogic::UI_TYPE_MAIN_TOWN;
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_MAIN_UI_OPEN, &town);
    ASSERT_TRUE(logic()->scrollLayer());
    walkers({{100002, "Brenna", 7, 100003}, {100004, "Cael", 2, 100005}});
    std::vector<std::string> sheets;
    // The figures are held only for the length of this loop. Keeping their Refs in a variable
    // would keep the figures alive after the town closes and defeat the test.
    for (const auto& walker : figures()) sheets.push_back(walker->sheet());
    ASSERT_EQ(sheets.size(), 3u);
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_MAIN_UI_HIDE);
    // Releases what the pool still holds for later, so that closing the town really lets go of its
    // figures before the loads finish.
    drainPool();
    // Only the loads hold the figures now; each dresses its figure, which then goes.
    awaitSheets(sheets);
    // A sheet can be in the cache before the work waiting for it has run, so a few more frames are
    // stepped to let that work finish.
    frame(3);
    for (const std::string& sheet : sheets) EXPECT_TRUE(SpriteFrameCache::instance().hasSheet(sheet)) << sheet;

    Events::EventInterface::ExecuteCallbackEvent(Events::CE_MAIN_UI_OPEN, &town);
    walkers({{100002, "Brenna", 7, 100003}});
    // No wait comes before this check: Brenna's sheet and the own one were both loaded in the
    // first round and are found in the cache.
    for (const auto& walker : figures()) EXPECT_TRUE(walker->dressed()) << "a sheet already in dresses at once";
}

TEST_F(TownPackTest, ClosingTheLevelUpAnnouncesWhatTheNewLevelOpensAndWithoutATownItWaits) {
    PlayerData* me = DataManager::getInstance()->getPlayerData(true);
    // Moves ten other unlocks to level 99, out of reach of the step from 3 to 4, so that they
    // cannot take the place of the one looked for.
    for (auto set : {&PlayerData::setOrnamentGrade, &PlayerData::setInstanceGrade, &PlayerData::setGameWarGrade,
                     &PlayerData::setTanXianGrade, &PlayerData::setHeplerGrade, &PlayerData::setAchievementeGrade,
                     &PlayerData::setAnswerBookGrade, &PlayerData::setAttributeRestraintGrade,
                     &PlayerData::setFactionGrade, &PlayerData::setReincarnationGrade}) {
        (me->*set)(99);
    }
    me->setArenaGrade(4);
    me->setTowerGrade(4);
    StaticVariable::s_bIsArena = true;
    DataManager::getInstance()->setGuideState(8, true);  // else the guide's first unlock, the tavern, comes on top
    Events::EVENTPARAM levels;
    // The values come in pairs of before and after: i0 and i4 are the level, i8 and i12 the figure
    // the panel shows as SP. The panel is checked for the second of each pair, 4 and 64.
    levels.i0 = 3;
    levels.i4 = 4;
    levels.i8 = 63;
    levels.i12 = 64;
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_PLAYER_LEVEL_UP, &levels);
    EXPECT_FALSE(logic()->levelUpPanel()) << "no town to show it in";
    const auto& queued = DataManager::getInstance()->getUIOpenActions();
    // With no town open, the level-up is saved as an event to raise later, and the next opening of
    // the town works through that list.
    EXPECT_NE(std::find(queued.begin(), queued.end(), Events::CE_PLAYER_LEVEL_UP_RESULT_SHOW), queued.end());

    Events::EVENTPARAM town;
    town.i0 = UIMainLogic::UI_TYPE_MAIN_TOWN;
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_MAIN_UI_OPEN, &town);
    ASSERT_TRUE(logic()->levelUpPanel()) << "the next town shows the saved level-up";
    EXPECT_EQ(logic()->levelUpPanel()->UIPlayerLevelUpResultNewNowLevel->string(), "4");
    EXPECT_EQ(logic()->levelUpPanel()->UIPlayerLevelUpResultNewNowSP->string(), "64");
    // The close button's handler is called directly, with no sender. Closing this panel is what
    // brings up the announcement checked next.
    logic()->onClickButtonCallBack_UIPlayerLevelUpResultNewCloseBtn(nullptr, {});
    EXPECT_FALSE(logic()->levelUpPanel());
    ASSERT_TRUE(logic()->systemOpenPanel()) << "the level is compared before it is forgotten";
    // The name is read from the language table at row 900640 + 8 = 900648, so the test does not
    // depend on the wording.
    EXPECT_EQ(logic()->systemOpenPanel()->UISystemOpenSystemName->string(),
              DBManager::getInstance()->queryLanguage(900640 + 8));
    logic()->onClickButtonCallBack_UISystemOpenCloseBtn(nullptr, {});
    EXPECT_FALSE(logic()->systemOpenPanel());
    // A static outlives the purge of the data in the teardown, so it is set back by hand for the
    // tests that run later.
    StaticVariable::s_bIsArena = false;
}

TEST_F(TownPackTest, AnOwnHeadWithoutACharacterRowGivesNoOwnFigureAndTheOthersStillWalk) {
    // The same head id that gives Nohead no figure in the opening test. It is set before the town
    // opens, so the own figure is missing from the start.
    DataManager::getInstance()->getPlayerData(true)->setHeadId(424242);
    Events::EVENTPARAM town;
    town.i0 = UIMainLogic::UI_TYPE_MAIN_TOWN;
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_MAIN_UI_OPEN, &town);
    ASSERT_TRUE(logic()->scrollLayer());
    walkers({{100002, "Brenna", 7, 100003}, {100004, "Cael", 2, 100005}});
    EXPECT_EQ(names(), (std::vector<std::string>{"Lv.2 Cael", "Lv.7 Brenna"})) << "tried once, and given up";
    // A second list shows that the missing own figure neither turns up later nor disturbs the
    // update of a figure already there, from level 7 to 9.
    walkers({{100002, "Brenna", 9, 100003}});
    EXPECT_EQ(names(), (std::vector<std::string>{"Lv.9 Brenna"})) << "each player's own name and level";
    EXPECT_EQ(DataManager::getInstance()->getPlayerData(true)->getName(), "Aldric") << "the own record is untouched";
}

TEST_F(TownPackTest, TheStewardSendsItsOrdersOnlyWhenTheyChangeWhatItDoes) {
    std::vector<Packets::CGAssistantSet> orders;
    // Puts a recorder in place of the sender shared by the whole process and keeps the former one
    // to put back at the end.
    const CNetIO::Sender previous = CNetIO::setSender([&orders](NetData& data) {
        auto frame = data.frame();
        // The packet's id stands in bytes 2 to 5, highest byte first, and the body starts at byte
        // 6. Bytes 0, 0, 1, 2 would read as 1 << 8 | 2 = 258.
        const int id = frame[2] << 24 | frame[3] << 16 | frame[4] << 8 | frame[5];
        // Other packets are dropped, so the counts below speak of the steward's orders alone.
        if (id != Packets::CGAssistantSet::kId) return;
        Packets::CGAssistantSet read;
        SocketInputStream in(frame.data() + 6, frame.size() - 6);
        Wire::read(in, read);
        orders.push_back(read);
    });
    AssistantData* record = DataManager::getInstance()->getAssistantData();
    record->setResult(0);  // hired
    record->setChapterId(600001);
    // Type 1 goes with a chapter and type 2 with an instance, as the orders below show; an order
    // to stop carries type 0.
    record->setType(1);
    record->setIsRun(1);
    record->instanceIds = {500001, 500002};
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_ASSISTANT_RECEIVED);
    ASSERT_TRUE(logic()->assistantPanel());

    logic()->onClickButtonCallBack_UIManagerStartBtn2(nullptr, {});
    EXPECT_TRUE(orders.empty()) << "switching from the latest chapter asks first";
    logic()->onClickButtonCallBack_UIAssistantAutoBuyBtn(nullptr, {});
    ASSERT_EQ(orders.size(), 1u) << "a running steward hears of the new auto-buy at once";
    EXPECT_EQ(orders[0].isAutoBuySweep, 1);
    EXPECT_EQ(orders[0].type, 1);
    EXPECT_EQ(orders[0].targetId, 600001) << "the latest chapter, by its record";
    // Stopping is itself an order. It is the second one, after which the auto-buy switch has no
    // running steward to tell.
    logic()->onClickButtonCallBack_UIAssistantStopBtn(nullptr, {});
    ASSERT_EQ(orders.size(), 2u);
    EXPECT_EQ(orders[1].isRun, 0);
    EXPECT_EQ(orders[1].type, 0);
    logic()->onClickButtonCallBack_UIAssistantAutoBuyBtn(nullptr, {});
    EXPECT_EQ(orders.size(), 2u) << "a stopped steward is not told";

    logic()->showUIManagerChooseInstance();
    ASSERT_TRUE(logic()->instanceChooser());
    EXPECT_EQ(logic()->assistantSelection(), 0) << "the first row is chosen on opening";
    {
        CustomScrollView* list = logic()->instanceChooser()->UIManagerChooseInstanceScrollView;
        ASSERT_TRUE(list);
        ASSERT_FALSE(list->container()->children().empty());
        for (Node* row : list->container()->children()) {
            EXPECT_LE(row->position().x + row->contentSize().width, list->viewSize().width)
                << "a row runs past the list's right edge and is cut";
        }
    }
    // The record lists two instances, so 0 and 1 are the valid rows and 5 is past the end.
    logic()->selectUIManagerChooseInstance(5);
    EXPECT_EQ(logic()->assistantSelection(), 0) << "a row that is not there changes nothing";
    logic()->selectUIManagerChooseInstance(1);
    logic()->onClickButtonCallBack_UIManagerChooseInstanceBtn_(nullptr, {});
    EXPECT_FALSE(logic()->instanceChooser());
    // The button that sent nothing at the start sends its order at once now, the steward having
    // been stopped in between.
    logic()->onClickButtonCallBack_UIManagerStartBtn2(nullptr, {});
    ASSERT_EQ(orders.size(), 3u);
    EXPECT_EQ(orders[2].type, 2);
    EXPECT_EQ(orders[2].targetId, 500002) << "the chosen instance";
    // The recorder writes into a local list by reference, so it must not stay in place once this
    // test returns.
    CNetIO::setSender(previous);
}

// What the steward brought back: each name under its goods, the row centred in the panel whatever the window's opening
// zoom, seven at most.
TEST_F(TownPackTest, TheStewardsGoodsStandCentredWithEachNameUnderItsIcon) {
    // Averages the world positions of the left and right edge, which gives the true middle
    // whatever the node's anchor or scale.
    const auto centreX = [](Node* node) {
        const Vec2 a = node->convertToWorldSpace({0, 0});
        const Vec2 b = node->convertToWorldSpace({node->contentSize().width, 0});
        return (a.x + b.x) / 2;
    };
    // Two goods leave some of the slots empty, and nine are more than the slots can take, so both
    // ends of the row's filling are tried.
    for (const int goods : {2, 9}) {
        Ref<AssistantResultData> result = makeRef<AssistantResultData>();
        for (int i = 0; i < goods; ++i) {
            result->goodsIds.push_back(330001);
            result->goodsAmounts.push_back(i + 1);
        }
        logic()->showUIManagerResult(result.get());
        UIManagerResultNew* panel = logic()->assistantResult();
        ASSERT_TRUE(panel);
        const int shown = std::min(goods, UIManagerResultNew::kIcons);
        ASSERT_TRUE(panel->UIManagerResultNewItemNode);
        const float middle = centreX(panel->UIManagerResultNewItemNode);
        // The world length of one step of 120 in the panel. Measuring it takes in whatever zoom
        // the opening window has at this moment.
        const float scale = panel->UIManagerResultNewItemNode->convertToWorldSpace({120, 0}).x -
                            panel->UIManagerResultNewItemNode->convertToWorldSpace({0, 0}).x;
        for (int i = 0; i < UIManagerResultNew::kIcons; ++i) {
            UIItemClick* icon = panel->icons[static_cast<std::size_t>(i)];
            Label* name = panel->iconNames[static_cast<std::size_t>(i)];
            // Each slot has to have its icon and name even when no goods fall to it; an unused
            // icon is hidden, not missing.
            ASSERT_TRUE(icon && name);
            EXPECT_EQ(icon->isVisible(), i < shown) << goods << " goods, slot " << i;
            if (i >= shown) continue;
            EXPECT_NEAR(centreX(icon), centreX(name), 0.5f) << goods << " goods, slot " << i;
            // 120 apart, the row's middle on the panel's.
            EXPECT_NEAR(centreX(name), middle + scale * (static_cast<float>(i) - (shown - 1) / 2.f), 0.5f)
                << goods << " goods, slot " << i;
        }
        logic()->hideUIManagerResult();
    }
}

// The server's offer names its price in diamonds and what it gives; only OK buys, and the server checks the diamonds.
TEST_F(TownPackTest, TheMonthCardAndActivityBadgesComeAndGoWithTheirButtons) {
    // The former values are kept because these statics outlive the fixture's teardown; they are
    // put back at the end.
    const bool monthCard = StaticVariable::s_bIsOpenMonthCard, activity = StaticVariable::s_bIsOpenActivity;
    StaticVariable::s_bIsOpenMonthCard = StaticVariable::s_bIsOpenActivity = true;
    PlayerData* me = DataManager::getInstance()->getPlayerData(true);
    // The record is set so that both badges have something to announce. What then hides or shows
    // them is the pair of switches alone.
    me->setMonthPayActive(1);
    me->setMonthPayRewardGet(0);
    DataManager::getInstance()->getActivityData()->setCanReceiveGrade(true);
    Events::EVENTPARAM town;
    town.i0 = UIMainLogic::UI_TYPE_MAIN_TOWN;
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_MAIN_UI_OPEN, &town);
    UIMain* hud = logic()->townHud();
    ASSERT_TRUE(hud && hud->MainActivityButton5Subscript && hud->MainActivityButton3Subscript);
    struct Case {
        bool monthCard, activity;
    };
    // Goes through the four combinations and ends where it began, so a badge that was hidden also
    // has to come back.
    for (const Case c : {Case{true, true}, Case{false, true}, Case{true, false}, Case{false, false}, Case{true, true}}) {
        StaticVariable::s_bIsOpenMonthCard = c.monthCard;
        StaticVariable::s_bIsOpenActivity = c.activity;
        // The switches are plain statics that tell nobody of a change, so this event is raised to
        // have the HUD look at them again.
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_SHARE_STATE_REFRESH);
        SCOPED_TRACE(testing::Message() << "month card " << c.monthCard << ", activity " << c.activity);
        EXPECT_EQ(hud->MainActivityButton5->isVisible(), c.monthCard);
        EXPECT_EQ(hud->MainActivityButton5Subscript->isVisible(), c.monthCard);
        EXPECT_EQ(hud->MainActivityButton3->isVisible(), c.activity);
        EXPECT_EQ(hud->MainActivityButton3Subscript->isVisible(), c.activity);
    }
    StaticVariable::s_bIsOpenMonthCard = monthCard;
    StaticVariable::s_bIsOpenActivity = activity;
}

TEST_F(TownPackTest, TheStaminaOfferAsksWithTheServersFiguresAndOnlyOkBuys) {
    registerTownFeature();  // again: the town's controller is still the only one, and buys once
    // Collects the frames for the whole test, so the counts below add up over the steps and do not
    // start again at zero.
    SentFrames sent;
    Events::EVENTPARAM offer;
    offer.i0 = 2;   // bought today
    offer.i4 = 80;  // diamonds
    offer.i8 = 60;  // stamina
    // Cancel comes first, so the count must still be 0 after it and 1 after the confirmation. The
    // other way round, a purchase sent by Cancel would be harder to tell from the first.
    for (const bool confirm : {false, true}) {
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_ENERGY_RECHARGE_DATA_RECEIVED, &offer);
        UITips2* box = UITips2::shown();
        ASSERT_TRUE(box && box->text);
        EXPECT_EQ(box->text->string(), "Spend 80 diamonds on 60 stamina?");
        if (confirm) {
            box->onClickButtonCallBack_UITips2ConfirmBtn(nullptr, {});
        } else {
            box->onClickButtonCallBack_UITips2CancelBtn(nullptr, {});
        }
        EXPECT_EQ(sent.of<Packets::CGEnergyRecharge>().size(), confirm ? 1u : 0u);
    }
    // Showing and answering the offer must not ask the server for it again. This also gives the
    // next check, for one request, a count of zero to start from.
    EXPECT_TRUE(sent.of<Packets::CGEnergyRechargedata>().empty());
    logic()->onClickButtonCallBack_MainAddEnergyButton(nullptr, {});
    EXPECT_EQ(sent.of<Packets::CGEnergyRechargedata>().size(), 1u) << "the bar's plus asks for the offer";

    // Asked by the bar's plus, the offer only offers; asked because a battle needs more stamina than is left, it
    // says so first.
    const auto offered = [&] {
        // Brings up the offer, reads its words and closes it with Cancel, so that one call leaves
        // no box behind for the next. Without a box it gives an empty text, which fails the
        // comparison.
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_ENERGY_RECHARGE_DATA_RECEIVED, &offer);
        UITips2* box = UITips2::shown();
        const std::string said = box && box->text ? box->text->string() : std::string();
        if (box) box->onClickButtonCallBack_UITips2CancelBtn(nullptr, {});
        return said;
    };
    EXPECT_EQ(offered(), "Spend 80 diamonds on 60 stamina?");
    // This request stands for the battle's. It changes the wording of the next offer, although the
    // server's figures stay the same.
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_ENERGY_RECHARGE_DATA_REQUEST);
    EXPECT_EQ(offered(), "Your stamina has run out. Spend 80 diamonds on 60 stamina?");
    // Asking through the plus again has to bring back the plain wording, so the note about the
    // stamina must not stick from the request before.
    logic()->onClickButtonCallBack_MainAddEnergyButton(nullptr, {});
    EXPECT_EQ(offered(), "Spend 80 diamonds on 60 stamina?");
}

}  // namespace

// The bar of stamina, diamonds and silver as the town opens: each icon inside the bar's riveted border, and icon,
// figure and "+" standing on the bar's middle line, the stamina's count-down under its figure and inside the bar.
TEST_F(TownPackTest, TheTopBarStandsEachIconFigureAndButtonOnItsMiddleInsideItsBorder) {
    Events::EVENTPARAM town;
    town.i0 = UIMainLogic::UI_TYPE_MAIN_TOWN;
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_MAIN_UI_OPEN, &town);
    UIMain* hud = logic()->townHud();
    ASSERT_TRUE(hud);
    // One frame passes before anything is measured, so the boxes are those of a HUD that has been
    // through a step.
    frame(1);
    const auto worldBox = [](const Node& node) {
        const Vec2 low = node.convertToWorldSpace({0, 0});
        const Vec2 high = node.convertToWorldSpace({node.contentSize().width, node.contentSize().height});
        return Rect(low, Size(high.x - low.x, high.y - low.y));
    };
    // The middle in height only; the places along the bar are checked by comparing edges.
    const auto middle = [](const Rect& box) { return box.minY() + box.size.height / 2; };
    const Rect bar = worldBox(*hud->UIMainCoinLayer);
    // The width kept free at the bar's left and right ends. An icon may start 6 in from the left
    // edge at the earliest, and a button must end 6 before the right one.
    constexpr float kBorder = 6;
    struct Group {
        Node* icon;
        Node* figure;
        Node* button;
    };
    // In the last group the picture is MainAddCoinBt and the button is MainAddCoinButton; the two
    // names are easily swapped.
    const Group groups[] = {{hud->MainAddEnergyIcon, hud->MainEnergyDefaultLabel, hud->MainAddEnergyButton},
                            {hud->MainAddMoneyIcon, hud->MainMoneyLabel, hud->MainAddMoneyButton},
                            {hud->MainAddCoinBt, hud->MainCoinLabel, hud->MainAddCoinButton}};
    for (const Group& group : groups) {
        const Rect icon = worldBox(*group.icon), figure = worldBox(*group.figure), button = worldBox(*group.button);
        const std::string& name = group.icon->name();
        EXPECT_GE(icon.minX(), bar.minX() + kBorder) << name << " inside the bar";
        EXPECT_LE(button.maxX(), bar.maxX() - kBorder) << name << "'s + inside the bar";
        EXPECT_NEAR(middle(icon), middle(bar), 2) << name << " on the bar's middle";
        EXPECT_NEAR(middle(button), middle(bar), 2) << name << "'s + on the bar's middle";
        // The figure is measured against its icon and not the bar, so the two leeways add up: 2
        // for the icon and 3 here let it stand at most 5 off the bar's middle.
        EXPECT_NEAR(middle(figure), middle(icon), 3) << name << "'s figure level with it";
        EXPECT_GE(figure.minX(), icon.maxX()) << name << "'s figure after it";
    }
    const Rect countDown = worldBox(*hud->MainEnergyRecoverTimeBack);
    const Rect stamina = worldBox(*hud->MainEnergyDefaultLabel);
    EXPECT_GE(countDown.minY(), bar.minY()) << "the count-down inside the bar";
    // Heights grow upward, so the count-down's top edge is held against the figure's bottom edge.
    // The two boxes may overlap by up to 3.
    EXPECT_LE(countDown.maxY(), stamina.minY() + 3) << "the count-down under the stamina";
}
