// The mail window: the list of the first page, the open mail with its text, goods, treasures and money, and the
// take and delete requests.
#include "game/features/mail/mail_logic.h"

#include <fmt/format.h>

#include "engine/controls/table_view.h"
#include "game/core/events/event_payloads.h"
#include "game/core/text/language.h"
#include "game/data/model/data_manager.h"
#include "game/protocol/packet.h"
#include "game/ui/media/custom_audio.h"
#include "game/ui/screen/button_title.h"
#include "game/ui/screen/named_buttons.h"
#include "game/ui/widgets/list_binding.h"

namespace {

enum : LanguageID {
    TEXT_TITLE = 900442,
    TEXT_ATTACHMENTS = 910417,
    TEXT_CHOOSE = 910418,
    TEXT_EMPTY = 910419,
    TEXT_DELETE = 910420,
    TEXT_TAKE = 910421,
};
// The item popup's kind for goods only looked at.
constexpr int kLookAtGoods = 0;

// A null node is passed over, here and in setText, so callers can hand in layout members without
// checking them.
void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}
void setText(engine::Label* label, const std::string& text) {
    if (label) label->setString(text);
}

DataManager* data() {
    return DataManager::getInstance();
}

// Marks the entry of that id in a list of mail headers.
template <class Mark>
void markIn(std::vector<Packets::CEamilList::CEamilBar>& bars, int id, Mark mark) {
    // The loop doesn't stop at the first match, so entries sharing an id are all marked. An
    // unknown id changes nothing.
    for (auto& bar : bars) {
        if (bar.id == id) mark(bar);
    }
}

}  // namespace

Events::EVENT_EXE UIMailNewLogic::onHide(Events::EventInfo&) {
    hideUIMail();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMailNewLogic::onListReceived(Events::EventInfo&) {
    showUIMail();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMailNewLogic::onListRefresh(Events::EventInfo&) {
    refreshEmailList();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMailNewLogic::onContentReceived(Events::EventInfo&) {
    // A copy, so the window keeps working on this mail when the shared one is replaced. The take
    // and delete requests use its id.
    mail_ = data()->mail;
    setEmailInfo();
    return Events::EVENT_EXE_DONE;
}

// Only the confirmation of the mail on show marks it; one for a mail left behind changes nothing here.
Events::EVENT_EXE UIMailNewLogic::onAttachmentReceived(Events::EventInfo& info) {
    const auto taken = Events::payloadOf<Events::MailAttachmentReceived>(info);
    if (!taken || taken->mailId != mail_.id) return Events::EVENT_EXE_DONE;
    // Changing the copy and drawing it again is enough: setEmailInfo swaps the take button for the
    // delete button and shows the taken flags.
    mail_.attachmentsTaken = 1;
    setEmailInfo();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMailNewLogic::onDeleted(Events::EventInfo&) {
    // Clears the open mail but not the rows, which change at the next refill, such as the one
    // onListRefresh does.
    initUIMail();
    return Events::EVENT_EXE_DONE;
}

void UIMailNewLogic::showUIMail() {
    // Read before openScreen fills window_. The list binding and the fixed captions are set up
    // once for each loaded window; the calls after the block run at each showing.
    const bool loaded = window_;
    if (!openScreen(window_)) return;
    UIMailNew* window = window_;
    if (!loaded) {
        window->centerToParentWindow();
        bindList<UIMailBarNew>(window->list, this,
                               {.count = [] { return unsigned(std::max(data()->getEmailTotalNum(), 0)); },
                                .fill = [this](UIMailBarNew& row, unsigned i) { setEmailBarInfo(row, i); },
                                .perView = kRowsInView,
                                .bar = {window->track, window->thumb}});
        if (window->list) window->list->setFillOrder(engine::FillOrder::TopDown);
        attachScrollBar({}, window->text);
        setText(window->descLabel01, Language::GetText(TEXT_ATTACHMENTS));
        setText(window->clickTip, Language::GetText(TEXT_CHOOSE));
        setText(window->emptyTip, Language::GetText(TEXT_EMPTY));
        setTitleForAllStates(window->deleteButton, Language::GetText(TEXT_DELETE));
        setTitleForAllStates(window->getButton, Language::GetText(TEXT_TAKE));
        setText(window->title, Language::GetText(TEXT_TITLE));
    }
    // Comes before the list is refilled: it sets selected_ back to -1, so the new rows are drawn
    // without a highlight.
    initUIMail();
    refreshEmailList();
    window->setIsClickAndVisible(true, true);
}

void UIMailNewLogic::hideUIMail() {
    closeScreen(window_);
    // Empties the shared headers. The controller's own copy in shown_ stays until refreshEmailList
    // replaces it.
    data()->mailBars.clear();
}

// Puts the window in the state with no mail open: text, goods and buttons hidden, and one of two
// tips shown, depending on whether there are mails to choose from.
void UIMailNewLogic::initUIMail() {
    UIMailNew* window = window_;
    if (!window) return;
    // No row has index -1, so no row counts as selected.
    selected_ = -1;
    for (engine::Node* node : {static_cast<engine::Node*>(window->desc.get()), static_cast<engine::Node*>(window->text.get()),
                               static_cast<engine::Node*>(window->rewardNode.get()),
                               static_cast<engine::Node*>(window->getButton.get()),
                               static_cast<engine::Node*>(window->deleteButton.get()),
                               static_cast<engine::Node*>(window->patternLine.get())}) {
        show(node, false);
    }
    for (std::size_t k = 0; k < UIMailNew::kAttachments; ++k) {
        show(window->icons[k], false);
        show(window->flags[k], false);
    }
    const bool none = data()->getEmailTotalNum() == 0;
    show(window->emptyTip, none);
    show(window->clickTip, !none);
}

void UIMailNewLogic::refreshEmailList() {
    if (!window_) return;
    // The rows and their button tags index this copy, not the shared list. Changes to mailBars
    // can't shift the mail behind a row until the next refresh.
    shown_ = data()->mailBars;
    if (window_->list) window_->list->updateViewContent(true);
}

void UIMailNewLogic::setEmailBarInfo(UIMailBarNew& row, unsigned index) {
    // The table's row count is the total number of mails, while shown_ holds the headers copied so
    // far. With a total of 30 and 10 headers, rows 10 to 29 are hidden.
    if (index >= shown_.size()) {
        row.setVisible(false);
        return;
    }
    // Needed because a reused row may have been hidden by the branch above.
    row.setVisible(true);
    const Packets::CEamilList::CEamilBar& entry = shown_[index];
    setText(row.time, entry.firstText);
    setText(row.name, entry.secondText);
    show(row.unread, entry.read == 0);
    show(row.select, static_cast<int>(index) == selected_);
    show(row.select2, static_cast<int>(index) == selected_);
    // The icon needs both: something came with the mail and it has not been taken. It goes as soon
    // as sendGetMail marks the header.
    show(row.attachment, entry.attachmentsTaken == 0 && entry.hasAttachments == 1);
    if (row.button) {
        // UIMailBarNewBtn reads this tag back as the index into shown_.
        row.button->setTag(static_cast<int>(index));
        // Rows are made after the window was shown, so their buttons take its touch priority themselves.
        if (window_ && window_->closeBtn) row.button->setTouchPriority(window_->closeBtn->touchPriority());
    }
}

void UIMailNewLogic::refillRows() {
    if (!window_ || !window_->list) return;
    // Rows not in use can be left out: the list's fill function writes them through the same
    // setEmailBarInfo when they are needed.
    for (const engine::Ref<engine::TableViewCell>& cell : window_->list->usedCells()) {
        if (UIMailBarNew* row = rowOf<UIMailBarNew>(cell)) setEmailBarInfo(*row, cell->index());
    }
}

// Draws the whole open mail from mail_, so it can be called again after any change to that copy.
// It relies on nothing that an earlier mail left in the window.
void UIMailNewLogic::setEmailInfo() {
    UIMailNew* window = window_;
    if (!window) return;
    show(window->desc, true);
    show(window->text, true);
    show(window->rewardNode, true);
    setText(window->desc, mail_.heading);
    setText(window->content, mail_.body);
    if (window->text) window->text->topContent();
    setGoods();
    const int gold = mail_.values[2];
    const int experience = mail_.values[3];
    // Either amount brings up both pairs: a mail with 500 gold and no experience shows 500 and 0.
    const bool money = experience > 0 || gold > 0;
    for (engine::Node* node : {static_cast<engine::Node*>(window->expIcon.get()), static_cast<engine::Node*>(window->expNum.get()),
                               static_cast<engine::Node*>(window->goldIcon.get()),
                               static_cast<engine::Node*>(window->goldNum.get())}) {
        show(node, money);
    }
    if (money) {
        setText(window->expNum, fmt::format("{}", experience));
        setText(window->goldNum, fmt::format("{}", gold));
    }
    // "Sent with it:" heads the goods and the money; over a mail that brings neither it would promise nothing.
    show(window->descLabel01, money || !mail_.goods.goods.empty() || !mail_.ornaments.ornaments.empty());
    // The two buttons exclude each other: taking is offered until attachmentsTaken is 1, and
    // deleting from then on.
    const bool taken = mail_.attachmentsTaken == 1;
    show(window->getButton, !taken);
    show(window->deleteButton, taken);
    show(window->patternLine, true);
    show(window->emptyTip, false);
    show(window->clickTip, false);
}

// Uses window_ without a check, so it may be called only while the window is loaded; setEmailInfo
// makes sure of that.
void UIMailNewLogic::setGoods() {
    UIMailNew* window = window_;
    // All slots are hidden first, because the filling loop below skips those that get nothing and
    // would leave the last mail's icons in them.
    for (std::size_t k = 0; k < UIMailNew::kAttachments; ++k) {
        show(window->icons[k], false);
        show(window->flags[k], false);
    }
    const auto& goods = mail_.goods.goods;
    const auto& ornaments = mail_.ornaments.ornaments;
    const bool taken = mail_.attachmentsTaken == 1;
    for (std::size_t k = 0; k < UIMailNew::kAttachments; ++k) {
        UIItemClick* icon = window->icons[k];
        engine::Sprite* flag = window->flags[k];
        if (!icon || !flag) continue;
        // Goods fill the first slots and ornaments follow. With 3 goods and 2 ornaments, slots 0
        // to 2 show the goods, slots 3 and 4 the ornaments 0 and 1, and slots 5 to 11 stay hidden.
        // Whatever goes beyond the 12 slots is not drawn.
        if (k < goods.size()) {
            // The selector's lambda captures nothing, so it gets the controller back by casting
            // the target passed here.
            icon->initView(goods[k].goodsId, goods[k].count, this,
                           Selector([](engine::Object* target, engine::Object* clicked) {
                               if (auto* logic = dynamic_cast<UIMailNewLogic*>(target)) logic->callBackEmailItem(clicked);
                           }),
                           engine::box(goods[k].goodsId));
        } else if (k < goods.size() + ornaments.size()) {
            const auto& ornament = ornaments[k - goods.size()];
            // Ornaments are given no target or callback, so unlike goods they don't lead to
            // callBackEmailItem.
            icon->initViewOrnament(ornament.ornamentId, 0, static_cast<std::int8_t>(ornament.quality), nullptr, {},
                                   nullptr);
        } else {
            continue;
        }
        icon->setVisible(true);
        flag->setVisible(taken);
    }
}

void UIMailNewLogic::callBackEmailItem(engine::Object* userObject) {
    const int* goodsId = engine::unbox<int>(userObject);
    // An object that holds no int names no goods, and no popup is raised.
    if (!goodsId) return;
    Events::raise(Events::ItemInfoShow{.kind = kLookAtGoods, .goodsId = *goodsId});
}

// The headers are marked at once, but mail_ is not. The row loses its attachment icon right away,
// while the take button stays until onAttachmentReceived confirms.
void UIMailNewLogic::sendGetMail() {
    Packets::CGEmailOperate request;
    request.mailId = mail_.id;
    request.operation = Packets::MAIL_TAKE_ATTACHMENTS;
    Packets::send(request);
    // The header marked is that of the mail sent for, which a tap on another row may no longer have selected.
    const auto taken = [](auto& bar) { bar.attachmentsTaken = 1; };
    // Both copies need the mark: shown_ for the rows on screen, mailBars so that the next
    // refreshEmailList doesn't bring the old state back.
    markIn(shown_, mail_.id, taken);
    markIn(data()->mailBars, mail_.id, taken);
    refillRows();
}

ON_CLICK(UIMailNewLogic, UIMailBarNewBtn) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    // The tag was set when the row was filled, so it is checked against the present size of shown_
    // before it is used as an index.
    if (!button || button->tag() < 0 || button->tag() >= static_cast<int>(shown_.size())) return;
    selected_ = button->tag();
    const int id = shown_[static_cast<std::size_t>(selected_)].id;
    // Sent at each tap, also for a mail already read, because the text on show comes from the
    // answer, which onContentReceived handles.
    Packets::CGEmailRead request;
    request.mailId = id;
    Packets::send(request);
    const auto read = [](auto& bar) { bar.read = 1; };
    markIn(shown_, id, read);
    markIn(data()->mailBars, id, read);
    // One refill moves the highlight to the new row and removes its unread mark, without waiting
    // for the server.
    refillRows();
}

ON_CLICK(UIMailNewLogic, UIMailNewGetButton) {
    sendGetMail();
}

ON_CLICK(UIMailNewLogic, UIMailNewDeleteButton) {
    Packets::CGEmailOperate request;
    request.mailId = mail_.id;
    request.operation = Packets::MAIL_DELETE;
    // The window and the list stay as they are until the server answers; onDeleted then clears the
    // open mail.
    Packets::send(request);
    // An item popup opened from this mail's goods should not outlast the mail.
    Events::raise(Events::CE_ITEM_INFO_HIDE);
}

ON_CLICK(UIMailNewLogic, UIMailNewCloseBtn) {
    CustomAudio::getInstance()->playMusicEffect(kCloseSound);
    hideUIMail();
}
