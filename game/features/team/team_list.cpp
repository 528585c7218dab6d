// The room list: the instance types down the left, the open rooms of the chosen one with their members and
// waiting time, and its one-second count-down.
#include <algorithm>

#include <fmt/format.h>

#include "engine/base/scheduler.h"
#include "game/core/text/language.h"
#include "game/data/model/data_manager.h"
#include "game/data/tables/db_manager.h"
#include "game/data/tables/rows_world.h"
#include "game/features/team/team_logic.h"
#include "game/features/team/team_names.h"
#include "game/protocol/packet.h"
#include "game/protocol/team.h"
#include "game/ui/screen/button_title.h"
#include "game/ui/screen/named_buttons.h"
#include "game/ui/widgets/list_binding.h"
#include "game/ui/widgets/time_label.h"

namespace {

// The timer is found by this name together with the controller, so schedule and unschedule must
// both use it.
constexpr std::string_view kListTimer = "updateCountDown1";
enum : LanguageID { TEXT_ROOM_OF = 100021 };

}  // namespace

void UITeamLogic::showUITeam() {
    // Read before present() fills list_.screen, so that the lists are bound once for each load and
    // a later showing only resets them.
    const bool loaded = list_.screen;
    UITeam* screen = present(list_.screen);
    if (!screen) return;
    if (!loaded) {
        bindList<UITeamButton>(screen->types, this,
                               {.count = [] { return unsigned(team()->groupIds.size()); },
                                .fill = [this](UITeamButton& row, unsigned i) { setUITeamButtonTableViewCellInfo(&row, i); },
                                .perView = kTypesInView});
        bindList<UITeamScroll>(screen->rooms, this,
                               {.count = [] { return unsigned(team()->rooms.size()); },
                                .fill = [this](UITeamScroll& row, unsigned i) { setUITeamScrollTableViewCellInfo(&row, i); },
                                .perView = kRoomsInView,
                                .bar = {screen->track, screen->thumb}});
        for (CustomTableView* table : {screen->types.get(), screen->rooms.get()}) {
            if (table) table->setFillOrder(engine::FillOrder::TopDown);
        }
    }
    initUITeam();
    screen->setIsClickAndVisible(true, true);
}

// Opening the list also asks for its rooms: the refill selects type row 0, and that selection
// sends the request. The index is reset first because the fill compares each row with it.
void UITeamLogic::initUITeam() {
    list_.typeRow = nullptr;
    list_.typeIndex = 0;
    if (list_.screen && list_.screen->types) list_.screen->types->updateViewContent(true);
    engine::Scheduler& scheduler = engine::Scheduler::instance();
    // The list may be shown again while it is open; removing the old timer first leaves a single
    // one with a fresh interval.
    scheduler.unschedule(this, kListTimer);
    scheduler.schedule(this, kListTimer, kTimerSeconds, [this](float seconds) { updateCountDown1(seconds); });
}

// The timer's callback holds a bare pointer to this controller, so closing the list has to remove
// it as well.
void UITeamLogic::hideUITeam() {
    closeScreen(list_.screen);
    list_.typeIndex = 0;
    list_.typeRow = nullptr;
    engine::Scheduler::instance().unschedule(this, kListTimer);
}

// Redraws the rooms already held and sends nothing; refreshUITeamListData is the one that asks the
// server.
void UITeamLogic::refreshUITeamList() {
    if (list_.screen && list_.screen->rooms) list_.screen->rooms->updateViewContent(true);
}

void UITeamLogic::refreshUITeamListData() {
    const std::vector<int>& types = team()->groupIds;
    // With no types at all, index 0 is already out of range and no request goes out.
    if (list_.typeIndex < 0 || list_.typeIndex >= static_cast<int>(types.size())) return;
    Packets::CGTeamList request;
    // The request names the group's id, not its place in the list.
    request.groupId = types[static_cast<std::size_t>(list_.typeIndex)];
    Packets::send(request);
}

void UITeamLogic::setUITeamButtonTableViewCellInfo(UITeamButton* row, unsigned index) {
    const std::vector<int>& types = team()->groupIds;
    if (!row || index >= types.size()) return;
    setTitleForAllStates(row->button, TeamNames::typeName(types[index]));
    if (row->button) {
        row->button->setTag(static_cast<int>(index));
        // A reused row may be the one that marked another type chosen.
        row->button->setEnabled(true);
    }
    // Runs whenever the chosen row is filled, also when scrolling brings it back, and each time
    // the room list is requested again. The tag has to be set by then, as the selection reads it.
    if (static_cast<int>(index) == list_.typeIndex) setInstanceListSelected(row);
}

// A disabled button marks the chosen type, which also keeps it from being tapped again. The old
// button is enabled before the new one is disabled; the other way round, selecting the same row
// twice would leave it enabled.
void UITeamLogic::setInstanceListSelected(UITeamButton* row) {
    if (list_.typeRow && list_.typeRow->button) list_.typeRow->button->setEnabled(true);
    list_.typeRow = row;
    if (!row || !row->button) return;
    row->button->setEnabled(false);
    list_.typeIndex = row->button->tag();
    refreshUITeamListData();
}

void UITeamLogic::setUITeamScrollTableViewCellInfo(UITeamScroll* row, unsigned index) {
    const RefList<TeamRoomData>& rooms = team()->rooms;
    if (!list_.screen || !row || index >= rooms.size() || !rooms[index]) return;
    TeamRoomData* room = rooms[index];
    // Rows are made after the list was shown, so their buttons take the list's touch priority themselves.
    const int priority = list_.screen->closeBtn ? list_.screen->closeBtn->touchPriority() : 0;
    if (row->joinBtn) {
        // The join handler finds the room through this index.
        row->joinBtn->setTag(static_cast<int>(index));
        row->joinBtn->setTouchPriority(priority);
    }
    // Despite its name, this label shows the instance the room is for.
    if (row->playerLevel) row->playerLevel->setString(TeamNames::instanceName(room->getInstanceId()));

    // The layout's label stands where the running count-down goes, and lends it its font.
    engine::Label* placeholder = row->countDown;
    const float size = placeholder ? placeholder->fontSize() : 20;
    // A reused row already has a count-down under this tag. It is started again with the new
    // room's time, so labels don't pile up on the row.
    auto* countdown = dynamic_cast<CustomTimeLabel*>(row->childByTag(UITeamScroll::kTimeTag));
    // A negative time counts as 0.
    const long long seconds = std::max(room->getCountDown(), 0);
    if (countdown) {
        countdown->init(seconds, nullptr, size);
    } else if ((countdown = CustomTimeLabel::create(seconds, nullptr, size))) {
        row->addChild(countdown, 0, UITeamScroll::kTimeTag);
    }
    if (placeholder) {
        // Only the placeholder's looks are needed: it is hidden, and its position, anchor, colour,
        // size and alignment are copied to the running label.
        placeholder->setVisible(false);
        if (countdown) {
            countdown->setPosition(placeholder->position());
            countdown->setAnchorPoint(placeholder->anchorPoint());
            countdown->setColor(placeholder->color());
            countdown->setDimensions(placeholder->dimensions());
            countdown->setHorizontalAlignment(placeholder->horizontalAlignment());
        }
    }
    if (countdown) {
        countdown->setVisible(true);
        countdown->onVisible(true);
    }

    const RefList<TeamPlayerData>& members = room->players;
    for (std::size_t k = 0; k < row->icons.size(); ++k) {
        UIPlayerActionClick* icon = row->icons[k];
        if (!icon) continue;
        // With two members, icons 0 and 1 are shown and the rest hidden. Setting this for each
        // icon also clears those left from a fuller room.
        icon->setVisible(members.size() > k);
        if (members.size() <= k || !members[k]) continue;
        const TeamPlayerData* member = members[k];
        // The callback captures nothing; the controller passed as `this` comes back as `target`
        // and is cast before use. The boxed role id goes along with it.
        icon->initViewToAI(member->values[1], member->values[0], 0, this,
                           Selector([](engine::Object* target, engine::Object* clicked) {
                               if (auto* logic = dynamic_cast<UITeamLogic*>(target)) logic->callBackPlayerInfo(clicked);
                           }),
                           engine::box(member->roleId), false);
        if (icon->button) icon->button->setTouchPriority(priority);
    }
    // A room without members has no owner to name; a reused row must not keep another room's.
    if (row->playerName) {
        row->playerName->setString(
            !members.empty() && members.front()
                ? Language::GetText(TEXT_ROOM_OF, "%s", TeamNames::withoutServerTag(members.front()->name).c_str())
                : std::string());
    }
}

// Counts down the room data, not the labels, which run by themselves. So a row filled later starts
// from the time left: a room that had 60 seconds shows 50 after ten ticks. Rooms at 0 stay there.
void UITeamLogic::updateCountDown1(float) {
    for (const Ref<TeamRoomData>& room : team()->rooms) {
        if (room && room->getCountDown() > 0) room->setCountDown(room->getCountDown() - 1);
    }
}

// The button may sit several nodes deep in its row, so the parents are climbed until a row turns
// up. If none does, the click has no effect.
ON_CLICK(UITeamLogic, UITeamButtonBtn) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    engine::Node* parent = button ? button->parent() : nullptr;
    while (parent && !dynamic_cast<UITeamButton*>(parent)) parent = parent->parent();
    if (auto* row = dynamic_cast<UITeamButton*>(parent)) setInstanceListSelected(row);
}

ON_CLICK(UITeamLogic, UITeamScrollJoinBtn) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    const RefList<TeamRoomData>& rooms = team()->rooms;
    // The rooms may have changed since the row was filled, so its index is tested against the
    // present list.
    if (!button || button->tag() < 0 || button->tag() >= static_cast<int>(rooms.size())) return;
    const TeamRoomData* room = rooms[static_cast<std::size_t>(button->tag())];
    if (!room) return;
    Packets::CGTeamJoinRoom request;
    request.roomId = room->getRoomId();
    Packets::send(request);
}

// Sends the request for the chosen type and leaves the rows as they are.
ON_CLICK(UITeamLogic, UITeamFreshBtn) {
    refreshUITeamListData();
}

ON_CLICK(UITeamLogic, UITeamCreateBtn) {
    // The list screen's Create and the create screen's rows share the selector's name: a row is told by its layer.
    auto* button = dynamic_cast<engine::Node*>(sender);
    engine::Node* parent = button ? button->parent() : nullptr;
    while (parent && !dynamic_cast<UITeamCreateBtn*>(parent) && !dynamic_cast<UITeam*>(parent)) parent = parent->parent();
    // The climb stops at a create row or at the list screen, whichever comes first. Only a row
    // passes this cast; the list's own button falls through to opening the create screen.
    if (auto* row = dynamic_cast<UITeamCreateBtn*>(parent)) {
        // setTeamCreateTypeCellInfo and setTeamCreateInstanceCellInfo set this tag when they fill
        // a row.
        if (row->tag() == UITeamCreateBtn::kTypeRow) {
            setTeamCreateTypeSelected(row);
        } else {
            setTeamCreateInstanceSelected(row);
        }
        return;
    }
    showUITeamCreate();
}

ON_CLICK(UITeamLogic, UITeamCloseBtn) {
    hideUITeam();
}
