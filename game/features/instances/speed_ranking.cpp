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

enum : LanguageID { TEXT_NO_CLEAR = 900606, TEXT_FASTEST = 910934, TEXT_YOUR_BEST = 910935 };

void setText(engine::Label* label, std::string_view text) {
    if (label) label->setString(text);
}

}  // namespace

void UIInstanceRanking::onEnter() {
    Screen::onEnter();
    setText(title, Language::GetText(TEXT_FASTEST));
    setText(desc, Language::GetText(TEXT_YOUR_BEST));
}

void fillSpeedRanking(engine::Label* myTime, CustomScrollView* list, const InstanceSpeedData* data) {
    if (!data) return;
    setText(myTime, data->getTime() < 1 ? Language::GetText(TEXT_NO_CLEAR) : clockText(data->getTime()));
    if (!list || !list->container()) return;
    engine::Node* container = list->container();
    container->removeAllChildren();
    const float rowHeight = UIInstanceRankingScrollView::kRowHeight;
    const int count = static_cast<int>(data->entries.size());
    const float height = std::max(rowHeight * float(count), list->viewSize().height);
    for (int i = 0; i < count; ++i) {
        auto* row = dynamic_cast<UIInstanceRankingScrollView*>(
            CCBLoader::GetMe()->GetNode(UIInstanceRankingScrollView::kLayout, nullptr));
        if (!row) continue;
        const InstanceSpeedData::Entry& entry = data->entries[static_cast<std::size_t>(i)];
        setText(row->num, fmt::format("{}", entry.first));
        setText(row->name, entry.name);
        setText(row->time, clockText(entry.third));
        row->setPosition(0, height - rowHeight * float(i + 1));
        container->addChild(row);
    }
    list->setContainerSize({list->viewSize().width, height});
    list->topContent();
    list->setHideEvent(true);
    list->setPageNum(count);
}

Events::EVENT_EXE UIInstanceLogic::onSpeedRanking(Events::EventInfo& info) {
    const auto received = Events::payloadOf<Events::InstanceSpeedRankingReceived>(info);
    if (!received) return Events::EVENT_EXE_DONE;
    InstanceSpeedData* data = received->ranking;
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
    attachScrollBar({screen->track, screen->thumb}, screen->list);
    fillSpeedRanking(screen->myTime, screen->list, speed_.data);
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
