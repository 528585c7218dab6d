// The pages that show tasks: the task hall and its rows, the look-up popup, the accepted task and the rules; and the
// task summary that a row, the popup and the accepted page share.
#include <cstdlib>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "game/core/text/language.h"
#include "game/core/utils/strings.h"
#include "game/data/model/data_manager.h"
#include "game/data/tables/db_manager.h"
#include "game/data/tables/rows_tasks.h"
#include "game/features/reward_tasks/reward_task_logic.h"
#include "game/ui/screen/named_buttons.h"
#include "game/ui/widgets/list_binding.h"
#include "game/ui/widgets/time_label.h"

namespace {

// Fills the pages that present tasks: a scrolling hall list, a popup with the details of one task,
// the single accepted task, and the rules. Rows, popup and accepted page all pass through
// fillSummary for the texts and the running count-down, and the last two share fillHeroes for the
// line-up and its total power. Clicks find their task through node tags: row buttons carry a list
// index and the row itself the list number, while the accepted page's buttons carry the task id.
// Each page is placed and set up on its first opening, then merely refilled and shown.
enum : LanguageID { TEXT_TAKEN_BY = 900617, TEXT_HALL_EMPTY = 900622, TEXT_RULES = 900625 };

// A null label is skipped, so callers can pass layout nodes without checking them first.
void setText(engine::Label* label, std::string_view text) {
    if (label) label->setString(text);
}
void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

// Counts the pieces of a comma-separated text, so "4,8,15" gives 3.
int nonEmptyItems(std::string_view text) {
    std::vector<std::string> items;
    Utils::split(text, ",", items);
    return static_cast<int>(items.size());
}

// A point of `node`'s parent in the space of `holder`, an ancestor of it; the layouts place without scaling.
engine::Vec2 inHolder(const engine::Node* node, const engine::Node* holder) {
    // Adds up the offsets from the node to the holder, leaving the holder's own position out. A
    // node at (10, 5) in a group at (100, 50), sized 40 by 20 and anchored at its middle, ends at
    // (10 + 100 - 20, 5 + 50 - 10) = (90, 45). A direct child of the holder keeps its position.
    engine::Vec2 at = node->position();
    for (const engine::Node* up = node->parent(); up && up != holder; up = up->parent()) {
        const engine::Size size = up->contentSize();
        const engine::Vec2 anchor = up->anchorPoint();
        at = at + up->position() - engine::Vec2(anchor.x * size.width, anchor.y * size.height);
    }
    return at;
}

}  // namespace

// The holder is the row, popup or page that owns the labels and also becomes the parent of the
// count-down. It can be filled again and again with different tasks.
void UIRewardTaskLogic::fillSummary(engine::Node* holder, RewardTaskItemData* entry, engine::Label* type,
                                    engine::Label* desc, engine::Label* count, engine::Label* time) {
    if (!holder || !entry) return;
    T_RTASK row;
    row.id = entry->getTaskTypeId();
    // The id set above is the key and the query fills in the remaining columns; with no database
    // the row keeps its default values.
    if (DBManager* database = DBManager::getInstance()) database->queryRTask(row);
    setText(type, Utils::getRewardTaskTypeName(row.kind, row.subjectId));
    setText(desc, row.desc);
    // Shows done against wanted: a schedule of "7" with targets "7,8,9" reads 1/3. The items are
    // counted, not compared.
    setText(count, fmt::format("{}/{}", nonEmptyItems(entry->getSchedule()), nonEmptyItems(row.targets)));

    // A time already run out counts down from 0: the count-down takes no negative time.
    const long long seconds = std::max(entry->getTime(), 0);
    // Without a time label to copy from, the count-down uses size 20.
    const float size = time ? time->fontSize() : 20;
    // The tag finds the count-down left by an earlier fill, which is then restarted; adding a new
    // one each time would stack labels on reused rows.
    auto* countdown = dynamic_cast<CustomTimeLabel*>(holder->childByTag(kTimeTag));
    if (countdown) {
        countdown->init(seconds, nullptr, size);
    } else if ((countdown = CustomTimeLabel::create(seconds, nullptr, size))) {
        holder->addChild(countdown, 0, kTimeTag);
    }
    // A task with no time left ends here, with the count-down set to 0 but neither placed nor
    // switched on.
    if (entry->getTime() <= 0 || !countdown) return;
    if (time) {
        countdown->setColor(time->color());
        countdown->setDimensions(time->dimensions());
        countdown->setHorizontalAlignment(time->horizontalAlignment());
        // The label may sit inside a group of the layout, while the count-down is a direct child
        // of the holder, so the position has to be converted between the two.
        countdown->setPosition(inHolder(time, holder));
        countdown->setAnchorPoint(time->anchorPoint());
    }
    countdown->setVisible(true);
    countdown->onVisible(true);
    // The layout's label serves as a template for style and place; left visible, it would show
    // through under the count-down.
    show(time, false);
}

// Rows.

void UIRewardTaskLogic::fillRow(UIRewardTaskBar* row, unsigned index, int list) {
    // An index the list no longer has leaves the row as it was.
    RewardTaskItemData* entry = entryAt(static_cast<int>(index), list);
    if (!row || !entry) return;
    const int tag = static_cast<int>(index);
    const bool published = list == kPublished;
    const bool hall = list == kHall;
    // Published tasks are the player's own, so the player's name stands as publisher. In that list
    // the entry's release character is the one who took the task, as the lines below use it; an id
    // of 0 means nobody has.
    setText(row->name,
            published ? DataManager::getInstance()->getPlayerData(false)->getName() : entry->getReleaseCharacterName());
    fillSummary(row, entry, row->type, row->desc, row->count, row->time);
    const bool taken = published && entry->getReleaseCharacterId() > 0;
    show(row->receive, taken);
    if (taken) setText(row->receive, Language::GetText(TEXT_TAKEN_BY, "%s", entry->getReleaseCharacterName().c_str()));
    show(row->spNode, !published);
    if (!published) setText(row->spCount, fmt::format("{}", entry->getSP()));
    // One action button per list: go for accepted, take for the hall, give up for published. The
    // look-up button appears in all three.
    show(row->gotoBtn, list == kAccepted);
    show(row->getBtn, hall);
    show(row->cancelBtn, published);
    show(row->lookupBtn, true);
    for (CustomSpriteButton* button :
         {row->gotoBtn.get(), row->getBtn.get(), row->lookupBtn.get(), row->cancelBtn.get()}) {
        // The click handlers turn this index back into an entry, so rows must be refilled whenever
        // the list changes order or length.
        if (button) button->setTag(tag);
    }
    // A published task can be given up only in state 1.
    if (published && row->cancelBtn) row->cancelBtn->setEnabled(entry->getState() == 1);
    // The look-up handler climbs from its button to the row and reads the list number here, as the
    // button's tag holds just the index.
    row->setTag(list);
}

void UIRewardTaskLogic::setUIRewardTaskCellInfo(UIRewardTaskBar* row, unsigned index) {
    if (pages_.hall) fillRow(row, index, kHall);
}

void UIRewardTaskLogic::setUIRewardTaskPublishCellInfo(UIRewardTaskBar* row, unsigned index) {
    if (pages_.publish) fillRow(row, index, kPublished);
}

void UIRewardTaskLogic::setUIRewardTaskAcceptCellInfo(UIRewardTaskBar* row, unsigned index) {
    if (pages_.accept) fillRow(row, index, kAccepted);
}

// The task hall.

void UIRewardTaskLogic::showUIRewardTask() {
    if (!main_) return;
    // Read before openScreen fills the reference; the set-up below must run once per loaded page.
    const bool first = !pages_.hall;
    if (!openScreen(pages_.hall, main_)) return;
    UIRewardTask* hall = pages_.hall;
    if (first) {
        placePage(hall);
        if (hall->inputBox) {
            hall->inputBox->initString(64, nullptr);
            hall->inputBox->setInputMode(engine::InputMode::Any);
            hall->inputBox->setMaxLength(UIRewardTask::kSearchLength);
        }
        // The callbacks read the model at the time of each update, so a new list needs no new
        // binding, just updateViewContent.
        bindList<UIRewardTaskBar>(
            hall->list, this,
            {.count =
                 [this] {
                     const unsigned n = unsigned(tasks()->getDataList(kHall)->size());
                     // The notice for an empty hall is switched while counting, which keeps it in
                     // step with the number of rows on every update.
                     if (pages_.hall) show(pages_.hall->empty, n < 1);
                     return n;
                 },
             .fill = [this](UIRewardTaskBar& row, unsigned index) { setUIRewardTaskCellInfo(&row, index); },
             .perView = kRowsInView,
             .bar = {hall->track, hall->thumb}});
        if (hall->list) hall->list->setFillOrder(engine::FillOrder::TopDown);
        // The sort button stays hidden; its handler does no more than write a log line.
        show(hall->sortBtn, false);
        setText(hall->empty, Language::GetText(TEXT_HALL_EMPTY));
    }
    if (hall->list) hall->list->updateViewContent(true);
    hall->setVisible(true);
    raiseMain();
}

ON_CLICK(UIRewardTaskLogic, UIRewardTaskSearchBtn) {
    // The answer comes back as the list event, which shows the hall page again with the matching
    // tasks.
    if (pages_.hall && pages_.hall->inputBox) sendRewardTaskList(pages_.hall->inputBox->getText());
}

ON_CLICK(UIRewardTaskLogic, UIRewardTaskChangeBtn) {
    sendRewardTaskList("");
}

ON_CLICK(UIRewardTaskLogic, UIRewardTaskSortBtn) {
    engine::Log::debug("reward tasks: sort");
}

ON_CLICK(UIRewardTaskLogic, UIRewardTaskBarGetBtn) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    // The tag is an index into the hall list, translated here to the task id the server expects; a
    // stale index sends nothing.
    if (RewardTaskItemData* entry = entryAt(button->tag(), kHall)) sendRewardTaskAccept(entry->getTaskId());
}

ON_CLICK(UIRewardTaskLogic, UIRewardTaskBarGotoBtn) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    if (RewardTaskItemData* entry = entryAt(button->tag(), kAccepted)) sendRewardTaskGo(entry->getTaskId());
}

ON_CLICK(UIRewardTaskLogic, UIRewardTaskBarCancelBtn) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    if (RewardTaskItemData* entry = entryAt(button->tag(), kPublished)) sendRewardTaskPublishForgo(entry->getTaskId());
}

// The look-up popup.

template <class Card, std::size_t N>
int UIRewardTaskLogic::fillHeroes(std::array<engine::Ref<Card>, N>& cards, RewardTaskItemData* entry) {
    DBManager* database = DBManager::getInstance();
    const int amount = entry->getFollowerAmount();
    int total = 0;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        Card* card = cards[i];
        if (!card) continue;
        // A card needs both the announced amount and an id: an amount of 5 with 4 ids shows 4
        // cards. Cards beyond that are hidden, so none remain from the task shown before.
        const bool shown = static_cast<int>(i) < amount && i < entry->followerCharacterIds.size();
        card->setVisible(shown);
        if (!shown) continue;
        const T_CHARACTER* row = database ? database->queryCharacter(entry->followerCharacterIds[i]) : nullptr;
        // Powers, grades and ranks are lists parallel to the ids; where one is shorter, the value
        // is 0 instead of a read past its end.
        const int power = i < entry->followerPowers.size() ? entry->followerPowers[i] : 0;
        const int level = i < entry->followerGrades.size() ? entry->followerGrades[i] : 0;
        const int star = i < entry->followerRanks.size() ? entry->followerRanks[i] : 0;
        // A character absent from the tables still gets a card, with zeros for its icon, quality,
        // occupation and attribute.
        card->initView(row ? row->iconId : 0, row ? row->quality : 0, level, star, row ? row->occupation : 0, power,
                       row ? row->attribute : 0, nullptr, {}, nullptr);
        card->setSelect(false);
        // Only shown cards count, so the total always agrees with the cards on screen: powers of
        // 120 and 80 give 200.
        total += power;
    }
    return total;
}

ON_CLICK(UIRewardTaskLogic, UIRewardTaskBarLookupBtn) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    // The button sits in the row, maybe through a group of the layout.
    engine::Node* row = button->parent();
    while (row && !dynamic_cast<UIRewardTaskBar*>(row)) row = row->parent();
    // The climb ends with null when no row is above the button, and then there is no list to look
    // in.
    if (!row) return;
    const int type = row->tag();
    if (RewardTaskItemData* entry = tasks()->getRewardTaskItemData(button->tag(), type))
        showUIRewardTaskLookUp(entry, type);
}

void UIRewardTaskLogic::showUIRewardTaskLookUp(RewardTaskItemData* item, int type) {
    if (!item) return;
    const bool loaded = lookup_;
    if (!openScreen(lookup_)) return;
    if (!loaded) lookup_->centerToParentWindow();
    UIRewardTaskLookup* popup = lookup_;
    PlayerData* me = DataManager::getInstance()->getPlayerData(false);
    // As in the rows, a published task belongs to the player, so head, grade and name come from
    // the player's own data and not from the entry, whose character is the taker.
    const bool own = type == kPublished;
    const int head = own ? me->getHeadId() : item->getHeadId();
    const int level = own ? me->getGrade() : item->getGrade();
    setText(popup->name, own ? me->getName() : item->getReleaseCharacterName());
    if (popup->icon) popup->icon->initViewToAI(head, level, 0, nullptr, {}, nullptr, false);
    fillSummary(popup, item, popup->type, popup->desc, popup->count, popup->time);
    // fillHeroes sets up the cards and returns their summed power, so this one call does both.
    setText(popup->totalPower, fmt::format("{}", fillHeroes(popup->followers, item)));
    popup->setIsClickAndVisible(true, true);
}

void UIRewardTaskLogic::hideUIRewardTaskLookUp() {
    closeScreen(lookup_);
}

ON_CLICK(UIRewardTaskLogic, UIRewardTaskLookupCloseBtn) {
    hideUIRewardTaskLookUp();
}

// The accepted task.

void UIRewardTaskLogic::showUIRewardTaskAccept() {
    if (!main_) return;
    const bool first = !pages_.accept;
    if (!openScreen(pages_.accept, main_)) return;
    if (first) placePage(pages_.accept);
    pages_.accept->setVisible(true);
    initUIRewardTaskAccept();
    raiseMain();
}

void UIRewardTaskLogic::initUIRewardTaskAccept() {
    UIRewardTaskAccept* page = pages_.accept;
    if (!page) return;
    RefList<RewardTaskItemData>* accepted = tasks()->getDataList(kAccepted);
    const bool has = !accepted->empty();
    // Exactly one of the two is visible, the notice that nothing is accepted or the task itself.
    // With no task the old texts remain in the hidden node.
    show(page->none, !has);
    show(page->node, has);
    if (!has) return;
    // One task is taken at a time; any further entries are not shown.
    RewardTaskItemData* entry = accepted->front();
    if (page->icon) page->icon->initViewToAI(entry->getHeadId(), entry->getGrade(), 0, nullptr, {}, nullptr, false);
    setText(page->name, entry->getReleaseCharacterName());
    fillSummary(page, entry, page->type, page->desc, page->count, page->time);
    setText(page->totalPower, fmt::format("{}", fillHeroes(page->followers, entry)));
    // These tags hold the task id itself, not a list index as in the rows, so the two handlers
    // below send them on without a look-up.
    if (page->gotoBtn) page->gotoBtn->setTag(entry->getTaskId());
    if (page->cancelBtn) page->cancelBtn->setTag(entry->getTaskId());
}

ON_CLICK(UIRewardTaskLogic, UIRewardTaskAcceptGotoBtn) {
    if (auto* button = dynamic_cast<engine::Node*>(sender)) sendRewardTaskGo(button->tag());
}

ON_CLICK(UIRewardTaskLogic, UIRewardTaskAcceptCancelBtn) {
    if (auto* button = dynamic_cast<engine::Node*>(sender)) sendRewardTaskAcceptForgo(button->tag());
}

// The rules.

void UIRewardTaskLogic::showUIRewardTaskInstruction() {
    if (!main_) return;
    const bool first = !pages_.rules;
    if (!openScreen(pages_.rules, main_)) return;
    UIRewardTaskInstruction* page = pages_.rules;
    if (first) {
        placePage(page);
        // The scroll bar is attached once, with the first-time set-up, since the page and its text
        // stay loaded between switches.
        attachScrollBar({page->track, page->thumb}, page->scroll);
        setText(page->label, Language::GetText(TEXT_RULES));
    }
    // Done on every opening, so the rules start at the top even if they were scrolled down before.
    if (page->scroll) page->scroll->topContent();
    page->setVisible(true);
    raiseMain();
}
