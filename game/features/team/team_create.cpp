// The create screen: an instance type, one of its instances, and the level the new room asks of its members, kept
// within the instance's own range.
#include <cstdlib>

#include <fmt/format.h>

#include "game/data/model/data_manager.h"
#include "game/features/team/team_logic.h"
#include "game/features/team/team_names.h"
#include "game/protocol/packet.h"
#include "game/protocol/team.h"
#include "game/ui/screen/button_title.h"
#include "game/ui/screen/named_buttons.h"
#include "game/ui/widgets/list_binding.h"

namespace {

// Accepts null, so callers can pass a layout member without testing it first.
void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

// Reads leading digits and stops at the first other character: "12a" gives 12, and empty text
// gives 0.
int decimal(const std::string& text) {
    return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

}  // namespace

void UITeamLogic::showUITeamCreate() {
    // Has to be read before present(), which fills create_.screen; afterwards a first load could
    // no longer be told from a later showing, and the lists would never be bound.
    const bool loaded = create_.screen;
    UITeamCreate* screen = present(create_.screen);
    if (!screen) return;
    if (!loaded) {
        bindList<UITeamCreateBtn>(screen->types, this,
                                  {.count = [] { return unsigned(team()->groupIds.size()); },
                                   .fill = [this](UITeamCreateBtn& row,
                                                  unsigned i) { setTeamCreateTypeCellInfo(&row, i); },
                                   .perView = kCreateRowsInView});
        // The count is worked out from typeIndex whenever the list asks, so a refill after a
        // change of type shows the new type's instances without a new binding.
        bindList<UITeamCreateBtn>(screen->instances, this,
                                  {.count = [this] { return unsigned(instancesOfType(create_.typeIndex).size()); },
                                   .fill = [this](UITeamCreateBtn& row,
                                                  unsigned i) { setTeamCreateInstanceCellInfo(&row, i); },
                                   .perView = kCreateRowsInView});
        for (CustomTableView* table : {screen->types.get(), screen->instances.get()}) {
            if (table) table->setFillOrder(engine::FillOrder::TopDown);
        }
        if (CustomEditBox* input = screen->inputBox) {
            input->initString(UITeamCreate::kInputLength, "");
            // This is what brings the end of typing to editBoxReturn, where the level is held
            // within its range.
            input->setDelegate(this);
            input->setInputMode(engine::InputMode::Decimal);
            input->setLabelDirection(engine::LabelAlignment::Center);
            input->setMaxLength(UITeamCreate::kInputCharacters);
        }
    }
    // Comes after the binding, since it refills the type list and that needs the count and fill
    // callbacks.
    initUITeamCreate();
    screen->setIsClickAndVisible(true, true);
}

// The remembered rows belong to the screen, so the pointers are dropped before it closes.
void UITeamLogic::hideUITeamCreate() {
    create_.typeRow = nullptr;
    create_.instanceRow = nullptr;
    closeScreen(create_.screen);
}

// Puts the state back to the first type and instance, then refills the types. The rest follows
// from the fill: type row 0 matches typeIndex and is selected, which refills the instances, and
// instance row 0 in turn sets the level range and the input text.
void UITeamLogic::initUITeamCreate() {
    create_.typeIndex = 0;
    create_.instanceIndex = 0;
    create_.minLevel = 0;
    create_.maxLevel = 0;
    create_.typeRow = nullptr;
    create_.instanceRow = nullptr;
    if (create_.screen && create_.screen->types) create_.screen->types->updateViewContent(true);
}

void UITeamLogic::setTeamCreateTypeCellInfo(UITeamCreateBtn* row, unsigned index) {
    const std::vector<int>& types = team()->groupIds;
    if (!row || index >= types.size()) return;
    setTitleForAllStates(row->button, TeamNames::typeName(types[index]));
    // A reused row may still carry the mark of the entry it showed before.
    show(row->selected, false);
    if (row->button) row->button->setTag(static_cast<int>(index));
    // The row's own tag says which of the two lists it is in, while the button's tag holds the
    // index. The click handler UITeamCreateBtn reads the row's tag to choose the right selection
    // method.
    row->setTag(UITeamCreateBtn::kTypeRow);
    // Has to follow the setTag on the button, because the selection takes the index from there.
    if (static_cast<int>(index) == create_.typeIndex) setTeamCreateTypeSelected(row);
}

// Used both by the fill and by a click. The old mark is cleared before the new one is set, so
// selecting the same row twice leaves it marked. A null row only clears the mark.
void UITeamLogic::setTeamCreateTypeSelected(UITeamCreateBtn* row) {
    if (create_.typeRow) show(create_.typeRow->selected, false);
    create_.typeRow = row;
    if (!row) return;
    show(row->selected, true);
    create_.typeIndex = row->button ? row->button->tag() : 0;
    // The instance rows are filled anew; the one remembered was of the other type.
    create_.instanceRow = nullptr;
    if (create_.screen && create_.screen->instances) create_.screen->instances->updateViewContent(true);
}

void UITeamLogic::setTeamCreateInstanceCellInfo(UITeamCreateBtn* row, unsigned index) {
    const std::vector<int>& instances = instancesOfType(create_.typeIndex);
    if (!row || index >= instances.size()) return;
    setTitleForAllStates(row->button, TeamNames::instanceName(instances[index]));
    show(row->selected, false);
    if (row->button) row->button->setTag(static_cast<int>(index));
    row->setTag(UITeamCreateBtn::kInstanceRow);
    if (static_cast<int>(index) == create_.instanceIndex) setTeamCreateInstanceSelected(row);
}

// Beyond moving the mark, this looks up the instance's level range and writes its minimum into the
// input, so a level typed earlier is replaced.
void UITeamLogic::setTeamCreateInstanceSelected(UITeamCreateBtn* row) {
    if (!create_.screen) return;
    if (create_.instanceRow) show(create_.instanceRow->selected, false);
    create_.instanceRow = row;
    if (!row) return;
    show(row->selected, true);
    create_.instanceIndex = row->button ? row->button->tag() : 0;
    const std::vector<int>& instances = instancesOfType(create_.typeIndex);
    // Both ends are tested before the index is used; with no instances, even index 0 stops here.
    if (create_.instanceIndex < 0 || create_.instanceIndex >= static_cast<int>(instances.size())) return;
    const TeamNames::LevelRange range =
        TeamNames::levelRange(instances[static_cast<std::size_t>(create_.instanceIndex)]);
    create_.minLevel = range.min;
    create_.maxLevel = range.max;
    if (create_.screen->inputBox) create_.screen->inputBox->setText(fmt::format("{}", create_.minLevel).c_str());
}

void UITeamLogic::editBoxReturn(engine::EditBox& box) {
    const int level = decimal(box.text());
    // Minimum <= level < maximum; anything else falls back to the minimum.
    if (level >= create_.maxLevel || level < create_.minLevel) box.setText(fmt::format("{}", create_.minLevel));
}

ON_CLICK(UITeamLogic, UITeamCreateCreateBtn) {
    const std::vector<int>& instances = instancesOfType(create_.typeIndex);
    if (!create_.screen || create_.instanceIndex < 0 || create_.instanceIndex >= static_cast<int>(instances.size()))
        return;
    Packets::CGTeamCreateRoom request;
    request.instanceId = instances[static_cast<std::size_t>(create_.instanceIndex)];
    // Despite its name, `number` carries the level asked of members: the one in the input, or the
    // instance's minimum if the layout has no input.
    request.number = static_cast<std::int16_t>(
        create_.screen->inputBox ? decimal(create_.screen->inputBox->getText()) : create_.minLevel);
    Packets::send(request);
}

ON_CLICK(UITeamLogic, UITeamCreateCloseBtn) {
    hideUITeamCreate();
}
