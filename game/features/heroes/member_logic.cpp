/*
 * Runs what the hero screens share: closing them, repainting them after a change and receiving the
 * server's one-shot answers. Opening a hero is a chain: sendFollowerList asks for the hero, and
 * its answer either opens the detail screen or asks for the hero's ornaments first, whose answer
 * then opens it. Both answers are matched against currentHeroId_, so one for a hero no longer
 * shown is dropped. Change events end in refreshUI, whose kind decides what is redrawn.
 */
#include "game/features/heroes/member_logic.h"

#include "engine/base/log.h"
#include "game/core/events/event_payloads.h"
#include "game/features/heroes/hero_helpers.h"
#include "game/protocol/equipment.h"
#include "game/protocol/hero.h"
#include "game/protocol/packet.h"
#include "game/protocol/treasure.h"

namespace {

constexpr int kGuideDetail = 34;
constexpr int kGuideBefore = 3;

}  // namespace

namespace Heroes {

// Goods without a stack in the bag count as 0, and a negative amount is raised to 0, so the result
// can be compared with a need directly.
int held(int goodsId) {
    const PackageData* stack = model().getPackageData(goodsId);
    return stack ? std::max(stack->getAmount(), 0) : 0;
}

}  // namespace Heroes

UIMemberLogic::~UIMemberLogic() = default;

bool UIMemberLogic::init() {
    return Controller<UIMemberLogic>::init();
}

Events::EVENT_EXE UIMemberLogic::onDeleteAll(Events::EventInfo&) {
    deleteUI();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMemberLogic::onFollowerDataChanged(Events::EventInfo& info) {
    if (const auto changed = Events::payloadOf<Events::FollowerDataChanged>(info)) refreshUI(changed->kind);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMemberLogic::onFollowerActivated(Events::EventInfo& info) {
    const auto activated = Events::payloadOf<Events::FollowerActivated>(info);
    if (!activated || currentHeroId_ != activated->followerId) return Events::EVENT_EXE_DONE;
    // The activated hero goes on under the payload's value as its id. This has to be stored before
    // refreshUI, which redraws the list item of currentHeroId_.
    currentHeroId_ = activated->value;
    refreshUI(activated->kind);
    return Events::EVENT_EXE_DONE;
}

void UIMemberLogic::deleteUI() {
    closeScreen(roster_.screen);
    hideUIGetMember();
    closeScreen(detail_.screen);
    hideUIMemberLevelUp();
    // These pages belong to the detail screen closed above, so their references are dropped with
    // it and later refreshes find no page.
    detail_.attribute = nullptr;
    starUp_.page = nullptr;
    treasures_.page = nullptr;
    skills_.skills.clear();
    formation_.shownRank = 0;
    // Cleared before hideUIMemberGroup below, so that the hide finds no pending line-up change.
    formation_.changed = false;
    isShowUIMemberList_ = false;
    isShowUIGetMember_ = false;
    hideUIMemberList();
    hideUIGetMember();
    hideUIFollowerMain();
    hideUIMemberGroup();
    hideUIMemberGroupUse();
    hideUIMemberLevelUp();
    hideUIGetMemberResult();
    hideUIMemberLevelUpResult();
    hideUIMemberStarUpResult();
    hideUIMemberActive();
    hideUISkillInfo();
    hideUIMemberGroupMemberClick();
    hideUIMemberLevelUpAll();
    hideUIBuffInfo();
    hideUImonsterInfo();
    hideUIMemberTreasureClick();
    hideUIMemberFilter();
    hideUIMemberTreasureFilter();
    hideUIMemberGroupFilter();
    hideUIComment();
    hideUICommentInput();
    hideUIBoxContent();
    hideUICombineSkillList();
    hideUIMemberMainAttributeDesc();
}

// Kinds 0 and 1 begin alike: 0 stops after the detail pages, 1 goes on to the roster and the
// formation. Kind 5 redraws the list item and the formation. Kinds without a case, such as 2 and
// 4, redraw nothing.
void UIMemberLogic::refreshUI(int kind) {
    switch (kind) {
        case 0:
        case 1:
            refreshUIMain();
            refreshUIArribute(false);
            refreshUIMemberStarUp();
            refreshTreasureRight();
            if (kind == 0) break;
            refreshUIFollowerListItem(currentHeroId_);
            refreshUIMemberGroupData();
            refreshUIMemberGroupFollowerData(false);
            refreshUIFollowerData(false);
            break;
        case 3: refreshEquipment(); break;
        case 5:
            refreshUIFollowerListItem(currentHeroId_);
            refreshUIMemberGroupData();
            refreshUIMemberGroupFollowerData(false);
            break;
        case 6:
            refreshUIFollowerData(false);
            refreshUIMain();
            refreshUIArribute(false);
            refreshUIMemberStarUp();
            // The hero may have changed and with it the skill list, so the old selection is reset
            // before index 0 is loaded.
            skills_.selected = 0;
            refreshSkillData(0);
            refreshUIEquipmentData();
            refreshUIFollowerListItem(currentHeroId_);
            activationUICharacterItem();
            refreshUIFollowerTotalNumData();
            break;
        default: break;
    }
}

void UIMemberLogic::updateGuide(float) {
    if (Heroes::model().getGuideState(kGuideBefore) && !Heroes::model().getGuideState(kGuideDetail)) {
        Events::EVENTPARAM guide;
        guide.i0 = kGuideDetail;
        guide.i4 = 0;
        Events::raise(Events::CE_GUIDE_SHOW, guide);
    }
}

void UIMemberLogic::callBackGoodItem(engine::Object* boxedId) {
    const int* id = engine::unbox<int>(boxedId);
    if (id && *id >= 1) Events::raise(Events::ItemInfoShow{.kind = 0, .goodsId = *id});
}

void UIMemberLogic::callBackGoodItem_(engine::Object* icon) {
    auto* item = dynamic_cast<BaseAction*>(icon);
    callBackGoodItem(item ? item->userObject() : nullptr);
}

// sendCallBack removes its subscription when it runs. A second request sent before the answer
// finds the waiting subscription and adds none, so one packet is not handled twice.
void UIMemberLogic::awaitAnswer(int packetId) {
    using Events::EventInterface;
    if (EventInterface::GetCallbackEventCountByMemberFunc_Packet(packetId, this, &UIMemberLogic::sendCallBack) == 0)
        EventInterface::PushCallbackEvent_Packet(packetId, this, &UIMemberLogic::sendCallBack);
}

Events::EVENT_EXE UIMemberLogic::sendCallBack(Events::EventInfo& info) {
    const Packets::Packet* answer = info.param ? info.param->packet180 : nullptr;
    if (!answer) return Events::EVENT_EXE_DONE_REMOVE;
    switch (info.id) {
        case Packets::ID_GC_FOLLOWER_LIST_FOR_LEAD: onFollowerListAnswer(answer); break;
        case Packets::ID_GC_ORNAMENT_SEARCH_RETINUE: onOrnamentSearchAnswer(answer); break;
        case Packets::ID_GC_EQUIPMENT_INQUIRY:
            showUIFollowerMain(detail_.page);
            updateGuide(0);
            break;
        case Packets::ID_GC_SKILL_LIST:
            // The skill list can arrive after the screen was closed or hidden; it is then dropped.
            if (detail_.screen && detail_.screen->isVisible()) {
                showUIMemberMainRight(kPageSkill, 1);
                updateGuide(0);
            }
            break;
        default:  // the equipment list's answer only ends its wait
            break;
    }
    return Events::EVENT_EXE_DONE_REMOVE;
}

void UIMemberLogic::onFollowerListAnswer(const Packets::Packet* answer) {
    const auto* list = dynamic_cast<const Packets::GCFollowerListForLead*>(answer);
    if (!list || !isOpenMain_) return;
    // A previous/next step must not reopen a screen closed meanwhile. A first opening has no
    // screen either, but refreshOnly is false there, so it goes on.
    if (detail_.refreshOnly && !detail_.screen) {  // closed while a step was on its way
        isOpenMain_ = false;
        return;
    }
    for (const auto& entry : list->entries) {
        if (entry.followerId != currentHeroId_) continue;
        FollowerData* hero = Heroes::model().getFollowerData(currentHeroId_);
        if (!hero) return;
        // With the ornaments already received the screen opens now; otherwise opening is left to
        // onOrnamentSearchAnswer.
        if (hero->getIsNetOrnament()) {
            showUIFollowerMain(detail_.page);
            updateGuide(0);
        } else {
            sendOrnamentSearchRetinue(currentHeroId_);
        }
        return;
    }
}

void UIMemberLogic::onOrnamentSearchAnswer(const Packets::Packet* answer) {
    const auto* worn = dynamic_cast<const Packets::GCOrnamentSearchRetinue*>(answer);
    if (!worn || worn->followerId != currentHeroId_ || !Heroes::model().getFollowerData(currentHeroId_)) return;
    if (detail_.refreshOnly && !detail_.screen) return;
    showUIFollowerMain(detail_.page);
    updateGuide(0);
}

void UIMemberLogic::sendFollowerList(const std::vector<int>& heroIds) {
    Packets::CGFollowerListForLead request;
    for (int id : heroIds) request.followerIds.push_back(id);
    // Subscribed before the send, so that the answer cannot come while nobody listens.
    awaitAnswer(Packets::ID_GC_FOLLOWER_LIST_FOR_LEAD);
    Packets::send(request);
}

void UIMemberLogic::sendOrnamentSearchRetinue(int heroId) {
    Packets::CGOrnamentSearchRetinue request;
    request.followerId = heroId;
    awaitAnswer(Packets::ID_GC_ORNAMENT_SEARCH_RETINUE);
    Packets::send(request);
}
