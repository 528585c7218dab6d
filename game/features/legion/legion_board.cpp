// The legion's message board: the page with its messages, newest first, and the dialog that posts one.
#include "game/core/events/event_payloads.h"
#include "game/data/model/data_manager.h"
#include "game/features/legion/legion_logic.h"
#include "game/ui/screen/named_buttons.h"
#include "game/ui/screen/view_helpers.h"
#include "game/ui/widgets/list_binding.h"

namespace {

using namespace Views;

enum : LanguageID {
    TEXT_NONE = 100018,
    TEXT_PRESIDENT = 900484,
    TEXT_MEMBER = 900485,
    TEXT_VICE_PRESIDENT = 900523,
    TEXT_EMPTY_MESSAGE = 900546,
};

}  // namespace

void UILegionMessageInput::editBoxEditingDidBegin(engine::EditBox& box) {
    if (UILegionLogic* owner = logic()) owner->editBoxEditingDidBegin(box, UILegionLogic::kEditMessage);
}

void UILegionMessageInput::editBoxReturn(engine::EditBox& box) {
    if (UILegionLogic* owner = logic()) owner->editBoxReturn(box, UILegionLogic::kEditMessage);
}

void UILegionMessageInput::editBoxEditingDidEnd(engine::EditBox& box) {
    if (UILegionLogic* owner = logic()) owner->editBoxEditingDidEnd(box, UILegionLogic::kEditMessage);
}

Events::EVENT_EXE UILegionLogic::onMessagesReceived(Events::EventInfo&) {
    showUILegionMessage();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UILegionLogic::onSpeakResult(Events::EventInfo& info) {
    // The reply's text is not shown; a missing one is reported and the board is asked for all the same.
    Events::payloadOf<Events::LegionSpeakResult>(info);
    board_.posted = true;
    sendGetMessageLegion();
    return Events::EVENT_EXE_DONE;
}

// The board takes the frame when its tab is the one chosen; a reply that lands after the player moved to another tab
// keeps its messages and draws nothing over that tab's page.
void UILegionLogic::showUILegionMessage() {
    if (!frame_ || tab_.current != kTabMessage) return;
    const bool first = !pages_.message;
    UILegionMessage* page = openPage(pages_.message);
    if (!page) return;
    if (first) {
        initUILegionMessage();
        bindList<UILegionMessageScrollView>(
            page->list, this,
            {.count = [this] { return pages_.message ? numberOfCellsInTableView(pages_.message->list) : 0u; },
             .fill = [this](UILegionMessageScrollView& row,
                            unsigned i) { setUILegionMessageScrollViewCellInfo(&row, i); },
             .size =
                 [this](unsigned) { return pages_.message ? cellSizeForTable(pages_.message->list) : engine::Size{}; },
             .bar = {page->track, page->thumb}});
        if (page->list) page->list->setFillOrder(engine::FillOrder::TopDown);
    }
    if (page->list) page->list->updateViewContent(true);
    hideUIItems();
    pageShown(page);
}

void UILegionLogic::initUILegionMessage() {
    UILegionMessage* page = pages_.message;
    if (!page) return;
    showFlag(page->icon, legion()->getFlagId());
    setText(page->name, legion()->getName());
    const std::string& notice = legion()->getManifesto();
    setText(page->notice, notice.empty() ? text(TEXT_NONE) : notice);
}

void UILegionLogic::setUILegionMessageScrollViewCellInfo(UILegionMessageScrollView* row, unsigned index) {
    if (!pages_.message || !row || index >= legion()->messages.size()) return;
    const LegionMessage* message = legion()->messages[index];
    if (row->icon)
        row->icon->initViewToAI(message->getHeadId(), message->getGrade(), 0, this, &UILegionLogic::callBackPlayerInfo,
                                engine::box(message->getCharacterId()), false);
    setText(row->name, message->getCharacterName());
    setText(row->content, message->getMsg());
    // A writer who has left, or holds no known post, shows none: a recycled row keeps no other writer's post.
    const LegionMemberInfoData* writer = legion()->getLegionMemberInfoDataForId(message->getCharacterId());
    switch (writer ? writer->getMemberType() : -1) {
        case kPostMember: setText(row->job, text(TEXT_MEMBER)); break;
        case kPostPresident: setText(row->job, text(TEXT_PRESIDENT)); break;
        case kPostVicePresident: setText(row->job, text(TEXT_VICE_PRESIDENT)); break;
        default: setText(row->job, ""); break;
    }
    if (row->checkBtn) row->checkBtn->setTag(message->getCharacterId());
}

ON_CLICK(UILegionLogic, UILegionMessageScrollViewCheckBtn) {}

ON_CLICK(UILegionLogic, UILegionMessagePublishBtn) {
    showUILegionMessageInput();
}

void UILegionLogic::showUILegionMessageInput() {
    const bool first = !board_.input;
    UILegionMessageInput* input = openRetained(board_.input);
    if (!input) return;
    if (first && input->box) {
        input->box->initString(64, nullptr);
        input->box->setDelegate(input);
        input->box->setInputMode(engine::InputMode::Any);
        input->box->setLabelDirection(engine::LabelAlignment::Center);
        input->box->setMaxLength(UILegionMessageInput::kMessageLength);
    }
}

void UILegionLogic::hideUILegionMessageInput() {
    closeScreen(board_.input);
}

ON_CLICK(UILegionLogic, UILegionMessageInputConfirmBtn) {
    UILegionMessageInput* input = board_.input;
    if (!input) return;
    // Typing still in the box counts as entered.
    if (input->box && !input->box->text().empty()) editBoxReturn(*input->box, kEditMessage);
    const std::string message = input->text ? input->text->string() : std::string();
    if (message.empty()) {
        prompt(TEXT_EMPTY_MESSAGE);
        return;
    }
    sendMessageLegion(message);
    hideUILegionMessageInput();
}

ON_CLICK(UILegionLogic, UILegionMessageInputCloseBtn) {
    hideUILegionMessageInput();
}
