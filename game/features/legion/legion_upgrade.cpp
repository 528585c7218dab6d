// The legion upgrade: the dialog with the level and room now and next and what the next level asks, and the popup of
// the new level once the server has raised it.
#include <fmt/format.h>

#include "game/core/events/event_payloads.h"
#include "game/features/legion/legion_logic.h"
#include "game/features/legion/legion_upgrade_screens.h"
#include "game/ui/screen/named_buttons.h"
#include "game/ui/screen/view_helpers.h"

namespace {

using namespace Views;

}  // namespace

// Without a payload of the expected type there is nothing to show, and the event still counts as
// handled. The old grade and capacity travel in the event beside the new ones, so the popup needs
// no copy saved before the upgrade.
Events::EVENT_EXE UILegionLogic::onUpgradeResult(Events::EventInfo& info) {
    const auto result = Events::payloadOf<Events::LegionUpgradeResult>(info);
    if (!result) return Events::EVENT_EXE_DONE;
    showUILegionUpgradeResult(result->oldGrade, result->grade, result->oldMaxAmount, result->maxAmount);
    return Events::EVENT_EXE_DONE;
}

ON_CLICK(UILegionLogic, UILegionMineUpgradeBtn) {
    showUILegionUpgrade();
}

// The dialog is filled only if openRetained reports success; otherwise it is left untouched.
void UILegionLogic::showUILegionUpgrade() {
    if (!openRetained(popups_.upgrade)) return;
    initUILegionUpgrade();
}

void UILegionLogic::initUILegionUpgrade() {
    UILegionUpgrade* dialog = popups_.upgrade;
    if (!dialog) return;
    const LegionData* l = legion();
    setText(dialog->nowLevel, fmt::format("{}", l->getGrade()));
    // The next level is simply the current one plus one, so grade 3 shows 3 and 4. The next
    // capacity is read from the legion's data instead.
    setText(dialog->willLevel, fmt::format("{}", l->getGrade() + 1));
    setText(dialog->nowPeopleNum, fmt::format("{}", l->getMaxAmount()));
    setText(dialog->willPeopleNum, fmt::format("{}", l->getNextMaxAmount()));
    setText(dialog->needGold, fmt::format("{}", l->getNextGold()));
    setText(dialog->needProsperity, fmt::format("{}", l->getNextProsperity()));
    // Both amounts must reach the need, and an exact match is enough. With 500 gold of 500 and 299
    // prosperity of 300 the button stays disabled. The state dates from this fill and changes only
    // when the method runs again.
    setEnabled(dialog->confirmBtn, l->getGold() >= l->getNextGold() && l->getProsperity() >= l->getNextProsperity());
}

void UILegionLogic::hideUILegionUpgrade() {
    closeScreen(popups_.upgrade);
}

// Sends the request and closes the dialog without waiting. The outcome arrives later through
// onUpgradeResult, which opens the other popup.
ON_CLICK(UILegionLogic, UILegionUpgradeConfirmBtn) {
    sendUpgradeLegion();
    hideUILegionUpgrade();
}

ON_CLICK(UILegionLogic, UILegionUpgradeCloseBtn) {
    hideUILegionUpgrade();
}

void UILegionLogic::showUILegionUpgradeResult(int oldGrade, int newGrade, int oldCapacity, int newCapacity) {
    if (!openRetained(popups_.upgradeResult)) return;
    initUILegionUpgradeResult(oldGrade, newGrade, oldCapacity, newCapacity);
}

// Only the name and the flag come from the legion's data; the four numbers are the arguments, in
// the order old, new for grade and then for capacity.
void UILegionLogic::initUILegionUpgradeResult(int oldGrade, int newGrade, int oldCapacity, int newCapacity) {
    UILegionUpgradeResult* popup = popups_.upgradeResult;
    if (!popup) return;
    setText(popup->name, legion()->getName());
    showFlag(popup->icon, legion()->getFlagId());
    setText(popup->previousLevel, fmt::format("{}", oldGrade));
    setText(popup->nowLevel, fmt::format("{}", newGrade));
    setText(popup->previousPeople, fmt::format("{}", oldCapacity));
    setText(popup->nowPeople, fmt::format("{}", newCapacity));
}

void UILegionLogic::hideUILegionUpgradeResult() {
    closeScreen(popups_.upgradeResult);
}

ON_CLICK(UILegionLogic, UILegionUpgradeResultConfirmBtn) {
    hideUILegionUpgradeResult();
}

ON_CLICK(UILegionLogic, UILegionUpgradeResultCloseBtn) {
    hideUILegionUpgradeResult();
}
