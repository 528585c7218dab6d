// The end of an arena match on the battle's result screens: the points won or lost and the new total.
#include <fmt/format.h>

#include "game/core/diagnostics/assert.h"
#include "game/core/events/event_payloads.h"
#include "game/core/text/language.h"
#include "game/features/instances/instance_logic.h"
#include "game/ui/icons/icon_look.h"

using Icons::setText;
using Icons::show;

namespace {

enum : LanguageID { TEXT_WIN_STREAK = 900543 };
constexpr int kArenaMedal = 1001;  // the goods an arena win pays in

}  // namespace

Events::EVENT_EXE UIInstanceLogic::onArenaBattleEnd(Events::EventInfo& info) {
    const auto end = Events::payloadOf<Events::ArenaBattleEnd>(info);
    if (!end) return Events::EVENT_EXE_DONE;
    showArena(end->outcome, end->winPoints, end->streak, end->medals, end->points);
    return Events::EVENT_EXE_DONE;
}

void UIInstanceLogic::showArena(int a, int b, int c, int d, int e) {
    if (a > 0) {
        showUIInstanceVictory(a, b, c, d, e);
    } else {
        showUIInstanceLose(-b, e);
    }
}

// The points gained are the total less the win's and the streak's shares; the streak shows only while there is one.
void UIInstanceLogic::showUIInstanceVictory(int, int b, int c, int d, int e) {
    UIInstanceVictoryNew* screen = openVictory();
    if (!screen) return;
    show(screen->timeNode, false);
    show(screen->arenaNode, true);
    show(screen->normalNode, false);
    if (screen->arenaItem) screen->arenaItem->initView(kArenaMedal, d, nullptr, {}, nullptr);
    setText(screen->arenaGained, fmt::format("{}", e - (b + c)));
    show(screen->arenaCount, c > 0);
    setText(screen->arenaCount, Language::GetText(TEXT_WIN_STREAK, "%d", c));
    setText(screen->arenaTotal, fmt::format("{}", e));
    placeTeamAvatars(screen->avatars, true, false);
    // An arena match leads nowhere further: home is the way out.
    offerNothingNext(screen);
    presentVictory();
}

void UIInstanceLogic::showUIInstanceLose(int points, int total) {
    UIInstanceLoseNew* screen = openLose();
    if (!screen) return;
    show(screen->arenaNode, true);
    show(screen->btnNode, false);
    show(screen->reportBtn, !bar_.sweepResult);
    setText(screen->arenaPoints, fmt::format("{}", points + total));
    setText(screen->arenaTotal, fmt::format("{}", total));
    screen->setIsClickAndVisible(true, true);
}
