// The pages of one reward each, the day's recharge and the time-limited arena, whose button leads to the recharge or
// the arena until the reward can be claimed; and the recharge-rewards page, which lists every recharge product with
// its goods and leads to the recharge window.
#include "game/features/activity/activity_logic.h"
#include "game/ui/screen/named_buttons.h"

#include <fmt/format.h>

#include "game/core/events/event_payloads.h"
#include "game/data/model/data_manager.h"
#include "game/data/tables/db_manager.h"
#include "game/data/tables/rows_tasks.h"
#include "game/ui/icons/reward_icons.h"
#include "game/ui/screen/ccb_loader.h"
#include "game/ui/screen/view_helpers.h"

namespace {

using namespace Views;

// Fills three activity pages held in single_. The day's recharge and the arena page share
// fillSingleReward, which puts the record's reward id in the button's tag; the click handler then
// looks at the record's state and either closes the window and opens the recharge or arena, or
// sends that tag as a claim. The recharge-rewards page instead builds one row per product in a
// scroll view, with a scroll bar made on first showing. Times, descriptions and records come from
// the shared activity data for the selected activity.
enum : LanguageID {
    TEXT_CLAIM = 910020,
    TEXT_GO_RECHARGE = 911002,
    TEXT_GO_ARENA = 910878,
    TEXT_CLAIMED = 910859,
    TEXT_PRODUCT_PRICE = 900603,
    TEXT_MONTH_CARD = 900604,
};

// The reward's items side by side, kItemStep apart, about the middle of the page's reward row, which its layout puts
// at x = kItemsCentre of the row's frame.
constexpr float kItemsCentre = 710;
constexpr int kItemStep = 120;
// Used only to size the scrolled content. Rows are placed by their own height, so this has to
// agree with the height in the row's layout for the last row to end at the bottom.
constexpr int kProductRowHeight = 110;

// Returns 0 for a sender that is null or not a node.
int tagOf(engine::Object* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    return node ? node->tag() : 0;
}

// The goods of the record into the page's items, the shown ones centred; a state's title on the button, which claims
// the record's reward unless it is claimed.
template <class Page>
void fillSingleReward(Page& page, const ActivityItemData& record, LanguageID goTitle, UIActivityLogic* logic) {
    std::vector<engine::Ref<UIItemClick>> icons;
    for (UIItemClick* icon : page.items) icons.emplace_back(icon);
    fillRewardIcons(icons, record.getGoodsStr(), logic, Selector(&UIActivityLogic::callBackGoodItem));
    // Runs after the icons are filled, because which of them are shown decides the positions. At
    // this spacing three icons stand at 590, 710 and 830.
    centreShownIcons(icons, kItemsCentre, kItemStep);
    if (!page.getBtn) return;
    switch (record.getState()) {
        case kTierClaimable: caption(page.getBtn, TEXT_CLAIM); break;
        case kTierNotReached: caption(page.getBtn, goTitle); break;
        case kTierClaimed: caption(page.getBtn, TEXT_CLAIMED); break;
        default: break;
    }
    // The click handlers read this id back through tagOf, so it has to be set on every refill, as
    // the record may change.
    page.getBtn->setTag(record.getActivityRewardId());
    // Only a claimed reward disables the button. It stays enabled while the reward is not reached,
    // since the same button then leads the player to the recharge or arena.
    page.getBtn->setEnabled(record.getState() != kTierClaimed);
}

}  // namespace

// The day's recharge.

void UIActivityLogic::showUIActivityDayRecharge() {
    if (!showPage(single_.dayRecharge)) return;
    initUIActivityDayRecharge();
}

void UIActivityLogic::initUIActivityDayRecharge() {
    UIActivityDayRecharge* page = single_.dayRecharge;
    if (!page) return;
    page->setVisible(true);
    setText(page->timeDesc, activities()->getActivityTime(frame_.selectedId));
    setText(page->desc, activities()->getActivityDesc(frame_.selectedId));
    // The record is dereferenced without a test, so the activity data must hold an entry before
    // this page is shown.
    const ActivityItemData& record = *activities()->singleEntry;
    fillSingleReward(*page, record, TEXT_GO_RECHARGE, this);
    // Hands over whether the reward can be claimed now, the flag stored so far and the setter for
    // it, so the badge in the list and the stored flag can follow the page.
    refreshSelectedBadge(record.getState() == kTierClaimable, activities()->getCanRechargeEveryDay(),
                         &ActivityData::setCanRechargeEveryDay);
}

ON_CLICK(UIActivityLogic, UIActivityDayRechargeGetBtn) {
    // The state is read at the click and not taken from the button's title, so the choice follows
    // the current record.
    if (activities()->singleEntry->getState() == kTierNotReached) {
        hideUIActivity();
        Events::raise(Events::CE_RECHARGE_SHOW);
        return;
    }
    if (sender) sendActivityRewardGet(tagOf(sender));
}

// The time-limited arena.

void UIActivityLogic::showUIActivityArenaTimeLimited() {
    if (!showPage(single_.arena)) return;
    initUIActivityArenaTimeLimited();
}

void UIActivityLogic::initUIActivityArenaTimeLimited() {
    UIActivityArenaTimeLimited* page = single_.arena;
    if (!page) return;
    page->setVisible(true);
    setText(page->timeDesc, activities()->getActivityTime(frame_.selectedId));
    setText(page->desc, activities()->getActivityDesc(frame_.selectedId));
    // Shows progress against the need, for example 3/10.
    setText(page->count, fmt::format("{}/{}", activities()->getArenaTimeLimitedNum(),
                                     activities()->getArenaTimeLimitedNeedNum()));
    const ActivityItemData& record = *activities()->arenaEntry;
    fillSingleReward(*page, record, TEXT_GO_ARENA, this);
    refreshSelectedBadge(record.getState() == kTierClaimable, activities()->getCanArenaTimeLimited(),
                         &ActivityData::setCanArenaTimeLimited);
}

ON_CLICK(UIActivityLogic, UIActivityArenaTimeLimitedGetBtn) {
    if (activities()->arenaEntry->getState() == kTierNotReached) {
        hideUIActivity();
        Events::raise(Events::CE_ARENA_SHOW);
        return;
    }
    if (sender) sendActivityRewardGet(tagOf(sender));
}

// The recharge rewards: built anew at every showing from the catalogue the recharge window last received.

void UIActivityLogic::showUIActivityHero() {
    // Must be read before showPage, which fills single_.hero; afterwards a first showing could not
    // be told from a later one.
    const bool first = !single_.hero;
    UIActivityHero* page = showPage(single_.hero);
    if (!page) return;
    if (first) createAndInitScrollBarwithHero();
    initHeroActivity();
}

void UIActivityLogic::createAndInitScrollBarwithHero() {
    UIActivityHero* page = single_.hero;
    // An existing bar ends the method here, so a page gets one bar at most. If the track, the
    // thumb or the view is missing, the page works without a bar.
    if (!page || single_.heroBar || !page->track || !page->thumb || !page->scrollView) return;
    // The references keep both sprites alive once they are taken from their parent, until the
    // scroll bar has them.
    engine::Ref<engine::NineSliceSprite> track = page->track;
    engine::Ref<engine::NineSliceSprite> thumb = page->thumb;
    track->removeFromParent(false);
    thumb->removeFromParent(false);
    single_.heroBar = CustomScrollBar::create(track, thumb, page->scrollView, SclBarVertical);
    if (single_.heroBar) page->addChild(single_.heroBar, 2);
}

// Makes one product row from its layout and ties it to this controller so that its button is
// answered here. Gives null if the layout does not yield a row.
UIHeroScrollView* UIActivityLogic::getUIHeroScrollView() {
    auto* row = dynamic_cast<UIHeroScrollView*>(CCBLoader::GetMe()->GetNode(UIHeroScrollView::kLayout, nullptr));
    if (row) row->setUILogic(this);
    return row;
}

void UIActivityLogic::initHeroActivity() {
    UIActivityHero* page = single_.hero;
    if (!page || !page->scrollView) return;
    page->setVisible(true);
    CustomScrollView* view = page->scrollView;
    engine::Node* content = view->container();
    if (!content) return;
    // Rows of an earlier showing are dropped first, or the products would pile up twice.
    content->removeAllChildren();
    const auto& products = model().getRechargeData()->tiers;
    const int n = static_cast<int>(products.size());
    // The content is never lower than the view, so a short list still starts at the top. Three
    // rows of 110 in a view 500 high give a height of 500, and the first row lies at 390, not at
    // 220.
    const float height =
        static_cast<float>(static_cast<int>(std::max<float>(static_cast<float>(n * kProductRowHeight),
                                                            view->viewSize().height)));
    DBManager* database = DBManager::getInstance();
    // The y axis grows upwards, so rows are laid out from the full height downwards, each lowered
    // by its own height before it is placed.
    float y = height;
    for (const RechargeData::Tier& product : products) {
        engine::Ref<UIHeroScrollView> row(getUIHeroScrollView());
        // If one row cannot be made the list stops there; the rows already added stay.
        if (!row) break;
        // A state of 1 or more marks the month card, titled by name instead of price. Its button
        // works only at exactly 1, so at 2 the row is shown with the button disabled.
        if (product.state >= 1) {
            caption(row->label, TEXT_MONTH_CARD);
            setEnabled(row->gotoBtn, product.state == 1);
        } else {
            setText(row->label, Language::GetText(TEXT_PRODUCT_PRICE, "%d", product.price / 10));
        }
        T_GAMEREWARD reward;
        // The id is the key of the query, which fills in the rest of the struct. For a product
        // without a reward, or with no database, the goods stay empty and are still passed on, so
        // the row's icons are handled the same way.
        reward.rewardId = product.rewardId;
        if (database && product.rewardId > 0) database->queryGameReward(reward);
        std::vector<engine::Ref<UIItemClickSlider>> icons(row->icons.begin(), row->icons.end());
        fillRewardIcons(icons, reward.goods, this, Selector(&UIActivityLogic::callBack7DayItem));
        // The height is cut to a whole number so that rows stay on whole coordinates.
        y -= static_cast<float>(static_cast<int>(row->contentSize().height));
        row->setPosition({0, y});
        content->addChild(row);
    }
    // The size has to be set before scrolling to the top, since where the top lies depends on the
    // content's height.
    content->setContentSize({view->viewSize().width, height});
    view->topContent();
    view->setPageNum(n);
}

ON_CLICK(UIActivityLogic, UIHeroScrollViewGotoBtn) {
    // Every row leads to the same recharge window; the product of the clicked row is not passed
    // along.
    Events::raise(Events::CE_RECHARGE_SHOW);
    hideUIActivity();
}
