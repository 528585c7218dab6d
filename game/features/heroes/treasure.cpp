// The treasure page, the treasures a hero wears, the treasure popup and its filter.
#include "game/features/heroes/member_logic.h"

#include "game/core/events/event_payloads.h"
#include "game/data/model/ornament_data.h"
#include "game/features/heroes/hero_helpers.h"
#include "game/protocol/packet.h"
#include "game/protocol/treasure.h"

// The six treasures the shown hero wears, on the detail screen.
void UIMemberLogic::setMainTreasure() {
    UIMemberMain* screen = detail_.screen;
    FollowerData* hero = screen ? Heroes::model().getFollowerData(currentHeroId_) : nullptr;
    if (!hero) return;
    const auto& worn = hero->ornaments();
    for (std::size_t i = 0; i < screen->treasures.size(); ++i) {
        UIItemClick* icon = screen->treasures[i];
        if (!icon) continue;
        if (i < worn.size() && worn[i]) {
            const OrnamentItemData& treasure = *worn[i];
            icon->initViewOrnament(treasure.getOrnamentRealId(), 0, treasure.getQuality(), this,
                                   &UIMemberLogic::callBackMainOrnamentItem, nullptr);
            const T_ORNAMENT* row = DBManager::getInstance()->queryOrnament(treasure.getOrnamentRealId());
            icon->setExclusive(row && row->exclusiveHero == currentHeroId_);
        } else {
            icon->initView(this, &UIMemberLogic::callBackMainOrnamentItem, nullptr);
        }
    }
}

// Opens the treasure page on a worn treasure.
void UIMemberLogic::callBackMainOrnamentItem(engine::Object*) {}

// Shows the treasure page of the detail screen.
void UIMemberLogic::showTreasure(int) {}
// Repaints the treasure page and the worn treasures.
void UIMemberLogic::refreshTreasure() {}
// Closes the popup of one treasure.
void UIMemberLogic::hideUIMemberTreasureClick() {}
// Closes the treasure filter.
void UIMemberLogic::hideUIMemberTreasureFilter() {}

Events::EVENT_EXE UIMemberLogic::onTreasureChanged(Events::EventInfo&) {
    refreshTreasure();
    return Events::EVENT_EXE_DONE;
}

// Sells a treasure, once the bag's sale dialog has been confirmed.
Events::EVENT_EXE UIMemberLogic::onOrnamentSellRequest(Events::EventInfo& info) {
    if (const auto asked = Events::payloadOf<Events::OrnamentSellRequest>(info)) sendOrnamentSell(asked->ornamentId);
    return Events::EVENT_EXE_DONE;
}

void UIMemberLogic::sendOrnamentSell(int treasureId) {
    Packets::CGOrnamentSell request;
    request.onlyIds.push_back(treasureId);
    Packets::send(request);
}

// Opens the popup of a treasure record.
Events::EVENT_EXE UIMemberLogic::onTreasureClickShow(Events::EventInfo&) {
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMemberLogic::onTreasureClickHide(Events::EventInfo&) {
    hideUIMemberTreasureClick();
    return Events::EVENT_EXE_DONE;
}

// Opens the treasure list on the left of the treasure page.
Events::EVENT_EXE UIMemberLogic::onTreasureLeftShow(Events::EventInfo&) {
    return Events::EVENT_EXE_DONE;
}

// Presses the detail screen's treasure tab for the tutorial.
Events::EVENT_EXE UIMemberLogic::onMainTreasureClick(Events::EventInfo&) {
    return Events::EVENT_EXE_DONE;
}
