// The directory of legions with its search, detail and applications; the create dialog; the flag chooser that the
// create and notice dialogs share; and the president's notice and flag dialog.
#include <fmt/format.h>

#include "game/core/events/event_payloads.h"
#include "game/core/utils/time_text.h"
#include "game/data/model/data_manager.h"
#include "game/features/legion/legion_logic.h"
#include "game/features/legion/legion_text.h"
#include "game/ui/screen/named_buttons.h"
#include "game/ui/screen/view_helpers.h"
#include "game/ui/widgets/list_binding.h"

namespace {

using namespace Views;

// Runs four screens of UILegionLogic: the directory, the create dialog, the flag chooser and the
// notice dialog. A search reply opens the directory, where choosing a row fills the detail and
// puts the legion's id on the join button. The create and notice dialogs each keep a flag of their
// own and borrow the chooser, whose confirm button offers its result to both. Changes go out as
// requests, and the event handlers bring the answers back to the screens. The screens' state lives
// in directory_, create_, chooser_ and modify_, while the legions themselves come from legion().
enum : LanguageID {
    TEXT_NONE = 100018,  // an empty message or notice
    TEXT_NOT_RANKED = 900477,
    TEXT_JOIN_WAIT = 900526,  // "$1" the hours and minutes to wait
    TEXT_APPLIED = 900584,
    TEXT_CREATE_PRICE = 900562,  // "$1" the gold
    TEXT_CREATE_GRADE = 900565,  // "$1" the grade
};

// Zero and negative rankings both read as not ranked; 3 reads "3".
std::string rankingText(int ranking) {
    return ranking > 0 ? fmt::format("{}", ranking) : text(TEXT_NOT_RANKED);
}

// A name of the directory's or the create dialog's box, on return.
void cutName(engine::EditBox& box) {
    // Uses two limits, both in bytes and not in characters: a name up to kNameCheckBytes stays as
    // typed, and a longer one is cut to kNameKeepBytes. In UTF-8 a Chinese character usually takes
    // three bytes, so the character limit set on the box does not replace this check.
    std::string typed = box.text();
    if (typed.size() <= UILegionLogic::kNameCheckBytes) return;
    Legion::cutToBytes(typed, UILegionLogic::kNameKeepBytes);
    box.setText(typed);
}

// The alignment is a parameter because the two name boxes are centred and the notice box is
// left-aligned.
void prepareBox(CustomEditBox* box, engine::EditBoxDelegate* delegate, int length, engine::LabelAlignment align) {
    if (!box) return;
    box->initString(64, nullptr);
    box->setDelegate(delegate);
    box->setInputMode(engine::InputMode::Any);
    box->setLabelDirection(align);
    box->setMaxLength(length);
}

}  // namespace

// These two callback names do not share one form, one even contains a space, so they are bound by
// hand. The strings must match the layout exactly.
void UILegionList::bind(Binder& layout) {
    layout.button("onClickLegionListSearchButton:", &UILegionLogic::onClickButtonCallBack_UILegionListSearchButton);
    layout.button("onClick UILegionListJoinBtn:", &UILegionLogic::onClickButtonCallBack_UILegionListJoinBtn);
}

void UILegionList::editBoxReturn(engine::EditBox& box) {
    cutName(box);
}

// Bound by hand as well; the handler is a method of the logic and finds its row through the button
// that sent the click.
void UILegionListScrollView::bind(Binder& layout) {
    layout.button("onClick UILegionListScrollViewCheckBtn:",
                  &UILegionLogic::onClickButtonCallBack_UILegionListScrollViewCheckBtn);
}

void UILegionCreate::editBoxReturn(engine::EditBox& box) {
    cutName(box);
}

// The three edit events go to handlers shared with other boxes, and kEditNotice tells them which
// box is meant.
void UILegionModify::editBoxEditingDidBegin(engine::EditBox& box) {
    if (UILegionLogic* owner = logic()) owner->editBoxEditingDidBegin(box, UILegionLogic::kEditNotice);
}

void UILegionModify::editBoxReturn(engine::EditBox& box) {
    if (UILegionLogic* owner = logic()) owner->editBoxReturn(box, UILegionLogic::kEditNotice);
}

void UILegionModify::editBoxEditingDidEnd(engine::EditBox& box) {
    if (UILegionLogic* owner = logic()) owner->editBoxEditingDidEnd(box, UILegionLogic::kEditNotice);
}

// Events.

Events::EVENT_EXE UILegionLogic::onSearchRequest(Events::EventInfo&) {
    sendRetrievalLegion("");
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UILegionLogic::onSearchReceived(Events::EventInfo& info) {
    const auto found = Events::payloadOf<Events::LegionSearchReceived>(info);
    // Without a payload the directory stays as it is and the former waiting time is kept.
    if (!found) return Events::EVENT_EXE_DONE;
    // Stored for the join button, which refuses to apply while this is above 0.
    directory_.joinWait = found->listValue;
    showUILegionList();
    return Events::EVENT_EXE_DONE;
}

// Refills the rows in place instead of showing the directory anew, so the chosen legion stays
// chosen.
Events::EVENT_EXE UILegionLogic::onApplyResult(Events::EventInfo&) {
    refreshUILegionListScrollView();
    return Events::EVENT_EXE_DONE;
}

// The player now has a legion, so both screens close and the player's own legion is requested.
Events::EVENT_EXE UILegionLogic::onCreated(Events::EventInfo&) {
    hideUILegionCreate();
    hideUILegionList();
    sendMyLegion();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UILegionLogic::onCreateHide(Events::EventInfo&) {
    hideUILegionCreate();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UILegionLogic::onFlagChooseShow(Events::EventInfo& info) {
    const auto shown = Events::payloadOf<Events::LegionFlagChooseShow>(info);
    if (!shown) return Events::EVENT_EXE_DONE;
    // Set before the chooser opens, because the rows compare their flags with it while they are
    // filled.
    chooser_.flagId = shown->flag;
    showUILegionChooseFlag();
    return Events::EVENT_EXE_DONE;
}

// Raised by the chooser's confirm button. It matters to the notice dialog alone, as
// refreshUILegionFlagId ignores it when that dialog is not there.
Events::EVENT_EXE UILegionLogic::onFlagChosen(Events::EventInfo& info) {
    const auto chosen = Events::payloadOf<Events::LegionFlagChosen>(info);
    if (!chosen) return Events::EVENT_EXE_DONE;
    refreshUILegionFlagId(chosen->flag);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UILegionLogic::onModify(Events::EventInfo&) {
    modifyLegion();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UILegionLogic::onModifyResult(Events::EventInfo&) {
    // Set before hiding, because hideUILegionModify reads it to decide whether to request the
    // legion again.
    modify_.accepted = true;
    hideUILegionModify();
    return Events::EVENT_EXE_DONE;
}

// The directory.

void UILegionLogic::showUILegionList() {
    // Read before openRetained fills the member: the search box and the list are set up once, when
    // the directory is new.
    const bool first = !directory_.list;
    UILegionList* list = openRetained(directory_.list);
    if (!list) return;
    if (first) {
        prepareBox(list->nameBox, list, UILegionList::kSearchLength, engine::LabelAlignment::Center);
        // The callbacks go through directory_.list on each call, so a list that outlives the
        // directory gets no rows and an empty size.
        bindList<UILegionListScrollView>(
            list->list, this,
            {.count = [this] { return directory_.list ? numberOfCellsInTableView(directory_.list->list) : 0u; },
             .fill = [this](UILegionListScrollView& row, unsigned i) { setUILegionListScrollViewCellInfo(&row, i); },
             .size =
                 [this](unsigned) {
                     return directory_.list ? cellSizeForTable(directory_.list->list) : engine::Size{};
                 },
             .bar = {list->track, list->thumb}});
        if (list->list) list->list->setFillOrder(engine::FillOrder::TopDown);
    }
    // Clears the mark and the detail left by the previous opening. It also sets selectedIndex to
    // -1 by way of setUILegionListMessage, so the 0 on the next line has to come after it.
    selectLegionList(nullptr);
    directory_.selectedIndex = 0;
    directory_.selectedRow = nullptr;
    // Row 0 is filled while the selected index is 0, so the first legion comes up chosen with its detail.
    if (list->list) list->list->updateViewContent(true);
}

// Forgets the marked row as well, so that the next opening does not try to unmark a row of the
// closed list.
void UILegionLogic::hideUILegionList() {
    closeScreen(directory_.list);
    directory_.selectedRow = nullptr;
}

// Fills a row for one legion and, if that legion is the chosen one, marks the row. An index past
// the end leaves the row untouched, which covers a list that has shrunk since it was drawn.
void UILegionLogic::setUILegionListScrollViewCellInfo(UILegionListScrollView* row, unsigned index) {
    if (!directory_.list || !row || index >= legion()->legions.size()) return;
    const LegionInfoData* entry = legion()->legions[index];
    // Rows are made after the directory was shown, so the button takes the directory's touch priority itself.
    if (row->checkBtn && directory_.list->closeBtn)
        row->checkBtn->setTouchPriority(directory_.list->closeBtn->touchPriority());
    UILegionLogic::showFlag(row->flagIcon, entry->getFalgId());
    setText(row->name, entry->getFactionName());
    setText(row->level, fmt::format("{}", entry->getGrade()));
    // Members and the most allowed, as in "12/50".
    setText(row->memberNum, fmt::format("{}/{}", entry->getNumber(), entry->getMaxNumber()));
    setText(row->donateRanking, rankingText(entry->getFightRanking()));
    setText(row->donateNum, fmt::format("{}", entry->getFightScore()));
    setText(row->activityRanking, rankingText(entry->getActivityRanking()));
    setText(row->activityNum, fmt::format("{}", entry->getActivityScore()));
    // A reused row may still carry the mark of the legion it showed before, so the mark goes first
    // and comes back below if the index is the chosen one.
    setVisible(row->selected, false);
    // A row being filled may not stand in its cell yet, so it is chosen by the index it is filled for.
    if (static_cast<int>(index) == directory_.selectedIndex) selectLegionRow(row, static_cast<int>(index));
}

void UILegionLogic::refreshUILegionListScrollView() {
    if (!directory_.list || !directory_.list->list) return;
    // Only cells in use are refilled; a row that scrolls in later is filled from the same records
    // by the list's callback.
    for (const engine::Ref<engine::TableViewCell>& cell : directory_.list->list->usedCells()) {
        setUILegionListScrollViewCellInfo(rowOf<UILegionListScrollView>(cell), cell->index());
    }
    // The detail's join button follows the applied mark of the legion on show.
    setUILegionListMessage(directory_.selectedIndex);
}

// Chooses a row by the cell it stands in. With no row, or one outside a cell, the index is -1 and
// the detail is emptied.
void UILegionLogic::selectLegionList(UILegionListScrollView* row) {
    int index = -1;
    if (row) {
        if (auto* cell = dynamic_cast<engine::TableViewCell*>(row->parent())) index = static_cast<int>(cell->index());
    }
    selectLegionRow(row, index);
}

// Keeps at most one row marked by unmarking the former one before it remembers the new one. A null
// row removes the mark and empties the detail.
void UILegionLogic::selectLegionRow(UILegionListScrollView* row, int index) {
    if (row != directory_.selectedRow) {
        if (directory_.selectedRow) setVisible(directory_.selectedRow->selected, false);
        directory_.selectedRow = row;
    }
    // Runs even when the row has not changed, because a refill has just hidden its mark.
    if (row) setVisible(row->selected, true);
    setUILegionListMessage(row ? index : -1);
}

// Fills the detail for a legion and records it as the chosen index. A search that finds nothing
// ends here with the index out of range, so the detail is hidden and joining is disabled.
void UILegionLogic::setUILegionListMessage(int index) {
    UILegionList* list = directory_.list;
    if (!list) return;
    directory_.selectedIndex = index;
    const auto& legions = legion()->legions;
    // The size is cast to int so that -1 compares as a negative number and not as a huge unsigned
    // one.
    const bool within = index >= 0 && index < static_cast<int>(legions.size());
    setVisible(list->node, within);
    if (!within) {
        setText(list->desc, "");
        setVisible(list->flagIcon, false);
        setEnabled(list->joinBtn, false);
        return;
    }
    const LegionInfoData* entry = legions[static_cast<std::size_t>(index)];
    UILegionLogic::showFlag(list->flagIcon, entry->getFalgId());
    setText(list->name, entry->getFactionName());
    setText(list->desc, entry->getFactionMsg().empty() ? text(TEXT_NONE) : entry->getFactionMsg());
    if (list->joinBtn) {
        // The join handler takes the legion's id from this tag, so it needs neither the index nor
        // the list.
        list->joinBtn->setTag(entry->getFactionId());
        // A legion already applied to cannot be applied to again from here.
        list->joinBtn->setEnabled(!entry->getIsApply());
    }
}

ON_CLICK(UILegionLogic, UILegionListCloseBtn) {
    hideUILegionList();
}

// Searches with the box's current text; the reply refills the directory through onSearchReceived.
void UILegionLogic::onClickButtonCallBack_UILegionListSearchButton(engine::Object*, engine::ControlEvent) {
    if (directory_.list && directory_.list->nameBox) sendRetrievalLegion(directory_.list->nameBox->getText());
}

void UILegionLogic::onClickButtonCallBack_UILegionListJoinBtn(engine::Object*, engine::ControlEvent) {
    if (!directory_.list || !directory_.list->joinBtn) return;
    // While a wait remains, the player is told how long it is and no application is sent.
    if (directory_.joinWait > 0) {
        UIShowMsg wait(TEXT_JOIN_WAIT);
        wait.type = 5;
        wait << Utils::getTimeForHourAndMinute(directory_.joinWait) << UIShowMsg::UISHOWMSG_SHOW;
        return;
    }
    sendApplyLegion(directory_.list->joinBtn->tag());
    // Shown as soon as the request is sent; the button changes when onApplyResult refreshes the
    // detail.
    prompt(TEXT_APPLIED);
}

ON_CLICK(UILegionLogic, UILegionListCreateBtn) {
    showUILegionCreate();
}

// The button's parent is the row and the row's parent is the cell, which selectLegionList reads
// for the index. A layout that nests the button deeper would break this chain.
void UILegionLogic::onClickButtonCallBack_UILegionListScrollViewCheckBtn(engine::Object* sender, engine::ControlEvent) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    selectLegionList(dynamic_cast<UILegionListScrollView*>(button->parent()));
}

// Creating a legion.

void UILegionLogic::showUILegionCreate() {
    const bool first = !create_.dialog;
    UILegionCreate* dialog = openRetained(create_.dialog);
    if (!dialog) return;
    if (first) prepareBox(dialog->nameBox, dialog, UILegionCreate::kNameLength, engine::LabelAlignment::Center);
    // Set on each opening, so a flag picked earlier does not carry over, and set before the redraw
    // that shows it.
    create_.flagId = kFirstFlag;
    initUILegionCreate();
}

// Also called when the chooser confirms, to draw the new flag. That can happen while the notice
// dialog is the one in use, hence the return when there is no create dialog.
void UILegionLogic::initUILegionCreate() {
    UILegionCreate* dialog = create_.dialog;
    if (!dialog) return;
    DataManager& data = model();
    UILegionLogic::showFlag(dialog->flagIcon, create_.flagId);
    setText(dialog->price, Language::GetText(TEXT_CREATE_PRICE, "%d", data.getLeginGoldAmount()));
    setText(dialog->grade, Language::GetText(TEXT_CREATE_GRADE, "%d", data.getLegionCreateGrade()));
    // Reaching the required grade is enough: with 20 required, 20 enables the button and 19 does
    // not. The gold price is shown but not checked here.
    setEnabled(dialog->confirmBtn, player()->getGrade() >= data.getLegionCreateGrade());
}

void UILegionLogic::hideUILegionCreate() {
    closeScreen(create_.dialog);
}

ON_CLICK(UILegionLogic, UILegionCreateConfirmBtn) {
    if (!create_.dialog || !create_.dialog->nameBox) return;
    const std::string name = create_.dialog->nameBox->getText();
    // An empty name sends nothing and leaves the dialog open.
    if (name.empty()) return;
    sendLegionCreate(name, create_.flagId);
    hideUILegionCreate();
}

ON_CLICK(UILegionLogic, UILegionCreateCloseBtn) {
    hideUILegionCreate();
}

ON_CLICK(UILegionLogic, UILegionCreateChangeFlagBtn) {
    // Preselects the dialog's present flag. The notice dialog presets chooser_.flagId instead, and
    // the rows accept either.
    chooser_.selectedFlagId = create_.flagId;
    showUILegionChooseFlag(-1);
}

// The flag chooser.

void UILegionLogic::showUILegionChooseFlag(int) {
    const bool first = !chooser_.dialog;
    UILegionChooseFlag* dialog = openRetained(chooser_.dialog);
    if (!dialog) return;
    if (first) {
        bindList<UILegionChooseFlagScrollView>(
            dialog->table, nullptr,
            {.count = [this] { return chooser_.dialog ? numberOfCellsInTableView(chooser_.dialog->table) : 0u; },
             .fill = [this](UILegionChooseFlagScrollView& row,
                            unsigned i) { setUILegionChooseFlagScrollViewCellInfo(&row, i); },
             .size =
                 [this](unsigned) {
                     return chooser_.dialog ? cellSizeForTable(chooser_.dialog->table) : engine::Size{};
                 }});
        if (dialog->table) dialog->table->setFillOrder(engine::FillOrder::TopDown);
    }
    // Cleared before the rows are filled, as the fill finds the icon to mark anew from the flag
    // ids.
    chooser_.selectedIcon = nullptr;
    if (dialog->table) dialog->table->updateViewContent(true);
}

void UILegionLogic::hideUILegionChooseFlag() {
    closeScreen(chooser_.dialog);
    // Both ids return to 0, which the next opening reads as no flag preset. Code that needs the
    // choice must read it before this call.
    chooser_.flagId = 0;
    chooser_.selectedFlagId = 0;
    chooser_.selectedIcon = nullptr;
}

void UILegionLogic::setUILegionChooseFlagScrollViewCellInfo(UILegionChooseFlagScrollView* row, unsigned index) {
    if (!chooser_.dialog || !row) return;
    for (int i = 0; i < UILegionChooseFlagScrollView::kIcons; ++i) {
        UILegionFlagActionClick* icon = row->icons[static_cast<std::size_t>(i)];
        if (!icon) continue;
        // Numbers the icons through all rows: if a row had 5 icons, icon 3 of row 2 would be place
        // 2 * 5 + 3 = 13, with flag kFirstFlag + 13.
        const int place = static_cast<int>(index) * UILegionChooseFlagScrollView::kIcons + i;
        // The last row may have more slots than flags remain, so the surplus icons are hidden; a
        // reused icon is shown again by the same line.
        icon->setVisible(place < kFlagCount);
        if (place >= kFlagCount) continue;
        const int flag = kFirstFlag + place;
        icon->initView(flag, this, &UILegionLogic::callBackChooseFlag, engine::box(flag));
        // Rows are made after the chooser was shown, so each icon takes the chooser's touch priority itself.
        if (icon->button && chooser_.dialog->closeBtn)
            icon->button->setTouchPriority(chooser_.dialog->closeBtn->touchPriority());
        // With nothing preset, the first icon filled is chosen. That sets both ids, so the test
        // fails for the icons after it, which is why it is made anew for each icon.
        const bool none = chooser_.flagId == 0 && chooser_.selectedFlagId == 0;
        if (flag == chooser_.flagId || flag == chooser_.selectedFlagId || none) selectUILegionChooseFlag(icon);
    }
}

// Moves the mark to this icon and copies its flag into both ids. After a choice they agree, so
// rows filled later by scrolling mark the chosen flag and not the preset one.
void UILegionLogic::selectUILegionChooseFlag(UILegionFlagActionClick* icon) {
    if (!icon) return;
    if (icon != chooser_.selectedIcon) {
        if (chooser_.selectedIcon) chooser_.selectedIcon->setSelected(false);
        chooser_.selectedIcon = icon;
    }
    icon->setSelected(true);
    // The flag is the boxed number handed to initView; if the icon carries no int, the ids stay as
    // they were.
    if (const int* flag = engine::unbox<int>(icon->userObject())) {
        chooser_.flagId = *flag;
        chooser_.selectedFlagId = *flag;
    }
}

void UILegionLogic::callBackChooseFlag(engine::Object* icon) {
    selectUILegionChooseFlag(dynamic_cast<UILegionFlagActionClick*>(icon));
}

// Offers the flag to both dialogs: directly to the create dialog and by event to the notice
// dialog. Both steps come before hiding, which sets the ids to 0.
ON_CLICK(UILegionLogic, UILegionChooseFlagConfirmBtn) {
    create_.flagId = chooser_.selectedFlagId;
    initUILegionCreate();
    Events::raise(Events::LegionFlagChosen{.flag = chooser_.flagId});
    hideUILegionChooseFlag();
}

ON_CLICK(UILegionLogic, UILegionChooseFlagCloseBtn) {
    hideUILegionChooseFlag();
}

// The notice and flag dialog.

void UILegionLogic::showUILegionModify() {
    const bool first = !modify_.dialog;
    UILegionModify* dialog = openRetained(modify_.dialog);
    if (!dialog) return;
    if (first) prepareBox(dialog->noticeBox, dialog, UILegionModify::kNoticeLength, engine::LabelAlignment::Left);
    // Flag and notice are edited as copies, so closing the dialog leaves the legion's record
    // unchanged.
    modify_.flagId = legion()->getFlagId();
    modify_.notice = legion()->getManifesto();
    UILegionLogic::showFlag(dialog->icon, modify_.flagId);
    setText(dialog->notice, modify_.notice);
    // Each opening starts as not accepted, so an earlier answer cannot cause a request when this
    // one is closed.
    modify_.accepted = false;
}

// The common way out for the close button and the two answers. The legion is requested again only
// after an accepted change.
void UILegionLogic::hideUILegionModify() {
    if (!modify_.dialog) return;
    closeScreen(modify_.dialog);
    if (modify_.accepted) sendMyLegion();
    modify_.accepted = false;
}

void UILegionLogic::refreshUILegionFlagId(int flagId) {
    // The same flag needs no redraw, and without the dialog the choice belonged to the create
    // dialog.
    if (flagId == modify_.flagId || !modify_.dialog) return;
    modify_.flagId = flagId;
    UILegionLogic::showFlag(modify_.dialog->icon, flagId);
}

// Writes the edited copies into the local legion record before the player's legion page is
// redrawn, so that the page shows the new flag and notice.
void UILegionLogic::modifyLegion() {
    if (!modify_.dialog) return;
    legion()->setFlagId(modify_.flagId);
    legion()->setManifesto(modify_.notice);
    hideUILegionModify();
    initUILegionMine();
}

ON_CLICK(UILegionLogic, UILegionModifyChangeIconBtn) {
    // Takes the way round through the event, so onFlagChooseShow presets the flag before the
    // chooser opens.
    if (modify_.flagId != -1) Events::raise(Events::LegionFlagChooseShow{.flag = modify_.flagId});
}

ON_CLICK(UILegionLogic, UILegionModifyConfirmBtn) {
    if (!modify_.dialog) return;
    // Typing still in the box counts as entered.
    if (CustomEditBox* box = modify_.dialog->noticeBox; box && !box->text().empty()) editBoxReturn(*box, kEditNotice);
    // The notice is read from the label and not from the box, which is why typing still in the box
    // is passed to editBoxReturn first.
    modify_.notice = modify_.dialog->notice ? modify_.dialog->notice->string() : std::string();
    // The dialog stays open after sending; onModify or onModifyResult closes it.
    sendModifyLegion(modify_.notice, modify_.flagId);
}

ON_CLICK(UILegionLogic, UILegionModifyCloseBtn) {
    hideUILegionModify();
}
