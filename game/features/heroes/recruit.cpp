// Recruitment: the draw boxes, their free-draw timers, the draws, what a draw gave and what a box can give.
#include <fmt/format.h>

#include "engine/base/scheduler.h"
#include "game/core/events/event_payloads.h"
#include "game/core/switches/static_variable.h"
#include "game/core/text/icons.h"
#include "game/core/text/language.h"
#include "game/core/text/names.h"
#include "game/core/utils/time_text.h"
#include "game/data/model/shop_records.h"
#include "game/features/heroes/hero_helpers.h"
#include "game/features/heroes/member_logic.h"
#include "game/protocol/lottery.h"
#include "game/protocol/packet.h"
#include "game/ui/media/custom_audio.h"
#include "game/ui/screen/button_title.h"
#include "game/ui/screen/named_buttons.h"
#include "game/ui/screen/tips.h"
#include "game/ui/widgets/list_binding.h"

using namespace Heroes;

namespace {

// Goods id whose held amount the recruit screen writes into goldLabel.
constexpr int kKeyGoods = 1004;
// Boxes the screen has places for. The server's list may be shorter or longer, so loops over it
// are also held to this count.
constexpr int kBoxCount = 3;
// Guide step that must be set, with kGuideRecruit still unset, before opening the screen raises
// the recruit guide.
constexpr int kGuideOpened = 8;
constexpr int kGuideRecruit = 9;
// schedule and unschedule find the timer by this name together with the object, so each call has
// to use the same one.
constexpr const char* kTickTimer = "recruitTick";
// One second, because updateTime takes exactly one from each countdown per call and ignores the
// elapsed time it is given.
constexpr float kTick = 1.0f;
// Left positions used when the list holds three boxes or more; kTwoBoxX spreads two boxes around
// the middle instead.
constexpr float kThreeBoxX[] = {90, 460, 830};
constexpr float kTwoBoxX[] = {270, 650};

constexpr int kFreeCountFirst = 900278;   // free draws left, box 1 (and every box once its timer ends on screen)
constexpr int kFreeCountOthers = 900279;  // free draws left, boxes 2 and 3
constexpr int kTimeFirst = 900280;        // time to the next free draw, box 1
constexpr int kTimeOthers = 900281;       // time to the next free draw, boxes 2 and 3
constexpr int kAgainOne = 900272;
constexpr int kAgainTen = 900273;
constexpr int kNoKeysText = 911071;
constexpr int kNoGoldText = 900439;

LotteryData* lottery() {
    return model().getLotteryData();
}

// Gives null for a missing list or an index past its end, so callers test the pointer instead of
// the size. It points into the list's own storage: use it at once and don't keep it over a change
// of the list.
const LotteryData::Box* boxAt(int index) {
    LotteryData* data = lottery();
    if (!data || index < 0 || index >= static_cast<int>(data->boxes.size())) return nullptr;
    return &data->boxes[static_cast<std::size_t>(index)];
}

// Box 1 draws type 2 and box 2 type 1 whatever the list says; the third box draws the type it lists.
int thirdBoxType() {
    // With fewer than three boxes this is -1. The click handlers test for that before sending,
    // since the request holds the type in an unsigned byte and -1 would go out as 255.
    const LotteryData::Box* box = boxAt(2);
    return box ? box->a : -1;
}

// The index into the per-box lists of a lottery type.
int boxIndexOfType(int type) {
    // Any type other than 2 and 1 falls to index 2, so a third box that lists type 5 still finds
    // its own prices.
    return type == 2 ? 0 : type == 1 ? 1 : 2;
}

// The money picture of a box's price, as the recruit window draws it: silver for type 2, recruit keys for type 1, and
// diamonds for the third box, whose draws the server charges in diamonds.
int coinOfType(int type) {
    // The number becomes part of a sprite name: type 1 gives UI_Main_Icon_Coin_6.png.
    return type == 2 ? 2 : type == 1 ? 6 : 1;
}

std::string timeLine(int box, int seconds) {
    return Language::GetText(box == 0 ? kTimeFirst : kTimeOthers, "%s", Utils::getTimeHourMinuteSecond(seconds).c_str());
}

}  // namespace

// Gathers one box's widgets so that the redraw and the tick can treat the boxes alike. The values
// are matched to the fields of Box by position, so a field added or moved there must be moved in
// all three cases. The tips entry at index 3 is left out.
UIGetMember::Box UIGetMember::box(int index) const {
    switch (index) {
        case 0:
            return {boxNode1, box1Desc1, box1Price1Num, box1Price2Num, goldNotFreeNode, goldFreeLabel,
                    box1Tips[0], box1Tips[1], box1Tips[2], box1Tips[4]};
        case 1:
            return {boxNode2, box2Desc1, box2Price1Num, box2Price2Num, diamondNotFreeNode, diamondFreeLabel,
                    box2Tips[0], box2Tips[1], box2Tips[2], box2Tips[4]};
        // The loops pass 0 to 2, so this case stands for the third box.
        default:
            return {boxNode3, box3Desc1, box3Price1Num, box3Price2Num, diamondNotFreeNode2, diamondFreeLabel2,
                    box3Tips[0], box3Tips[1], box3Tips[2], box3Tips[4]};
    }
}

// The handlers named here are ordinary methods of UIMemberLogic, written out below instead of
// through ON_CLICK.
void UIGetMember::bind(Binder& layout) {
    using L = UIMemberLogic;
    layout.button("onClickUIGetMemberBox2BuyBtn1", &L::onClickButtonCallBack_UIGetMemberBox2BuyBtn1);
    layout.button("onClickUIGetMemberBox2BuyBtn2", &L::onClickButtonCallBack_UIGetMemberBox2BuyBtn2);
    layout.button("onClickUIGetMemberBox3BuyBtn1", &L::onClickButtonCallBack_UIGetMemberBox3BuyBtn1);
    layout.button("onClickUIGetMemberBox3BuyBtn2", &L::onClickButtonCallBack_UIGetMemberBox3BuyBtn2);
}

// ---- the recruit screen

Events::EVENT_EXE UIMemberLogic::onGetMemberRequest(Events::EventInfo&) {
    sendGetMember();
    return Events::EVENT_EXE_DONE;
}

// The flag is set when the list is asked for and cleared when the screen closes, so an answer that
// comes after closing doesn't open the screen again.
Events::EVENT_EXE UIMemberLogic::onGetMemberShow(Events::EventInfo&) {
    if (isShowUIGetMember_) showUIGetMember();
    return Events::EVENT_EXE_DONE;
}

// Despite the name this starts a draw: one of type 1, the same as the single-draw button of box 2.
Events::EVENT_EXE UIMemberLogic::onLotteryedShow(Events::EventInfo&) {
    showLotteryed(1, 1);
    return Events::EVENT_EXE_DONE;
}

// Redraws from the list without copying the times again, so countdowns already running go on from
// where they are.
Events::EVENT_EXE UIMemberLogic::onGetMemberDataRefresh(Events::EventInfo&) {
    refreshGetMemberData();
    return Events::EVENT_EXE_DONE;
}

// The tip is handed showUIRechargeGoldKey as its callback, which raises the request for the key
// recharge.
Events::EVENT_EXE UIMemberLogic::onShowMsg2691(Events::EventInfo&) {
    UITips2::createAndShow(text(kNoKeysText), this, &UIMemberLogic::showUIRechargeGoldKey);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMemberLogic::onShowMsg2433(Events::EventInfo&) {
    UITips2::createAndShow(text(kNoGoldText), this, &UIMemberLogic::showUIRechargeDiamonds);
    return Events::EVENT_EXE_DONE;
}

// The flag goes up before the request, because onGetMemberShow ignores an answer while it is down.
void UIMemberLogic::sendGetMember() {
    isShowUIGetMember_ = true;
    Packets::send(Packets::CGLottery{});
}

void UIMemberLogic::showUIGetMember() {
    // A later answer refreshes the open screen in place, under any result shown over it.
    const bool wasShown = recruit_.screen && recruit_.screen->isVisible();
    UIGetMember* screen = wasShown ? recruit_.screen.get() : openScreen(recruit_.screen);
    if (!screen) return;
    // The times must be copied first: the redraw prints them and decides from them whether the
    // tick has to run.
    refreshGetMemberTime();
    const int boxes = refreshGetMemberData();
    // The guide starts on a real opening and not on a refresh in place. It is told how many boxes
    // the list holds, as their layout depends on that.
    if (!wasShown && model().getGuideState(kGuideOpened) && !model().getGuideState(kGuideRecruit))
        Events::raise(Events::GuideShow{.guide = kGuideRecruit, .part = boxes});
    // When silver recharge is switched off the button is disabled and its add mark hidden; the
    // silver amount stays on view.
    const bool silverOpen = StaticVariable::s_bIsOpenRechargeSilver;
    setEnabled(screen->silverKeyBtn, silverOpen);
    setVisible(screen->silverKeyAdd, silverOpen);
}

// Stops the tick before the screen goes, and drops the flag so that a late answer is ignored.
void UIMemberLogic::hideUIGetMember() {
    engine::Scheduler::instance().unschedule(this, kTickTimer);
    recruit_.ticking = false;
    closeScreen(recruit_.screen);
    isShowUIGetMember_ = false;
}

// Copies the seconds into counters that the tick can lower by itself. A box missing from the list
// gets 0 and so doesn't keep the timer running.
void UIMemberLogic::refreshGetMemberTime() {
    for (int i = 0; i < kBoxCount; ++i) {
        const LotteryData::Box* box = boxAt(i);
        recruit_.countdowns[static_cast<std::size_t>(i)] = box ? box->secondsToFree : 0;
    }
}

// Redraws the screen from the list and the countdowns, then starts the tick afresh if some box
// still waits. Returns the number of boxes in the list, or 0 when there is no screen or no list.
int UIMemberLogic::refreshGetMemberData() {
    UIGetMember* screen = recruit_.screen;
    LotteryData* data = lottery();
    if (!screen || !data) return 0;
    setText(screen->goldLabel, Utils::getNumber_B_M_K(held(kKeyGoods)));
    setText(screen->copperLabel, Utils::getNumber_B_M_K(player() ? player()->getSilver() : 0));
    const int boxes = static_cast<int>(data->boxes.size());
    for (int i = 0; i < boxes && i < kBoxCount; ++i) {
        const LotteryData::Box& box = data->boxes[static_cast<std::size_t>(i)];
        const UIGetMember::Box parts = screen->box(i);
        // The wait as the server gave it. The tick lowers recruit_.countdowns and sets this to 0
        // at the end, so it tells whether the box waits, while the countdown tells how long.
        const int c = box.secondsToFree;
        const int f = box.freeDraws;
        setText(parts.price1, fmt::format("{}", box.b));
        setText(parts.price2, fmt::format("{}", box.c));
        if (c > 0)
            setText(parts.freeLine, timeLine(i, recruit_.countdowns[static_cast<std::size_t>(i)]));
        else
            setText(parts.freeLine, Language::GetText(i == 0 ? kFreeCountFirst : kFreeCountOthers, "%d", f));
        // freeLine holds either the time or the count of free draws, as chosen above; these flags
        // decide what is seen. The three boxes follow different rules.
        bool lineShown = f > 0, notFree = false, freeShown = false;
        if (i == 0) {
            // Box 1 is free when its wait is over and a free draw is left. With 300 seconds and 1
            // draw left, the time and the price show; with 0 seconds and 1 draw, the count and the
            // free label show.
            notFree = c != 0 || f <= 0;
            freeShown = !notFree;
        } else if (i == 1) {
            // Box 2 goes by its timer for the price and the free label, and shows its line while
            // it waits even with no draws counted: 3600 seconds and 0 draws still show the time.
            lineShown = c > 0 || f > 0;
            notFree = c > 0;
            freeShown = c < 1;
        } else {
            // The third box needs both an ended wait and a free draw left. Its line hides when no
            // free draws are left, even during a wait.
            notFree = c > 0 || f <= 0;
            freeShown = c < 1 && f > 0;
        }
        setVisible(parts.freeLine, lineShown);
        setVisible(parts.notFreeNode, notFree);
        setVisible(parts.freeLabel, freeShown);
        // Zero swaps the count and its text for the noHint label.
        const int hint = box.d;
        setText(parts.hintCount, fmt::format("{}", hint));
        setVisible(parts.hintCount, hint != 0);
        setVisible(parts.hintText, hint != 0);
        setVisible(parts.noHint, hint == 0);
        setText(parts.hintQuality, Utils::getQualityString(box.e));
        if (parts.hintQuality) Utils::setTTFQualityColour(parts.hintQuality, box.e);
        if (i == 2) {
            if (screen->box3Pattern)
                screen->box3Pattern->setSpriteFrame(fmt::format("UI_lottery_Series_{}.png", data->getHDType()));
            setVisible(screen->box3TipNode, false);
        }
    }
    // Boxes the list doesn't have are hidden: a list of two leaves the third node out.
    for (int i = 0; i < kBoxCount; ++i) setVisible(screen->box(i).node, boxes >= i + 1);
    // A single box keeps the place it already has, since neither row of positions is for one.
    if (boxes >= 3) {
        for (int i = 0; i < 3; ++i) placeX(screen->box(i).node, kThreeBoxX[i]);
    } else if (boxes == 2) {
        for (int i = 0; i < 2; ++i) placeX(screen->box(i).node, kTwoBoxX[i]);
    }
    // The old timer is removed before a new one is made, so redraws don't leave several ticks
    // running, which would count faster than the clock. Each redraw also starts the current second
    // again.
    engine::Scheduler::instance().unschedule(this, kTickTimer);
    recruit_.ticking = false;
    bool running = false;
    // One box with a second or more left is enough to keep the shared timer going.
    for (const int left : recruit_.countdowns) running = running || left >= 1;
    if (running) {
        engine::Scheduler::instance().schedule(this, kTickTimer, kTick, [this](float dt) { updateTime(dt); });
        recruit_.ticking = true;
    }
    return boxes;
}

// Lowers all three countdowns by one and rewrites just the widgets that follow the time. A box
// starting at 3 shows 2, then 1, and on the third tick turns to its free state.
void UIMemberLogic::updateTime(float) {
    UIGetMember* screen = recruit_.screen;
    if (!screen) return;
    bool changed = false;
    for (int i = 0; i < kBoxCount; ++i) {
        int& left = recruit_.countdowns[static_cast<std::size_t>(i)];
        // Counting goes on below zero while another box still waits. A box therefore meets 0
        // exactly once, and one that began at 0 drops to -1 and isn't taken for one that has just
        // ended.
        --left;
        const UIGetMember::Box parts = screen->box(i);
        if (left > 0) {
            setText(parts.freeLine, timeLine(i, left));
        } else if (left == 0 && boxAt(i)) {
            LotteryData::Box& box = lottery()->boxes[static_cast<std::size_t>(i)];
            const int f = box.freeDraws;
            setVisible(parts.freeLine, f >= 1);
            if (f >= 1) setText(parts.freeLine, Language::GetText(kFreeCountFirst, "%d", f));
            // Stored in the list because refreshGetMemberData reads the wait from there; without
            // it the next redraw would show this box as still waiting.
            box.secondsToFree = 0;
            setVisible(parts.notFreeNode, false);
            setVisible(parts.freeLabel, f >= 1);
            changed = true;
        }
    }
    // The timer stops when no box is left above zero, and a last full redraw brings each box under
    // its own display rules. That redraw finds no countdown running, so it doesn't start the timer
    // again.
    bool allDone = true;
    for (const int left : recruit_.countdowns) allDone = allDone && left < 1;
    if (allDone) {
        engine::Scheduler::instance().unschedule(this, kTickTimer);
        recruit_.ticking = false;
        refreshGetMemberData();
        Events::raise(Events::PlayerDataChanged{.kind = 0});
    }
    if (changed) Events::raise(Events::PlayerDataChanged{.kind = 0});
}

// The draw is remembered before it is sent, because the result screen reads the pending count to
// tell one from ten and Again repeats the pair. It goes out at once, with no question asked.
void UIMemberLogic::showLotteryed(int type, int count) {
    recruit_.pendingType = type;
    recruit_.pendingCount = count;
    oncallback_ok(nullptr);
}

void UIMemberLogic::oncallback_ok(engine::Object*) {
    sendLotteryed(recruit_.pendingType, recruit_.pendingCount);
}

void UIMemberLogic::oncallback_no(engine::Object*) {
    recruit_.pendingType = 0;
    recruit_.pendingCount = 0;
}

// Both numbers are narrowed to one byte, so they must lie in 0 to 255.
void UIMemberLogic::sendLotteryed(int type, int count) {
    Packets::CGLotteryed request;
    request.lotteryType = static_cast<std::uint8_t>(type);
    request.count = static_cast<std::uint8_t>(count);
    Packets::send(request);
}

void UIMemberLogic::showUIRechargeGoldKey(engine::Object*) {
    Events::raise(Events::CE_RECHARGE_GOLD_KEY_REQUEST);
}

void UIMemberLogic::showUIRechargeDiamonds(engine::Object*) {
    Events::raise(Events::CE_RECHARGE_DIAMOND_REQUEST);
}

ON_CLICK(UIMemberLogic, UIGetMemberCloseBtn) {
    CustomAudio::getInstance()->playMusicEffect(kCloseSound);
    hideUIGetMember();
}

// Leaves recruitment before asking for the coin recharge, while the gold key button below keeps
// the screen open.
ON_CLICK(UIMemberLogic, UIGetMemberSilverKeyBtn) {
    hideUIGetMember();
    Events::raise(Events::CE_RECHARGE_COIN_REQUEST);
}

ON_CLICK(UIMemberLogic, UIGetMemberGoldKeyBtn) {
    Events::raise(Events::CE_RECHARGE_GOLD_KEY_REQUEST);
}

// Box 1 is type 2 and box 2 is type 1: box number and type are not the same thing.
ON_CLICK(UIMemberLogic, UIGetMemberBox1BuyBtn1) { showLotteryed(2, 1); }
ON_CLICK(UIMemberLogic, UIGetMemberBox1BuyBtn2) { showLotteryed(2, 10); }
ON_CLICK(UIMemberLogic, UIGetMemberBox1BuyBoxBtn) { sendBoxContent(2); }
ON_CLICK(UIMemberLogic, UIGetMemberBox2BuyBoxBtn) { sendBoxContent(1); }
// The type comes from the list at the moment of the click, and without a third box the click does
// nothing.
ON_CLICK(UIMemberLogic, UIGetMemberBox3BuyBoxBtn) {
    if (thirdBoxType() >= 0) sendBoxContent(thirdBoxType());
}

// Box 2 draws type 1, here once and in the next handler ten times.
void UIMemberLogic::onClickButtonCallBack_UIGetMemberBox2BuyBtn1(engine::Object*, engine::ControlEvent) {
    showLotteryed(1, 1);
}
void UIMemberLogic::onClickButtonCallBack_UIGetMemberBox2BuyBtn2(engine::Object*, engine::ControlEvent) {
    showLotteryed(1, 10);
}
// Does nothing without a third box, and so leaves the pending draw as it was.
void UIMemberLogic::onClickButtonCallBack_UIGetMemberBox3BuyBtn1(engine::Object*, engine::ControlEvent) {
    if (thirdBoxType() >= 0) showLotteryed(thirdBoxType(), 1);
}
void UIMemberLogic::onClickButtonCallBack_UIGetMemberBox3BuyBtn2(engine::Object*, engine::ControlEvent) {
    if (thirdBoxType() >= 0) showLotteryed(thirdBoxType(), 10);
}
void UIMemberLogic::onClickButtonCallBack_UIGetMemberBox4BuyBtn1(engine::Object*, engine::ControlEvent) {
    showLotteryed(3, 1);
}
void UIMemberLogic::onClickButtonCallBack_UIGetMemberBox4BuyBtn2(engine::Object*, engine::ControlEvent) {
    showLotteryed(3, 10);
}

// ---- what a draw gave

Events::EVENT_EXE UIMemberLogic::onGetMemberResult(Events::EventInfo& info) {
    const auto result = Events::payloadOf<Events::GetMemberResult>(info);
    // The payload carries pointers to the two lists, so both are tested before they are
    // dereferenced.
    if (!result || !result->goodsIds || !result->amounts) return Events::EVENT_EXE_DONE;
    showUIGetMemberResult(result->lotteryType, *result->goodsIds, *result->amounts);
    return Events::EVENT_EXE_DONE;
}

void UIMemberLogic::showUIGetMemberResult(int type, const std::vector<int>& ids, const std::vector<int>& amounts) {
    // A draw that brought only new heroes has shown them on their cards, and has nothing to list.
    if (ids.empty()) return;
    if (!openScreen(recruit_.result)) return;
    refreshGetMemberResultData(type, ids, amounts);
}

// Fills the result screen in two parts: what another draw costs, from the box list and the type,
// and what came, from ids and amounts matched by position.
void UIMemberLogic::refreshGetMemberResultData(int type, const std::vector<int>& ids,
                                               const std::vector<int>& amounts) {
    UIGetMemberResult* screen = recruit_.result;
    if (!screen) return;
    // New heroes come on their cards and not in this list, so a ten-draw may list one entry or none: the pending
    // draw still says it was of ten, and Again repeats it at the ten-draw's price.
    const bool ten = amounts.size() > 1 || recruit_.pendingCount == 10;
    // The price comes from the current box list; if the box is missing the screen shows 0.
    const LotteryData::Box* box = boxAt(boxIndexOfType(type));
    const int price = box ? (ten ? box->c : box->b) : 0;
    setText(screen->coinNum, fmt::format("{}", price));
    if (screen->coinIcon) screen->coinIcon->setSpriteFrame(fmt::format("UI_Main_Icon_Coin_{}.png", coinOfType(type)));
    setTitleForAllStates(screen->againBtn, text(ten ? kAgainTen : kAgainOne));
    // Type 2 shows the brown box, type 1 the gold one and any other type the blue one, so exactly
    // one of the three is visible.
    setVisible(screen->brownBoxNode, type == 2);
    setVisible(screen->goldBoxNode, type == 1);
    setVisible(screen->blueBoxNode, type != 1 && type != 2);
    // One entry uses the large single icon and any other count the grid. This goes by the entries
    // and not by ten: a ten-draw that lists one item shows it large, with the ten-draw's price on
    // Again.
    const std::size_t count = ids.size();
    setVisible(screen->single, count == 1);
    setVisible(screen->grid, count != 1);
    // The goods id is boxed into the icon as its user object. A goods id without a row in the
    // table keeps whatever name the label had.
    auto fill = [this](UIItemClick* icon, engine::Label* name, int goodsId, int amount) {
        if (icon) icon->initView(goodsId, amount, this, &UIMemberLogic::callBackGoodItem, engine::box(goodsId));
        const T_GOODMODEL* row = DBManager::getInstance()->queryGoodModel(goodsId);
        if (row) setText(name, row->name);
    };
    // A shorter amounts list gives 0 for the missing entries instead of reading past its end.
    auto amountAt = [&amounts](std::size_t i) { return i < amounts.size() ? amounts[i] : 0; };
    if (count == 1) {
        fill(screen->goodsIcon, screen->goodsName, ids[0], amountAt(0));
    } else if (UIGetMemberResultAni2* grid = screen->grid) {
        // Only the entries given have a place; the places past them stay empty rather than show empty frames.
        for (std::size_t i = 0; i < UIGetMemberResultAni2::kPairs; ++i) {
            setVisible(grid->icons[i], i < count);
            setVisible(grid->names[i], i < count);
            if (i < count) fill(grid->icons[i], grid->names[i], ids[i], amountAt(i));
        }
    }
}

void UIMemberLogic::hideUIGetMemberResult() {
    closeScreen(recruit_.result);
}

ON_CLICK(UIMemberLogic, UIGetMemberResultConfirmBtn) {
    hideUIGetMemberResult();
}

// The result closes first, so the next answer opens it anew. The pair sent is the one
// showLotteryed stored last.
ON_CLICK(UIMemberLogic, UIGetMemberResultAgainBtn) {
    hideUIGetMemberResult();
    showLotteryed(recruit_.pendingType, recruit_.pendingCount);
}

// ---- what a box can give

Events::EVENT_EXE UIMemberLogic::onBoxContentReceived(Events::EventInfo&) {
    showUIBoxContent();
    return Events::EVENT_EXE_DONE;
}

// The kind is a lottery type and not a box number, so box 1 asks with 2.
void UIMemberLogic::sendBoxContent(int boxType) {
    Packets::CGBoxContent request;
    request.kind = static_cast<std::uint8_t>(boxType);
    Packets::send(request);
}

// Rounds up to whole pages of six: 12 goods make 11 / 6 + 1 = 2 pages and 13 make 3. Zero is
// handled apart because n - 1 would wrap round in an unsigned type.
unsigned UIMemberLogic::boxContentPages() const {
    const std::size_t n = model().getBoxContent().size();
    return n == 0 ? 0 : static_cast<unsigned>((n - 1) / UIBoxContentScroll::kSlots + 1);
}

void UIMemberLogic::showUIBoxContent() {
    // Read before openScreen fills the member. The list is bound on a fresh opening; an answer
    // that comes while the popup is open just refills it.
    const bool wasOpen = recruit_.contents;
    UIBoxContent* screen = openScreen(recruit_.contents);
    if (!screen) return;
    if (!wasOpen) {
        bindList<UIBoxContentScroll>(
            screen->table, this,
            {.count = [this] { return boxContentPages(); },
             .fill = [this](UIBoxContentScroll& row, unsigned index) { setUIBoxContentScrollCellInfo(row, index); },
             .perView = 1});
    }
    initUIBoxContent();
}

// Chooses the heading by type, as the result screen does, and then has the table rebuild its pages
// from the new list.
void UIMemberLogic::initUIBoxContent() {
    UIBoxContent* screen = recruit_.contents;
    if (!screen) return;
    const int type = model().getBoxContentType();
    setVisible(screen->coinNode, type == 2);
    setVisible(screen->goldNode, type == 1);
    setVisible(screen->activityNode, type != 1 && type != 2);
    if (screen->table) screen->table->updateViewContent(true);
}

void UIMemberLogic::setUIBoxContentScrollCellInfo(UIBoxContentScroll& row, unsigned index) {
    const std::vector<int> ids = model().getBoxContent();
    const std::size_t n = ids.size();
    // Page 2 starts at entry 12. With 13 goods its first slot is filled and the other five are
    // hidden.
    const std::size_t first = std::size_t{index} * UIBoxContentScroll::kSlots;
    if (first >= n) return;
    for (std::size_t j = 0; j < UIBoxContentScroll::kSlots; ++j) {
        UIItemClick* icon = row.icons[j];
        engine::Label* name = row.names[j];
        if (!icon || !name) continue;
        const std::size_t p = first + j;
        // Both ways are written out, since a row can be filled again for another page and would
        // keep icons hidden or shown from before.
        icon->setVisible(p < n);
        name->setVisible(p < n);
        if (p >= n) continue;
        // The content list has ids without amounts, so 0 is passed as the amount.
        icon->initView(ids[p], 0, this, &UIMemberLogic::callBackGoodItem, engine::box(ids[p]));
        setText(name, DBManager::getInstance()->queryGoodName(ids[p]));
    }
}

void UIMemberLogic::hideUIBoxContent() {
    closeScreen(recruit_.contents);
}

ON_CLICK(UIMemberLogic, UIBoxContentCloseBtn) {
    hideUIBoxContent();
}

ON_CLICK(UIMemberLogic, UIBoxContentPreviousBtn) {
    if (recruit_.contents && recruit_.contents->table) recruit_.contents->table->tableViewPreviousPage(1);
}

ON_CLICK(UIMemberLogic, UIBoxContentNextBtn) {
    if (recruit_.contents && recruit_.contents->table) recruit_.contents->table->tableViewNextPage(1);
}
