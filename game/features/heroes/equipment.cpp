// The equipment of a hero: the detail screen's equipment icon, the equipment page and the equipment requests.
#include "game/protocol/equipment.h"
#include "game/data/model/goods_records.h"
#include "game/features/heroes/hero_helpers.h"
#include "game/features/heroes/member_logic.h"
#include "game/protocol/hero.h"
#include "game/protocol/packet.h"

using namespace Heroes;

void UIMemberLogic::showUIEquipmentItem(int equipmentId, int quality) {
    UIMemberMain* screen = detail_.screen;
    if (!screen || !screen->equipment) return;
    const T_GOODMODEL* goods = equipmentId >= 1 ? DBManager::getInstance()->queryGoodModel(equipmentId) : nullptr;
    // Without a piece the slot stays empty, but still answers its tap.
    if (!goods) {
        screen->equipment->initView(this, &UIMemberLogic::onClickEquipmentItem, nullptr);
        return;
    }
    screen->equipment->initView(goods->iconId, quality, 0, this, &UIMemberLogic::onClickEquipmentItem, nullptr);
}

// The equipment icon makes the equipment tab's decision.
void UIMemberLogic::onClickEquipmentItem(engine::Object*) {
    onClickButtonCallBack_UIMemberMainEquipmentBtn(nullptr, engine::ControlEvent{});
}

void UIMemberLogic::refreshUIMainForEquipment() {
    FollowerData* hero = model().getFollowerData(currentHeroId_);
    if (!hero) return;
    const EquipmentItemData* equipment = hero->getEquipmentData();
    showUIEquipmentItem(hero->getEquipmentId(), equipment ? equipment->getQuality() : 1);
}

void UIMemberLogic::sendFollowerEquipment() {
    awaitAnswer(Packets::ID_GC_EQUIPMENT_INQUIRY);
    FollowerData* hero = model().getFollowerData(currentHeroId_);
    if (!hero) return;
    Packets::CGEquipmentInquiry request;
    request.followerId = currentHeroId_;
    request.equipmentId = hero->getEquipmentId();
    Packets::send(request);
}

void UIMemberLogic::sendEquipmentList(int kind, int id) {
    Packets::CGEquipmentList request;
    request.kind = static_cast<std::uint8_t>(kind);
    request.id = id;
    awaitAnswer(Packets::ID_GC_EQUIPMENT_LIST);
    Packets::send(request);
}

// Shows the equipment page of the detail screen.
void UIMemberLogic::showEquipment(int) {}
// Repaints the power and the equipment icon after an item was taken from a hero.
void UIMemberLogic::refreshEquipment() {}
// Repaints the equipment page.
void UIMemberLogic::refreshUIEquipmentData() {}

Events::EVENT_EXE UIMemberLogic::onEquipmentInquiryReceived(Events::EventInfo&) {
    refreshUIMainForEquipment();
    refreshUIEquipmentData();
    return Events::EVENT_EXE_DONE;
}

// Presses the equipment page's add button.
Events::EVENT_EXE UIMemberLogic::onEquipmentAdd(Events::EventInfo&) {
    return Events::EVENT_EXE_DONE;
}

// Presses the detail screen's equipment tab for the tutorial.
Events::EVENT_EXE UIMemberLogic::onMainEquipmentClick(Events::EventInfo&) {
    return Events::EVENT_EXE_DONE;
}
