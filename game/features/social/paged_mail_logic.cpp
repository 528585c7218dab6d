// The paged mail window: five rows a page over the data model's mail list, the next page asked of the server once
// the held mails run out, and the popup of a read mail whose goods sit around the popup's middle.
#include "game/features/social/paged_mail_logic.h"

#include <fmt/format.h>

#include "game/core/events/event_payloads.h"
#include "game/protocol/packet.h"
#include "game/ui/media/custom_audio.h"
#include "game/ui/screen/ccb_loader.h"
#include "game/ui/screen/view_helpers.h"

using Views::model;
using Views::setText;
using Views::setVisible;

namespace {

enum : LanguageID { TEXT_MAIL_FROM = 900276 };
// The item popup's kind for goods only looked at.
constexpr int kLookAtGoods = 0;
// The first row's top lies this far below the top of the row node.
constexpr float kFirstRowDrop = 100;

void playCloseSound() {
    if (CustomAudio* audio = CustomAudio::getInstance()) audio->playMusicEffect(UIMailLogic::kCloseSound);
}

}  // namespace

// The order of the last three calls matters: refreshEmailList copies the mails into shown_,
// initEmailBar makes the rows, and only then has setEmailList both entries and rows to work with.
void UIMailLogic::showUIMail() {
    if (!openScreen(window_)) return;
    window_->centerToParentWindow();
    setVisible(window_->emptyTip, false);
    refreshEmailList();
    initEmailBar();
    setEmailList(page_);
}

// Besides closing the screens this empties the data model's mail list, which deleteUI leaves
// alone. shown_ is a copy and keeps its entries until the next refreshEmailList.
void UIMailLogic::hideUIMail() {
    deleteUI();
    model().mailBars.clear();
}

void UIMailLogic::deleteUI() {
    closeRows();
    closeScreen(popup_);
    closeScreen(window_);
}

// The loop takes each slot by reference, so the slot itself is emptied once its row is off the row
// node. Empty slots are passed over, so this may run before any row was made.
void UIMailLogic::closeRows() {
    for (engine::Ref<UIMailBar>& row : rows_) {
        if (row) row->removeFromParent();
        row = nullptr;
    }
}

// Takes the snapshot that paging and the row buttons work on. Mails that reach the model later do
// not show until this runs again.
void UIMailLogic::refreshEmailList() {
    if (window_) setText(window_->count, fmt::format("{}", model().getEmailTotalNum()));
    shown_ = model().mailBars;
    const int entries = static_cast<int>(shown_.size());
    // Rounds up and never goes below one page: 0 to 5 entries give 1, 6 give 2 and 11 give 3.
    pageCount_ = entries <= kRowsPerPage ? 1 : entries / kRowsPerPage + (entries % kRowsPerPage ? 1 : 0);
}

// The old rows go first, so that a second call does not lay a new set over them. A row that fails
// to load leaves its slot null, which the other methods check for.
void UIMailLogic::initEmailBar() {
    if (!window_ || !window_->rows) return;
    closeRows();
    for (int k = 1; k <= kRowsPerPage; ++k) {
        auto* row = dynamic_cast<UIMailBar*>(CCBLoader::GetMe()->GetNode(UIMailBar::kLayout, this));
        if (!row) continue;
        row->setUILogic(this);
        // The tag is all a click handler has to tell the rows apart: row 2 carries 2 on its select
        // button and 7 on its delete button.
        if (row->selectBtn) row->selectBtn->setTag(k);
        if (row->deleteBtn) row->deleteBtn->setTag(k + kDeleteTagOffset);
        row->setIsClickAndVisible(false, true);
        window_->rows->addChild(row);
        rows_[static_cast<std::size_t>(k - 1)] = row;
    }
}

// Callers set page_ first and pass it in, because entryIdOfRow looks up clicks by page_ and not by
// the page drawn here.
void UIMailLogic::setEmailList(int page) {
    if (!window_) return;
    // All rows are reset before the fill, so that on a short page the leftover rows do not stay as
    // the page before had them.
    for (const engine::Ref<UIMailBar>& row : rows_) {
        if (row) row->setIsClickAndVisible(false, true);
    }
    if (shown_.empty()) {
        setVisible(window_->emptyTip, true);
        return;
    }
    setVisible(window_->emptyTip, false);
    float y = window_->rows ? window_->rows->contentSize().height - kFirstRowDrop : 0;
    const float step = rows_[0] ? rows_[0]->contentSize().height : 0;
    for (int k = 0; k < kRowsPerPage; ++k) {
        // With 7 entries, page 1 fills its first two rows from entries 5 and 6 and stops at 7.
        const std::size_t at = static_cast<std::size_t>(page * kRowsPerPage + k);
        if (at >= shown_.size()) break;
        UIMailBar* row = rows_[static_cast<std::size_t>(k)];
        if (!row) continue;
        row->setPosition(0, y);
        initEmailBarInfo(*row, shown_[at]);
        y -= step;
    }
}

void UIMailLogic::initEmailBarInfo(UIMailBar& row, const Packets::CEamilList::CEamilBar& entry) {
    row.setIsClickAndVisible(true, true);
    setText(row.time, entry.firstText);
    setText(row.name, entry.secondText);
    setText(row.descLabel01, Language::GetText(TEXT_MAIL_FROM));
    // The header's last text is the mail's title.
    setText(row.descLabel02, entry.unusedText);
    setVisible(row.attachment, entry.hasAttachments == 1);
    // The two backs are tested separately, so a value other than 0 or 1 hides both.
    setVisible(row.readBack, entry.read == 1);
    setVisible(row.unreadBack, entry.read == 0);
}

void UIMailLogic::nextPage() {
    const bool last = page_ == pageCount_ - 1;
    // The held mails are measured against the total the model reports. With 10 held of 23, page 1
    // is the last of 2 pages but not the end of the mail, so more is requested; with 10 of 10 the
    // button does nothing.
    const bool allHeld = static_cast<int>(shown_.size()) >= model().getEmailTotalNum();
    if (last && !allHeld) {
        Packets::CGEmailList request;
        // The server's pages are counted apart from the window's: the first request asks for page
        // 2, the next for page 3, whatever page_ is.
        request.page = nextRequest_++;
        Packets::send(request);
    }
    if (last && allHeld) return;
    ++page_;
    setEmailList(page_);
}

void UIMailLogic::previousPage() {
    if (page_ < 1) return;
    --page_;
    setEmailList(page_);
}

// Rows count from 1 and entries from 0: on page 1, row 2 gives 1 * 5 + 2 - 1 = 6, the seventh
// entry. Both row handlers take the 0 of an empty row as nothing to do.
int UIMailLogic::entryIdOfRow(int k) const {
    const int at = page_ * kRowsPerPage + k - 1;
    if (k < 1 || at < 0 || at >= static_cast<int>(shown_.size())) return 0;
    return shown_[static_cast<std::size_t>(at)].id;
}

float UIMailLogic::iconX(int shown, int index, float w, float d) {
    // Odd counts sit the first icon on the middle, even counts the middle between the first two.
    const bool odd = shown % 2 == 1;
    // This is a left edge. With w = 150 and d = 40 an odd count starts at 130, so the icon spans
    // 130 to 170, and an even count starts at 110, so that icon ends on the middle.
    const float first = odd ? w - d / 2 : w - d;
    if (index == 0) return first;
    // Then one to the right and one to the left in turn, each a width further out.
    const int step = (index + 1) / 2;
    // With the same numbers, three icons stand at 130, 170 and 90, and four at 110, 150, 70 and
    // 190; both rows are centred on 150.
    return index % 2 == 1 ? first + d * static_cast<float>(step) : first - d * static_cast<float>(step);
}

void UIMailLogic::showUIMailPopup(const Packets::CEamil& mail) {
    // Kept for the popup's take and delete buttons, which send mail_.id.
    mail_ = mail;
    if (!openScreen(popup_)) return;
    UIMailPopup* popup = popup_;
    popup->centerToParentWindow();
    setVisible(popup->getButton, mail.attachmentsTaken == 0);
    setText(popup->name, mail.heading);
    setText(popup->desc, mail.body);
    for (UIItemClick* icon : popup->icons) setVisible(icon, false);
    // The icons' row is centred in the popup, so half its width is the popup's middle.
    engine::Node* row = popup->icons[0] ? popup->icons[0]->parent() : nullptr;
    const float w = (row ? row->contentSize().width : popup->contentSize().width) / 2;
    // The width as drawn, scale included, so that scaled icons sit edge to edge.
    const float d = popup->icons[0] ? popup->icons[0]->contentSize().width * popup->icons[0]->scaleX() : 0;
    int shown = 0;
    for (const auto& goods : mail.goods.goods) {
        if (shown == UIMailPopup::kIcons) break;  // goods beyond the fifth are not shown
        UIItemClick* icon = popup->icons[static_cast<std::size_t>(shown)];
        if (!icon) continue;
        icon->initView(goods.goodsId, goods.count, this,
                       Selector([](engine::Object* target, engine::Object* clicked) {
                           if (auto* logic = dynamic_cast<UIMailLogic*>(target)) logic->callBackEmailItem(clicked);
                       }),
                       engine::box(goods.goodsId));
        icon->setVisible(true);
        ++shown;
        // One more icon turns an odd count even or the reverse, which moves the first icon, so all
        // the icons placed so far are set again. iconX gives left edges, hence the scaled anchor
        // offset added to each.
        for (int k = 0; k < shown; ++k) {
            if (UIItemClick* placed = popup->icons[static_cast<std::size_t>(k)])
                placed->setPosition(iconX(shown, k, w, d) + placed->anchorPointInPoints().x * placed->scaleX(),
                                    placed->position().y);
        }
    }
}

void UIMailLogic::hideUIMailPopup() {
    if (popup_ && popup_->isVisible()) closeScreen(popup_);
}

// Receives the goods id that showUIMailPopup boxed for the icon; an object that holds no int is
// ignored.
void UIMailLogic::callBackEmailItem(engine::Object* userObject) {
    const int* goodsId = engine::unbox<int>(userObject);
    if (!goodsId) return;
    Events::raise(Events::ItemInfoShow{.kind = kLookAtGoods, .goodsId = *goodsId});
}

ON_CLICK(UIMailLogic, UIMailCloseButton) {
    playCloseSound();
    hideUIMail();
}

ON_CLICK(UIMailLogic, UIMailPreviousBtn) {
    previousPage();
}

ON_CLICK(UIMailLogic, UIMailNextBtn) {
    nextPage();
}

ON_CLICK(UIMailLogic, UIMailBarSelectBtn) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    const int id = button ? entryIdOfRow(button->tag()) : 0;
    if (id == 0) return;
    Packets::CGEmailRead request;
    request.mailId = id;
    Packets::send(request);
}

ON_CLICK(UIMailLogic, UIMailBarDeleteBtn) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    // Taking the offset off turns tags 6-10 back into rows 1-5.
    const int id = button ? entryIdOfRow(button->tag() - kDeleteTagOffset) : 0;
    if (id == 0) return;
    Packets::CGEmailOperate request;
    request.mailId = id;
    request.operation = Packets::MAIL_DELETE;
    Packets::send(request);
}

ON_CLICK(UIMailLogic, UIMailPopupCloseButton) {
    playCloseSound();
    hideUIMailPopup();
    // A tap on one of the goods may have brought up the item info, so it is told to hide along
    // with the popup.
    Events::raise(Events::CE_ITEM_INFO_HIDE);
}

ON_CLICK(UIMailLogic, UIMailPopupGetButton) {
    Packets::CGEmailOperate request;
    request.mailId = mail_.id;
    request.operation = Packets::MAIL_TAKE_ATTACHMENTS;
    Packets::send(request);
}

ON_CLICK(UIMailLogic, UIMailPopupDeleteButton) {
    Packets::CGEmailOperate request;
    request.mailId = mail_.id;
    request.operation = Packets::MAIL_DELETE;
    Packets::send(request);
    Events::raise(Events::CE_ITEM_INFO_HIDE);
}
