/*
 * Asks for an instance's fastest clears and shows the answer when it comes. A request event leads
 * to sendInstanceCompeteSpeed; the reply is stored in speed_.data first, and then either the
 * tower's floor panel or the ranking window is opened on it. The ranking window's list callbacks
 * and own-best label read that stored answer, so it must stay set while a screen still shows it.
 */
#include "game/features/instances/speed_ranking.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/core/diagnostics/assert.h"
#include "game/core/events/event_payloads.h"
#include "game/core/text/language.h"
#include "game/features/instances/instance_logic.h"
#include "game/features/instances/instance_results.h"
#include "game/protocol/instance.h"
#include "game/protocol/kinds.h"
#include "game/protocol/net_io.h"
#include "game/ui/screen/ccb_loader.h"
#include "game/ui/widgets/list_binding.h"

namespace {

enum : LanguageID { TEXT_NO_CLEAR = 900606, TEXT_FASTEST = 910238, TEXT_YOUR_BEST = 910240 };

void setText(engine::Label* label, std::string_view text) {
    if (label) label->setString(text);
}

}  // namespace

void UIInstanceRanking::onEnter() {
    Screen::onEnter();
    setText(title, Language::GetText(TEXT_FASTEST));
    setText(desc, Language::GetText(TEXT_YOUR_BEST));
}

// Without data the label keeps the text it had. Times under 1 count as never cleared, so 0 gives
// the no-clear text and 1 goes to clockText.
void showSpeedTime(engine::Label* myTime, const InstanceSpeedData* data) {
    if (!data) return;
    setText(myTime, data->getTime() < 1 ? Language::GetText(TEXT_NO_CLEAR) : clockText(data->getTime()));
}

// Past the end the row is blanked rather than left alone, so old text cannot stay on it: with 3
// entries, index 2 is filled and index 3 cleared.
void fillSpeedRow(UIInstanceRankingScrollView& row, const InstanceSpeedData* data, unsigned index) {
    if (!data || index >= data->entries.size()) {
        setText(row.num, "");
        setText(row.name, "");
        setText(row.time, "");
        return;
    }
    const InstanceSpeedData::Entry& entry = data->entries[index];
    // The rank comes from the entry itself, not from the row's index.
    setText(row.num, fmt::format("{}", entry.fourth));
    setText(row.name, entry.name);
    setText(row.time, clockText(entry.third));
}

void bindSpeedRanking(CustomTableView* list, engine::Object* owner, const ListScrollBar& bar,
                      std::function<const InstanceSpeedData*()> data) {
    if (!list) return;
    bindList<UIInstanceRankingScrollView>(
        list, owner,
        {.count =
             [data] {
                 // Asked again at each call, so a newer answer is counted without binding the list
                 // anew, and a null one gives an empty list.
                 const InstanceSpeedData* ranking = data();
                 return ranking ? unsigned(ranking->entries.size()) : 0u;
             },
         .fill = [data](UIInstanceRankingScrollView& row, unsigned index) { fillSpeedRow(row, data(), index); },
         .size = [list](unsigned) {
             return engine::Size{list->viewSize().width, UIInstanceRankingScrollView::kRowHeight};
         },
         .bar = bar});
    list->setFillOrder(engine::FillOrder::TopDown);
}

Events::EVENT_EXE UIInstanceLogic::onSpeedRanking(Events::EventInfo& info) {
    const auto received = Events::payloadOf<Events::InstanceSpeedRankingReceived>(info);
    if (!received) return Events::EVENT_EXE_DONE;
    InstanceSpeedData* data = received->ranking;
    // Stored before a screen opens, because showUIInstanceRanking binds its list to this field and
    // reads the own best from it.
    speed_.data = data;
    if (data->getType() == SCENE_TOWER) {
        // An answer for a floor of a tower that has closed since it was asked for opens nothing.
        if (tower_.screen) showUITowerBar(tower_.floor);
    } else {
        showUIInstanceRanking();
    }
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIInstanceLogic::onSpeedRankingRequest(Events::EventInfo& info) {
    const auto request = Events::payloadOf<Events::InstanceSpeedRankingRequest>(info);
    if (!request) return Events::EVENT_EXE_DONE;
    sendInstanceCompeteSpeed(request->sceneType, request->instanceId);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIInstanceLogic::onSpeedRankingHide(Events::EventInfo&) {
    hideUIInstanceRanking();
    return Events::EVENT_EXE_DONE;
}

// An id of 0 or less sends nothing. The scene type goes out as one byte, so it has to lie within 0
// to 255.
void UIInstanceLogic::sendInstanceCompeteSpeed(int sceneType, int instanceId) {
    if (instanceId <= 0) return;
    Packets::CGInstanceCompeteSpeed request;
    request.sceneType = static_cast<std::uint8_t>(sceneType);
    request.id = instanceId;
    Packets::send(request);
}

void UIInstanceLogic::showUIInstanceRanking() {
    if (!openScreen(speed_.screen)) return;
    UIInstanceRanking* screen = speed_.screen;
    screen->centerToParentWindow();
    bindSpeedRanking(screen->list, this, {screen->track, screen->thumb}, [this] { return speed_.data.get(); });
    showSpeedTime(screen->myTime, speed_.data);
    // The rows are drawn after the binding, which supplies their count and contents.
    if (screen->list) screen->list->refreshViewContent(false);
    screen->setIsClickAndVisible(true, true);
}

void UIInstanceLogic::hideUIInstanceRanking() {
    // The tower's floor panel still reads the answer while it is shown.
    if (!tower_.bar) speed_.data = nullptr;
    closeScreen(speed_.screen);
}

ON_CLICK(UIInstanceLogic, UIInstanceRankingCloseBtn) {
    hideUIInstanceRanking();
}
