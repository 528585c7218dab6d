// Equipment by occupation: the events, the three screens, their lists and their requests.
#include "game/features/equipment/equipment_new_logic.h"

#include <array>

#include <fmt/format.h>

#include "game/core/events/event_payloads.h"
#include "game/core/text/language.h"
#include "game/core/text/names.h"
#include "game/data/model/data_manager.h"
#include "game/data/tables/db_manager.h"
#include "game/protocol/bag.h"
#include "game/protocol/packet.h"
#include "game/ui/media/custom_audio.h"
#include "game/ui/screen/button_title.h"
#include "game/ui/screen/named_buttons.h"
#include "game/ui/widgets/list_binding.h"

namespace {

// The picker's quality filter 0-6 and its title.
constexpr std::array<LanguageID, UIEquipmentNewLogic::kQualityFilters> kQualityTitles = {900311, 900318, 900317, 900316,
                                                                                         900315, 900314, 900313};
// The picker's other filter 0-2; its fourth state keeps the quality's title.
constexpr std::array<LanguageID, 3> kOtherTitles = {900303, 900304, 900305};

void playSound(int id) {
    CustomAudio::getInstance()->playMusicEffect(id);
}

}  // namespace

// Ties the selector name used in the layout to a handler on the controller, not on the row. The
// string has to match the layout exactly, colon included; it lacks the "New" that the handler's
// name has.
void UIEquipmentScrollViewNew::bind(Binder& layout) {
    layout.button("onClickUIEquipmentScrollViewComposeBtn:",
                  &UIEquipmentNewLogic::onClickButtonCallBack_UIEquipmentScrollViewNewComposeBtn);
}

// Events.

Events::EVENT_EXE UIEquipmentNewLogic::onDeleteAll(Events::EventInfo&) {
    // Can run whichever screens are open, since the three hide methods test for their own screen.
    // Even with none open, it still clears the stored hero and item and raises the item info hide
    // event.
    deleteUI();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIEquipmentNewLogic::onShow(Events::EventInfo& info) {
    const auto shown = Events::payloadOf<Events::EquipmentNewShow>(info);
    // An event without the expected payload is reported as done and leaves hero_ and occupation_
    // as they were.
    if (!shown) return Events::EVENT_EXE_DONE;
    hero_ = shown->heroId;
    occupation_ = shown->occupation;
    // A hero id below 1 means no hero was chosen. Hero 0 with occupation 2 opens the overview on
    // page 2, while hero 17 opens that hero's list and just remembers the occupation.
    if (hero_ < 1) {
        showUIEquipmentNew(occupation_);
    } else {
        showUIEquipmentList();
    }
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIEquipmentNewLogic::onHide(Events::EventInfo& info) {
    const auto hidden = Events::payloadOf<Events::EquipmentNewHide>(info);
    if (!hidden) return Events::EVENT_EXE_DONE;
    // A hide request of another kind than 1 leaves the overview open, unless onFromItem has set
    // the flag since the overview was last shown.
    if (fromItem_ || hidden->kind == 1) hideUIEquipmentNew();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIEquipmentNewLogic::onFromItem(Events::EventInfo&) {
    // Stays set until showUIEquipmentNew next opens the overview and clears it.
    fromItem_ = true;
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIEquipmentNewLogic::onDataChanged(Events::EventInfo&) {
    refreshEquipmentData();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIEquipmentNewLogic::onMemberList(Events::EventInfo& info) {
    const auto shown = Events::payloadOf<Events::EquipMemberListShow>(info);
    if (!shown) return Events::EVENT_EXE_DONE;
    // Stored before the picker opens, because the equip and change buttons later read item_ and
    // the event's payload is gone by then.
    item_ = shown->goodsId;
    showUIEquipMemberList();
    return Events::EVENT_EXE_DONE;
}

void UIEquipmentNewLogic::deleteUI() {
    hideUIEquipmentNew();
    hideUIEquipMemberList();
    hideUIEquipmentList();
}

// The overview: one row for each equipment of the occupation, paged by occupation.

void UIEquipmentNewLogic::showUIEquipmentNew(int occupation) {
    // Must be read before openScreen, which fills overview_. The list is bound just once for each
    // newly made screen; showing one that is already open keeps its binding.
    const bool fresh = !overview_;
    if (!openScreen(overview_)) return;
    fromItem_ = false;
    if (fresh) {
        bindList<UIEquipmentScrollViewNew>(
            overview_->list, this,
            {.count =
                 [this] {
                     // Runs whenever the list asks for its size and reads occupation_ at that
                     // moment, so changing page takes no new binding, just a reload.
                     DBManager* database = DBManager::getInstance();
                     // A missing database gives no rows. The clamp matters because a result of -1
                     // turned into unsigned would be 4294967295 rows.
                     return unsigned(database ? std::max(database->queryEquipmentSize(occupation_), 0) : 0);
                 },
             // What a row shows is not settled; it stays as its layout draws it.
             .fill = [](UIEquipmentScrollViewNew&, unsigned) {},
             .size =
                 [](unsigned) {
                     return engine::Size{1130, 130};
                 },
             .bar = {overview_->track, overview_->thumb}});
    }
    // Comes after the binding because it reloads the list, which needs the count callback in
    // place.
    setOccType(occupation);
    overview_->setIsClickAndVisible(true, true);
}

void UIEquipmentNewLogic::hideUIEquipmentNew() {
    if (overview_) {
        overview_->setIsClickAndVisible(false, true);
        closeScreen(overview_);
    }
    // This and the event below sit outside the test, so they also happen when no overview is open.
    // Callers that still need hero_ must use it first.
    hero_ = 0;
    Events::raise(Events::CE_ITEM_INFO_HIDE);
}

// The occupation is kept even with no overview open. With one open, the button of the current page
// is disabled and the rest enabled: occupation 2 turns off pageBtns[1].
void UIEquipmentNewLogic::setOccType(int occupation) {
    occupation_ = occupation;
    if (!overview_) return;
    for (int n = 1; n <= UIEquipmentNew::kPages; ++n)
        if (CCSpriteButton* page = overview_->pageBtns[static_cast<std::size_t>(n - 1)])
            page->setEnabled(occupation != n);
    // The row count depends on occupation_, so the list has to be reloaded after the value
    // changes.
    if (overview_->list) overview_->list->updateViewContent(true);
}

// The picker: eight heroes a row.

void UIEquipmentNewLogic::showUIEquipMemberList() {
    const bool fresh = !picker_;
    if (!openScreen(picker_)) return;
    if (fresh) {
        bindList<UIEquipmentMemberListScrollView>(
            picker_->list, this,
            {.count = [this] { return pickerRows(); },
             .fill = [this](UIEquipmentMemberListScrollView& row,
                            unsigned i) { setUIEquipmentMemberListScrollViewCellInfo(row, i); },
             .size =
                 [](unsigned) {
                     return engine::Size{720, 90};
                 },
             .bar = {picker_->track, picker_->thumb}});
    }
    // Both filters restart on every successful show, even if the picker was already open. The
    // second starts at 1, so its first title is 900304 and not 900303.
    qualityFilter_ = 0;
    otherFilter_ = 1;
    refreshEquipmentMemberList();
    picker_->setIsClickAndVisible(true, true);
}

void UIEquipmentNewLogic::hideUIEquipMemberList() {
    // Both ids are cleared before the test for an open picker. The equip, change and unload
    // buttons read them, so a request has to be sent before this runs.
    item_ = 0;
    hero_ = 0;
    if (!picker_) return;
    picker_->setIsClickAndVisible(false, true);
    closeScreen(picker_);
}

unsigned UIEquipmentNewLogic::pickerRows() const {
    const std::size_t heroes = DataManager::getInstance()->getUIShowFollowerIDList(false).size();
    // Rounds up so that a part-filled last row counts: 9 heroes give (9 + 7) / 8 = 2 rows, 8 give
    // 1 and none give 0.
    return static_cast<unsigned>((heroes + kHeroesPerRow - 1) / kHeroesPerRow);
}

// The titles of both filters; neither changes which heroes are listed.
void UIEquipmentNewLogic::refreshEquipmentMemberList() {
    if (!picker_) return;
    // The index stays in range because the filter button wraps at kQualityFilters, which is also
    // the length of this table.
    const LanguageID quality = kQualityTitles[static_cast<std::size_t>(qualityFilter_)];
    setTitleForAllStates(picker_->filterQualityBtn, Language::GetText(quality));
    // State 3 has no entry in the three-title table, so the size test also keeps the lookup inside
    // the array.
    const LanguageID other = otherFilter_ < static_cast<int>(kOtherTitles.size())
                                 ? kOtherTitles[static_cast<std::size_t>(otherFilter_)]
                                 : quality;
    setTitleForAllStates(picker_->filterOtherBtn, Language::GetText(other));
    firstRowPending_ = true;
    if (picker_->list) picker_->list->updateViewContent(true);
}

void UIEquipmentNewLogic::setUIEquipmentMemberListScrollViewCellInfo(UIEquipmentMemberListScrollView& row,
                                                                     unsigned index) {
    DataManager* data = DataManager::getInstance();
    DBManager* database = DBManager::getInstance();
    // The same call with the same argument as in pickerRows, so the number of rows and their
    // contents come from one list.
    const std::vector<int>& ids = data->getUIShowFollowerIDList(false);
    // Hero buttons take the close button's touch priority, or 0 when there is no close button.
    const int priority = picker_ && picker_->closeBtn ? picker_->closeBtn->touchPriority() : 0;
    for (int j = 0; j < kHeroesPerRow; ++j) {
        UIEquipMemberListAction* slot = row.heroes[static_cast<std::size_t>(j)];
        if (!slot) continue;
        if (slot->member && slot->member->button) slot->member->button->setTouchPriority(priority);
        if (slot->equip && slot->equip->button) slot->equip->button->setTouchPriority(priority);
        // Position in the whole hero list: row 2, slot 3 is 2 * 8 + 3 = 19.
        const std::size_t i = std::size_t(index) * kHeroesPerRow + std::size_t(j);
        // Unused slots of the last row are hidden, since a reused row could still show earlier
        // heroes. With 11 heroes, row 1 fills slots 0 to 2 and hides slots 3 to 7.
        if (i >= ids.size()) {
            slot->setVisible(false);
            continue;
        }
        const int heroId = ids[i];
        FollowerData* hero = data->getFollowerData(heroId);
        // An id without data hides its slot and leaves a gap; later heroes do not move up. It also
        // shows a slot again that an earlier fill had hidden.
        slot->setVisible(hero != nullptr);
        if (!hero) continue;
        // Looked up by the setup id and not by heroId. When no record is found the portrait is not
        // refilled, but the equipment icon still is.
        const T_CHARACTER* character = database ? database->queryCharacter(hero->getCharacterSetupId()) : nullptr;
        if (slot->member && character) {
            slot->member->initView(character->iconId, character->quality, hero->getGrade(), hero->getStarLevel(),
                                   character->occupation, hero->getAttribute(), this,
                                   &UIEquipmentNewLogic::callBackFollowerItem, engine::box(heroId));
            slot->member->setRanks(hero->getTeamId());
            slot->member->setIsNew(hero->getIsNew() > 0);
        }
        if (slot->equip) {
            // An equipment id below 1 means the hero wears nothing. Visibility is set either way,
            // so a reused slot does not keep another hero's icon.
            const bool wears = hero->getEquipmentId() >= 1;
            slot->equip->setVisible(wears);
            if (wears) {
                // The icon shows the equipment but carries the hero's id, as the portrait does, so
                // a click on either reaches the same callback with the same hero.
                slot->equip->initView(hero->getEquipmentId(), 0, this, &UIEquipmentNewLogic::callBackFollowerItem,
                                      engine::box(heroId));
                slot->equip->setNumberVisible(false);
            }
        }
        if (firstRowPending_ && i == 0) firstRowPending_ = false;
    }
}

// Rows in use are filled again in place; the overview's rows have nothing to fill.
void UIEquipmentNewLogic::refreshEquipmentData() {
    if (!picker_ || !picker_->list) return;
    // Refills just the cells in use, by the row index each has now. The number of rows is not
    // asked for again here; refreshEquipmentMemberList does that through updateViewContent.
    for (const auto& cell : picker_->list->usedCells())
        if (auto* row = rowOf<UIEquipmentMemberListScrollView>(cell))
            setUIEquipmentMemberListScrollViewCellInfo(*row, cell->index());
}

// The list of one hero's items: six rows of two bars.

void UIEquipmentNewLogic::showUIEquipmentList() {
    const bool fresh = !list_;
    if (!openScreen(list_)) return;
    if (fresh) {
        bindList<UIEquipmentListScrollView>(list_->list, this,
                                            {.count = [] { return unsigned(kListRows); },
                                             .fill = [](UIEquipmentListScrollView&, unsigned) {},
                                             .size =
                                                 [](unsigned) {
                                                     return engine::Size{720, 100};
                                                 },
                                             .bar = {list_->track, list_->thumb}});
    }
    // Runs on every show, including one where the list was already open and bound.
    if (list_->list) list_->list->updateViewContent(true);
    list_->setIsClickAndVisible(true, true);
}

void UIEquipmentNewLogic::hideUIEquipmentList() {
    if (!list_) return;
    // Unlike the other two hide methods this one leaves hero_ alone, so the chosen hero outlasts
    // the list.
    list_->setIsClickAndVisible(false, true);
    closeScreen(list_);
}

// Requests.

void UIEquipmentNewLogic::sendEquipmentUp(int hero, int item) {
    // Plays when the request is sent, without waiting for an answer.
    playSound(kEquipSound);
    Packets::CGEquipmentUp request;
    request.followerId = hero;
    request.goodsId = item;
    Packets::send(request);
}

void UIEquipmentNewLogic::sendEquipmentDown(int hero) {
    Packets::CGEquipmentDown request;
    request.kind = 1;
    // With this kind, the field named itemId carries the hero's id.
    request.itemId = hero;
    Packets::send(request);
}

void UIEquipmentNewLogic::sendEquipmentSynthesish(int id) {
    Packets::CGEquipmentSynthesish request;
    request.goodsId = id;
    Packets::send(request);
}

// Buttons.

ON_CLICK(UIEquipmentNewLogic, UIEquipmentNewCloseBtn) {
    playSound(kCloseSound);
    hideUIEquipmentNew();
}

// Button number and occupation are the same for all four pages, which is what setOccType relies on
// when it disables the current page's button.
ON_CLICK(UIEquipmentNewLogic, UIEquipmentNewPageBtn1) {
    setOccType(1);
}
ON_CLICK(UIEquipmentNewLogic, UIEquipmentNewPageBtn2) {
    setOccType(2);
}
ON_CLICK(UIEquipmentNewLogic, UIEquipmentNewPageBtn3) {
    setOccType(3);
}
ON_CLICK(UIEquipmentNewLogic, UIEquipmentNewPageBtn4) {
    setOccType(4);
}

// The compose button's tag carries the id to compose.
void UIEquipmentNewLogic::onClickButtonCallBack_UIEquipmentScrollViewNewComposeBtn(engine::Object* sender,
                                                                                   engine::ControlEvent) {
    // A sender that is not a node has no tag to read, so it is ignored and nothing is sent.
    if (auto* button = dynamic_cast<engine::Node*>(sender)) sendEquipmentSynthesish(button->tag());
}

ON_CLICK(UIEquipmentNewLogic, UIEquipMemberListCloseBtn) {
    playSound(kCloseSound);
    hideUIEquipMemberList();
}

ON_CLICK(UIEquipmentNewLogic, UIEquipMemberListFilterQualityBtn) {
    // Steps through the seven states and wraps: (6 + 1) % 7 returns to 0.
    qualityFilter_ = (qualityFilter_ + 1) % kQualityFilters;
    refreshEquipmentMemberList();
}

ON_CLICK(UIEquipmentNewLogic, UIEquipMemberListFilterOtherBtn) {
    otherFilter_ = (otherFilter_ + 1) % kOtherFilters;
    refreshEquipmentMemberList();
}

ON_CLICK(UIEquipmentNewLogic, UIEquipMemberListEquipBtn) {
    // Equip and change send the same request, with the hero and item stored at the time of the
    // click.
    sendEquipmentUp(hero_, item_);
}
ON_CLICK(UIEquipmentNewLogic, UIEquipMemberListChangeBtn) {
    sendEquipmentUp(hero_, item_);
}
ON_CLICK(UIEquipmentNewLogic, UIEquipMemberListUnloadBtn) {
    sendEquipmentDown(hero_);
}

ON_CLICK(UIEquipmentNewLogic, UIEquipmentListCloseBtn) {
    hideUIEquipmentList();
}

ON_CLICK(UIEquipmentNewLogic, UIEquipmentListBarBtn) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    // The bar is taken to be the button's direct parent. With any other parent the cast gives
    // null, which callBackEquipmentListItem accepts and ignores.
    if (button) callBackEquipmentListItem(dynamic_cast<UIEquipmentListBar*>(button->parent()));
}

// A bar marked unusable, or one whose icon carries no item, does nothing.
void UIEquipmentNewLogic::callBackEquipmentListItem(UIEquipmentListBar* bar) {
    if (!bar || (bar->unable && bar->unable->isVisible()) || !bar->icon) return;
    const int* item = engine::unbox<int>(static_cast<BaseAction*>(bar->icon.get())->userObject());
    if (!item) return;
    // Sent before the list closes, because item points into an object held by the bar's icon, and
    // closing may release it.
    sendEquipmentUp(hero_, *item);
    hideUIEquipmentList();
}

namespace {

// The item an icon carries as its user object.
int itemOf(engine::Object* icon) {
    // Gives 0 both for an object that is not a BaseAction and for one that carries no int, so
    // callers need no null test of their own.
    auto* slot = dynamic_cast<BaseAction*>(icon);
    const int* item = slot ? engine::unbox<int>(slot->userObject()) : nullptr;
    return item ? *item : 0;
}

}  // namespace

void UIEquipmentNewLogic::callBackEquipmentItem(engine::Object* icon) {
    // Kind 4 passes the hero along with the item; the part version below uses kind 5 and leaves
    // heroId at its default.
    Events::raise(Events::ItemInfoShow{.kind = 4, .goodsId = itemOf(icon), .heroId = hero_});
}

void UIEquipmentNewLogic::callBackEquipmentItem_part(engine::Object* icon) {
    Events::raise(Events::ItemInfoShow{.kind = 5, .goodsId = itemOf(icon)});
}

// Attributes 0-3 take pair 1, or pair 2 once pair 1 shows; the others take the pair after the first shown of pairs
// 3-6, or pair 3 when none of them shows.
void UIEquipmentNewLogic::showUIEquipmentItemName(int value, int attribute) {
    // Values of 0 or less are not displayed, and no label is touched for them.
    if (value < 1 || !picker_) return;
    // Pairs are numbered from 1 and the arrays from 0, hence the subtraction. A pair counts as
    // shown by its name label alone; a missing label counts as not shown.
    const auto shown = [this](int pair) {
        const engine::Label* label = picker_->attributes[std::size_t(pair - 1)];
        return label && label->isVisible();
    };
    int pair = 3;
    if (attribute >= 0 && attribute <= 3) {
        // With pairs 1 and 2 hidden, attribute 2 goes to pair 1 and makes it visible, so a
        // following attribute 0 goes to pair 2.
        pair = shown(1) ? 2 : 1;
    } else {
        for (int candidate = 3; candidate <= 6; ++candidate) {
            if (shown(candidate)) {
                pair = candidate + 1;
                break;
            }
        }
    }
    engine::Label* name = picker_->attributes[std::size_t(pair - 1)];
    engine::Label* number = picker_->attributeNums[std::size_t(pair - 1)];
    if (name) {
        name->setString(Utils::getArributeName(attribute));
        // Making the name visible is also what marks the pair as taken for the next call.
        name->setVisible(true);
    }
    // Name and number are handled separately, so a layout that lacks one of them still shows the
    // other.
    if (number) {
        number->setString(fmt::format("{}", value));
        number->setVisible(true);
    }
}
