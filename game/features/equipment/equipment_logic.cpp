// Equipment and compose: the events, the two screens, their filters, lists and selections, the compose panel and the
// requests.
#include "game/features/equipment/equipment_logic.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "engine/render/sprite_frame_cache.h"
#include "game/core/events/event_payloads.h"
#include "game/core/text/language.h"
#include "game/data/model/data_manager.h"
#include "game/data/tables/db_manager.h"
#include "game/protocol/bag.h"
#include "game/protocol/packet.h"
#include "game/ui/screen/button_title.h"
#include "game/ui/screen/named_buttons.h"
#include "game/ui/widgets/list_binding.h"

namespace {

// Keys are filter values, not positions, and 0 is the title of an unset filter. There is no entry
// for 7, so titleOf answers that value with an empty string.
const std::map<int, LanguageID> kQualityTitles = {{0, 900341}, {1, 900144}, {2, 900143}, {3, 900142},
                                                  {4, 900141}, {5, 900140}, {6, 900139}, {8, 900138}};
// Has more levels than the menus offer: the buttons choose from kLevels, which ends at 60, while
// 80 and 100 have titles only.
const std::map<int, LanguageID> kLevelTitles = {{0, 900146},  {1, 900330},  {20, 900331}, {40, 900332},
                                                {60, 900333}, {80, 900334}, {100, 900335}};
const std::map<int, LanguageID> kOccupationTitles = {{0, 900148}, {1, 900326}, {2, 900327}, {3, 900328}, {4, 900329}};
// The levels behind the four level buttons, in button order: the third button filters by 40.
constexpr std::array<int, 4> kLevels = {1, 20, 40, 60};

// A value without an entry gives an empty title, so the filter button goes blank instead of the
// lookup failing.
std::string titleOf(const std::map<int, LanguageID>& titles, int value) {
    const auto found = titles.find(value);
    return found == titles.end() ? std::string{} : Language::GetText(found->second);
}

void enable(engine::ControlButton* button, bool enabled) {
    if (button) button->setEnabled(enabled);
}

// Accepts either the clicked icon, whose user object is unwrapped first, or the boxed number
// itself. Anything that holds no int gives -1, which callers treat as no choice.
int boxed(engine::Object* object) {
    if (auto* action = dynamic_cast<BaseAction*>(object)) object = action->userObject();
    const int* value = engine::unbox<int>(object);
    return value ? *value : -1;
}

// A goods id without a stack in the bag counts as 0 held.
int held(int goodsId) {
    const PackageData* stack = DataManager::getInstance()->getPackageData(goodsId);
    return stack ? stack->getAmount() : 0;
}

// The size is cast to int because comparing a negative index with an unsigned size would turn -1
// into a huge number.
bool inside(int index, const std::vector<int>& list) {
    return index >= 0 && index < static_cast<int>(list.size());
}

}  // namespace

void UIEquipmentMemberBar::bind(Binder& layout) {
    // The handler is found by this selector string, so it has to match the row's layout even
    // though it speaks of an instance bar.
    layout.button("onClickUIInstanceBarNode6Btn:", &UIEquipmentLogic::onClickButtonCallBack_UIEquipmentMemberBarBtn);
}

// Events.

Events::EVENT_EXE UIEquipmentLogic::onDeleteAll(Events::EventInfo&) {
    deleteUI();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIEquipmentLogic::onShow(Events::EventInfo& info) {
    const auto shown = Events::payloadOf<Events::EquipmentShow>(info);
    if (!shown) return Events::EVENT_EXE_DONE;
    // Stored before the screen is shown, because refreshEquipmentData looks this hero up in the
    // list to select and scroll to it. An id of 0 asks for no hero.
    heroToSelect_ = shown->heroId;
    showUIEquipment();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIEquipmentLogic::onHide(Events::EventInfo&) {
    hideUIEquipment();
    return Events::EVENT_EXE_DONE;
}

// The code that asks for the detail window to close leaves these flags set; they are cleared here,
// once the window reports that it is hidden.
Events::EVENT_EXE UIEquipmentLogic::onDetailHidden(Events::EventInfo&) {
    equipmentDetailShown_ = false;
    partDetailShown_ = false;
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIEquipmentLogic::onPartShow(Events::EventInfo& info) {
    const auto shown = Events::payloadOf<Events::EquipmentPartShow>(info);
    if (!shown) return Events::EVENT_EXE_DONE;
    // The suit has to be worked out before the screen opens, since showUIEquipmentPart draws the
    // compose panel from it and scrolls to partToSelect_.
    setComposeEquipmentForTaozhuang(shown->goodsId);
    showUIEquipmentPart();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIEquipmentLogic::onPartHide(Events::EventInfo&) {
    hideUIEquipmentPart();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIEquipmentLogic::onFollowerChanged(Events::EventInfo& info) {
    // The payload serves only as a check that the event is the expected one; the refresh works
    // from the selected row, not from the hero named in the event.
    if (!Events::payloadOf<Events::FollowerDataChanged>(info)) return Events::EVENT_EXE_DONE;
    refreshEquipmentFollower();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIEquipmentLogic::onDataChanged(Events::EventInfo&) {
    // The filter data is rebuilt first, because the refresh reads parts() from DataManager and
    // would otherwise list the old contents.
    DataManager::getInstance()->initEquipmentFilter();
    refreshEquipmentPartData();
    return Events::EVENT_EXE_DONE;
}

// Both calls cope with a screen that is not open, so this can run in any state.
void UIEquipmentLogic::deleteUI() {
    hideUIEquipment();
    hideUIEquipmentPart();
}

// The lists of the screen shown, under its filters.

const std::vector<int>& UIEquipmentLogic::heroes() {
    return DataManager::getInstance()->getEquipmentFollowerId(equipmentFilters_.occupation, equipmentFilters_.level);
}

const std::vector<int>& UIEquipmentLogic::items() {
    const Filters& f = equipmentFilters_;
    return DataManager::getInstance()->getEquipmentId(f.occupation, f.level, f.quality);
}

const std::vector<int>& UIEquipmentLogic::parts() {
    const Filters& f = partFilters_;
    return DataManager::getInstance()->getEquipmentPartId(f.occupation, f.level, f.quality);
}

bool UIEquipmentLogic::heroSelected() {
    // The index is checked against the list as it is filtered now, so one left from a longer list
    // does not count as a selection.
    return heroIndex_ != -1 && inside(heroIndex_, heroes());
}

bool UIEquipmentLogic::itemSelected() {
    return equipmentIndex_ != -1 && inside(equipmentIndex_, items());
}

std::array<int, 3> UIEquipmentLogic::filters() const {
    // Opening one screen hides the other, so an open part screen means its filters are the ones in
    // use. The order is occupation, level, quality.
    const Filters& f = part_ ? partFilters_ : equipmentFilters_;
    return {f.occupation, f.level, f.quality};
}

// The equipment screen.

void UIEquipmentLogic::showUIEquipment() {
    // The other screen goes first, because the filter setters act on whichever screens are open
    // and would otherwise change both.
    hideUIEquipmentPart();
    // Has to be read before openScreen fills equipment_. The lists are bound only for a newly
    // opened screen; one that is already open keeps its bindings and is just reset below.
    const bool fresh = !equipment_;
    if (!openScreen(equipment_)) return;
    if (fresh) {
        bindList<UIEquipmentMemberBar>(
            equipment_->heroList, this,
            {.count = [this] { return unsigned(heroes().size()); },
             .fill = [this](UIEquipmentMemberBar& row, unsigned i) { setUIEquipmentMemberBar(row, i); },
             .size =
                 [](unsigned) {
                     return engine::Size{340, 110};
                 },
             .bar = {equipment_->heroTrack, equipment_->heroThumb}});
        // Items are laid out in rows, so the count is rounded up: if a row held 7, 15 items would
        // need (15 + 6) / 7 = 3 rows, the last one partly filled.
        bindList<UIEquipmentScrollView>(
            equipment_->itemList, this,
            {.count = [this] { return unsigned((items().size() + kItemsPerRow - 1) / kItemsPerRow); },
             .fill = [this](UIEquipmentScrollView& row, unsigned i) { setUIEquipmentTableViewCellInfo(row, i); },
             .size =
                 [](unsigned) {
                     return engine::Size{700, 100};
                 },
             .bar = {equipment_->itemTrack, equipment_->itemThumb}});
    }
    setUIEquipmentItem(kEquipmentPage);
    // The filters are cleared before the refresh, which reads both lists through them.
    equipmentFilters_ = {0, 0, 0};
    openMenu_ = kNoMenu;
    setUIEquipmentFilter(kNoMenu);
    refreshEquipmentData();
    equipment_->setIsClickAndVisible(true, true);
}

void UIEquipmentLogic::hideUIEquipment() {
    // The selection points at a row and a slot inside the screen, so it is dropped before the
    // screen closes. This also runs when no screen is open.
    initUIEqipmentData();
    if (!equipment_) return;
    equipment_->setIsClickAndVisible(false, true);
    closeScreen(equipment_);
}

// Clears the hero and item selection but leaves heroToSelect_ alone, since refreshEquipmentData
// calls this first and then looks that hero up. Highlights are switched off before the pointers to
// them are lost.
void UIEquipmentLogic::initUIEqipmentData() {
    if (equipmentDetailShown_) Events::raise(Events::CE_ITEM_INFO_HIDE);
    if (selectedRow_ && selectedRow_->btn) selectedRow_->btn->setHighlighted(false);
    if (selectedSlot_) selectedSlot_->setSelected(false);
    heroIndex_ = -1;
    equipmentIndex_ = -1;
    selectedRow_ = nullptr;
    selectedSlot_ = nullptr;
}

void UIEquipmentLogic::refreshEquipmentData() {
    initUIEqipmentData();
    if (!equipment_) return;
    const std::vector<int>& listed = heroes();
    const auto found = std::find(listed.begin(), listed.end(), heroToSelect_);
    // Set before the lists are updated, because setUIEquipmentMemberBar compares each row it fills
    // with heroIndex_ and selects the matching one. A hero whom the filters leave out stays
    // unselected.
    if (heroToSelect_ != 0 && found != listed.end()) heroIndex_ = static_cast<int>(found - listed.begin());
    if (equipment_->itemList) equipment_->itemList->updateViewContent(true);
    if (equipment_->heroList) {
        equipment_->heroList->updateViewContent(true);
        if (heroToSelect_ != 0 && heroIndex_ >= 0) equipment_->heroList->tableViewNextPage(heroIndex_ + 1);
    }
    refreshEquipmentBtns();
}

void UIEquipmentLogic::refreshEquipmentBtns() {
    if (!equipment_) return;
    const bool hero = heroSelected(), item = itemSelected();
    // The follower is looked up only for a valid index; otherwise the pointer stays null and the
    // tests below treat it as no hero.
    const FollowerData* selected =
        hero ? DataManager::getInstance()->getFollowerData(heroes()[std::size_t(heroIndex_)]) : nullptr;
    // Taking off needs a hero who wears something, putting on needs both a hero and an item, and
    // the details and composing need only an item.
    enable(equipment_->offBtn, selected && selected->getEquipmentId() >= 1);
    enable(equipment_->infoBtn, item);
    enable(equipment_->onBtn, item && hero);
    enable(equipment_->composeBtn, item);
}

void UIEquipmentLogic::refreshEquipmentFollower() {
    DataManager::getInstance()->initEquipmentFilter();
    if (!equipment_ || heroIndex_ < 0 || !selectedRow_) return;
    // Redrawing the row also selects it again, since its index equals heroIndex_, and that updates
    // the buttons. This is how the take-off button follows a change in what the hero wears.
    setUIEquipmentMemberBar(*selectedRow_, static_cast<unsigned>(heroIndex_));
}

void UIEquipmentLogic::showEquipmentInfo() {
    if (!itemSelected()) return;
    // While this is set, choosing another item shows that item's details at once, and dropping the
    // selection asks for the window to be hidden.
    equipmentDetailShown_ = true;
    Events::raise(Events::ItemInfoShow{.kind = 0, .goodsId = items()[std::size_t(equipmentIndex_)]});
}

void UIEquipmentLogic::showEquipmentPartInfo() {
    if (!inside(partIndex_, parts())) return;
    partDetailShown_ = true;
    Events::raise(Events::ItemInfoShow{.kind = 0, .goodsId = parts()[std::size_t(partIndex_)]});
}

// The part screen.

void UIEquipmentLogic::showUIEquipmentPart() {
    hideUIEquipment();
    // As on the equipment screen, read before openScreen so that the list is bound once for each
    // newly opened screen.
    const bool fresh = !part_;
    if (!openScreen(part_)) return;
    if (fresh) {
        bindList<UIEquipmentPartScrollView>(
            part_->partList, this,
            {.count = [this] { return unsigned((parts().size() + kPartsPerRow - 1) / kPartsPerRow); },
             .fill = [this](UIEquipmentPartScrollView& row,
                            unsigned i) { setUIEquipmentPartTableViewCellInfo(row, i); },
             .size =
                 [](unsigned) {
                     return engine::Size{600, 100};
                 },
             .bar = {part_->track, part_->thumb}});
    }
    setUIEquipmentItem(kPartPage);
    partFilters_ = {0, 0, 0};
    openMenu_ = kNoMenu;
    setUIEquipmentFilter(kNoMenu);
    refreshEquipmentPartData();
    // The list refresh does not draw the compose panel, so the suit prepared before opening is
    // drawn here.
    refreshComposeEquipmentData();
    // If the refresh has already filled the wanted part's row, partToSelect_ is back at 0 and no
    // scrolling is needed. Otherwise the list moves to the part's row, and filling that row
    // selects it. Integer division gives the row: with 6 parts to a row, index 13 is in row 2,
    // counted from 0.
    if (partToSelect_ != 0 && part_->partList) {
        const std::vector<int>& listed = parts();
        const auto found = std::find(listed.begin(), listed.end(), partToSelect_);
        if (found != listed.end())
            part_->partList->tableViewNextPage(static_cast<int>(found - listed.begin()) / kPartsPerRow);
    }
    part_->setIsClickAndVisible(true, true);
}

void UIEquipmentLogic::hideUIEquipmentPart() {
    // Has to come before closeScreen, as it uses the selected slot and the screen's info button.
    initUIEquipmentPartData();
    if (!part_) return;
    part_->setIsClickAndVisible(false, true);
    closeScreen(part_);
}

// The compose fields are left untouched, so a refreshed list loses its selected part while the
// panel keeps its suit.
void UIEquipmentLogic::initUIEquipmentPartData() {
    if (!part_) return;
    if (partDetailShown_) Events::raise(Events::CE_ITEM_INFO_HIDE);
    if (selectedPart_) selectedPart_->setSelected(false);
    partIndex_ = -1;
    selectedPart_ = nullptr;
    enable(part_->infoBtn, false);
}

void UIEquipmentLogic::refreshEquipmentPartData() {
    if (!part_) return;
    // The old index belongs to the list before the change, so the selection is dropped before the
    // rows are filled again.
    initUIEquipmentPartData();
    if (part_->partList) part_->partList->updateViewContent(true);
}

// Pages and filters.

void UIEquipmentLogic::setUIEquipmentItem(int page) {
    if (equipment_) {
        enable(equipment_->pageBtn1, page != kEquipmentPage);
        enable(equipment_->pageBtn2, page != kPartPage);
    }
    if (part_) {
        enable(part_->pageBtn1, page != kEquipmentPage);
        enable(part_->pageBtn2, page != kPartPage);
    }
}

// The same button opens and closes its menu; opening one closes the others, and 0 closes all.
void UIEquipmentLogic::setUIEquipmentFilter(int menu) {
    const int open = menu != kNoMenu && openMenu_ != menu ? menu : kNoMenu;
    openMenu_ = open;
    const auto apply = [open](engine::Node* occupation, engine::Node* level, engine::Node* quality) {
        // A menu's number is one more than its node's place here, so this order has to agree with
        // the menu constants: with open at 2 only the level node is shown.
        const std::array<engine::Node*, 3> nodes = {occupation, level, quality};
        for (int k = 0; k < 3; ++k)
            if (nodes[std::size_t(k)]) ::setIsClickAndVisible(nodes[std::size_t(k)], open == k + 1, true);
    };
    if (equipment_) apply(equipment_->occupationNode, equipment_->levelNode, equipment_->qualityNode);
    if (part_) apply(part_->occupationNode, part_->levelNode, part_->qualityNode);
}

void UIEquipmentLogic::setFilterTitle(CCSpriteButton* button, const std::string& title) {
    setTitleForAllStates(button, title);
}

void UIEquipmentLogic::setUIEquipmentFilterQuality(int quality) {
    const std::string title = titleOf(kQualityTitles, quality);
    if (equipment_) {
        setFilterTitle(equipment_->qualityBtn, title);
        // Stored before the refresh, which lists the items through this filter. The refresh also
        // drops the chosen item, whose index would mean another item in the new list.
        equipmentFilters_.quality = quality;
        refreshEquipmentData();
    }
    if (part_) {
        setFilterTitle(part_->qualityBtn, title);
        partFilters_.quality = quality;
        refreshEquipmentPartData();
    }
    // Choosing a value closes the menu it was chosen from, on whichever screen is open.
    setUIEquipmentFilter(kNoMenu);
}

void UIEquipmentLogic::setUIEquipmentFilterLevel(int level) {
    const std::string title = titleOf(kLevelTitles, level);
    if (equipment_) {
        setFilterTitle(equipment_->levelBtn, title);
        // The level goes into the filter as the number itself, not as the button's position, so
        // the second button stores 20.
        equipmentFilters_.level = level;
        refreshEquipmentData();
    }
    if (part_) {
        setFilterTitle(part_->levelBtn, title);
        partFilters_.level = level;
        refreshEquipmentPartData();
    }
    setUIEquipmentFilter(kNoMenu);
}

void UIEquipmentLogic::setUIEquipmentFilterOccupation(int occupation) {
    const std::string title = titleOf(kOccupationTitles, occupation);
    if (equipment_) {
        setFilterTitle(equipment_->occupationBtn, title);
        // Occupation narrows the hero list as well as the item list, so the refresh has to rebuild
        // both.
        equipmentFilters_.occupation = occupation;
        refreshEquipmentData();
    }
    if (part_) {
        setFilterTitle(part_->occupationBtn, title);
        partFilters_.occupation = occupation;
        refreshEquipmentPartData();
    }
    setUIEquipmentFilter(kNoMenu);
}

// The compose panel: a suit, its six parts and the whole sets of them that the bag holds.

void UIEquipmentLogic::setComposeEquipmentForTaozhuang(int goodsId) {
    DBManager* database = DBManager::getInstance();
    const std::vector<int> entries = database ? database->queryEquipmentForParts(goodsId) : std::vector<int>{};
    composeSuit_ = entries.empty() ? 0 : entries.front();
    // Starts at the largest value so that the first part's amount always replaces it in std::min.
    composeCount_ = INT32_MAX;
    for (int s = 1; s <= kParts; ++s) {
        const int part = s < static_cast<int>(entries.size()) ? entries[std::size_t(s)] : 0;
        composeParts_[std::size_t(s - 1)] = part;
        composeCount_ = std::min(composeCount_, part > 0 ? held(part) : 0);
    }
    // The first part becomes the one that the part list scrolls to and selects when it is next
    // filled.
    partToSelect_ = composeParts_[0];
}

// Finds the suit that a part belongs to and fills the panel from it. The call below points
// partToSelect_ at the suit's first part, so the earlier value is put back; otherwise the next
// fill of the list would move the selection away from the part just chosen.
void UIEquipmentLogic::setComposeEquipmentForZujian(int partId) {
    const int keep = partToSelect_;
    DBManager* database = DBManager::getInstance();
    const std::vector<int> entries = database ? database->queryEquipmentPartForParts(partId) : std::vector<int>{};
    setComposeEquipmentForTaozhuang(entries.empty() ? 0 : entries.front());
    partToSelect_ = keep;
}

void UIEquipmentLogic::initComposeEquipmentPartId() {
    composeSuit_ = 0;
    composeCount_ = 0;
    composeParts_.fill(0);
    partToSelect_ = 0;
}

// Answers from the tables and the bag alone and leaves the panel's fields as they are. One part
// that is missing from the entries or not held is enough for false.
bool UIEquipmentLogic::getIsComposeEquipmentForZujian(int partId) {
    DBManager* database = DBManager::getInstance();
    const std::vector<int> entries = database ? database->queryEquipmentPartForParts(partId) : std::vector<int>{};
    for (int s = 1; s <= kParts; ++s) {
        const int part = s < static_cast<int>(entries.size()) ? entries[std::size_t(s)] : 0;
        if (part < 1 || held(part) < 1) return false;
    }
    return true;
}

void UIEquipmentLogic::refreshComposeEquipmentData() {
    if (!part_) return;
    DBManager* database = DBManager::getInstance();
    const auto fill = [&](UIEquipmentClick* icon, int goodsId, int number) {
        if (!icon) return;
        const T_GOODMODEL* model = goodsId >= 1 && database ? database->queryGoodModel(goodsId) : nullptr;
        if (model) {
            icon->initView(model->iconId, model->quality, 0, this, &UIEquipmentLogic::onClickComposeEquipmentItem,
                           engine::box(goodsId));
        } else {
            // Without a known item the icon is reset but keeps its click handler, and no goods id
            // goes with it.
            icon->initView(this, &UIEquipmentLogic::onClickComposeEquipmentItem, nullptr);
        }
        // The suit's icon shows how many whole sets can be made, a part's icon how many of it are
        // held.
        icon->setNum(model ? number : 0);
    };
    fill(part_->suitIcon, composeSuit_, composeCount_);
    for (int s = 0; s < kParts; ++s) {
        const int part = composeParts_[std::size_t(s)];
        fill(part_->partIcons[std::size_t(s)], part, part > 0 ? held(part) : 0);
    }
    enable(part_->composeBtn, composeCount_ >= 1);
}

void UIEquipmentLogic::onClickComposeEquipmentItem(engine::Object* userObject) {
    const int goodsId = boxed(userObject);
    // An icon without an item brings no id above 0, so clicking it opens nothing.
    if (goodsId > 0) Events::raise(Events::ItemInfoShow{.kind = 0, .goodsId = goodsId});
}

// The rows.

void UIEquipmentLogic::setUIEquipmentMemberBar(UIEquipmentMemberBar& row, unsigned index) {
    const std::vector<int>& listed = heroes();
    // The list may have become shorter since the row was counted, so a row beyond its end is left
    // as it is.
    if (index >= listed.size()) return;
    FollowerData* hero = DataManager::getInstance()->getFollowerData(listed[index]);
    if (!hero) return;
    DBManager* database = DBManager::getInstance();
    const T_CHARACTER* character = database ? database->queryCharacter(listed[index]) : nullptr;
    // The index is boxed as an int because that is the type boxed() reads back when the icon is
    // clicked.
    if (row.heroIcon && character)
        row.heroIcon->initViewToAI(character->iconId, character->quality, hero->getGrade(), hero->getAttribute(), this,
                                   &UIEquipmentLogic::onClickChoiceFollower, engine::box(int(index)));
    if (row.name) row.name->setString(character ? character->name : "");
    if (row.power) row.power->setString(fmt::format("{}", hero->getZhanDouLi()));
    if (row.occupation && character) {
        static constexpr std::array<const char*, 3> kBadges = {"UI_Symbol_Occupation_Attacker.png",
                                                               "UI_Symbol_Occupation_Healer.png",
                                                               "UI_Symbol_Occupation_Assistant.png"};
        const int kind = character->occupation;
        // Occupations 1 to 3 map to the badges at places 0 to 2, so 2 gives the healer. Any other
        // value, 4 among them, gets the defender's badge.
        const char* badge =
            kind >= 1 && kind <= 3 ? kBadges[std::size_t(kind - 1)] : "UI_Symbol_Occupation_Defencer.png";
        if (engine::SpriteFrame* frame = engine::SpriteFrameCache::instance().find(badge))
            row.occupation->setSpriteFrame(frame);
    }
    if (row.equipIcon) {
        const T_GOODMODEL* model =
            hero->getEquipmentId() >= 1 && database ? database->queryGoodModel(hero->getEquipmentId()) : nullptr;
        if (model) {
            row.equipIcon->initView(model->iconId, model->quality, 0, this, &UIEquipmentLogic::onClickChoiceFollower,
                                    engine::box(int(index)));
        } else {
            // A hero who wears nothing has an empty slot, not the picture of an item that does not exist.
            row.equipIcon->setClick(this, &UIEquipmentLogic::onClickChoiceFollower, engine::box(int(index)));
            row.equipIcon->blank();
        }
    }
    if (row.btn) row.btn->setTag(int(index));
    // Filling a row can put the chosen hero into a different row widget, so the selection is made
    // again here and selectedRow_ follows. The equipment icon is passed because it carries the
    // index and its parent is the row.
    if (int(index) == heroIndex_ || (heroToSelect_ != 0 && listed[index] == heroToSelect_))
        onClickChoiceFollower(row.equipIcon);
}

void UIEquipmentLogic::onClickChoiceFollower(engine::Object* icon) {
    const int index = boxed(icon);
    auto* node = dynamic_cast<engine::Node*>(icon);
    if (index < 0 || !node) return;
    heroIndex_ = index;
    // The old row loses its highlight before selectedRow_ is replaced, or two rows would stay lit.
    if (selectedRow_ && selectedRow_->btn) selectedRow_->btn->setHighlighted(false);
    // The row is taken from the icon's direct parent, so an icon that reports here has to sit
    // immediately inside its row.
    selectedRow_ = dynamic_cast<UIEquipmentMemberBar*>(node->parent());
    if (selectedRow_ && selectedRow_->btn) selectedRow_->btn->setHighlighted(true);
    if (equipment_) enable(equipment_->offBtn, inside(index, heroes()));
    refreshEquipmentBtns();
}

void UIEquipmentLogic::setUIEquipmentTableViewCellInfo(UIEquipmentScrollView& row, unsigned r) {
    // A copy, because choosing a slot below calls items() again through refreshEquipmentBtns while
    // this loop is still reading the list.
    const std::vector<int> listed = items();
    for (int k = 0; k < kItemsPerRow; ++k) {
        UIItemClickSlider* slot = row.icons[std::size_t(k)];
        if (!slot) continue;
        // The place in the whole list: with 5 slots to a row, slot 3 of row 2 is item 13. Slots
        // beyond the end of the list are hidden, which leaves the last row partly empty.
        const int a = int(r) * kItemsPerRow + k;
        slot->setVisible(inside(a, listed));
        if (!inside(a, listed)) continue;
        slot->initView(listed[std::size_t(a)], held(listed[std::size_t(a)]), this,
                       &UIEquipmentLogic::onClickChoiceEquipment, engine::box(a));
        // Marks the chosen item again whenever its row is filled, so that selectedSlot_ points at
        // the slot now showing it.
        if (a == equipmentIndex_) onClickChoiceEquipment(slot);
    }
}

void UIEquipmentLogic::onClickChoiceEquipment(engine::Object* slot) {
    auto* icon = dynamic_cast<UIItemClickSlider*>(slot);
    if (!icon) return;
    if (selectedSlot_) selectedSlot_->setSelected(false);
    selectedSlot_ = icon;
    icon->setSelected(true);
    equipmentIndex_ = boxed(icon);
    refreshEquipmentBtns();
    // An open detail window follows the selection; a closed one is not opened by choosing an item.
    if (equipmentDetailShown_) showEquipmentInfo();
}

void UIEquipmentLogic::setUIEquipmentPartTableViewCellInfo(UIEquipmentPartScrollView& row, unsigned r) {
    const std::vector<int> listed = parts();
    for (int k = 0; k < kPartsPerRow; ++k) {
        UIItemClickSlider* slot = row.icons[std::size_t(k)];
        if (!slot) continue;
        const int a = int(r) * kPartsPerRow + k;
        slot->setVisible(inside(a, listed));
        if (!inside(a, listed)) continue;
        const int goodsId = listed[std::size_t(a)];
        slot->initView(goodsId, held(goodsId), this, &UIEquipmentLogic::onClickChoiceEquipmentPart, engine::box(a));
        if (a == partIndex_ || goodsId == partToSelect_) {
            // The wanted part is selected once only. If the id stayed set, each later fill of its
            // row would pull the selection back to it.
            partToSelect_ = 0;
            onClickChoiceEquipmentPart(slot);
        }
    }
}

void UIEquipmentLogic::onClickChoiceEquipmentPart(engine::Object* slot) {
    auto* icon = dynamic_cast<UIItemClickSlider*>(slot);
    if (!part_ || !icon) return;
    // The previous slot is unmarked before the pointer moves on, so that at most one part looks
    // chosen.
    if (selectedPart_) selectedPart_->setSelected(false);
    selectedPart_ = icon;
    icon->setSelected(true);
    partIndex_ = boxed(icon);
    enable(part_->infoBtn, true);
    const std::vector<int> listed = parts();
    if (inside(partIndex_, listed)) {
        // Choosing a part switches the compose panel to the suit it belongs to. An index outside
        // the list empties the panel, so it does not go on showing a suit that no chosen part
        // stands for.
        setComposeEquipmentForZujian(listed[std::size_t(partIndex_)]);
    } else {
        initComposeEquipmentPartId();
    }
    refreshComposeEquipmentData();
    if (partDetailShown_) showEquipmentPartInfo();
}

// Buttons.

ON_CLICK(UIEquipmentLogic, UIEquipmentCloseBtn) {
    hideUIEquipment();
}
ON_CLICK(UIEquipmentLogic, UIEquipmentPartCloseBtn) {
    hideUIEquipmentPart();
}
// The page already shown.
ON_CLICK(UIEquipmentLogic, UIEquipmentPageBtn1) {}
ON_CLICK(UIEquipmentLogic, UIEquipmentPartPageBtn2) {}
// Goes through the event so that onPartShow prepares the compose data and showUIEquipmentPart
// closes this screen. Here goodsId 0 means that no particular suit is asked for.
ON_CLICK(UIEquipmentLogic, UIEquipmentPageBtn2) {
    Events::raise(Events::EquipmentPartShow{.goodsId = 0});
}
// The way back works alike: heroId 0 opens the equipment screen without choosing a hero.
ON_CLICK(UIEquipmentLogic, UIEquipmentPartPageBtn1) {
    Events::raise(Events::EquipmentShow{.heroId = 0});
}
ON_CLICK(UIEquipmentLogic, UIEquipmentInfoBtn) {
    showEquipmentInfo();
}
ON_CLICK(UIEquipmentLogic, UIEquipmentPartInfoBtn) {
    showEquipmentPartInfo();
}

ON_CLICK(UIEquipmentLogic, UIEquipmentOnBtn) {
    // Checked again although the button is enabled only with both chosen, because the lists are
    // indexed directly below.
    if (!heroSelected() || !itemSelected()) return;
    Packets::CGEquipmentUp request;
    request.followerId = heroes()[std::size_t(heroIndex_)];
    request.goodsId = items()[std::size_t(equipmentIndex_)];
    // Only asks for the change; the row on screen is redrawn when a follower-changed event
    // arrives.
    Packets::send(request);
}

ON_CLICK(UIEquipmentLogic, UIEquipmentOffBtn) {
    if (!heroSelected()) return;
    Packets::CGEquipmentDown request;
    request.kind = 1;
    // For this request itemId carries the hero's id, not that of the item worn.
    request.itemId = heroes()[std::size_t(heroIndex_)];
    Packets::send(request);
}

ON_CLICK(UIEquipmentLogic, UIEquipmentComposeBtn) {
    if (!itemSelected()) return;
    // The id is read into the event before it is raised, since its handler closes this screen and
    // resets equipmentIndex_.
    Events::raise(Events::EquipmentPartShow{.goodsId = items()[std::size_t(equipmentIndex_)]});
}

ON_CLICK(UIEquipmentLogic, UIEquipmentPartComposeBtn) {
    // Needs at least one whole set and a known suit. The request names the suit to make, not the
    // parts it uses up.
    if (composeCount_ < 1 || composeSuit_ < 1) return;
    Packets::CGEquipmentSynthesish request;
    request.goodsId = composeSuit_;
    Packets::send(request);
}

void UIEquipmentLogic::onClickButtonCallBack_UIEquipmentMemberBarBtn(engine::Object* sender, engine::ControlEvent) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    // The button itself carries no boxed index, so the click is passed on as one on the row's
    // equipment icon, which does.
    auto* row = button ? dynamic_cast<UIEquipmentMemberBar*>(button->parent()) : nullptr;
    if (row && row->equipIcon) onClickChoiceFollower(row->equipIcon);
}

ON_CLICK(UIEquipmentLogic, UIEquipmentFilterResetBtn) {
    // Each setter refreshes the lists and closes the menus on its own, so the order of the three
    // does not matter. The value 0 has a title in each map, so the buttons get their unset
    // captions back.
    setUIEquipmentFilterQuality(0);
    setUIEquipmentFilterOccupation(0);
    setUIEquipmentFilterLevel(0);
}

ON_CLICK(UIEquipmentLogic, UIEquipmentPartFilterResetBtn) {
    setUIEquipmentFilterQuality(0);
    setUIEquipmentFilterOccupation(0);
    setUIEquipmentFilterLevel(0);
    // The filter setters do not touch the compose fields, so the panel is emptied separately and
    // then has to be redrawn.
    initComposeEquipmentPartId();
    refreshComposeEquipmentData();
}

// The filter menus of both screens. The equipment screen's quality buttons choose 2-5, the part screen's 1-4.
#define EQUIPMENT_FILTER_BUTTONS(Stem, LowestQuality)                \
    ON_CLICK(UIEquipmentLogic, Stem##FilterOccupationBtn) {          \
        setUIEquipmentFilter(kOccupationMenu);                       \
    }                                                                \
    ON_CLICK(UIEquipmentLogic, Stem##FilterLevelBtn) {               \
        setUIEquipmentFilter(kLevelMenu);                            \
    }                                                                \
    ON_CLICK(UIEquipmentLogic, Stem##FilterQualityBtn) {             \
        setUIEquipmentFilter(kQualityMenu);                          \
    }                                                                \
    ON_CLICK(UIEquipmentLogic, Stem##FilterOccupationAttackerBtn) {  \
        setUIEquipmentFilterOccupation(1);                           \
    }                                                                \
    ON_CLICK(UIEquipmentLogic, Stem##FilterOccupationHealerBtn) {    \
        setUIEquipmentFilterOccupation(2);                           \
    }                                                                \
    ON_CLICK(UIEquipmentLogic, Stem##FilterOccupationAssitantBtn) {  \
        setUIEquipmentFilterOccupation(3);                           \
    }                                                                \
    ON_CLICK(UIEquipmentLogic, Stem##FilterOccupationDenfencerBtn) { \
        setUIEquipmentFilterOccupation(4);                           \
    }                                                                \
    ON_CLICK(UIEquipmentLogic, Stem##FilterLevelBtn1) {              \
        setUIEquipmentFilterLevel(kLevels[0]);                       \
    }                                                                \
    ON_CLICK(UIEquipmentLogic, Stem##FilterLevelBtn2) {              \
        setUIEquipmentFilterLevel(kLevels[1]);                       \
    }                                                                \
    ON_CLICK(UIEquipmentLogic, Stem##FilterLevelBtn3) {              \
        setUIEquipmentFilterLevel(kLevels[2]);                       \
    }                                                                \
    ON_CLICK(UIEquipmentLogic, Stem##FilterLevelBtn4) {              \
        setUIEquipmentFilterLevel(kLevels[3]);                       \
    }                                                                \
    ON_CLICK(UIEquipmentLogic, Stem##FilterQualityBtn1) {            \
        setUIEquipmentFilterQuality(LowestQuality);                  \
    }                                                                \
    ON_CLICK(UIEquipmentLogic, Stem##FilterQualityBtn2) {            \
        setUIEquipmentFilterQuality(LowestQuality + 1);              \
    }                                                                \
    ON_CLICK(UIEquipmentLogic, Stem##FilterQualityBtn3) {            \
        setUIEquipmentFilterQuality(LowestQuality + 2);              \
    }                                                                \
    ON_CLICK(UIEquipmentLogic, Stem##FilterQualityBtn4) {            \
        setUIEquipmentFilterQuality(LowestQuality + 3);              \
    }
// The stem is pasted in front of each button's name, so both layouts need the same endings. The
// third quality button asks for 2 + 2 = 4 on the equipment screen and for 1 + 2 = 3 on the part
// screen.
EQUIPMENT_FILTER_BUTTONS(UIEquipment, 2)
EQUIPMENT_FILTER_BUTTONS(UIEquipmentPart, 1)
#undef EQUIPMENT_FILTER_BUTTONS
