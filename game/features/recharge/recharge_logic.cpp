/*
 * Runs the recharge window: its product pages, its VIP page and the purchases made from them. A
 * request event sets pending_ and asks for a catalogue; the answer opens the window on the page it
 * names, and page_ then decides what the list and the buy button refer to. Money products go on to
 * a payment order, with a question first on some platforms, while silver and key offers are bought
 * by a packet with the offer's id. A publisher's order is kept until a catalogue answer arrives,
 * and is sent again after a reconnection or when the role is ready.
 */
#include "game/features/recharge/recharge_logic.h"
#include "game/ui/screen/named_buttons.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "game/core/config/config_data.h"
#include "game/core/events/event_payloads.h"
#include "game/core/host/login_results.h"
#include "game/core/host/util_jni.h"
#include "game/core/switches/static_variable.h"
#include "game/data/model/pay_order.h"
#include "game/protocol/packet.h"
#include "game/protocol/recharge.h"
#include "game/ui/media/custom_audio.h"
#include "game/ui/screen/tips.h"
#include "game/ui/screen/view_helpers.h"
#include "game/ui/widgets/list_binding.h"

using namespace Views;

namespace {

enum : LanguageID {
    TEXT_TITLE_VIP = 900058,
    TEXT_TITLE_MONEY = 900057,
    TEXT_TITLE_SILVER = 900392,
    TEXT_TITLE_KEYS = 911060,
    TEXT_CONFIRM_GOLD = 911055,
    TEXT_CONFIRM_MONTH_CARD = 911056,
};

// The first-recharge state of the player: 0 none yet, 2 its reward taken, 3 the second offer pending.
constexpr std::uint8_t kFirstRechargeNone = 0, kFirstRechargeWaiting = 1, kFirstRechargeDone = 2, kFirstRechargeSecond = 3;

// The publisher's login kind whose payments the server settles as the messenger's.
constexpr const char* kMessengerLogin = "zb";
// The one platform type for which sendQVRecharge sends notAutoLogin as 0.
constexpr int kPlatformAutoLogin = 7;

std::uint8_t firstRecharge() {
    return player()->getFirstRechargeReward();
}

// Platform types 2, 3 and 4 ask before paying; with any other, endRecharge goes straight to the
// order.
bool confirmsPayments(int platform) {
    return platform >= 2 && platform <= 4;
}

}  // namespace

RechargeData* UIRechargeLogic::recharge() {
    return model().getRechargeData();
}

int UIRechargeLogic::vipGradeCount() const {
    return static_cast<int>(recharge()->vipGifts.size());
}

Events::EVENT_EXE UIRechargeLogic::onDeleteAll(Events::EventInfo&) {
    deleteUI();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIRechargeLogic::onDiamondRequest(Events::EventInfo&) {
    // Set before sending, so that the answer is taken as asked for. page_ stays as it is until the
    // answer names the page.
    pending_ = true;
    sendRecharge(kMoney);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIRechargeLogic::onCoinRequest(Events::EventInfo&) {
    pending_ = true;
    sendRecharge(kSilver);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIRechargeLogic::onGoldKeyRequest(Events::EventInfo&) {
    pending_ = true;
    sendRecharge(kGoldKeys);
    return Events::EVENT_EXE_DONE;
}

// Only an answer that was asked for opens the window, on the page the server names.
Events::EVENT_EXE UIRechargeLogic::onReceived(Events::EventInfo& info) {
    // The catalogue is the last answer of a settlement, so a notice sent before it has been answered.
    UnsettledOrder::answered();
    // The order is marked as answered ahead of these checks, because a catalogue nobody asked for,
    // as after a payment, must end the wait as well.
    const auto received = Events::payloadOf<Events::RechargeReceived>(info);
    if (!received || !pending_) return Events::EVENT_EXE_DONE;
    pending_ = false;
    page_ = received->kind;
    // Concerns the money page alone: while the switch is on, a first-recharge state of 0, 1 or 3
    // leads to the second offer instead of the window, and 2 lets it open.
    if (StaticVariable::s_bIsOpenRecharge && page_ == kMoney && firstRecharge() != kFirstRechargeDone) {
        Events::raise(Events::CE_FIRST_RECHARGE2_SHOW);
        return Events::EVENT_EXE_DONE;
    }
    showUIRecharge();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIRechargeLogic::onShow(Events::EventInfo&) {
    // The first offer until its gift is taken: a player who has recharged takes the gift there, and nothing else
    // leads to it.
    if (StaticVariable::s_bIsOpenRecharge &&
        (firstRecharge() == kFirstRechargeNone || firstRecharge() == kFirstRechargeWaiting)) {
        Events::raise(Events::CE_FIRST_RECHARGE_SHOW);
    } else if (StaticVariable::s_bIsOpenRecharge && firstRecharge() == kFirstRechargeSecond) {
        Events::raise(Events::CE_FIRST_RECHARGE2_SHOW);
    } else {
        // Reached with the switch off or the reward taken. No catalogue is requested on this path,
        // and page_ must be set first because showUIRecharge reads it.
        page_ = kMoney;
        showUIRecharge();
    }
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIRechargeLogic::onHide(Events::EventInfo&) {
    hideUIRecharge();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIRechargeLogic::onBuy(Events::EventInfo& info) {
    const auto buy = Events::payloadOf<Events::RechargeBuy>(info);
    // The same purchase as the buy button on the money page, but without closing the window.
    if (buy) endRecharge(buy->index);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIRechargeLogic::onPlatformRecharge(Events::EventInfo& info) {
    const auto paid = Events::payloadOf<Events::PlatformRechargeSend>(info);
    if (paid && paid->order) sendQVRecharge(*paid->order);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIRechargeLogic::onOsRecharge(Events::EventInfo& info) {
    const auto paid = Events::payloadOf<Events::OsRechargeSend>(info);
    if (paid && paid->order) sendOSRecharge(paid->kind, *paid->order);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIRechargeLogic::onReconnected(Events::EventInfo& info) {
    const auto result = Events::payloadOf<Events::NetReconnectResult>(info);
    // A result other than 0 sends nothing; the order stays kept for the next chance.
    if (result && result->result == 0) resendUnsettled();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIRechargeLogic::onRoleReady(Events::EventInfo&) {
    resendUnsettled();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIRechargeLogic::onGoldRefresh(Events::EventInfo&) {
    refreshGold();
    return Events::EVENT_EXE_DONE;
}

// The window.

void UIRechargeLogic::showUIRecharge() {
    // Taken before openScreen fills window_. It tells a new window from one already open, so the
    // list and the delegates are bound once per window.
    const bool loaded = window_;
    if (!openScreen(window_)) return;
    UIRecharge* window = window_;
    if (!loaded) {
        window->centerToParentWindow();
        bindList<UIRechargeBar>(window->table, this,
                                {.count = [this] { return productCount(); },
                                 .fill = [this](UIRechargeBar& row, unsigned cell) { fillProduct(row, cell); },
                                 .perView = kProductsInView});
        if (window->table) window->table->setTableDelegate(this);
        if (window->vipScrollView) window->vipScrollView->setDelegate(this);
    }
    // Must come before initVip, as it sets vipPageIndex_ from the player's grade: grade 3 gives
    // index 2 and so initVip(3), while grades 0 and 1 both give initVip(1).
    changeUI(page_);
    initVipHeader();
    window->setIsClickAndVisible(true, true);
    initVip(vipPageIndex_ + 1);
    layOutTabs();
    refreshGold();
    createAndInitScrollBar();
}

// Tabs whose feature is off are hidden, and those to their left move up to close the gap; the gold-key tab stays.
void UIRechargeLogic::layOutTabs() {
    UIRecharge* window = window_;
    if (!window || !window->rechargeBtn) return;
    // The recharge tab is the fixed start and is not moved, so repeated calls give the same
    // places. With only silver off, the privilege tab stands one step to the left of it and the
    // gold-key tab two.
    float x = window->rechargeBtn->position().x;
    window->rechargeBtn->setVisible(StaticVariable::s_bIsOpenGameRecharge);
    if (StaticVariable::s_bIsOpenGameRecharge) x -= kTabStep;
    const std::pair<CCSpriteButton*, bool> following[] = {
        {window->silverBtn, StaticVariable::s_bIsOpenRechargeSilver},
        {window->privilegeBtn, StaticVariable::s_bIsGameVIP},
        {window->goldKeyBtn, true},
    };
    for (const auto& [button, shown] : following) {
        if (!button) continue;
        button->setPosition({x, button->position().y});
        // Leaves after placing the gold-key tab and before its visibility is touched, so its flag
        // in the list is not read.
        if (button == window->goldKeyBtn.get()) break;
        button->setVisible(shown);
        if (shown) x -= kTabStep;
    }
}

void UIRechargeLogic::createAndInitScrollBar() {
    UIRecharge* window = window_;
    // An existing bar is kept, so this can run each time the window is shown.
    if (!window || scrollBar_ || !window->vipTrack || !window->vipThumb || !window->vipScrollView || !window->vipNode)
        return;
    // These references keep the two sprites alive between leaving their old parent and being taken
    // over by the scroll bar.
    engine::Ref<engine::NineSliceSprite> track = window->vipTrack;
    engine::Ref<engine::NineSliceSprite> thumb = window->vipThumb;
    track->removeFromParent(false);
    thumb->removeFromParent(false);
    scrollBar_ = CustomScrollBar::create(track, thumb, window->vipScrollView, SclBarVertical);
    if (scrollBar_) window->vipNode->addChild(scrollBar_, 2);
}

void UIRechargeLogic::hideUIRecharge() {
    if (scrollBar_) scrollBar_->removeFromParent();
    // Must be emptied with the window: createAndInitScrollBar returns early while it is set, and
    // the next window would get no bar.
    scrollBar_ = nullptr;
    if (window_) {
        window_->setIsClickAndVisible(false, true);
        closeScreen(window_);
    }
    vipLines_.clear();
    Events::raise(Events::CE_ITEM_INFO_HIDE);
}

void UIRechargeLogic::changeUI(int page) {
    // The grade counts from 1 and the index from 0; max keeps a player of grade 0 on the first
    // page. Each change of page returns the VIP page to the player's own grade.
    vipPageIndex_ = std::max(player()->getVipGrade() - 1, 0);
    UIRecharge* window = window_;
    if (!window) return;
    // The current page's tab is disabled and the others enabled. Callers set page_ to the same
    // page first, since the buy button goes by page_ and not by this argument.
    setEnabled(window->privilegeBtn, page != kVip);
    setEnabled(window->rechargeBtn, page != kMoney);
    setEnabled(window->silverBtn, page != kSilver);
    setEnabled(window->goldKeyBtn, page != kGoldKeys);
    Events::raise(Events::CE_ITEM_INFO_HIDE);
    setVisible(window->vipNode, page == kVip);
    setVisible(window->productNode, page != kVip);
    // Indexed by page, so the titles must keep the order of the page constants; the range check
    // comes before the access.
    static constexpr LanguageID kTitles[] = {TEXT_TITLE_VIP, TEXT_TITLE_MONEY, TEXT_TITLE_SILVER, TEXT_TITLE_KEYS};
    if (page < kVip || page > kGoldKeys) return;
    caption(window->title, kTitles[page]);
    if (page != kVip && window->table) {
        window->table->updateViewContent(true);
        RechargeTableViewDidScroll();
    }
}

void UIRechargeLogic::refreshGold() {
    if (window_) setText(window_->coinNum, fmt::format("{}", player()->getGold()));
}

void UIRechargeLogic::nextPage() {
    if (page_ == kVip) {
        // The index moves first, and initVip gets it as a number counted from 1: from index 2 the
        // next page is initVip(4).
        ++vipPageIndex_;
        initVip(vipPageIndex_ + 1);
    } else if ((page_ == kMoney || page_ == kSilver) && window_ && window_->table) {
        window_->table->tableViewNextPage(kProductsInView);
    }
}

void UIRechargeLogic::previousPage() {
    if (page_ == kVip) {
        --vipPageIndex_;
        initVip(vipPageIndex_ + 1);
    } else if ((page_ == kMoney || page_ == kSilver) && window_ && window_->table) {
        window_->table->tableViewPreviousPage(kProductsInView);
    }
}

ON_CLICK(UIRechargeLogic, UIRechargeRechargeBtn) {
    // While the first reward is not taken, the tab leads to the offer and closes this window;
    // page_ is left unchanged.
    if (StaticVariable::s_bIsOpenRecharge && firstRecharge() != kFirstRechargeDone) {
        Events::raise(Events::CE_FIRST_RECHARGE2_SHOW);
        hideUIRecharge();
        return;
    }
    page_ = kMoney;
    changeUI(kMoney);
}

ON_CLICK(UIRechargeLogic, UIRechargeRechargeGoldBtn) {
    page_ = kSilver;
    changeUI(kSilver);
}

ON_CLICK(UIRechargeLogic, UIRechargeGoldKeyBtn) {
    page_ = kGoldKeys;
    changeUI(kGoldKeys);
}

ON_CLICK(UIRechargeLogic, UIRechargePrivilegeBtn) {
    page_ = kVip;
    changeUI(kVip);
    // changeUI makes the VIP page visible but does not fill it, so its content is set here.
    initVip(vipPageIndex_ + 1);
}

ON_CLICK(UIRechargeLogic, UIRechargePreviousBtn) {
    previousPage();
}

ON_CLICK(UIRechargeLogic, UIRechargeNextBtn) {
    nextPage();
}

ON_CLICK(UIRechargeLogic, UIRechargeCloseBtn) {
    CustomAudio::getInstance()->playMusicEffect(kCloseSound);
    hideUIRecharge();
    // Raised by the close button alone; hiding through the event or after a purchase does not ask
    // for this refresh.
    Events::raise(Events::CE_GET_MEMBER_DATA_REFRESH);
}

// The VIP gifts are shown, not taken, here: the gift button stays hidden and answers nothing.
ON_CLICK(UIRechargeLogic, UIRechargeVIPGiftBtn) {}

ON_CLICK(UIRechargeLogic, UIRechargeBarBuyBtn) {
    CustomAudio::getInstance()->playMusicEffect(kBuySound);
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    const int index = button->tag();
    // The tag is an index whose list depends on the page: tiers for money, goldOffers for silver,
    // keyOffers for keys. The functions called check its range themselves, and the VIP page sells
    // nothing.
    switch (page_) {
        case kMoney:
            endRecharge(index);
            // The window goes while the payment runs; a confirmation it raised stays.
            hideUIRecharge();
            break;
        case kSilver: endRechaegeGold(index); break;
        case kGoldKeys: endRechaegeKey(index); break;
        default: break;
    }
}

// Purchases.

void UIRechargeLogic::sendRecharge(int page) {
    // The VIP page has no catalogue of its own to ask for.
    if (page == kVip) return;
    Packets::CGRecharge request;
    request.channelId = UtilJNI::getRechargeChannelId();
    request.kind = static_cast<std::uint8_t>(page);
    Packets::send(request);
}

void UIRechargeLogic::endRecharge(int index) {
    const auto& tiers = recharge()->tiers;
    if (index < 0 || index >= static_cast<int>(tiers.size())) return;
    // Without a question the order is sent at once, through the same function the dialog would
    // call, and so with a boxed index too.
    if (!confirmsPayments(ConfigData::getInstance()->getPlatformType())) {
        sendPalyOrder(engine::box(index));
        return;
    }
    const RechargeData::Tier& tier = tiers[static_cast<std::size_t>(index)];
    // A state below 1 asks with the amount, so a tier of 60 puts 60 into the text; from 1 on the
    // month-card question is asked, which takes no number.
    const std::string question = tier.state < 1 ? Language::GetText(TEXT_CONFIRM_GOLD, "%d", tier.amount)
                                                : Language::GetText(TEXT_CONFIRM_MONTH_CARD);
    UITips2::createAndShow(question, this, &UIRechargeLogic::sendPalyOrder, engine::box(index));
}

void UIRechargeLogic::sendPalyOrder(engine::Object* boxedIndex) {
    const int* index = engine::unbox<int>(boxedIndex);
    const auto& tiers = recharge()->tiers;
    // Checked again because the dialog may have stood open while a new catalogue replaced the
    // list. For the same reason the index is carried and not a reference to the tier.
    if (!index || *index < 0 || *index >= static_cast<int>(tiers.size())) return;
    const RechargeData::Tier& tier = tiers[static_cast<std::size_t>(*index)];
    sendPayOrder(tier.code, tier.price, tier.name);
}

void UIRechargeLogic::endRechaegeGold(int index) {
    const auto& offers = recharge()->goldOffers;
    if (index < 0 || index >= static_cast<int>(offers.size())) return;
    Packets::CGRechargeGold request;
    // The server is given the offer's own id, since the index has a meaning only in the list held
    // here. No platform payment and no question come in between.
    request.offerId = offers[static_cast<std::size_t>(index)].id;
    Packets::send(request);
}

void UIRechargeLogic::endRechaegeKey(int index) {
    const auto& offers = recharge()->keyOffers;
    if (index < 0 || index >= static_cast<int>(offers.size())) return;
    Packets::CGRechargeKey request;
    request.offerId = offers[static_cast<std::size_t>(index)].id;
    Packets::send(request);
}

// The publisher's login values go with the order, so that the server can settle it with the publisher; the pay key
// is never logged.
void UIRechargeLogic::sendQVRecharge(const std::string& order) {
    Packets::CGQVRecharge request;
    // Text that does not start with a number counts as 0.
    request.isTest = static_cast<std::uint8_t>(std::atoi(qv_istest.c_str()));
    request.isMessengerLogin = qv_qvtype == kMessengerLogin ? 1 : 0;
    request.openId = qv_openid;
    request.payKey = qv_paykey;
    request.pf = qv_pf;
    request.pfKey = qv_pfkey;
    request.order = order;
    // The flag is negative: 0 for the platform type that logs in by itself, 1 for the rest.
    request.notAutoLogin = ConfigData::getInstance()->getPlatformType() != kPlatformAutoLogin ? 1 : 0;
    // Kept before it goes, so that a link cut under the notice leaves the order to send again.
    UnsettledOrder::sent(order);
    Packets::send(request);
}

// A repeat of a settled order is refused by the server and credits nothing, so sending again is always safe.
void UIRechargeLogic::resendUnsettled() {
    // An empty order means nothing is waiting. The repeat takes the same path as the first
    // sending, so it carries the login values of the present moment and keeps the order again
    // until onReceived marks it as answered.
    if (const std::string order = UnsettledOrder::kept(); !order.empty()) sendQVRecharge(order);
}

// Keeps no copy of the order, so resendUnsettled covers the orders of sendQVRecharge alone.
void UIRechargeLogic::sendOSRecharge(int kind, const std::string& order) {
    Packets::CGOSRecharge request;
    request.kind = static_cast<std::uint8_t>(kind);
    request.order = order;
    Packets::send(request);
}
