/*
 * Runs the shop window. A request event becomes a packet with the store type, and the window opens
 * only when the event for received data comes, filled from the shop data of the data manager. The
 * controller keeps the window, its scroll bar and a pool of offer slots; the three belong together
 * and are given up together on hiding. The arrows and the refresh button send further packets
 * instead of changing the offers themselves.
 */
#include "game/features/shop/shop_logic.h"
#include "game/ui/screen/named_buttons.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/render/sprite_frame_cache.h"
#include "game/core/events/event_payloads.h"
#include "game/core/switches/static_variable.h"
#include "game/core/text/icons.h"
#include "game/core/text/language.h"
#include "game/core/utils/strings.h"
#include "game/data/model/data_manager.h"
#include "game/data/tables/db_manager.h"
#include "game/protocol/packet.h"
#include "game/protocol/shop.h"
#include "game/ui/media/custom_audio.h"
#include "game/ui/screen/ccb_loader.h"
#include "game/ui/screen/show_msg.h"
#include "game/ui/screen/tips.h"
#include "game/ui/widgets/list_binding.h"

namespace {

enum : LanguageID {
    TEXT_REFRESH = 910910,
    TEXT_EMPTY = 910911,
    TEXT_SOLD_OUT = 910912,
    TEXT_NEXT_REFRESH = 900266,
    TEXT_REFRESH_PRICE = 900270,
    TEXT_FREE = 911145,
    TEXT_PRICE = 911146,
    TEXT_NOT_OPEN = 911039,
    TEXT_SHOP_NAME = 900240,
};

constexpr int kHighestMoneyType = 5;  // ids up to this in a store's currency list are money types
constexpr std::size_t kCoins = 3;

void setText(engine::Label* label, std::string_view text) {
    if (label) label->setString(text);
}

void setShown(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

// The side of a money icon in the window's top row, in points: a coin picture or a goods icon (which is drawn twice
// as large) is scaled to it, so that the amount beside it is never covered.
constexpr float kCoinSide = 32;
// The trader's portrait fills its frame inside the frame's border.
constexpr float kTraderHeadSide = 88;

// Scales by the longer side, so the proportions stay: 64 by 48 fitted to 32 gets scale 0.5 and is
// drawn 32 by 24. A sprite without a size keeps its scale, which avoids a division by zero. The
// sprite must not be null.
void fitIcon(engine::Sprite* sprite, float largest) {
    const engine::Size size = sprite->contentSize();
    const float side = std::max(size.width, size.height);
    if (side > 0) sprite->setScale(largest / side);
}

void fitCoinIcon(engine::Sprite* sprite) {
    fitIcon(sprite, kCoinSide);
}

void setCoinFrame(engine::Sprite* sprite, int moneyType) {
    if (!sprite) return;
    // Money type 2 looks up "UI_Main_Icon_Coin_2.png". If there is no such frame, the old picture
    // stays. The fitting comes last because it measures the frame just set.
    if (engine::SpriteFrame* frame =
            engine::SpriteFrameCache::instance().find(fmt::format("UI_Main_Icon_Coin_{}.png", moneyType)))
        sprite->setSpriteFrame(frame);
    fitCoinIcon(sprite);
}

ShopData* shop() {
    return DataManager::getInstance()->getShopData();
}

}  // namespace

void UIShop::onEnter() {
    Screen::onEnter();
    if (changeBtn) {
        const std::string refresh = Language::GetText(TEXT_REFRESH);
        // Each state holds its own title, so all four are set; a state left out would keep the
        // title it had.
        for (engine::ControlState state : {engine::ControlState::Normal, engine::ControlState::Highlighted,
                                           engine::ControlState::Disabled, engine::ControlState::Selected})
            changeBtn->setTitleForState(refresh, state);
    }
    setText(emptyFlag, Language::GetText(TEXT_EMPTY));
    setText(freeTip, Language::GetText(TEXT_FREE));
}

void UIShopBar::onEnter() {
    Screen::onEnter();
    setText(sellOutLabel, Language::GetText(TEXT_SOLD_OUT));
}

bool UIShopLogic::init() {
    if (!Controller::init()) return false;
    slots_.clear();
    return true;
}

Events::EVENT_EXE UIShopLogic::onDeleteAll(Events::EventInfo&) {
    deleteUI();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIShopLogic::onRequest(Events::EventInfo& info) {
    const auto request = Events::payloadOf<Events::ShopRequest>(info);
    if (!request) return Events::EVENT_EXE_DONE;
    // With the switch off the player gets a message and no packet is sent.
    if (!StaticVariable::s_bGuideShop) {
        UIShowMsg prompt(TEXT_NOT_OPEN);
        prompt.type = 5;
        prompt << Language::GetText(TEXT_SHOP_NAME) << UIShowMsg::UISHOWMSG_SHOW;
        return Events::EVENT_EXE_DONE;
    }
    sendShopData(request->shop);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIShopLogic::onReceived(Events::EventInfo& info) {
    const auto received = Events::payloadOf<Events::ShopReceived>(info);
    if (!received) return Events::EVENT_EXE_DONE;
    // The kind is handed on as the mode of the refresh, where 0 also sets the scroll range and
    // returns to the first offer.
    showUIShop(received->kind);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIShopLogic::onHide(Events::EventInfo&) {
    hideUIShop();
    return Events::EVENT_EXE_DONE;
}

void UIShopLogic::showUIShop(int mode) {
    if (!openScreen(window_)) return;
    // Fills the offers before the scroll bar is attached and the window shown. A goods detail that
    // is still open is asked to close at the end.
    refreshUIShopItems(mode);
    createAndInitScrollBarWithUIShop();
    window_->setIsClickAndVisible(true, true);
    Events::raise(Events::CE_ITEM_INFO_HIDE);
}

void UIShopLogic::hideUIShop() {
    // The pointer must be cleared along with the bar: createAndInitScrollBarWithUIShop does
    // nothing while it is set, so the next window would get no bar.
    if (scrollBar_) scrollBar_->removeFromParent();
    scrollBar_ = nullptr;
    if (window_) {
        window_->setIsClickAndVisible(false, true);
        closeScreen(window_);
    }
    Events::raise(Events::CE_ITEM_INFO_HIDE);
    // The slots hang in the closed window's container. An empty pool makes the next window build
    // its own.
    slots_.clear();
}

// The layout's track and thumb become the offers' horizontal scroll bar, once for each window.
void UIShopLogic::createAndInitScrollBarWithUIShop() {
    if (!window_ || scrollBar_ || !window_->scrollView) return;
    // The bar stays in the window where the layout drew its pieces: beside the offers, in the panel that opens with
    // its timeline, so that it moves and scales with them.
    scrollBar_ = attachScrollBar({window_->track, window_->thumb}, window_->scrollView, SclBarHorizontal);
}

// The first three ids of the list: a money type shows the player's amount and its coin, a goods id the amount held
// in the bag and the goods' icon.
void UIShopLogic::refreshCoins(const std::string& currencies) {
    // All coins are hidden first, so a store with fewer currencies than the one before shows no
    // leftover. The caller has checked window_.
    for (UIShop::Coin& coin : window_->coins) setShown(coin.node, false);
    std::vector<std::string> pieces;
    Utils::split(currencies, ",", pieces);
    PlayerData* player = DataManager::getInstance()->getPlayerData(false);
    DBManager* database = DBManager::getInstance();
    for (std::size_t k = 0; k < pieces.size() && k < kCoins; ++k) {
        UIShop::Coin& coin = window_->coins[k];
        setShown(coin.node, true);
        const int id = std::atoi(pieces[k].c_str());
        // For "1,2,700", 1 and 2 show the player's money and 700 the amount in the bag; a fourth
        // id would be ignored. A piece that is no number reads as 0 and so counts as a money type.
        if (id <= kHighestMoneyType) {
            setText(coin.num, fmt::format("{}", player ? player->getMoneyNum(id) : 0));
            setCoinFrame(coin.icon, id);
            continue;
        }
        const PackageData* held = DataManager::getInstance()->getPackageData(id);
        setText(coin.num, fmt::format("{}", held ? held->getAmount() : 0));
        const T_GOODMODEL* model = database ? database->queryGoodModel(id) : nullptr;
        if (model && coin.icon) {
            Utils::setTexture2DByIconID(coin.icon, model->iconId);
            fitCoinIcon(coin.icon);
        }
    }
}

// Fills the open window from the shop data. The slots are reused from one call to the next, so
// each offer has to set whatever an earlier one may have left in its slot.
void UIShopLogic::refreshUIShopItems(int mode) {
    if (!window_) return;
    ShopData* data = shop();
    const int price = data->getUpdateMoney();
    setText(window_->refreshTimeTip, Language::GetText(TEXT_REFRESH_PRICE, "%d", price));
    setText(window_->tipLabel, Language::GetText(TEXT_NEXT_REFRESH, "%s", data->getUpdateTime().c_str()));
    // 0 means a free refresh and a positive price a paid one. A negative price leaves both labels
    // as they are, and the refresh button then does nothing.
    if (price == 0) {
        setShown(window_->freeTip, true);
        setShown(window_->freeTip2, false);
    } else if (price > 0) {
        setShown(window_->freeTip, false);
        setText(window_->freeTip2, Language::GetText(TEXT_PRICE, "%d", price));
        setShown(window_->freeTip2, true);
    }

    DBManager* database = DBManager::getInstance();
    T_VIEWSTORE store;
    store.id = data->getStoreType();
    if (database) database->queryViewStore(store);
    setText(window_->title, store.title);
    refreshCoins(store.currencies);

    // Without a trader for this store the name, talk and portrait stay as they were.
    if (const T_NPC* trader = database ? database->queryNpcForFuncion(data->getStoreType()) : nullptr) {
        setText(window_->name, trader->name);
        setText(window_->talk, trader->talk);
        if (window_->traderHead) {
            Utils::setTexture2DByIconID(window_->traderHead, trader->iconId);
            fitIcon(window_->traderHead, kTraderHeadSide);
        }
    }

    const auto& items = data->getShopDataItems();
    const int n = static_cast<int>(items.size());
    setShown(window_->emptyFlag, n < 1);
    setShown(window_->scrollView, n > 0);
    CustomScrollView* view = window_->scrollView;
    engine::Node* container = view ? view->container() : nullptr;
    int x = 0;
    for (int j = 0; j < n; ++j) {
        const ShopDataItem* item = items[static_cast<std::size_t>(j)];
        // The pool grows one slot at a time in index order, so the new slot always lands at j.
        if (static_cast<std::size_t>(j) >= slots_.size()) {
            UIShopBar* fresh = getUIShopBar();
            // Going on would index a slot that doesn't exist; the offers placed so far stay.
            if (!fresh) break;
            fresh->setUILogic(this);
            if (container) container->addChild(fresh);
            slots_.emplace_back(fresh);
        }
        UIShopBar* slot = slots_[static_cast<std::size_t>(j)];
        slot->setVisible(true);
        const float width = slot->contentSize().width;
        // Catches a slot that was made while there was no container to put it in.
        if (!slot->parent() && container) container->addChild(slot);
        if (slot->icon) slot->icon->initView(item->getGoodsId(), item->getAmount(), nullptr, {}, nullptr);
        const T_GOODMODEL* model = database ? database->queryGoodModel(item->getGoodsId()) : nullptr;
        setText(slot->name, model ? model->name : "");
        setText(slot->price, fmt::format("{}", item->getPrice()));
        setCoinFrame(slot->priceIcon, item->getMoneyType());
        const bool soldOut = item->getAmount() < 1;
        setShown(slot->sellOutLabel, soldOut);
        setShown(slot->sellNode, !soldOut);
        slot->setPosition(float(x), 0);
        // The tag is the offer's position in the shop data, not its goods id; the click handler
        // passes it on.
        if (slot->btn) slot->btn->setTag(j);
        // The left edge is cut to whole points after each slot: with a width of 150.5 the slots
        // start at 0, 150 and 300.
        x = static_cast<int>(float(x) + width);
    }
    // Other modes leave the scroll position and range alone. Up to 4 offers the container is as
    // wide as the view; 6 offers of width 150 make it 900.
    if (mode == 0 && view) {
        const engine::Size size = view->viewSize();
        view->setContainerSize({n > 4 ? float(x) : size.width, size.height});
        view->topContent();
        view->setHideEvent(true);
        view->setPageNum(n);
    }
    // After 6 offers, a store with 4 uses slots 0 to 3 and hides 4 and 5, which stay in the pool
    // for later.
    for (std::size_t k = static_cast<std::size_t>(std::max(n, 0)); k < slots_.size(); ++k) slots_[k]->setVisible(false);
}

// Null when the layout can't be loaded as an offer slot; the caller then stops adding offers.
UIShopBar* UIShopLogic::getUIShopBar() {
    return dynamic_cast<UIShopBar*>(CCBLoader::GetMe()->GetNode(UIShopBar::kLayout, this));
}

void UIShopLogic::sendShopData(int storeType) {
    Packets::CGShop request;
    // The packet's field has 16 bits, so a store type must fit in -32768 to 32767 to arrive
    // unchanged.
    request.storeType = static_cast<std::int16_t>(storeType);
    Packets::send(request);
}

void UIShopLogic::sendShopRefresh(int storeType) {
    Packets::CGShopRefresh request;
    request.storeType = static_cast<std::int16_t>(storeType);
    Packets::send(request);
}

// Next reads the current store's own row; previous finds the row that points to the current store. Past either end
// of the chain the store asked for is 0.
void UIShopLogic::nextShop(bool next) {
    T_VIEWSTORE store;
    store.id = shop()->getStoreType();
    // The target is read from nextStoreId in both directions, so the query has to put the previous
    // store's id there as well.
    if (DBManager* database = DBManager::getInstance()) database->queryViewStoreOther(store, next);
    sendShopData(store.nextStoreId);
}

ON_CLICK(UIShopLogic, UIShopCloseBtn) {
    CustomAudio::getInstance()->playMusicEffect(kCloseSound);
    hideUIShop();
}

ON_CLICK(UIShopLogic, UIShopChangeBtn) {
    const int price = shop()->getUpdateMoney();
    if (price == 0) {
        sendShopRefresh(shop()->getStoreType());
    } else if (price > 0) {
        // A paid refresh is sent only from oncallback_ok, once the player agrees; a free one goes
        // out at once.
        UITips2::createAndShow(Language::GetText(TEXT_REFRESH_PRICE, "%d", price), this, &UIShopLogic::oncallback_ok,
                               nullptr, &UIShopLogic::oncallback_no);
    }
}

ON_CLICK(UIShopLogic, UIShopPreviousBtn) {
    nextShop(false);
}

ON_CLICK(UIShopLogic, UIShopNextBtn) {
    nextShop(true);
}

ON_CLICK(UIShopLogic, UIShopBarBtn) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    // goodsId carries the position of the offer here; the kind kShopDetail tells the receiver to
    // read it that way.
    Events::raise(Events::ItemInfoShow{.kind = kShopDetail, .goodsId = button->tag()});
}

void UIShopLogic::oncallback_ok(engine::Object*) {
    // The store type is read when the player confirms, not when the question was put.
    sendShopRefresh(shop()->getStoreType());
}
