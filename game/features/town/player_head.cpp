// The head chooser of UIMainLogic: six heads to a row, the player's own marked, and the choice sent, or handed to
// the role creation or the legion flag that asked for it.
#include "game/core/diagnostics/assert.h"
#include "game/features/town/main_logic.h"
#include "game/features/town/player_screens.h"
#include "game/features/town/town_helpers.h"
#include "game/protocol/net_io.h"
#include "game/protocol/player.h"
#include "game/ui/media/custom_audio.h"
#include "game/ui/widgets/list_binding.h"

using namespace Town;

namespace {

// Six heads across 720 leave 120 for each, the same as the row height, so the cells are square.
constexpr engine::Size kRowSize{720, 120};
constexpr int kCloseSound = 1005;

// The head picture of a hero of the head list, or 0 when it has no character row.
int headOfHero(int heroId) {
    DBManager* database = DBManager::getInstance();
    const T_CHARACTER* row = database ? database->queryCharacter(heroId) : nullptr;
    return row ? row->headId : 0;
}

// Cast to int so that it compares with the signed slot numbers in fillHeadRow.
int headCount() {
    return static_cast<int>(model().headPortraits.size());
}

}  // namespace

Events::EVENT_EXE UIMainLogic::onHeadChooserShow(Events::EventInfo& info) {
    const auto shown = Events::payloadOf<Events::PlayerHeadChooseShow>(info);
    if (!shown) return Events::EVENT_EXE_DONE;
    // A town value of 0 means the choice goes to role creation; any other value sends it to the
    // server. The legion flag mode is cleared as well, because the confirm handler tests it first
    // and a leftover true would win.
    player_.createRoleMode = shown->town == 0;
    player_.legionFlagMode = false;
    showUIPlayerChooseIcon(shown->headId);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMainLogic::onHeadChosen(Events::EventInfo&) {
    hideUIPlayerChooseIcon();
    return Events::EVENT_EXE_DONE;
}

void UIMainLogic::showUIPlayerChooseIcon(int headId) {
    // Read before openScreen, which fills the same pointer; afterwards a fresh chooser could not
    // be told from one already open. The list is bound only for a fresh one.
    const bool shown = player_.chooser;
    if (!openScreen(player_.chooser)) return;
    UIPlayerChooseIcon* chooser = player_.chooser;
    if (!shown) {
        chooser->centerToParentWindow();
        if (CustomTableView* table = chooser->UIPlayerChooseIconTableView) {
            bindList<UIPlayerChooseIconScrollView>(
                table, this,
                {.count = [] { return static_cast<unsigned>(PlayerRules::chooserRows(headCount())); },
                 .fill = [this](UIPlayerChooseIconScrollView& row, unsigned index) { fillHeadRow(row, index); },
                 .size = [](unsigned) { return kRowSize; }});
            table->setFillOrder(engine::FillOrder::TopDown);
        }
    }
    // Must be set before reloadData, since fillHeadRow compares each head with it to find the one
    // to mark.
    player_.chosenHead = headId;
    player_.selectedIcon = nullptr;
    if (chooser->UIPlayerChooseIconTableView) chooser->UIPlayerChooseIconTableView->reloadData();
    // Needed even after the reload: selectHeadIcon refreshes the button only when a filled cell
    // matches the chosen head, which may be in none of them.
    refreshHeadConfirm();
}

void UIMainLogic::hideUIPlayerChooseIcon() {
    player_.chosenHead = 0;
    // The icon belongs to the chooser, so the pointer is dropped before the screen closes.
    player_.selectedIcon = nullptr;
    closeScreen(player_.chooser);
}

void UIMainLogic::fillHeadRow(UIPlayerChooseIconScrollView& row, unsigned index) {
    row.setIsClickAndVisible(true, true);
    const int heads = headCount();
    for (int column = 0; column < UIPlayerChooseIconScrollView::kHeads; ++column) {
        UIPlayerActionClick* icon = row.icons[static_cast<std::size_t>(column)];
        if (!icon) continue;
        // Row 1, column 2 gives slot 1 * 6 + 2 = 8. With 8 heads the last slot is 7, so that icon
        // is hidden and skipped.
        const int slot = static_cast<int>(index) * UIPlayerChooseIconScrollView::kHeads + column;
        icon->setVisible(slot < heads);
        if (slot >= heads) continue;
        const int heroId = model().getPlayerHeadId(slot);
        const int head = headOfHero(heroId);
        icon->initViewToAI(head, 0, 0, this, Selector(&UIMainLogic::callBackChoosePlayerIcon), nullptr, false);
        icon->setIsUse(model().getPlayerHeadIsUse(heroId));
        // The tag carries the head id, not the hero id; selectHeadIcon reads it back, so it must
        // be set before the selection below.
        icon->setTag(head);
        if (icon == player_.selectedIcon) player_.selectedIcon = nullptr;  // the cell is reused for another row
        // Marks the chosen head again when its row is refilled after scrolling.
        if (head == player_.chosenHead) selectHeadIcon(icon);
    }
}

void UIMainLogic::callBackChoosePlayerIcon(engine::Object* icon) {
    if (auto* head = dynamic_cast<UIPlayerActionClick*>(icon)) selectHeadIcon(head);
}

void UIMainLogic::selectHeadIcon(UIPlayerActionClick* icon) {
    // Keeps a single icon marked; pressing the marked one again leaves it so.
    if (player_.selectedIcon && player_.selectedIcon != icon) player_.selectedIcon->setSelected(false);
    icon->setSelected(true);
    player_.selectedIcon = icon;
    player_.chosenHead = icon->tag();
    refreshHeadConfirm();
}

// Only a head the player may wear can be chosen: a leader's head, or that of a hero the player has.
void UIMainLogic::refreshHeadConfirm() {
    if (!player_.chooser) return;
    DBManager* database = DBManager::getInstance();
    const T_CHARACTER* row = database ? database->queryCharacterForHeadId(player_.chosenHead) : nullptr;
    // All three conditions must hold, and the row is tested first because the other two read its
    // id.
    const bool owned = row && model().getFollowerData(row->id) && model().getPlayerHeadIsUse(row->id);
    setEnabled(player_.chooser->UIPlayerChooseIconConfirmBtn, owned);
}

ON_CLICK(UIMainLogic, UIPlayerChooseIconConfirmBtn) {
    // Copied first, because hiding the chooser resets chosenHead to 0.
    const int chosen = player_.chosenHead;
    if (player_.legionFlagMode) {
        raise(Events::LegionFlagChosen{.flag = chosen});
        hideUIPlayerChooseIcon();
    } else if (player_.createRoleMode) {
        raise(Events::LoginHeadSelected{.headId = chosen});
        hideUIPlayerChooseIcon();
    } else {
        // The chooser stays until the server's answer closes it.
        Packets::CGPlayerChooseHead request;
        // onHeadChosen does the closing, so the selection stays in place until then.
        request.headId = chosen;
        Packets::send(request);
    }
}

ON_CLICK(UIMainLogic, UIPlayerChooseIconCloseBtn) {
    CustomAudio::getInstance()->playMusicEffect(kCloseSound);
    // Closes without raising an event or sending a request, so the choice is dropped.
    hideUIPlayerChooseIcon();
}
