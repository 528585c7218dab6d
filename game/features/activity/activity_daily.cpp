// The daily pages: the sign-in calendar (a day signed each day, and a missed one made up with a card), the seven-day
// gifts and the newcomer carnival. Each claim is a plain request; the server's answer raises the reward event, and
// the page shown is filled again from what its pushes stored.
#include "game/features/activity/activity_logic.h"
#include "game/ui/screen/named_buttons.h"

#include <array>
#include <optional>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "game/data/model/data_manager.h"
#include "game/data/tables/db_manager.h"
#include "game/data/tables/rows_tasks.h"
#include "game/protocol/packet.h"
#include "game/protocol/signin.h"
#include "game/ui/icons/base_action.h"
#include "game/ui/icons/reward_icons.h"
#include "game/ui/screen/tips.h"
#include "game/ui/screen/view_helpers.h"
#include "game/ui/widgets/list_binding.h"

namespace {

using namespace Views;

enum : LanguageID {
    TEXT_MONTH = 900421,
    TEXT_NEEDS_CARD = 900424,
    TEXT_SIGN_DAY_FIRST = 900425,
    TEXT_MAKE_UP = 900540,
    TEXT_CARNIVAL_DAY = 900639,
    TEXT_CARNIVAL_CLAIM = 911018,
    TEXT_CARNIVAL_GO = 900251,
};
// Serves both as the row count of the seven-day list and as the modulus by which the carnival's
// day wraps round.
constexpr int kSevenDays = 7;
constexpr int kSignInRowsInView = 4, kSevenDayRowsInView = 4, kCarnivalRowsInView = 3;
// The bag page and goods type of the make-up card, which signs a second time in one day.
constexpr int kMakeUpPage = 3, kMakeUpType = 71;
// A carnival entry's state whose button leads on rather than claims.
constexpr int kCarnivalOther = 3;

void tip(const std::string& text) {
    UIShowMsg message;
    message.type = 5;
    message << text << UIShowMsg::UISHOWMSG_SHOW;
}

// The first goods of a reward row: what a calendar day shows.
std::optional<RewardGoods> firstGoodsOfReward(int rewardId) {
    DBManager* database = DBManager::getInstance();
    // Zero is also what setUISignInScrollViewBarInfo passes when there is no database, so it ends
    // here without a query.
    if (!database || rewardId <= 0) return std::nullopt;
    T_GAMEREWARD reward;
    // The row is both question and answer: the id goes in first, and the query fills the goods of
    // the same object.
    reward.rewardId = rewardId;
    database->queryGameReward(reward);
    const auto goods = rewardGoods(reward.goods);
    // front() on an empty list is undefined, hence the test. The first element is itself optional,
    // so callers check the result even when the reward has goods.
    return goods.empty() ? std::nullopt : goods.front();
}

// May return null for a day without data, so callers test the pointer before they read the list.
RefList<ActivityItemData>* carnivalEntries(int day) {
    return DataManager::getInstance()->getActivityData()->getActivityCarnivalData(day);
}

}  // namespace

// The sign-in calendar.

void UIActivityLogic::showUIActivitySignIn() {
    // Taken before showPage sets the pointer, so the list is bound for a newly created page and
    // not on later shows.
    const bool first = !daily_.signIn;
    UIActivitySignIn* page = showPage(daily_.signIn);
    if (!page) return;
    // The row count rounds up, so that a part-filled last row is counted: 30 days give (30 + 5) /
    // 6 = 5 rows, and 31 days give 36 / 6 = 6.
    if (first)
        bindList<UISignInScrollView>(
            page->list, this,
            {.count = [] { return static_cast<unsigned>((player()->getDaysOfMonth() + UISignInScrollView::kDaysARow - 1) /
                                                        UISignInScrollView::kDaysARow); },
             .fill = [this](UISignInScrollView& row, unsigned i) { setUISignInScrollViewBarInfo(row, i); },
             .perView = kSignInRowsInView,
             .bar = {page->track, page->thumb}});
    initSignInActivity();
}

void UIActivityLogic::initSignInActivity() {
    UIActivitySignIn* page = daily_.signIn;
    if (!frame_.window || !page) return;
    page->setVisible(true);
    const PlayerData* p = player();
    setText(page->count, fmt::format("{}", p->getReceiveDay_SignIn()));
    setText(page->title, Language::GetText(TEXT_MONTH, "%d", p->getMonth()));
    if (!page->list) return;
    // The rows are refilled before any paging below, so the move works on the current month's
    // content.
    page->list->updateViewContent(true);
    const int rows = (p->getDaysOfMonth() + UISignInScrollView::kDaysARow - 1) / UISignInScrollView::kDaysARow;
    // Late in a month of five rows the last row, with the day to sign, comes into view.
    if (rows == 5 && p->getReceiveDay_SignIn() > 27) page->list->tableViewNextPage(1);
}

// Fills one row of six days from the player's sign-in state. The loop stops at kDaysARow, so the
// seventh icon slot is not touched.
void UIActivityLogic::setUISignInScrollViewBarInfo(UISignInScrollView& row, unsigned index) {
    const PlayerData* p = player();
    const int signedDays = p->getReceiveDay_SignIn();
    const int signsToday = p->getIsTodayReceive_SignIn();
    DBManager* database = DBManager::getInstance();
    row.setTag(static_cast<int>(index));
    for (int k = 0; k < UISignInScrollView::kDaysARow; ++k) {
        UIItemClickSliderSignIn* icon = row.icons[static_cast<std::size_t>(k)];
        if (!icon) continue;
        // Hidden first, because the row may have held other days before. A slot past the month's
        // end then stays hidden.
        icon->setVisible(false);
        // Rows and slots count from zero and days from one: row 2, slot 3 is day 6 * 2 + 3 + 1 =
        // 16.
        const int day = UISignInScrollView::kDaysARow * static_cast<int>(index) + k + 1;
        if (day > p->getDaysOfMonth()) continue;
        const auto goods = firstGoodsOfReward(database ? database->querySignInActivity(day) : 0);
        icon->setVisible(true);
        // The boxed day travels with the icon as its user object, and callBackSignInItem unboxes
        // it to learn which day was tapped. A day without goods still gets its icon, with item 0
        // and count 0.
        icon->initView(goods ? goods->itemId : 0, goods ? goods->count : 0, this,
                       &UIActivityLogic::callBackSignInItem, engine::box(day));
        // With nine days signed, days 1 to 9 carry the mark. The selection then falls on day 10 if
        // nothing was signed today, or on day 9 after one signing; any other count of signings
        // today selects no day.
        icon->setIsGet(day <= signedDays);
        // The day to sign today, or the day signed today.
        icon->setSelected((signsToday == 0 && day == signedDays + 1) || (signsToday == 1 && day == signedDays));
    }
}

void UIActivityLogic::callBackSignInItem(engine::Object* object) {
    auto* icon = dynamic_cast<BaseAction*>(object);
    // An object that is not an icon, or an icon without a boxed day, ends the call without a
    // request.
    const int* day = icon ? engine::unbox<int>(icon->userObject()) : nullptr;
    if (!day) return;
    const PlayerData* p = player();
    const int signedDays = p->getReceiveDay_SignIn();
    // The number of signings made today decides what a tap does. At zero, just the next day in
    // order can be signed; at one, a second signing needs a make-up card; any other value ignores
    // the tap.
    switch (p->getIsTodayReceive_SignIn()) {
        case 0:
            if (*day == signedDays + 1) {
                Packets::send(Packets::CGActivitySignInRewardGet{});
            } else {
                // Tapping day 12 with nine days signed names day 10 as the one to sign first.
                tip(Language::GetText(TEXT_SIGN_DAY_FIRST, "%d", signedDays + 1));
            }
            break;
        case 1:
            // The tapped day plays no part here: with a card in the bag the player is asked first,
            // and onCallBackSignIn sends the request.
            if (!model().getPackageDataIds(kMakeUpPage, 0, kMakeUpType).empty()) {
                UITips2::createAndShow(text(TEXT_MAKE_UP), this, &UIActivityLogic::onCallBackSignIn);
            } else {
                tip(text(TEXT_NEEDS_CARD));
            }
            break;
        default: break;
    }
}

void UIActivityLogic::onCallBackSignIn(engine::Object*) {
    // The same packet as an ordinary signing, with no day or card set in it.
    Packets::send(Packets::CGActivitySignInRewardGet{});
}

// The seven-day gifts.

void UIActivityLogic::showUIActivity7Day() {
    const bool first = !daily_.sevenDay;
    UIActivity7Day* page = showPage(daily_.sevenDay);
    if (!page) return;
    if (first)
        bindList<UI7DayScrollView>(page->list, this,
                                   {.count = [] { return static_cast<unsigned>(kSevenDays); },
                                    .fill = [this](UI7DayScrollView& row, unsigned i) { setUI7DayBarInfo(row, i); },
                                    .perView = kSevenDayRowsInView,
                                    .bar = {page->track, page->thumb}});
    init7DayActivity();
}

void UIActivityLogic::init7DayActivity() {
    UIActivity7Day* page = daily_.sevenDay;
    if (!frame_.window || !page) return;
    page->setVisible(true);
    const PlayerData* p = player();
    setText(page->timeDesc, p->getActivity7DayTime());
    setText(page->desc, p->getActivity7DayDesc());
    if (!page->list) return;
    page->list->updateViewContent(true);
    // The day to take comes into view.
    const int taken = p->getReceiveDay_7Day();
    // Four rows are in view, so up to three days taken the next one is already visible. With four
    // taken the list moves by 1, with six by 3.
    if (taken >= 4) page->list->tableViewNextPage(taken - 3);
}

void UIActivityLogic::setUI7DayBarInfo(UI7DayScrollView& row, unsigned index) {
    const PlayerData* p = player();
    const int day = static_cast<int>(index) + 1;
    const int taken = p->getReceiveDay_7Day();
    row.setUILogic(this);
    // The day goes in as the id, and the query fills the caption in the same object. Without a
    // database the name keeps its initial value.
    T_SEVENDAYSACTIVITY caption;
    caption.id = day;
    if (DBManager* database = DBManager::getInstance()) database->querySevenDaysActivity(caption);
    setText(row.day, caption.name);
    if (row.getBtn) {
        row.getBtn->setTag(day);
        // At most one row shows the button: the day after the last one taken, and not once today's
        // gift has been taken. With three taken, that is day 4.
        row.getBtn->setVisible(day == taken + 1 && !p->getIsTodayReceive_7Day());
    }
    setVisible(row.flag, day <= taken);
    const auto& texts = p->Activity7DayTexts;
    // The gift texts are indexed from zero. A day for which no text has come yet passes an empty
    // one, so the row is still filled.
    const std::string goods = index < texts.size() ? texts[index] : std::string();
    // The gifts fill from the right.
    std::array<engine::Ref<UIItemClickSlider>, 5> icons;
    // Slot 0 of the array is the row's last icon and slot 4 its first, so the first gift lands at
    // the right end.
    for (std::size_t k = 0; k < icons.size(); ++k) icons[k] = row.icons[icons.size() - 1 - k];
    fillRewardIcons(icons, goods, this, &UIActivityLogic::callBack7DayItem);
}

ON_CLICK(UIActivityLogic, UI7DayScrollViewGetBtn) {
    engine::Log::debug("onClickButtonCallBack_onClickButtonCallBack_UI7DayScrollViewGetBtn");
    Packets::send(Packets::CGActivity7DaysRewardGet{});
}

// The newcomer carnival.

void UIActivityLogic::showUIActivity7Day2() {
    if (!frame_.window) return;
    const bool first = !daily_.carnival;
    UIActivity7Day2* page = showPage(daily_.carnival);
    if (!page) return;
    if (first)
        bindList<UI7DayScrollView2>(
            page->list, this,
            {.count = [this] {
                 // The day is read when the list asks, not when it is bound, so one binding serves
                 // all seven days.
                 const RefList<ActivityItemData>* entries = carnivalEntries(carnival_.day);
                 return static_cast<unsigned>(entries ? entries->size() : 0);
             },
             .fill = [this](UI7DayScrollView2& row, unsigned i) { fillCarnivalRow(row, i); },
             .perView = kCarnivalRowsInView,
             .bar = {page->track, page->thumb}});
    initUIActivity7Day2();
    // The wish to start at the top lasts for one show. Later refills of the same day then take the
    // refresh branch in initUIActivity7Day2.
    carnival_.toTop = false;
}

void UIActivityLogic::initUIActivity7Day2() {
    UIActivity7Day2* page = daily_.carnival;
    if (!page) return;
    page->setVisible(true);
    ActivityData* a = activities();
    setText(page->timeDesc, a->getActivityTime(frame_.selectedId));
    setText(page->desc, a->getActivityDesc(frame_.selectedId));
    setText(page->desc2, Language::GetText(TEXT_CARNIVAL_DAY, "%d", carnival_.day));
    if (page->list) {
        // A turned day brings other entries, so the list is rebuilt; the same day filled again, as
        // after a claim, is just refreshed.
        if (carnival_.toTop) {
            page->list->updateViewContent(true);
        } else {
            page->list->refreshViewContent(true);
        }
    }
    int waiting = 0;
    // Each claimable entry of the day shown adds one, and null entries add nothing. The other days
    // are not counted.
    if (const RefList<ActivityItemData>* entries = carnivalEntries(carnival_.day))
        for (const auto& entry : *entries) waiting += entry && entry->getState() == kTierClaimable;
    refreshSelectedBadge(waiting, a->getCanCarnival(), &ActivityData::setCanCarnival);
}

void UIActivityLogic::fillCarnivalRow(UI7DayScrollView2& row, unsigned index) {
    const RefList<ActivityItemData>* entries = carnivalEntries(carnival_.day);
    // A row beyond the entries, or one whose entry is null, is left as it was.
    ActivityItemData* entry = entries && index < entries->size() ? (*entries)[index].get() : nullptr;
    if (!entry) return;
    row.setUILogic(this);
    const int state = entry->getState();
    setText(row.desc, entry->getDesc());
    setVisible(row.flag, state == kTierClaimed);
    if (row.getBtn) {
        // A claimed entry shows its mark in place of the button. An entry not yet reached keeps
        // the button, but disabled.
        row.getBtn->setVisible(state != kTierClaimed);
        row.getBtn->setEnabled(state == kTierClaimable || state == kCarnivalOther);
        // The tag is how the click handler learns the reward id, so it must be set again whenever
        // the row is given another entry.
        row.getBtn->setTag(entry->getActivityRewardId());
        setTitleForAllStates(row.getBtn, text(state < kCarnivalOther ? TEXT_CARNIVAL_CLAIM : TEXT_CARNIVAL_GO));
    }
    fillRewardIcons(row.icons, entry->getGoodsStr(), this, &UIActivityLogic::callBack7DayItem);
}

void UIActivityLogic::turnCarnivalDay(int step) {
    // The day runs from 1 to 7, so it is shifted to zero for the modulo and back. Adding seven
    // keeps a step back from going negative: day 1 back gives (0 - 1 + 7) % 7 + 1 = 7, and day 7
    // forward gives 14 % 7 + 1 = 1.
    carnival_.day = (carnival_.day - 1 + step + kSevenDays) % kSevenDays + 1;
    // Day and flag are set before the show, which reads both.
    carnival_.toTop = true;
    showUIActivity7Day2();
    raiseWindow();
}

ON_CLICK(UIActivityLogic, UIActivity7Day2NextBtn) {
    turnCarnivalDay(1);
}

// The layout's "onClickUIActivity7Day2PreviousBtn:" comes here (UIActivity7Day2::bind).
void UIActivityLogic::onClickButtonCallBack_UIActivity7Day2VIPPreviousBtn(engine::Object*, engine::ControlEvent) {
    turnCarnivalDay(-1);
}

ON_CLICK(UIActivityLogic, UI7DayScrollView2GetBtn) {
    // The tag is the reward id that fillCarnivalRow stored on the button; a sender that is not a
    // node sends nothing.
    if (auto* button = dynamic_cast<engine::Node*>(sender)) sendActivityRewardGet(button->tag());
}

void UIActivity7Day2::bind(Binder& layout) {
    layout.button("onClickUIActivity7Day2PreviousBtn:",
                  &UIActivityLogic::onClickButtonCallBack_UIActivity7Day2VIPPreviousBtn);
}
