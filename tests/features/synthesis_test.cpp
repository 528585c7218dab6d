/*
 * Runs the synthesis window through its controller: a test stocks the DataManager with soul stones
 * or treasures, opens the window by its event and puts ids into the six slots. It then checks
 * slots, candidates, prompts and the request sent. The server's answer is played by raising
 * SynthesisSuccess, whose kind must match the tab shown. Stock goes in before the window opens, as
 * the candidate list is made from it. Handlers are mostly called directly, so a null sender is
 * common.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/base/scheduler.h"
#include "game/core/events/event_payloads.h"
#include "game/data/model/data_manager.h"
#include "game/data/model/ornament_data.h"
#include "game/data/tables/db_manager.h"
#include "game/features/synthesis/synthesis_feature.h"
#include "game/features/synthesis/synthesis_logic.h"
#include "game/protocol/equipment.h"
#include "game/ui/screen/layout_audit.h"
#include "game/ui/widgets/list_binding.h"
#include "tests/features/controller_fixture.h"
#include "tests/features/feature_fixture.h"
#include "tests/features/prompt_probe.h"

namespace {

// Keeps the parameter of every event of one id.
class Probe : public engine::Object {
public:
    std::vector<Events::EVENTPARAM> seen;
    Events::EVENT_EXE onEvent(Events::EventInfo& info) {
        // The parameter is copied, since it belongs to whoever raised the event. An event raised
        // without one still adds a default entry, so the size of seen is the number of events.
        seen.push_back(info.param ? *info.param : Events::EVENTPARAM{});
        return Events::EVENT_EXE_DONE;
    }
};


// Soul stones of the pack: 300001 and 300002 are of quality 1, 300012 of quality 2.
constexpr int kStoneA = 300001, kStoneB = 300002, kStoneFine = 300012;

// Adds to the controller fixture a recorder for prompts and one probe for each of the two detail
// events, which a click on the result raises: one for stones, the other for treasures.
class SynthesisTest : public ControllerTest<UISynthsisLogic, registerSynthesisFeature> {
public:
    void SetUp() override {
        ControllerTest::SetUp();
        Events::EventInterface::PushCallbackEvent(Events::CE_SHOW_PROMPT, tips.get(), &PromptProbe::onEvent);
        for (auto id : {Events::CE_ITEM_INFO_SHOW, Events::CE_TREASURE_CLICK_SHOW}) {
            // Kept by event id, so a test can look up the probe of the event it expects.
            probes[id] = engine::makeRef<Probe>();
            Events::EventInterface::PushCallbackEvent(id, probes[id].get(), &Probe::onEvent);
        }
    }
    void TearDown() override {
        for (auto& [id, probe] : probes) Events::EventInterface::DelCallbackEventByObject(probe.get());
        Events::EventInterface::DelCallbackEventByObject(tips.get());
        ControllerTest::TearDown();
    }

    // Adds one stack to the pack: the stack itself, then its id under the type from the goods
    // table, then a sort. The goods must exist in that table, because the model is used without a
    // null check.
    static void stones(int goodsId, int amount) {
        DataManager* data = DataManager::getInstance();
        engine::Ref<PackageData> stack(PackageData::create());
        stack->setGoodsId(goodsId);
        stack->setAmount(amount);
        data->addPackageData(stack);
        data->addPackageDataId(goodsId, DBManager::getInstance()->queryGoodModel(goodsId)->type);
        data->sortPackageData();
    }
    // Makes a treasure known by onlyId, the id that slots and requests use; the real id is 1 for
    // all of them. The item is refreshed once its entry is in, and the store's lists once the item
    // is in.
    static void treasure(int onlyId, int quality, bool locked = false) {
        engine::Ref<OrnamentItemData> made(OrnamentItemData::create());
        made->setOrnamentOnlyId(onlyId);
        made->setOrnamentRealId(1);
        made->setQuality(static_cast<std::uint8_t>(quality));
        made->setIsLock(locked ? 1 : 0);
        made->addEntry(0, 1, 40);
        made->refreshData();
        OrnamentData* store = DataManager::getInstance()->getOrnamentData();
        store->addOrnamentItemData(made);
        store->refreshOrnamentShowUIData();
    }
    // Returns null when the event opened no window. One frame runs first, so the rows can be read
    // straight away.
    UISynthsis* open() {
        Events::raise(Events::CE_SYNTHESIS_SHOW);
        frame();
        return logic->window();
    }
    // The candidate icons the rows on screen show, by id, with the count each shows.
    std::vector<UIItemClickSlider*> shownIcons() {
        std::vector<UIItemClickSlider*> icons;
        // Only cells in use are looked at. Unbound and hidden icons are passed over, so the result
        // is what the player sees, in row order.
        for (const auto& cell : logic->window()->list->usedCells())
            if (auto* row = rowOf<UISynthsisScrollView>(cell))
                for (UIItemClickSlider* icon : row->items)
                    if (icon && icon->isVisible()) icons.push_back(icon);
        return icons;
    }
    // Slot ids in order, with 0 for an empty slot.
    std::vector<int> slots() const {
        std::vector<int> ids;
        for (int k = 0; k < UISynthsisLogic::kSlots; ++k) ids.push_back(logic->slotId(k));
        return ids;
    }
    static int idOf(UIItemClickSlider* icon) {
        // The id travels as a boxed int in the user object of the icon's BaseAction side. An icon
        // without one reads as 0, which is no goods id used here.
        const int* id = engine::unbox<int>(static_cast<BaseAction*>(icon)->userObject());
        return id ? *id : 0;
    }
    static bool shown(const engine::Node* node) { return node && node->isVisible(); }
    std::size_t prompts() const { return tips->texts.size(); }

    SentFrames sent;
    std::map<Events::CallbackEventID, engine::Ref<Probe>> probes;
    engine::Ref<PromptProbe> tips = engine::makeRef<PromptProbe>();
};

TEST_F(SynthesisTest, BothLayoutsLoadAsTheirClassesWithEveryMemberBound) {
    for (const char* path : {UISynthsis::kLayout, UISynthsisScrollView::kLayout}) {
        const LayoutAudit audit = auditLayout(path);
        EXPECT_TRUE(audit.ok()) << path << ": " << audit.fault();
    }
}

TEST_F(SynthesisTest, TheTownsButtonOpensTheStoneTabWithEveryMemberAndEmptySlots) {
    stones(kStoneA, 3);
    UISynthsis* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->unbound().empty()) << window->unbound().front();
    EXPECT_EQ(logic->tab(), UISynthsisLogic::kStoneTab);
    EXPECT_FALSE(window->hunShiBtn->isEnabled()) << "the tab shown is the disabled one";
    EXPECT_TRUE(window->baoZangBtn->isEnabled());
    EXPECT_TRUE(shown(window->hunShiTip));
    EXPECT_FALSE(shown(window->baoZangTip));
    EXPECT_EQ(window->hunShiTip->string(), "Six soul stones of one quality make one soul stone of the next quality.");
    // All of these wait for filled slots or for an answer, so a fresh window shows none of them.
    for (const engine::Node* hidden :
         {static_cast<engine::Node*>(window->filterBtn.get()), window->effect.get(), window->doneEffect.get(),
          static_cast<engine::Node*>(window->toDoBtn.get()), static_cast<engine::Node*>(window->bigIcon.get())})
        EXPECT_FALSE(shown(hidden));
    for (UIItemClick* icon : window->itemIcons) EXPECT_FALSE(shown(icon));
    // Three stones in one stack give one icon, since candidates are counted by stack and not by
    // stone.
    ASSERT_EQ(shownIcons().size(), 1u);
    EXPECT_EQ(idOf(shownIcons()[0]), kStoneA);
}

TEST_F(SynthesisTest, AStackFillsAsManySlotsAsItHoldsAndComesBackWhenASlotEmpties) {
    stones(kStoneA, 3);
    stones(kStoneB, 4);
    open();
    // The third pick uses up the stack of three (3 - 3 = 0), which takes it off the candidate
    // list.
    for (int k = 0; k < 3; ++k) logic->AddPostionId(kStoneA);
    EXPECT_EQ(slots(), (std::vector<int>{kStoneA, kStoneA, kStoneA, 0, 0, 0}));
    EXPECT_EQ(logic->candidates(), (std::vector<int>{kStoneB})) << "none of the stack is left to choose";
    // The rows on screen are filled in place: the stack's icon now shows the next candidate and the other hides.
    ASSERT_EQ(shownIcons().size(), 1u);
    EXPECT_EQ(idOf(shownIcons()[0]), kStoneB);
    // The handler of the second button empties slot 1. The stones behind it stay where they are,
    // and the freed one brings its stack back to the list.
    logic->onClickButtonCallBack_UISynthsisItemBtn2(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(slots(), (std::vector<int>{kStoneA, 0, kStoneA, 0, 0, 0}));
    EXPECT_EQ(logic->candidates().size(), 2u);
    // The emptied slot is the first to fill again; a filled slot's own icon empties it too.
    logic->AddPostionId(kStoneB);
    // The new stone goes to slot 1, the first empty one, and not to slot 3 after the last filled
    // one.
    EXPECT_EQ(slots(), (std::vector<int>{kStoneA, kStoneB, kStoneA, 0, 0, 0}));
    UIItemClick* first = logic->window()->itemIcons[0];
    first->onClickButtonCallBack_UIItemClickBtn(first->button, engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(slots(), (std::vector<int>{0, kStoneB, kStoneA, 0, 0, 0}));
    EXPECT_TRUE(shown(logic->window()->itemIcons[1]));
    EXPECT_FALSE(shown(logic->window()->itemIcons[0]));
}

// The quality of the inputs is taken from the first one and falls back to 0 when the last is
// removed, which opens the slots to another quality.
TEST_F(SynthesisTest, TheFirstInputFixesTheQualityUntilEverySlotIsEmpty) {
    stones(kStoneA, 9);
    stones(kStoneFine, 2);
    open();
    logic->AddPostionId(kStoneA);
    EXPECT_EQ(logic->inputQuality(), 1);
    logic->AddPostionId(kStoneFine);
    ASSERT_EQ(prompts(), 1u);
    EXPECT_EQ(tips->texts[0], "Every input must be of the same quality.");
    EXPECT_EQ(slots(), (std::vector<int>{kStoneA, 0, 0, 0, 0, 0})) << "an input of another quality is refused";
    logic->deletePostionId(0);
    EXPECT_EQ(logic->inputQuality(), 0);
    logic->AddPostionId(kStoneFine);
    EXPECT_EQ(slots(), (std::vector<int>{kStoneFine, 0, 0, 0, 0, 0}));
    EXPECT_EQ(logic->inputQuality(), 2);
    logic->AddPostionId(999999);
    // The count is still 1 from the earlier refusal, so the unknown id added no prompt.
    EXPECT_EQ(prompts(), 1u) << "goods without a model are let go silently";
}

TEST_F(SynthesisTest, SixInputsShowTheButtonASeventhIsRefusedAndTheRequestCountsEachStone) {
    stones(kStoneA, 4);
    stones(kStoneB, 4);
    UISynthsis* window = open();
    // Five inputs leave one slot empty, so the button has to stay hidden until the sixth.
    for (int id : {kStoneB, kStoneA, kStoneB, kStoneA, kStoneA}) logic->AddPostionId(id);
    EXPECT_FALSE(shown(window->toDoBtn));
    logic->AddPostionId(kStoneA);
    EXPECT_TRUE(shown(window->toDoBtn));
    EXPECT_TRUE(shown(window->effect));
    EXPECT_TRUE(shown(window->bigBackLight));
    logic->AddPostionId(kStoneB);
    ASSERT_EQ(prompts(), 1u);
    EXPECT_EQ(tips->texts[0], "All six slots are filled.");
    logic->onClickButtonCallBack_UISynthsisToDoBtn(nullptr, engine::ControlEvent::TouchUpInside);
    const auto requests = sent.of<Packets::CGSynthesisStone>();
    ASSERT_EQ(requests.size(), 1u);
    ASSERT_EQ(requests[0].stones.size(), 2u);
    // The picks B, A, B, A, A, A become one entry per stone: B with 2, then A with 4.
    EXPECT_EQ(requests[0].stones[0].goodsId, kStoneB) << "in the order the stacks were first chosen";
    EXPECT_EQ(requests[0].stones[0].count, 2);
    EXPECT_EQ(requests[0].stones[1].goodsId, kStoneA);
    EXPECT_EQ(requests[0].stones[1].count, 4);
    EXPECT_EQ(logic->filledSlots(), 6) << "the slots wait for the answer";

    // A second press before the answer asks for nothing: the server would refuse it, and its refusal would hide the
    // stone the first one made behind a failure tip.
    logic->onClickButtonCallBack_UISynthsisToDoBtn(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(sent.of<Packets::CGSynthesisStone>().size(), 1u);
    // Kind 0 answers the stone tab that is shown. It empties the slots and ends the wait for an
    // answer.
    Events::raise(Events::SynthesisSuccess{.kind = 0, .result = kStoneFine});
    // The pack still holds four of each stone, so the same mixture can be chosen again.
    for (int id : {kStoneB, kStoneB, kStoneA, kStoneA, kStoneA, kStoneA}) logic->AddPostionId(id);
    logic->onClickButtonCallBack_UISynthsisToDoBtn(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(sent.of<Packets::CGSynthesisStone>().size(), 2u) << "the answer lets the next synthesis go";
}

TEST_F(SynthesisTest, TheAnswerOfTheTabShownEmptiesTheSlotsAndShowsWhatWasMade) {
    struct Case {
        int tab;
        int result;
        bool emptied;
        bool bigIcon;
    };
    // Three answers to the same six stones: one for the other tab, which changes nothing; one with
    // result 0, which empties the slots but shows no stone; and one with a stone, which does both.
    for (const Case c : {Case{1, kStoneFine, false, false}, Case{0, 0, true, false}, Case{0, kStoneFine, true, true}}) {
        // Gives each case its own number in a failure message: 10 + 300012 = 300022, then 0, then
        // 300012.
        SCOPED_TRACE(c.tab * 10 + c.result);
        stones(kStoneA, 6);
        UISynthsis* window = open();
        for (int k = 0; k < 6; ++k) logic->AddPostionId(kStoneA);
        Events::raise(Events::SynthesisSuccess{.kind = c.tab, .result = c.result});
        EXPECT_EQ(logic->filledSlots(), c.emptied ? 0 : 6);
        EXPECT_EQ(shown(window->bigIcon), c.bigIcon);
        EXPECT_EQ(shown(window->doneEffect), c.bigIcon);
        if (c.bigIcon) {
            EXPECT_EQ(window->bigIcon->getID(), kStoneFine);
            window->bigIcon->onClickButtonCallBack_UIItemClickBtn(nullptr, engine::ControlEvent::TouchUpInside);
            // Only the last case presses the big icon, so one event is expected over the whole
            // loop.
            ASSERT_EQ(probes[Events::CE_ITEM_INFO_SHOW]->seen.size(), 1u);
            EXPECT_EQ(probes[Events::CE_ITEM_INFO_SHOW]->seen[0].i4, kStoneFine);
        }
        // Closes the window, so the next case begins with empty slots.
        logic->hideUIRankingList();
    }
}

// Closes the window between request and answer. The late answer must neither set a result nor show
// up when the window is opened again.
TEST_F(SynthesisTest, AnAnswerAfterTheWindowClosedIsLetGo) {
    stones(kStoneA, 6);
    open();
    for (int k = 0; k < 6; ++k) logic->AddPostionId(kStoneA);
    logic->onClickButtonCallBack_UISynthsisToDoBtn(nullptr, engine::ControlEvent::TouchUpInside);
    logic->onClickButtonCallBack_UISynthsisCloseBtn(nullptr, engine::ControlEvent::TouchUpInside);
    ASSERT_EQ(logic->window(), nullptr);
    Events::raise(Events::SynthesisSuccess{.kind = 0, .result = kStoneFine});
    frame();
    EXPECT_EQ(logic->resultId(), 0);
    // Reopened, the window starts afresh on the stones.
    UISynthsis* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(logic->filledSlots(), 0);
    EXPECT_FALSE(shown(window->bigIcon));
}

TEST_F(SynthesisTest, TreasuresListOnlyUnlockedOnesEachUsedOnceAndTheResultOpensItsDetail) {
    // Treasures 101 to 107 are of quality 3 and only 107 is locked. With 200 of quality 2 that
    // leaves 6 + 1 = 7 candidates, or two rows of at most six.
    for (int k = 1; k <= 7; ++k) treasure(100 + k, 3, k == 7);
    treasure(200, 2);
    UISynthsis* window = open();
    logic->onClickButtonCallBack_UISynthsisBaoZangBtn(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(logic->tab(), UISynthsisLogic::kTreasureTab);
    EXPECT_FALSE(window->baoZangBtn->isEnabled());
    EXPECT_TRUE(shown(window->baoZangTip));
    EXPECT_EQ(logic->candidates().size(), 7u) << "the locked treasure is never listed";
    EXPECT_EQ(logic->candidateRows(), 2u);
    frame();
    // The first icon pressed six times: a treasure in a slot leaves the list, so the icon shows the next one.
    for (int k = 0; k < 6; ++k) {
        ASSERT_FALSE(shownIcons().empty());
        UIItemClickSlider* icon = shownIcons().front();
        icon->onClickButtonCallBack_UIItemClickSliderBtn(icon->button, engine::ControlEvent::TouchUpInside);
    }
    EXPECT_EQ(slots(), (std::vector<int>{101, 102, 103, 104, 105, 106}));
    // Treasure 200 is still listed although the slots hold quality 3: the list is not narrowed to
    // the quality chosen, and a mismatch is refused only when it is added.
    EXPECT_EQ(logic->candidates(), (std::vector<int>{200}));
    logic->onClickButtonCallBack_UISynthsisToDoBtn(nullptr, engine::ControlEvent::TouchUpInside);
    const auto requests = sent.of<Packets::CGSynthesisTreasure>();
    ASSERT_EQ(requests.size(), 1u);
    // Copied into a vector of int so that the request's ids can be compared with a plain list.
    EXPECT_EQ(std::vector<int>(requests[0].goodsIds.begin(), requests[0].goodsIds.end()),
              (std::vector<int>{101, 102, 103, 104, 105, 106}));
    Events::raise(Events::SynthesisSuccess{.kind = 1, .result = 200});
    ASSERT_TRUE(shown(window->bigIcon));
    window->bigIcon->onClickButtonCallBack_UIItemClickBtn(nullptr, engine::ControlEvent::TouchUpInside);
    // The result of a treasure synthesis opens the treasure detail, where a stone would raise the
    // item event.
    ASSERT_EQ(probes[Events::CE_TREASURE_CLICK_SHOW]->seen.size(), 1u);
    // Switching back to the stones empties the result without asking the server.
    logic->onClickButtonCallBack_UISynthsisHunShiBtn(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_FALSE(shown(window->bigIcon));
    // Counts all frames of the test: the treasure request is still the only one.
    EXPECT_EQ(sent.frames.size(), 1u);
    // Closed on the treasures with a slot filled, the window opens again on the stones with none.
    logic->onClickButtonCallBack_UISynthsisBaoZangBtn(nullptr, engine::ControlEvent::TouchUpInside);
    logic->AddPostionId(200);
    ASSERT_EQ(logic->filledSlots(), 1);
    logic->hideUIRankingList();
    open();
    EXPECT_EQ(logic->tab(), UISynthsisLogic::kStoneTab);
    EXPECT_EQ(logic->filledSlots(), 0);
    EXPECT_EQ(logic->inputQuality(), 0);
}

// Seven different stones, one each, are one more than a row holds, so the second row shows a
// single icon and its other places stay hidden.
TEST_F(SynthesisTest, SevenCandidatesMakeTwoRowsTheSecondShowingOne) {
    for (int k = 0; k < 7; ++k) stones(300001 + k, 1);
    open();
    EXPECT_EQ(logic->candidateRows(), 2u);
    EXPECT_EQ(shownIcons().size(), 7u);
    EXPECT_TRUE(logic->refreshPending()) << "filled rows show the window again after a while";
    // Moves the scheduler past the delay by a small margin instead of waiting in real time.
    engine::Scheduler::instance().update(UISynthsisLogic::kReshowSeconds + 0.1f);
    EXPECT_FALSE(logic->refreshPending());
}

}  // namespace
