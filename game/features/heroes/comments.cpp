// The comments of a hero: the list with its likes, and posting a comment.
#include <fmt/format.h>

#include "game/data/model/reward_task_data.h"
#include "game/features/heroes/hero_helpers.h"
#include "game/features/heroes/member_logic.h"
#include "game/protocol/mail.h"
#include "game/protocol/packet.h"
#include "game/ui/widgets/list_binding.h"

using namespace Heroes;

namespace {

constexpr int kCommentsInView = 4;
// Counted in bytes, not characters: a single one-byte letter is refused, while one character
// stored in two or more bytes passes.
constexpr std::size_t kMinCommentBytes = 2;
constexpr int kTooShortText = 900626;

// Null means that there is no comment data, which callers keep apart from a list that is there but
// empty.
const RefList<CommentItemData>* comments() {
    CommentData* board = model().getCommentData();
    return board ? &board->comments : nullptr;
}

}  // namespace

void UICommentInput::onLoaded() {
    if (!box) return;
    box->setInputMode(engine::InputMode::Any);
    box->setLabelDirection(engine::LabelAlignment::Center);
    // The upper limit is enforced by the box while typing; the lower one is checked only on
    // Confirm.
    box->setMaxLength(kMaxCharacters);
}

Events::EVENT_EXE UIMemberLogic::onCommentListRequest(Events::EventInfo&) {
    sendCommentList(currentHeroId_);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMemberLogic::onCommentListReceived(Events::EventInfo&) {
    // Serves both the first answer, which opens the screen, and later ones, which only refresh it.
    showUIComment();
    return Events::EVENT_EXE_DONE;
}

// Sends the request and shows nothing itself; the screen appears through onCommentListReceived.
void UIMemberLogic::sendCommentList(int heroId) {
    Packets::CGCommentList request;
    request.followerId = heroId;
    Packets::send(request);
}

void UIMemberLogic::sendComment(const std::string& message) {
    Packets::CGComment request;
    request.followerId = currentHeroId_;
    request.text = message;
    Packets::send(request);
}

// Changes neither the count nor the mark on the row: both are drawn from the model's comment data
// when the row is filled.
void UIMemberLogic::sendCommentLike(int commentId) {
    Packets::CGCommentFabulous request;
    request.commentId = commentId;
    Packets::send(request);
}

void UIMemberLogic::showUIComment() {
    // Taken before openScreen so that the list is bound only when the screen is newly opened. An
    // answer that arrives while it is visible keeps the bound table and goes straight to the
    // refresh below.
    const bool wasOpen = comments_.screen && comments_.screen->isVisible();
    UIComment* screen = wasOpen ? comments_.screen.get() : openScreen(comments_.screen);
    if (!screen) return;
    if (!wasOpen) {
        // Count and fill ask the model at each call and hold no copy of the list, so a newly
        // received list needs no new binding. Without comment data the count is 0.
        bindList<UICommentScroll>(
            screen->table, this,
            {.count = [] { return unsigned(comments() ? comments()->size() : 0); },
             .fill = [this](UICommentScroll& row, unsigned index) { setUICommentScrollCellInfo(row, index); },
             .perView = kCommentsInView,
             .bar = {screen->track, screen->thumb}});
    }
    // The label for an empty list needs a list that is present and has no entries; missing data
    // does not show it.
    setVisible(screen->emptyLabel, comments() && comments()->empty());
    if (screen->table) screen->table->updateViewContent(true);
}

void UIMemberLogic::hideUIComment() {
    closeScreen(comments_.screen);
}

void UIMemberLogic::setUICommentScrollCellInfo(UICommentScroll& row, unsigned index) {
    const auto* list = comments();
    // Guards against an index that the model's present list no longer covers; the row is then left
    // as it is.
    if (!list || index >= list->size()) return;
    const CommentItemData* comment = (*list)[index];
    setText(row.name, comment->getName());
    setText(row.text, comment->getMsg());
    setText(row.count, fmt::format("{}", comment->getGoodNum()));
    if (row.likeMark)
        row.likeMark->setSpriteFrame(comment->getIsGood() == 1 ? "UI_ThumbUp.png" : "UI_ThumbUp_Grey.png");
    if (!row.likeBtn) return;
    // The tag carries the row's index to UICommentScrollBtn, which turns it back into a comment
    // id.
    row.likeBtn->setTag(int(index));
    if (comments_.screen && comments_.screen->closeBtn)
        row.likeBtn->setTouchPriority(comments_.screen->closeBtn->touchPriority());
}

ON_CLICK(UIMemberLogic, UICommentScrollBtn) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    const auto* list = comments();
    // The list may have changed since the row was filled, so the tag is checked against the list
    // as it is now before it is used as an index.
    if (!button || !list || button->tag() < 0 || std::size_t(button->tag()) >= list->size()) return;
    sendCommentLike((*list)[std::size_t(button->tag())]->getId());
}

ON_CLICK(UIMemberLogic, UICommentCloseBtn) {
    hideUIComment();
}
ON_CLICK(UIMemberLogic, UICommentAddBtn) {
    showUICommentInput();
}

void UIMemberLogic::showUICommentInput() {
    openScreen(comments_.input);
}

void UIMemberLogic::hideUICommentInput() {
    closeScreen(comments_.input);
}

ON_CLICK(UIMemberLogic, UICommentInputCloseBtn) {
    hideUICommentInput();
}

ON_CLICK(UIMemberLogic, UICommentInputConfirmBtn) {
    UICommentInput* input = comments_.input;
    if (!input || !input->box) return;
    const std::string message = input->box->text();
    // A text that is too short prompts the player and leaves the popup open with what was typed.
    if (message.size() < kMinCommentBytes) {
        prompt(kTooShortText);
        return;
    }
    // The comment goes to the hero who is current at this moment, as sendComment reads
    // currentHeroId_ itself.
    sendComment(message);
    hideUICommentInput();
    // The list under the popup is asked for again behind the post, so that it shows the new comment.
    if (comments_.screen) sendCommentList(currentHeroId_);
}
