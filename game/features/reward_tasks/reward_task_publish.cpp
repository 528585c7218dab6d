// Publishing: the page of the tasks the player published, and the publish dialog with its type and content lists
// over the main team.
#include <cstdlib>

#include "game/core/events/event_payload.h"
#include "game/core/text/language.h"
#include "game/data/model/data_manager.h"
#include "game/data/tables/db_manager.h"
#include "game/data/tables/rows_tasks.h"
#include "game/features/reward_tasks/reward_task_logic.h"
#include "game/ui/screen/button_title.h"
#include "game/ui/screen/named_buttons.h"
#include "game/ui/widgets/list_binding.h"

namespace {

enum : LanguageID { TEXT_PUBLISHED_EMPTY = 900624 };
// The one content state that may be published.
constexpr int kPublishable = 1;

// A widget the layout doesn't provide arrives here as null and is skipped, so callers pass members
// without a check of their own.
void setText(engine::Label* label, std::string_view text) {
    if (label) label->setString(text);
}
void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

// A type text is a kind and a parameter joined by ":"; false when it has fewer than two parts.
bool parseType(const std::string& text, int& kind, int& param) {
    // "3:12" has its colon at 1 and gives kind 3, param 12. "3:" still passes, with param 0,
    // because atoi reads an empty text as 0. A further part is ignored: "3:12:7" also gives param
    // 12.
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos || colon + 1 > text.size()) return false;
    kind = std::atoi(text.substr(0, colon).c_str());
    param = std::atoi(text.substr(colon + 1).c_str());
    return true;
}

// The id goes into the row as the key and the query fills the same row. Without a database the
// name is the one a fresh row starts with.
std::string contentName(int contentId) {
    T_RTASK row;
    row.id = contentId;
    if (DBManager* database = DBManager::getInstance()) database->queryRTask(row);
    return row.name;
}

}  // namespace

// The published page.

void UIRewardTaskLogic::showUIRewardTaskPublish() {
    if (!main_) return;
    // Read before openScreen, which fills pages_.publish; read after it, the page would never
    // count as new and its list would stay unbound.
    const bool first = !pages_.publish;
    if (!openScreen(pages_.publish, main_)) return;
    UIRewardTaskPublish* page = pages_.publish;
    if (first) {
        placePage(page);
        // The count callback also drives the empty label, so the label follows the list each time
        // the list asks for its size.
        bindList<UIRewardTaskBar>(
            page->list, this,
            {.count =
                 [this] {
                     const unsigned n = unsigned(tasks()->getDataList(kPublished)->size());
                     if (pages_.publish) show(pages_.publish->empty, n < 1);
                     return n;
                 },
             .fill = [this](UIRewardTaskBar& row, unsigned index) { setUIRewardTaskPublishCellInfo(&row, index); },
             .perView = kRowsInView,
             .bar = {page->track, page->thumb}});
        if (page->list) page->list->setFillOrder(engine::FillOrder::TopDown);
        setText(page->empty, Language::GetText(TEXT_PUBLISHED_EMPTY));
    }
    // Runs at each opening, not just the first, so a page that was kept shows the tasks held now.
    // On the first opening it has to come after the binding.
    if (page->list) page->list->updateViewContent(true);
    page->setVisible(true);
    raiseMain();
}

ON_CLICK(UIRewardTaskLogic, UIRewardTaskPublishBtn) {
    showUIRewardTaskRelease();
}

// The publish dialog.

void UIRewardTaskLogic::showUIRewardTaskRelease() {
    // Taken before openScreen sets release_, for the same reason as on the published page: the
    // lists are bound once for each loaded dialog.
    const bool loaded = release_;
    if (!openScreen(release_)) return;
    UIRewardTaskRelease* dialog = release_;
    // The fill callbacks compare their index with choice_, and selecting a type compares with the
    // last pair, so both go back to their defaults before a list is filled. Entry pointers from an
    // earlier opening go with them.
    choice_ = {};
    if (!loaded) {
        dialog->centerToParentWindow();
        // Both lists are made of the same row class. What tells their rows apart later is the tag
        // each fill function sets.
        bindList<UIRewardTaskReleaseBtn>(
            dialog->types, this,
            {.count = [] { return unsigned(tasks()->getRewardTaskTypeCount()); },
             .fill = [this](UIRewardTaskReleaseBtn& entry,
                            unsigned index) { setUIRewardTaskReleaseBtnCellInfo(&entry, index); },
             .perView = kEntriesInView});
        bindList<UIRewardTaskReleaseBtn>(
            dialog->contents, this,
            {.count = [] { return unsigned(tasks()->getRewardTaskContentCount()); },
             .fill = [this](UIRewardTaskReleaseBtn& entry,
                            unsigned index) { setUIRewardTaskReleaseBtnCellInfo2(&entry, index); },
             .perView = kEntriesInView});
        for (CustomTableView* table : {dialog->types.get(), dialog->contents.get()}) {
            if (table) table->setFillOrder(engine::FillOrder::TopDown);
        }
    }
    refreshUIRewardTaskReleaseTypeData();
    // Filling the types selects the row at choice_.typeIndex, and that selection sends the request
    // for its contents. This is why the dialog asks for nothing itself.
    if (dialog->types) dialog->types->updateViewContent(true);
    refreshUIRewardTaskReleaseRankData();
    dialog->setIsClickAndVisible(true, true);
}

// The entries sit in the dialog's lists, so the pointers to them are dropped before it closes. The
// indices and the last pair stay until the next opening resets them.
void UIRewardTaskLogic::hideUIRewardTaskRelease() {
    choice_.typeEntry = nullptr;
    choice_.contentEntry = nullptr;
    closeScreen(release_);
}

// Refills the contents, not the types. The fill selects the row at choice_.contentIndex again,
// which also renews the content name and the publish button.
void UIRewardTaskLogic::refreshUIRewardTaskReleaseTypeData() {
    if (release_ && release_->contents) release_->contents->updateViewContent(true);
}

void UIRewardTaskLogic::refreshUIRewardTaskReleaseRankData() {
    if (!release_) return;
    RankData* team = DataManager::getInstance()->getRankData(-1);
    DBManager* database = DBManager::getInstance();
    // No team counts as no members, so every slot is hidden and the code below the check in the
    // loop never reaches a null team. With 3 followers, slots 0 to 2 are shown and 3 to 9 hidden.
    const std::size_t members = team ? team->Followers.size() : 0;
    for (std::size_t i = 0; i < release_->followers.size(); ++i) {
        UICharacterClick* slot = release_->followers[i];
        if (!slot) continue;
        slot->setVisible(i < members);
        if (i >= members) continue;
        FollowerData* member = team->Followers[i];
        // A follower without a character row still gets a card: icon, quality, occupation and
        // attribute fall back to 0, while grade and stars come from the follower.
        const T_CHARACTER* row = database ? database->queryCharacter(member->getCharacterSetupId()) : nullptr;
        slot->initViewToAI(row ? row->iconId : 0, row ? row->quality : 0, member->getGrade(), member->getStarLevel(),
                           nullptr, {}, nullptr);
        slot->setOccupation(row ? row->occupation : 0, true);
        slot->setAttribute(row ? row->attribute : 0, true);
    }
}

void UIRewardTaskLogic::setUIRewardTaskReleaseBtnCellInfo(UIRewardTaskReleaseBtn* entry, unsigned index) {
    if (!release_ || !entry || int(index) >= tasks()->getRewardTaskTypeCount()) return;
    // The entry's tag names the list and the button's tag the position in it. A click delivers
    // only the button, so both have to be set at each fill.
    entry->setTag(UIRewardTaskReleaseBtn::kTypeEntry);
    if (entry->button) entry->button->setTag(int(index));
    // Cleared before the selection at the end, which turns the mark on again for the chosen row;
    // the other way round the chosen row would lose it.
    show(entry->selected, false);
    int kind = 0, param = 0;
    if (!parseType(tasks()->getRewardTaskType(int(index)), kind, param)) return;
    setTitleForAllStates(entry->button, Utils::getRewardTaskTypeName(kind, param));
    if (int(index) == choice_.typeIndex) selectRewardTaskType(entry);
}

// Moves the mark, then asks for the type's contents if the type is a new one. Null only takes the
// mark away. The fill function calls this as well as the click, so refilling the list must not
// repeat the request; the pair check below sees to that.
void UIRewardTaskLogic::selectRewardTaskType(UIRewardTaskReleaseBtn* entry) {
    if (choice_.typeEntry) show(choice_.typeEntry->selected, false);
    choice_.typeEntry = entry;
    if (!entry) return;
    show(entry->selected, true);
    const int index = entry->button ? entry->button->tag() : 0;
    const std::string type = tasks()->getRewardTaskType(index);
    int kind = 0, param = 0;
    if (!parseType(type, kind, param)) return;
    // The same pair as the last one asked for only moves the mark.
    if (kind == choice_.lastKind && param == choice_.lastParam) return;
    // After "2:5" was asked for, another "2:5" returns above, while "2:6" gets here and is
    // remembered before it is sent.
    choice_.typeIndex = index;
    choice_.lastKind = kind;
    choice_.lastParam = param;
    if (release_) setText(release_->typeName, Utils::getRewardTaskTypeName(kind, param));
    // The text goes out as it was received; the parsed pair serves just the label and the
    // comparison.
    sendRewardTaskTypeContent(type);
}

void UIRewardTaskLogic::setUIRewardTaskReleaseBtnCellInfo2(UIRewardTaskReleaseBtn* entry, unsigned index) {
    if (!release_ || !entry || int(index) >= tasks()->getRewardTaskContentCount()) return;
    entry->setTag(UIRewardTaskReleaseBtn::kContentEntry);
    if (entry->button) entry->button->setTag(int(index));
    setTitleForAllStates(entry->button, contentName(tasks()->getRewardTaskContent(int(index))));
    show(entry->selected, false);
    if (int(index) == choice_.contentIndex) selectRewardTaskContent(entry);
}

// Sends nothing and has no early return for a repeated choice: after a change of type the same
// index can stand for another content, whose name and state must be read anew.
void UIRewardTaskLogic::selectRewardTaskContent(UIRewardTaskReleaseBtn* entry) {
    if (choice_.contentEntry) show(choice_.contentEntry->selected, false);
    choice_.contentEntry = entry;
    if (!entry) return;
    show(entry->selected, true);
    choice_.contentIndex = entry->button ? entry->button->tag() : 0;
    if (!release_) return;
    setText(release_->contentName, contentName(tasks()->getRewardTaskContent(choice_.contentIndex)));
    if (release_->publishBtn)
        release_->publishBtn->setEnabled(tasks()->getRewardTaskContentState(choice_.contentIndex) == kPublishable);
}

ON_CLICK(UIRewardTaskLogic, UIRewardTaskReleaseBtn) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    // The button may lie several nodes below its entry, so the climb goes on until an entry is
    // met. Without one it ends at null and the click is dropped.
    engine::Node* parent = button->parent();
    while (parent && !dynamic_cast<UIRewardTaskReleaseBtn*>(parent)) parent = parent->parent();
    auto* entry = dynamic_cast<UIRewardTaskReleaseBtn*>(parent);
    if (!entry) return;
    if (entry->tag() == UIRewardTaskReleaseBtn::kTypeEntry) {
        selectRewardTaskType(entry);
    } else {
        selectRewardTaskContent(entry);
    }
}

ON_CLICK(UIRewardTaskLogic, UIRewardTaskReleasePublishBtn) {
    RewardTaskData* data = tasks();
    // The content index outlives a change of type: index 3 kept over a new list of 2 contents
    // stops here. Empty lists stop here too, since an index of 0 is not below a count of 0.
    if (choice_.typeIndex >= data->getRewardTaskTypeCount() ||
        choice_.contentIndex >= data->getRewardTaskContentCount())
        return;
    RankData* team = DataManager::getInstance()->getRankData(-1);
    // Just the content id and the team id are passed, not the type; without a team the id is 0.
    sendRewardTaskRelease(data->getRewardTaskContent(choice_.contentIndex), team ? team->getID() : 0);
    // The published page under the dialog would go on saying that nothing is published: it is asked for again behind
    // the request, so that it shows the new task, and a refused request leaves it as it was.
    sendRewardTaskPublishList();
}

ON_CLICK(UIRewardTaskLogic, UIRewardTaskReleaseTeamBtn) {
    Events::raise(Events::CE_MEMBER_GROUP_SHOW);
}

ON_CLICK(UIRewardTaskLogic, UIRewardTaskReleaseCloseBtn) {
    hideUIRewardTaskRelease();
}
