// The purchase pages of the activity centre: two gift packs, the gift shop window with its goods in two kinds, and the
// VIP page with the gift of every grade. Goods of kind 1 are paid with money through the pay order, goods of kind 2
// with diamonds through the server, which checks the price and whether the goods may still be bought.
#include "game/features/activity/activity_logic.h"
#include "game/ui/screen/named_buttons.h"

#include <fmt/format.h>

#include "engine/render/sprite_frame_cache.h"
#include "game/core/events/event_payloads.h"
#include "game/data/model/data_manager.h"
#include "game/data/model/pay_order.h"
#include "game/data/tables/db_manager.h"
#include "game/data/tables/rows_tasks.h"
#include "game/core/utils/strings.h"
#include "game/protocol/activity.h"
#include "game/protocol/packet.h"
#include "game/ui/icons/reward_icons.h"
#include "game/ui/screen/view_helpers.h"
#include "game/ui/widgets/list_binding.h"

namespace {

using namespace Views;

// The progress text takes three integers in this order: the amount recharged, the amount still
// missing, and the next grade. The top text takes none.
enum : LanguageID { TEXT_VIP_PROGRESS = 900056, TEXT_VIP_TOP = 900551 };

// The content icons of a gift side by side about its centre, kContentStep apart.
constexpr float kGiftCentres[2] = {505 - 290, 915 - 290};  // in the page, which stands 290 into the window
constexpr float kContentStep = 90;
// Their quotient, 316 / 1000 = 0.316, is the horizontal scale of the full bar. initVIPActivity
// hands it to barScale and uses it as it is at the top grade.
constexpr float kBarWidth = 316, kBarPicture = 1000;
constexpr int kShopCellsInView = 3;

// A frame that is not in the cache leaves the sprite with the picture it had; a null sprite is
// skipped.
void setFrame(engine::Sprite* sprite, const std::string& name) {
    if (!sprite) return;
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::instance().find(name)) sprite->setSpriteFrame(frame);
}

// Gives an empty name when there is no database, so callers can use the result unchecked.
std::string goodsName(int goodsId) {
    DBManager* database = DBManager::getInstance();
    return database ? database->queryGoodName(goodsId) : std::string();
}

// A gift of a pack from its entry: the goods' icon, its buy button by the entry's flag, and up to four of the goods
// it holds, centred on the gift.
void fillGift(GiftPackGift& gift, const ActivityShopItemData& entry, float centre, UIActivityLogic* logic) {
    const Selector tap(&UIActivityLogic::callBackGoodItem);
    if (gift.icon) gift.icon->initView(entry.getGoodsId(), 0, logic, tap, engine::box(entry.getGoodsId()));
    setEnabled(gift.buyBtn, entry.getIsCanBuy() == 1);
    std::vector<engine::Ref<UIItemClick>> icons(gift.contents.begin(), gift.contents.end());
    fillRewardIcons(icons, entry.getGoodsStr(), logic, tap);
    std::vector<UIItemClick*> shown;
    // Only the icons still visible after fillRewardIcons count towards the row, so this has to run
    // after it; counting hidden ones would push the row off its centre.
    for (UIItemClick* icon : gift.contents)
        if (icon && icon->isVisible()) shown.push_back(icon);
    const float k = static_cast<float>(shown.size());
    for (std::size_t j = 0; j < shown.size(); ++j) {
        // The row spans (k - 1) steps, and half of that lies left of the centre. About the first
        // gift's centre, 505 - 290 = 215, three icons stand at 125, 215 and 305, and two at 170
        // and 260.
        const float x = centre - (k - 1) * kContentStep / 2 + static_cast<float>(j) * kContentStep;
        // setPosition places the anchor point, while x is meant for the icon's middle. An icon 80
        // wide at scale 1 with its anchor at 0 has its middle 40 to the right, so it is set 40
        // further left; an anchor of 0.5 needs no shift.
        const float offCentre = shown[j]->contentSize().width * (0.5f - shown[j]->anchorPoint().x) * shown[j]->scaleX();
        shown[j]->setPosition({x - offCentre, shown[j]->position().y});
    }
}

// Only the gifts the page shows follow the shop list; a place the page leaves empty stays disabled.
void refreshBuy(engine::Node* page, GiftPackGift (&gifts)[2], const RefList<ActivityShopItemData>* list,
                std::size_t shown) {
    // A missing or empty shop list leaves the buttons as the page's own fill set them.
    if (!page || !page->isVisible() || !list || list->empty()) return;
    for (std::size_t g = 0; g < 2 && g < list->size() && g < shown; ++g)
        setEnabled(gifts[g].buyBtn, (*list)[g]->getIsCanBuy() == 1);
}

}  // namespace

void UIActivityVIP::bind(Binder& layout) {
    // The page's layout names its buttons after the recharge window's.
    layout.button("onClickUIRechargeVIPGiftBtn:", &UIActivityLogic::onClickButtonCallBack_UIActivityVIPRechargeBtn);
    layout.button("onClickUIRechargePreviousBtn:", &UIActivityLogic::onClickButtonCallBack_UIActivityVIPPreviousBtn);
    layout.button("onClickUIRechargeNextBtn:", &UIActivityLogic::onClickButtonCallBack_UIActivityVIPNextBtn);
}

// Reselecting the current kind redraws the open window without changing the tab the player is on.
Events::EVENT_EXE UIActivityLogic::onActivityShopReceived(Events::EventInfo&) {
    refreshGiftPackGiftBuy();
    // An open gift shop follows the new lists too: a gift just bought is no longer offered, and the diamonds shown
    // are those left.
    if (shop_.window) setActivityType(shopKind_);
    return Events::EVENT_EXE_DONE;
}

// Opens on the kind used last, which a tap on a gift pack's buy button also sets.
Events::EVENT_EXE UIActivityLogic::onActivityShopShow(Events::EventInfo&) {
    showUIActivityShop(shopKind_);
    return Events::EVENT_EXE_DONE;
}

// The gift packs.

void UIActivityLogic::showUIActivityGiftPack1() {
    if (showPage(purchase_.pack1)) initUIActivityGiftPack1();
}

void UIActivityLogic::showUIActivityGiftPack2() {
    if (showPage(purchase_.pack2)) initUIActivityGiftPack2();
}

// The gifts come from directPurchase, not from the shop list of kind 1. That list later changes
// only the buy buttons, through refreshGiftPackGiftBuy, and names the order in giftPackGift2Buy.
void UIActivityLogic::initUIActivityGiftPack1() {
    UIActivityGiftPack1* page = purchase_.pack1;
    if (!page) return;
    page->setVisible(true);
    setText(page->timeDesc, activities()->getActivityTime(frame_.selectedId));
    setText(page->desc, activities()->getActivityDesc(frame_.selectedId));
    const auto& list = activities()->directPurchase;
    engine::Label* names[2] = {page->name1, page->name2};
    // Entries past the second are ignored, as the page has two places.
    for (std::size_t g = 0; g < 2 && g < list.size(); ++g) {
        fillGift(page->gifts[g], *list[g], kGiftCentres[g], this);
        setText(names[g], goodsName(list[g]->getGoodsId()));
    }
    // A gift the list does not reach buys nothing.
    for (std::size_t g = list.size(); g < 2; ++g) setEnabled(page->gifts[g].buyBtn, false);
}

// Works as the first pack does, but from the preferential list, and labels each gift with its
// price instead of its name.
void UIActivityLogic::initUIActivityGiftPack2() {
    UIActivityGiftPack2* page = purchase_.pack2;
    if (!page) return;
    page->setVisible(true);
    setText(page->timeDesc, activities()->getActivityTime(frame_.selectedId));
    setText(page->desc, activities()->getActivityDesc(frame_.selectedId));
    const auto& list = activities()->preferential;
    engine::Label* prices[2] = {page->price1, page->price2};
    for (std::size_t g = 0; g < 2 && g < list.size(); ++g) {
        fillGift(page->gifts[g], *list[g], kGiftCentres[g], this);
        setText(prices[g], fmt::format("{}", list[g]->getPrice()));
    }
    // With one entry this disables the second button only, with none it disables both, and with
    // two or more it does not run.
    for (std::size_t g = list.size(); g < 2; ++g) setEnabled(page->gifts[g].buyBtn, false);
}

void UIActivityLogic::refreshGiftPackGiftBuy() {
    // The page is tested here as well as in refreshBuy, because its gifts are reached through the
    // pointer before that call begins.
    if (purchase_.pack1)
        refreshBuy(purchase_.pack1, purchase_.pack1->gifts, activities()->getActivityShopData(1),
                   activities()->directPurchase.size());
    if (purchase_.pack2)
        refreshBuy(purchase_.pack2, purchase_.pack2->gifts, activities()->getActivityShopData(2),
                   activities()->preferential.size());
}

// Buys the entry at the position (1 or 2) of the current kind's shop list, which names the store id and the price,
// only when it is the gift the page shows there: a shop list that differs from the page's orders nothing.
void UIActivityLogic::giftPackGift2Buy(UI_TYPE_ACTIVITY_SHOP kind, int position) {
    // Set before any check because buyShopEntry picks the way of paying from shopKind_. The kind
    // stays changed even when nothing is ordered.
    shopKind_ = kind;
    const RefList<ActivityShopItemData>* list = activities()->getActivityShopData(shopKind_);
    // Positions count from 1 and the list from 0, so position 2 needs a list of at least two
    // entries and reads entry 1.
    if (!list || position < 1 || static_cast<std::size_t>(position - 1) >= list->size()) return;
    const auto at = static_cast<std::size_t>(position - 1);
    const auto& shown = kind == UI_TYPE_ACTIVITY_SHOP_GIFT1 ? activities()->directPurchase : activities()->preferential;
    // Both lists must hold an entry at this position with the same goods id. If the page shows
    // goods 10 first and the shop list now starts with goods 11, the tap ends here.
    if (at >= shown.size() || !shown[at] || !(*list)[at] || shown[at]->getGoodsId() != (*list)[at]->getGoodsId())
        return;
    buyShopEntry(*(*list)[at]);
}

// The entry does not say how it is paid: shopKind_ decides, so a caller must have set it to the
// kind of the list the entry came from. A kind 1 price of 6 goes into the pay order as 60.
void UIActivityLogic::buyShopEntry(const ActivityShopItemData& entry) {
    if (shopKind_ == UI_TYPE_ACTIVITY_SHOP_GIFT2) {
        sendActivityShopPurchase(entry.getStoreId());
        return;
    }
    // The shown price is in whole units; the pay order counts tenths.
    sendPayOrder(entry.getRechargeId(), entry.getPrice() * 10, goodsName(entry.getGoodsId()));
}

// Only the store id is sent; the request carries no price.
void UIActivityLogic::sendActivityShopPurchase(int storeId) {
    Packets::CGActivityShopPurchase request;
    request.storeId = storeId;
    Packets::send(request);
}

ON_CLICK(UIActivityLogic, UIActivityGiftPack1Gift1BuyBtn) {
    giftPackGift2Buy(UI_TYPE_ACTIVITY_SHOP_GIFT1, 1);
}
ON_CLICK(UIActivityLogic, UIActivityGiftPack1Gift2BuyBtn) {
    giftPackGift2Buy(UI_TYPE_ACTIVITY_SHOP_GIFT1, 2);
}
ON_CLICK(UIActivityLogic, UIActivityGiftPack2Gift1BuyBtn) {
    giftPackGift2Buy(UI_TYPE_ACTIVITY_SHOP_GIFT2, 1);
}
ON_CLICK(UIActivityLogic, UIActivityGiftPack2Gift2BuyBtn) {
    giftPackGift2Buy(UI_TYPE_ACTIVITY_SHOP_GIFT2, 2);
}

// The gift shop window.

void UIActivityLogic::showUIActivityShop(UI_TYPE_ACTIVITY_SHOP kind) {
    // Has to be read before showPopup, which sets shop_.window; afterwards a new window could not
    // be told from one already open, and the table would be bound again on every show.
    const bool first = !shop_.window;
    UIActivityShop* window = showPopup(shop_.window);
    if (!window) return;
    if (first) {
        // Both callbacks read shopKind_ when they run instead of capturing a kind, so this single
        // binding serves both tabs and a switch needs only a reload of the table.
        bindList<UIActivityShopBar>(window->table, this,
                                    {.count =
                                         [this] {
                                             const auto* list = activities()->getActivityShopData(shopKind_);
                                             return list ? static_cast<unsigned>(list->size()) : 0u;
                                         },
                                     .fill = [this](UIActivityShopBar& row,
                                                    unsigned index) { setUIActivityShopBarInfo(&row, index); },
                                     .perView = kShopCellsInView});
        createAndInitScrollBarwithActivityShop();
    }
    const auto* kind1 = activities()->getActivityShopData(UI_TYPE_ACTIVITY_SHOP_GIFT1);
    const auto* kind2 = activities()->getActivityShopData(UI_TYPE_ACTIVITY_SHOP_GIFT2);
    // A tab whose list is missing or empty is hidden. This does not change which kind is selected
    // below.
    setVisible(window->gift1Btn, kind1 && !kind1->empty());
    setVisible(window->gift2Btn, kind2 && !kind2->empty());
    // Comes after the binding, since it reloads the table and the rows are filled through those
    // callbacks.
    setActivityType(kind);
    window->setIsClickAndVisible(true, true);
}

// Builds the bar once per window out of the layout's own track and thumb. An existing bar or a
// missing part makes it return with the layout untouched.
void UIActivityLogic::createAndInitScrollBarwithActivityShop() {
    UIActivityShop* window = shop_.window;
    if (!window || shop_.bar || !window->track || !window->thumb || !window->table) return;
    // These references keep both sprites alive between leaving the layout and joining the bar,
    // when no parent holds them.
    engine::Ref<engine::NineSliceSprite> track = window->track;
    engine::Ref<engine::NineSliceSprite> thumb = window->thumb;
    track->removeFromParent(false);
    thumb->removeFromParent(false);
    shop_.bar = CustomScrollBar::create(track, thumb, window->table, SclBarHorizontal);
    if (shop_.bar) window->addChild(shop_.bar, 2);
}

// The kind is stored even with no window open, so the next show event starts from it. With a
// window, the tabs, the diamonds and the rows are all redrawn for it.
void UIActivityLogic::setActivityType(UI_TYPE_ACTIVITY_SHOP kind) {
    shopKind_ = kind;
    UIActivityShop* window = shop_.window;
    if (!window) return;
    // The tab of the current kind is disabled and the other enabled, which also marks the one
    // selected.
    setEnabled(window->gift1Btn, kind != UI_TYPE_ACTIVITY_SHOP_GIFT1);
    setEnabled(window->gift2Btn, kind != UI_TYPE_ACTIVITY_SHOP_GIFT2);
    setVisible(window->node, kind == UI_TYPE_ACTIVITY_SHOP_GIFT2);
    if (kind == UI_TYPE_ACTIVITY_SHOP_GIFT2) setText(window->coinNum, fmt::format("{}", player()->getGold()));
    // Last, because the row callbacks read the kind stored above.
    if (window->table) window->table->updateViewContent(true);
}

// Fills a row from the current kind's list; an index past its end leaves the row as it was.
void UIActivityLogic::setUIActivityShopBarInfo(UIActivityShopBar* row, unsigned index) {
    const auto* list = activities()->getActivityShopData(shopKind_);
    if (!row || !shop_.window || !list || index >= list->size()) return;
    const ActivityShopItemData& entry = *(*list)[index];
    setText(row->name, goodsName(entry.getGoodsId()));
    if (row->icon) {
        row->icon->initView(entry.getGoodsId(), 0, this, Selector(&UIActivityLogic::callBack7DayItem),
                            engine::box(entry.getGoodsId()));
    }
    // The price text is written for both kinds, but this node shows only for goods paid with
    // diamonds.
    setVisible(row->sellNode, shopKind_ == UI_TYPE_ACTIVITY_SHOP_GIFT2);
    setText(row->price, fmt::format("{}", entry.getPrice()));
    if (row->buyBtn) {
        // The tag carries the row's index to the buy handler, which has only the tapped button to
        // go by. It is set on every fill, so a row used again for another entry buys that one.
        row->buyBtn->setTag(static_cast<int>(index));
        row->buyBtn->setEnabled(entry.getIsCanBuy() == 1);
    }
}

void UIActivityLogic::hideUIActivityShop() {
    if (shop_.bar) shop_.bar->removeFromParent();
    // Creation stops when shop_.bar is set, so without this reset a window opened later would get
    // no scroll bar.
    shop_.bar = nullptr;
    if (shop_.window) closeScreen(shop_.window);
}

ON_CLICK(UIActivityLogic, UIActivityShopBarBuyBtn) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    const auto* list = activities()->getActivityShopData(shopKind_);
    // A negative tag is ruled out before the cast to an unsigned size, and the tag is then checked
    // against the current kind's list.
    if (!button || !list || button->tag() < 0 || static_cast<std::size_t>(button->tag()) >= list->size()) return;
    buyShopEntry(*(*list)[static_cast<std::size_t>(button->tag())]);
}

ON_CLICK(UIActivityLogic, UIActivityShopGift1Btn) {
    setActivityType(UI_TYPE_ACTIVITY_SHOP_GIFT1);
}
ON_CLICK(UIActivityLogic, UIActivityShopGift2Btn) {
    setActivityType(UI_TYPE_ACTIVITY_SHOP_GIFT2);
}
ON_CLICK(UIActivityLogic, UIActivityShopCloseBtn) {
    hideUIActivityShop();
}

// The VIP page.

void UIActivityLogic::showUIActivityVIP() {
    if (showPage(purchase_.vip)) initVIPActivity();
}

// vipGifts holds one entry per grade starting at grade 1, so its size is also the top grade; it is
// 0 while the list is empty.
int UIActivityLogic::highestVipGrade() {
    return static_cast<int>(model().getRechargeData()->vipGifts.size());
}

// Draws the player's own grade and progress first, then hands over to initVip for the gift, which
// the arrows can change without touching this upper part.
void UIActivityLogic::initVIPActivity() {
    UIActivityVIP* page = purchase_.vip;
    if (!page) return;
    page->setVisible(true);
    const PlayerData* me = player();
    const int v = me->getVipGrade();
    const int top = highestVipGrade();
    if (page->playerIcon) page->playerIcon->initViewToAI(me->getHeadId(), me->getGrade(), v, nullptr, Selector(), nullptr, false);
    const bool lit = v != 0;
    // Grade 0 gives UI_VIP_Grey_0.png and grade 3 gives UI_VIP_Light_3.png; the crown and the word
    // follow the same test.
    setFrame(page->flag1, fmt::format("UI_VIP_{}_{}.png", lit ? "Light" : "Grey", v));
    setFrame(page->crown, lit ? "UI_VIP_Crown_Big.png" : "UI_VIP_Crown_Big_Grey.png");
    setFrame(page->word1, lit ? "UI_VIP_Light.png" : "UI_VIP_Grey.png");
    const RechargeData* recharge = model().getRechargeData();
    // Starts as the full bar, which is what a player at the top grade keeps.
    float scale = kBarWidth / kBarPicture;
    setVisible(page->vipDesc, true);
    if (v < top) {
        setFrame(page->flag2, fmt::format("UI_VIP_Light_{}.png", v + 1));
        setText(page->vipDesc, Language::GetText(TEXT_VIP_PROGRESS, "%d%d%d", recharge->recharged,
                                                 recharge->toNextVip, v + 1));
        // As on the recharge window: the total of the next grade, since grade 0 needs nothing.
        DBManager* database = DBManager::getInstance();
        const double needed = database ? database->queryVipGold(v + 1) : 0;
        // The progress is the next grade's total less what is missing: with 1000 needed and 250 to
        // go, barScale gets 750 of 1000. Without a database the total is 0.
        scale = barScale(needed - recharge->toNextVip, needed, kBarWidth / kBarPicture);
    } else {
        setFrame(page->flag2, fmt::format("UI_VIP_Light_{}.png", v));
        caption(page->vipDesc, TEXT_VIP_TOP);
    }
    if (page->progressBar) page->progressBar->setScaleX(scale);
    // The page opens on the gift of the next grade: with a top of 10, grade 3 opens 4 and grade 10
    // stays on 10. With no gifts loaded this is 0, and initVip then shows neither arrow and no
    // items.
    purchase_.vipGrade = std::min(v + 1, top);
    initVip(purchase_.vipGrade);
}

// Shows one grade's gift. It does not store the grade, so callers keep purchase_.vipGrade in step
// with what they pass.
void UIActivityLogic::initVip(int grade) {
    UIActivityVIP* page = purchase_.vip;
    if (!page) return;
    const int top = highestVipGrade();
    // Hiding the arrows at both ends keeps the grade between 1 and the top, as the arrow handlers
    // step it without a check of their own.
    setVisible(page->previousBtn, grade > 1);
    setVisible(page->nextBtn, grade < top);
    const auto& gifts = model().getRechargeData()->vipGifts;
    // Grade 1 is entry 0, so grade 3 reads gifts[2]. A grade outside the list gives 0, which means
    // no gift below.
    const int reward = !gifts.empty() && grade >= 1 && grade <= static_cast<int>(gifts.size())
                           ? gifts[static_cast<std::size_t>(grade - 1)]
                           : 0;
    setFrame(page->gradeNumber, fmt::format("UI_Recharge_Number_{}.png", grade));
    // Done before the early returns, so a grade without a gift does not keep the icons of the one
    // shown before.
    for (UIItemClick* icon : page->items) setVisible(icon, false);
    if (reward < 1 || grade < 1) return;
    DBManager* database = DBManager::getInstance();
    if (!database) return;
    T_GAMEREWARD row;
    // The id set here is the key of the query, which fills in the rest of the row, including the
    // goods read below.
    row.rewardId = reward;
    database->queryGameReward(row);
    std::vector<std::string> lines;
    Utils::split(database->queryVipDesc(grade), "\r\n", lines);
    std::string text;
    // Joins the pieces with a plain newline and puts none in front of the first, so "A\r\nB"
    // reaches the label as two lines, A and B.
    for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
    setText(page->giftDesc, text);
    std::vector<engine::Ref<UIItemClick>> icons(page->items.begin(), page->items.end());
    fillRewardIcons(icons, row.goods, this, Selector(&UIActivityLogic::callBackGoodItem));
}

void UIActivityLogic::onClickButtonCallBack_UIActivityVIPNextBtn(engine::Object*, engine::ControlEvent) {
    // Steps the stored grade first and draws the result, so the next tap goes on from the grade on
    // screen.
    initVip(++purchase_.vipGrade);
}

void UIActivityLogic::onClickButtonCallBack_UIActivityVIPPreviousBtn(engine::Object*, engine::ControlEvent) {
    initVip(--purchase_.vipGrade);
}

void UIActivityLogic::onClickButtonCallBack_UIActivityVIPRechargeBtn(engine::Object*, engine::ControlEvent) {
    // Recharging has a window of its own, asked for by this event; the activity window is then
    // closed.
    Events::raise(Events::CE_RECHARGE_SHOW);
    hideUIActivity();
}
