// The player's own room: its instance, three member slots, the time left, and leaving it.
#include <fmt/format.h>

#include "engine/base/scheduler.h"
#include "game/core/text/language.h"
#include "game/data/model/data_manager.h"
#include "game/features/team/team_logic.h"
#include "game/features/team/team_names.h"
#include "game/protocol/legion.h"
#include "game/protocol/packet.h"
#include "game/protocol/team.h"
#include "game/ui/screen/named_buttons.h"
#include "game/ui/screen/tips.h"

namespace {

constexpr std::string_view kRoomTimer = "updateCountDown";
enum : LanguageID {
    TEXT_WAITING = 911080,      // a room still short of members: "%d" seconds left
    TEXT_LEAVE = 911081,        // the question before leaving
    TEXT_EMPTY_SLOT = 911083,   // a slot nobody holds
    TEXT_TIMED_OUT = 911084,    // nobody came in time
    TEXT_STARTING = 911085,     // a full room: "%d" seconds to the start
    TEXT_TYPE_HEADING = 946114,   // the type's name before the instance's in the room's heading: "%s"
};

void setText(engine::Label* label, const std::string& text) {
    if (label) label->setString(text);
}

}  // namespace

void UITeamLogic::showUITeamMine() {
    // A room already on view is only refilled, without being opened again. Both paths go through
    // initUITeamMine, which also restarts the timer.
    if (mine_.screen && mine_.screen->isVisible()) {
        initUITeamMine();
        return;
    }
    UITeamMine* screen = present(mine_.screen);
    if (!screen) return;
    initUITeamMine();
    screen->setIsClickAndVisible(true, true);
}

void UITeamLogic::hideUITeamMine() {
    // The timer goes first: its callback would otherwise go on counting for a closed room and
    // could still open the time-out message.
    engine::Scheduler::instance().unschedule(this, kRoomTimer);
    closeScreen(mine_.screen);
    // The time-out message of updateCountDown is a UITips1, so it closes together with the room.
    UITips1::hideUI();
}

void UITeamLogic::initUITeamMine() {
    UITeamMine* screen = mine_.screen;
    if (!screen) return;
    const TeamRoomData* room = team()->currentRoom;
    const int instanceId = room->getInstanceId();
    // "%s%s" of the type and the instance: the type's name comes with the separator, "Hero Trials - ".
    const std::string typeHeading =
        Language::GetText(TEXT_TYPE_HEADING, "%s", TeamNames::typeName(TeamNames::typeOfInstance(instanceId)).c_str());
    setText(screen->target, fmt::format("{}{}", typeHeading, TeamNames::instanceName(instanceId)));
    const RefList<TeamPlayerData>& members = room->players;
    for (std::size_t n = 0; n < UITeamMine::kSlots; ++n) {
        // A slot is held only if the list reaches it and the entry is not null. With one member,
        // slot 0 is filled and slots 1 and 2 show the empty text.
        const bool held = members.size() > n && members[n];
        if (engine::Node* node = screen->slotPlayers[n]) node->setVisible(held);
        if (!held) {
            setText(screen->slotTips[n], Language::GetText(TEXT_EMPTY_SLOT));
            continue;
        }
        const TeamPlayerData* member = members[n];
        setText(screen->slotTips[n], member->name);
        if (UIPlayerActionClick* icon = screen->slotIcons[n]) {
            // The boxed role id goes with the icon so that a tap can ask for that member:
            // callBackPlayerInfo unboxes an int from the clicked icon's user object.
            icon->initViewToAI(member->values[1], member->values[0], 0, this,
                               Selector([](engine::Object* target, engine::Object* clicked) {
                                   if (auto* logic = dynamic_cast<UITeamLogic*>(target))
                                       logic->callBackPlayerInfo(clicked);
                               }),
                               engine::box(member->roleId), false);
        }
        setText(screen->slotLevels[n], fmt::format("{}", member->values[0]));
        setText(screen->slotPowers[n], fmt::format("{}", member->values[2]));
    }
    // Counts the list's entries against the three slots. The flag picks the text here and also
    // decides in updateCountDown what happens when the time runs out.
    mine_.full = members.size() >= UITeamMine::kSlots;
    setText(screen->tips, Language::GetText(mine_.full ? TEXT_STARTING : TEXT_WAITING, "%d", room->getCountDown()));
    engine::Scheduler& scheduler = engine::Scheduler::instance();
    // A refill can find a timer still running from the previous fill. Dropping it first keeps a
    // single count-down for the room.
    scheduler.unschedule(this, kRoomTimer);
    scheduler.schedule(this, kRoomTimer, kTimerSeconds, [this](float seconds) { updateCountDown(seconds); });
}

void UITeamLogic::updateCountDown(float) {
    TeamRoomData* room = team()->currentRoom;
    const int left = room->getCountDown() - 1;
    // The time left is written back to the room record, not kept in the screen, so a refill
    // between two ticks goes on from the reduced number.
    room->setCountDown(left);
    UITeamMine* screen = mine_.screen;
    if (mine_.full) {
        // A full room shows zero as well: from 2, the ticks show 1 and 0, and the third reaches -1
        // and stops the timer.
        if (left >= 0) {
            if (screen) setText(screen->tips, Language::GetText(TEXT_STARTING, "%d", left));
            return;
        }
        // The server starts the instance; nothing is left to count.
        engine::Scheduler::instance().unschedule(this, kRoomTimer);
        return;
    }
    // A waiting room ends at zero, one tick earlier than a full one: from 2, the first tick shows
    // 1 and the second opens the message.
    if (left > 0) {
        if (screen) setText(screen->tips, Language::GetText(TEXT_WAITING, "%d", left));
        return;
    }
    // Stopped before the message opens, or each later tick would open it again.
    engine::Scheduler::instance().unschedule(this, kRoomTimer);
    UITips1::createAndShow(Language::GetText(TEXT_TIMED_OUT), TipCallback([this](engine::Object*) { exitUITeamMine(); }));
}

void UITeamLogic::exitUITeamMine() {
    hideUITeamMine();
    Packets::send(Packets::CGTeamLeaveRoom{});
}

// Both the close and the leave button come here. Nothing is sent until the player confirms, and
// the count-down keeps running behind the question.
void UITeamLogic::confirmLeave() {
    UITips2::createAndShow(Language::GetText(TEXT_LEAVE), TipCallback([this](engine::Object*) { exitUITeamMine(); }));
}

void UITeamLogic::callBackPlayerInfo(engine::Object* icon) {
    auto* head = dynamic_cast<UIPlayerActionClick*>(icon);
    // An object that is no player icon, or an icon without a role id, sends no request.
    const int* roleId = head ? engine::unbox<int>(head->userObject()) : nullptr;
    if (!roleId) return;
    Packets::CGPlayerMessage request;
    request.characterId = *roleId;
    Packets::send(request);
}

ON_CLICK(UITeamLogic, UITeamMineCloseBtn) {
    confirmLeave();
}

ON_CLICK(UITeamLogic, UITeamMineLeaveBtn) {
    confirmLeave();
}
