// The recharge offers: the first-recharge offer (recharge, or take its gift), the second offer's six product tiers,
// and the month card with its daily gift. None pays by itself: a purchase goes to the recharge controller by the
// product's index, and the recharge controller decides which offer opens.
#include "game/features/activity/activity_logic.h"
#include "game/ui/screen/named_buttons.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "game/core/events/event_payloads.h"
#include "game/data/model/data_manager.h"
#include "game/protocol/packet.h"
#include "game/protocol/signin.h"
#include "game/ui/media/custom_audio.h"
#include "game/ui/screen/view_helpers.h"

namespace {

using namespace Views;

// Runs three recharge popups held in offers_. Events or direct calls open them, each show method
// fills its popup before making it visible, and the buttons either raise an event for the recharge
// side, send a claim packet or close the popup. Prices and product indexes come from the tiers
// list of the shared recharge data, and an index into that list is what a purchase event carries.
// The month card can also be refilled while open when new data arrives.
enum : LanguageID {
    TEXT_TIER_PRICE = 900544,
    TEXT_TIER_FIRST = 900560,
    TEXT_TIER_PLAIN = 900561,
    TEXT_MONTH_PRICE = 900432,
    TEXT_MONTH_TITLE1 = 900435,
    TEXT_MONTH_TITLE2 = 900434,
    TEXT_MONTH_COUNT = 900433,
    TEXT_MONTH_DESC = 900431,
};

// The first-recharge state: 0 no recharge yet, 1 its gift waiting.
constexpr std::uint8_t kNoFirstRecharge = 0, kFirstRechargeWaiting = 1;

RechargeData* recharge() {
    return model().getRechargeData();
}

}  // namespace

Events::EVENT_EXE UIActivityLogic::onFirstRechargeShow(Events::EventInfo&) {
    showUIFirstRecharge();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIActivityLogic::onFirstRecharge2Show(Events::EventInfo&) {
    showUIFirstRecharge2();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIActivityLogic::onFirstRechargeHide(Events::EventInfo&) {
    hideUIFirstRecharge();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIActivityLogic::onMonthPayShow(Events::EventInfo&) {
    showUIMonthPay();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIActivityLogic::onMonthPayData(Events::EventInfo&) {
    refreshUIMonthPay();
    return Events::EVENT_EXE_DONE;
}

// The first-recharge offer.

void UIActivityLogic::showUIFirstRecharge() {
    UIFirstRecharge* popup = showPopup(offers_.first);
    if (!popup) return;
    setFirstRechargeReward();
    const std::uint8_t state = player()->getFirstRechargeReward();
    // The two buttons exclude each other: state 0 shows the recharge button, state 1 the claim
    // button, and any other value hides both.
    setVisible(popup->rechargeBtn, state == kNoFirstRecharge);
    setVisible(popup->getBtn, state == kFirstRechargeWaiting);
    popup->setIsClickAndVisible(true, true);
}

void UIActivityLogic::hideUIFirstRecharge() {
    if (offers_.first) closeScreen(offers_.first);
    // Raised even when the popup is not open, so an item info box opened from one of its goods
    // does not outlive it.
    Events::raise(Events::CE_ITEM_INFO_HIDE);
}

ON_CLICK(UIActivityLogic, UIFirstRechargeBtn) {
    engine::Log::debug("onClickButtonCallBack_onClickButtonCallBack_UIFirstRechargeBtn");
    Events::raise(Events::CE_RECHARGE_DIAMOND_REQUEST);
    hideUIFirstRecharge();
}

ON_CLICK(UIActivityLogic, UIFirstRechargeGetBtn) {
    engine::Log::debug("onClickButtonCallBack_onClickButtonCallBack_UIFirstRechargeGetBtn");
    Packets::send(Packets::CGFirstRecharge{});
    hideUIFirstRecharge();
}

ON_CLICK(UIActivityLogic, UIFirstRechargeCloseBtn) {
    CustomAudio::getInstance()->playMusicEffect(kCloseSound);
    hideUIFirstRecharge();
}

// The second offer: products 1 to 6, each tier's button naming its product.

void UIActivityLogic::showUIFirstRecharge2() {
    UIFirstRecharge2* popup = showPopup(offers_.second);
    if (!popup) return;
    initUIFirstRecharge2();
    popup->setIsClickAndVisible(true, true);
}

// Fills the six tiers from products 1 to 6. The product at index 0 is never offered here.
void UIActivityLogic::initUIFirstRecharge2() {
    UIFirstRecharge2* popup = offers_.second;
    if (!popup) return;
    const auto& tiers = recharge()->tiers;
    for (int t = 1; t <= UIFirstRecharge2::kTiers; ++t) {
        // Product numbers start at 1 and the popup's arrays at 0, so tier 6 uses slot 5 but reads
        // tiers[6], which needs at least seven products in the list.
        const std::size_t slot = static_cast<std::size_t>(t - 1);
        engine::Sprite* flag = popup->flags[slot];
        engine::Label* desc = popup->descs[slot];
        engine::Label* number = popup->numbers[slot];
        engine::ControlButton* button = popup->buttons[slot];
        // A tier with a node missing from the layout or no product behind it is skipped whole, so
        // its button gets no tag in this pass.
        if (!flag || !desc || !number || !button || t >= static_cast<int>(tiers.size())) continue;
        const RechargeData::Tier& product = tiers[static_cast<std::size_t>(t)];
        number->setString(fmt::format("{}", product.giftNumber));
        flag->setVisible(product.firstPurchase);
        caption(desc, product.firstPurchase ? TEXT_TIER_FIRST : TEXT_TIER_PLAIN);
        // The price is divided by ten as an integer, so 60 is shown as 6 and 65 as 6 too.
        setTitleForAllStates(button, Language::GetText(TEXT_TIER_PRICE, "%d", product.price / 10));
        // The tag is the product index that buyFirstRecharge2Tier sends on, so it must stay the
        // index into tiers and not the slot.
        button->setTag(t);
    }
}

void UIActivityLogic::hideUIFirstRecharge2() {
    if (offers_.second) closeScreen(offers_.second);
}

// Shared by the six tier buttons. The product is read from the sender's tag before the popup that
// owns the button is closed, and the popup closes even when the sender is not a node.
void UIActivityLogic::buyFirstRecharge2Tier(engine::Object* sender) {
    if (auto* button = dynamic_cast<engine::Node*>(sender)) {
        Events::raise(Events::RechargeBuy{.index = button->tag()});
    }
    hideUIFirstRecharge2();
}

// Each button has its own selector name in the layout, hence six handlers. They can be identical
// because the tag, not the handler, tells the tiers apart.
ON_CLICK(UIActivityLogic, UIFirstRecharge2Btn1) {
    buyFirstRecharge2Tier(sender);
}
ON_CLICK(UIActivityLogic, UIFirstRecharge2Btn2) {
    buyFirstRecharge2Tier(sender);
}
ON_CLICK(UIActivityLogic, UIFirstRecharge2Btn3) {
    buyFirstRecharge2Tier(sender);
}
ON_CLICK(UIActivityLogic, UIFirstRecharge2Btn4) {
    buyFirstRecharge2Tier(sender);
}
ON_CLICK(UIActivityLogic, UIFirstRecharge2Btn5) {
    buyFirstRecharge2Tier(sender);
}
ON_CLICK(UIActivityLogic, UIFirstRecharge2Btn6) {
    buyFirstRecharge2Tier(sender);
}

// Closing the second offer abandons the payment it was opened for.
ON_CLICK(UIActivityLogic, UIFirstRecharge2CloseBtn) {
    hideUIFirstRecharge2();
    Events::raise(Events::CE_RECHARGE_FAILED);
}

// The month card.

void UIActivityLogic::showUIMonthPay() {
    UIMonthPay* popup = showPopup(offers_.monthPay);
    if (!popup) return;
    refreshUIMonthPay();
    popup->setIsClickAndVisible(true, true);
}

// Called both on showing and whenever month card data arrives, so it returns quietly when the
// popup is closed and has to set every part again, whatever was shown before.
void UIActivityLogic::refreshUIMonthPay() {
    UIMonthPay* popup = offers_.monthPay;
    if (!popup) return;
    const int product = monthCardProduct();
    // Without a month card product the index is -1, which must not reach the list: cast to an
    // unsigned size it would be a huge index. The price then shows as 0.
    const int price = product < 0 ? 0 : recharge()->tiers[static_cast<std::size_t>(product)].price;
    setText(popup->countNum, fmt::format("{}", model().getMonthPayDayNum()));
    // Despite its name this label carries the price, and it is visible together with the buy
    // button.
    setText(popup->unable, Language::GetText(TEXT_MONTH_PRICE, "%d", price / 10));
    caption(popup->title1, TEXT_MONTH_TITLE1);
    caption(popup->title2, TEXT_MONTH_TITLE2);
    caption(popup->countLabel, TEXT_MONTH_COUNT);
    caption(popup->desc, TEXT_MONTH_DESC);
    // Two parallel lists: entry j of the first is an item id, entry j of the second its count. A
    // missing count is passed as 0 and does not drop the item.
    const auto& ids = model().monthPayLists[0];
    const auto& counts = model().monthPayLists[1];
    for (std::size_t j = 0; j < popup->rewards.size(); ++j) {
        if (UIItemClick* icon = popup->rewards[j]) {
            // A refill with fewer goods leaves no icon of the last one standing.
            icon->setVisible(j < ids.size());
            if (j >= ids.size()) continue;
            icon->initView(ids[j], j < counts.size() ? counts[j] : 0, this, &UIActivityLogic::callBackGoodItem,
                           engine::box(ids[j]));
        }
    }
    const PlayerData* me = player();
    // The card has two main states. Inactive shows the price and the buy button. Active shows the
    // day count, plus the claim button while the reward flag is 0 or the already-claimed mark when
    // it is 1; another value shows neither.
    const bool active = me->getMonthPayActive() != 0;
    setVisible(popup->buyBtn, !active);
    setVisible(popup->unable, !active);
    setVisible(popup->countLabel, active);
    setVisible(popup->countNum, active);
    setVisible(popup->getBtn, active && me->getMonthPayRewardGet() == 0);
    setVisible(popup->alreadyGet, active && me->getMonthPayRewardGet() == 1);
}

void UIActivityLogic::hideUIMonthPay() {
    if (offers_.monthPay) closeScreen(offers_.monthPay);
    Events::raise(Events::CE_ITEM_INFO_HIDE);
}

// The product bought is the one whose price the card shows; without a month-card product nothing is ordered.
int UIActivityLogic::monthCardProduct() {
    const auto& tiers = recharge()->tiers;
    const auto card = std::find_if(tiers.begin(), tiers.end(), [](const RechargeData::Tier& t) { return t.state > 0; });
    return card == tiers.end() ? -1 : static_cast<int>(card - tiers.begin());
}

ON_CLICK(UIActivityLogic, UIMonthPayBuyBtn) {
    // The index is looked up again at the click, so the order follows the current list. The popup
    // closes whether or not anything was ordered.
    if (const int product = monthCardProduct(); product >= 0) Events::raise(Events::RechargeBuy{.index = product});
    hideUIMonthPay();
}

ON_CLICK(UIActivityLogic, UIMonthPayGetBtn) {
    // Unlike the purchase, a claim leaves the popup open, so onMonthPayData can redraw its buttons
    // in place.
    Packets::send(Packets::CGMonthPayRewardGet{});
}

ON_CLICK(UIActivityLogic, UIMonthPayCloseBtn) {
    CustomAudio::getInstance()->playMusicEffect(kCloseSound);
    hideUIMonthPay();
}
