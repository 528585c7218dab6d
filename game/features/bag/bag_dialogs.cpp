// The sale dialog (a count of a goods stack, or one treasure) and the use dialog (one unit, or up to a hundred).
#include <fmt/format.h>

#include "game/core/events/event_payloads.h"
#include "game/core/text/language.h"
#include "game/data/model/data_manager.h"
#include "game/data/model/ornament_data.h"
#include "game/data/tables/db_manager.h"
#include "game/features/bag/bag_logic.h"
#include "game/ui/screen/button_title.h"

namespace {

enum : LanguageID { TEXT_USE_HUNDRED = 900628, TEXT_USE_ALL = 900629 };

void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}
void setText(engine::Label* label, const std::string& text) {
    if (label) label->setString(text);
}
// The currency number is part of the frame's name: currency 2 asks for UI_Main_Icon_Coin_2.png, so
// each currency in the tables needs a frame named this way.
void setCoin(engine::Sprite* sprite, int currency) {
    if (sprite) sprite->setSpriteFrame(fmt::format("UI_Main_Icon_Coin_{}.png", currency));
}

}  // namespace

Events::EVENT_EXE UIPackageLogic::onItemTradeShow(Events::EventInfo& info) {
    const auto shown = Events::payloadOf<Events::ItemTradeShow>(info);
    if (!shown) return Events::EVENT_EXE_DONE;
    showItemTrade(shown->mode, shown->goodsId);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIPackageLogic::onTreasureTradeShow(Events::EventInfo& info) {
    const auto shown = Events::payloadOf<Events::TreasureTradeShow>(info);
    if (!shown) return Events::EVENT_EXE_DONE;
    showUIItemTradeForTreasure(shown->onlyId);
    return Events::EVENT_EXE_DONE;
}

void UIPackageLogic::showItemTrade(int mode, int goodsId) {
    if (!openScreen(trade_)) return;
    // A dialog left open for a treasure now sells goods: its confirm must not hand a goods id to the treasure sale.
    tradeState_.treasure = false;
    refreshItemTradeData(mode, goodsId);
}

void UIPackageLogic::refreshItemTradeData(int mode, int goodsId) {
    if (!trade_) return;
    show(trade_->saleTitle, mode == kTradeSale);
    // The id and the maximum are set before changeUIItemTrade, which looks up the price by the one
    // and checks the count against the other.
    tradeState_.id = goodsId;
    tradeState_.maximum = heldOf(goodsId);
    changeUIItemTrade(1);
}

// The typed count and the buttons need one rule: a count is taken only from 1 up to the maximum.
// With 7 held, 7 is accepted while 0 and 8 change nothing.
void UIPackageLogic::changeUIItemTrade(int count) {
    if (!trade_) return;
    // One treasure is sold at a time, so the field is put back to 1 whatever was entered.
    if (tradeState_.treasure && trade_->input) trade_->input->setText("1");
    if (tradeState_.treasure || count < 1 || count > tradeState_.maximum) return;
    const T_GOODMODEL* model = DBManager::getInstance()->queryGoodModel(tradeState_.id);
    if (!model) return;
    setText(trade_->price, fmt::format("{}", model->salePrice));
    // Counts and prices are each below 2^31; their product need not be.
    setText(trade_->totalPrice, fmt::format("{}", static_cast<std::int64_t>(count) * model->salePrice));
    setCoin(trade_->priceIcon, model->moneyType);
    setCoin(trade_->totalPriceIcon, model->moneyType);
    if (trade_->input) trade_->input->setText(fmt::format("{}", count));
    // Stored last, after the labels were written, so the count that is sent matches the total the
    // player saw.
    tradeState_.count = count;
}

ON_CLICK(UIPackageLogic, UIItemTradeAllBtn) {
    if (!tradeState_.treasure) changeUIItemTrade(tradeState_.maximum);
}

ON_CLICK(UIPackageLogic, UIItemTradePlusBtn) {
    if (!tradeState_.treasure && tradeState_.count < tradeState_.maximum) changeUIItemTrade(tradeState_.count + 1);
}

ON_CLICK(UIPackageLogic, UIItemTradeMinusBtn) {
    if (!tradeState_.treasure && tradeState_.count > 1) changeUIItemTrade(tradeState_.count - 1);
}

ON_CLICK(UIPackageLogic, UIItemTradeConfirmBtn) {
    // The id is a treasure's own id or a goods id depending on this flag, and the two sales take
    // different ways out.
    if (tradeState_.treasure) {
        Events::raise(Events::OrnamentSellRequest{.ornamentId = tradeState_.id});
    } else {
        sendSaleGood(tradeState_.id, tradeState_.count);
    }
    // Comes after the sale, because closing resets the id and the count it reads.
    hideItemTrade();
}

ON_CLICK(UIPackageLogic, UIItemTradeCancelBtn) {
    hideItemTrade();
}

void UIPackageLogic::hideItemTrade() {
    closeScreen(trade_);
    // Clears the id, the limits and the treasure flag, so the next opening inherits nothing.
    tradeState_ = {};
}

void UIPackageLogic::showUIItemTradeForTreasure(int onlyId) {
    if (!openScreen(trade_)) return;
    initUIItemTradeForTreasure(onlyId);
    // From here the all, plus and minus buttons do nothing, and confirming raises the treasure
    // sale.
    tradeState_.treasure = true;
}

void UIPackageLogic::initUIItemTradeForTreasure(int onlyId) {
    if (!trade_) return;
    const OrnamentItemData* treasure = DataManager::getInstance()->getOrnamentData()->getOrnamentItemData(onlyId);
    if (!treasure) return;
    tradeState_.id = onlyId;
    // With a count of one the unit price and the total are the same figure.
    setText(trade_->price, fmt::format("{}", treasure->getCurrencyNum()));
    setText(trade_->totalPrice, fmt::format("{}", treasure->getCurrencyNum()));
    setCoin(trade_->priceIcon, treasure->getCurrencyType());
    setCoin(trade_->totalPriceIcon, treasure->getCurrencyType());
    if (trade_->input) trade_->input->setText("1");
}

void UIPackageLogic::showUIUse() {
    if (!openScreen(use_)) return;
    // Copied, so that selecting another item later does not change what this dialog uses.
    useId_ = currentId_;
    // Holding exactly kUseAtOnce still reads as using all, since one press then covers the whole
    // stack.
    setTitleForAllStates(use_->allBtn,
                         Language::GetText(heldOf(useId_) > kUseAtOnce ? TEXT_USE_HUNDRED : TEXT_USE_ALL));
}

void UIPackageLogic::hideUIUse() {
    closeScreen(use_);
}

// Both buttons use the stack the dialog opened for; once it is gone, a press closes the dialog and sends nothing.
ON_CLICK(UIPackageLogic, UIUseOneBtn) {
    // Asked at each press, because the stack may have changed since the dialog opened.
    const int held = heldOf(useId_);
    if (held < 1) return hideUIUse();
    sendUseGoods(useId_, 1);
    // The amount was read before sending: with 3 held the dialog stays for another press, with 1
    // it closes.
    if (held <= 1) hideUIUse();
}

ON_CLICK(UIPackageLogic, UIUseAllBtn) {
    const int held = heldOf(useId_);
    // Above the limit the dialog stays open. A stack of 250 sends 100 and keeps the dialog; once
    // 50 are left, a press closes it and sends 50.
    if (held > kUseAtOnce) return sendUseGoods(useId_, kUseAtOnce);
    // Closing leaves useId_ alone, so it still names the stack for the request below.
    hideUIUse();
    if (held >= 1) sendUseGoods(useId_, held);
}

ON_CLICK(UIPackageLogic, UIUseCancelBtn) {
    hideUIUse();
}
