// The online gifts: the countdown popup with the chain's next gift and the time to it, the look-up of the whole
// chain, and the one-second timer of their time labels. Which gift a claim takes is the server's to say; the popup
// is filled again by the chain's next push.
#include "game/features/activity/activity_logic.h"
#include "game/ui/screen/named_buttons.h"

#include <algorithm>

#include "engine/base/scheduler.h"
#include "game/core/events/event_payloads.h"
#include "game/core/utils/time_text.h"
#include "game/data/model/data_manager.h"
#include "game/protocol/activity.h"
#include "game/protocol/packet.h"
#include "game/ui/icons/reward_icons.h"
#include "game/ui/media/custom_audio.h"
#include "game/ui/screen/view_helpers.h"
#include "game/ui/widgets/list_binding.h"

namespace {

using namespace Views;

// With this logic as the target, the key names a single timer that serves both the popup and the
// look-up. Scheduling and unscheduling must use the same key, or an old timer would go on calling
// back.
constexpr std::string_view kTimerKey = "updateActivityCountDown";
constexpr int kLookupRowsInView = 4;

// Hands out the model's own list by reference. Callers fetch it again at each use, so a change to
// the stored chain shows at the next fill.
const RefList<ActivityCountDownItemData>& chain() {
    return DataManager::getInstance()->getActivityData()->countDown;
}

}  // namespace

// Nothing opens yet: this asks the server and sets the request flag, and onCountdownReceived shows
// the popup once the answer is in.
Events::EVENT_EXE UIActivityLogic::onCountdownRequest(Events::EventInfo&) {
    sendActivityCountDown();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIActivityLogic::onCountdownReceived(Events::EventInfo&) {
    // Countdown data that arrives without a request opens nothing. The flag stays set while the
    // popup is open, so later data passes through here again and refills it.
    if (countdown_.requested) showUIActivityCountdown();
    return Events::EVENT_EXE_DONE;
}

void UIActivityLogic::sendActivityCountDown() {
    countdown_.requested = true;
    Packets::send(Packets::CGActivityCountDown{});
}

void UIActivityLogic::sendActivityCountDownGet() {
    Packets::send(Packets::CGActivityCountDownGet{});
}

// The game scene lowers the time the push stored, a second each second.
int UIActivityLogic::countdownSecondsLeft() const {
    return std::max(0, activities()->getCountDownTime());
}

void UIActivityLogic::showUIActivityCountdown() {
    if (!showPopup(countdown_.popup)) return;
    engine::Scheduler& scheduler = engine::Scheduler::instance();
    // Later pushes come through here with the popup already open, so the earlier timer goes before
    // a new one is set.
    scheduler.unschedule(this, kTimerKey);
    scheduler.schedule(this, kTimerKey, kTimerSeconds, [this](float seconds) { updateActivityCountDown(seconds); });
    initUIActivityCountdown();
    countdown_.popup->setIsClickAndVisible(true, true);
}

void UIActivityLogic::initUIActivityCountdown() {
    UIActivityCountdown* popup = countdown_.popup;
    if (!popup) return;
    activities()->setCanCountDown(false);
    const auto& entries = chain();
    // The first gift not yet taken; the last when every one is.
    const auto open = std::find_if(entries.begin(), entries.end(), [](const Ref<ActivityCountDownItemData>& e) {
        // Null entries are passed over. With the states claimed, claimed, claimable, not reached,
        // the search stops at the third entry.
        return e && (e->getState() == kTierNotReached || e->getState() == kTierClaimable);
    });
    // An empty chain leaves current null, and so does a null last entry. The claim button is then
    // disabled and the icons are filled from an empty goods text.
    ActivityCountDownItemData* current =
        open != entries.end() ? open->get() : (entries.empty() ? nullptr : entries.back().get());
    setEnabled(popup->getBtn, current && current->getState() == kTierClaimable);
    fillRewardIcons(popup->items, current ? current->getGoodsStr() : std::string(), this,
                    &UIActivityLogic::callBackGoodItem);
    // Centring depends on which icons the fill left visible, so it has to follow fillRewardIcons.
    centreShownIcons(popup->items, UIActivityCountdown::kItemsCentre, UIActivityCountdown::kItemStep);
    setText(popup->count, Utils::getTimeHourMinuteSecond(countdownSecondsLeft()));
}

// The elapsed seconds are ignored: the time left is read from the model at each tick, so the
// labels cannot drift from it. With neither screen up, the timer removes itself.
void UIActivityLogic::updateActivityCountDown(float) {
    if (!countdown_.lookup && !countdown_.popup) {
        engine::Scheduler::instance().unschedule(this, kTimerKey);
        return;
    }
    const std::string left = Utils::getTimeHourMinuteSecond(countdownSecondsLeft());
    if (countdown_.lookup) setText(countdown_.lookup->count, left);
    if (countdown_.popup) setText(countdown_.popup->count, left);
}

void UIActivityLogic::hideUIActivityCountdown() {
    Events::raise(Events::CE_SHARE_STATE_REFRESH);
    // Clearing the flag keeps a push that arrives after closing from opening the popup again.
    countdown_.requested = false;
    engine::Scheduler::instance().unschedule(this, kTimerKey);
    closeScreen(countdown_.popup);
}

void UIActivityLogic::showUICountdownLookup() {
    // Has to be read before showPopup, which fills the pointer. The list is bound when the look-up
    // is created and not again on a repeated show.
    const bool first = !countdown_.lookup;
    UICountdownLookup* lookup = showPopup(countdown_.lookup);
    if (!lookup) return;
    if (first)
        bindList<UICountdownScrollView>(lookup->list, this,
                                        {.count = [] { return static_cast<unsigned>(chain().size()); },
                                         .fill =
                                             [this](UICountdownScrollView& row, unsigned i) {
                                                 // The chain is fetched anew for the row, so the
                                                 // index is checked against its present size. A
                                                 // missing entry leaves the row as it was.
                                                 if (i >= chain().size() || !chain()[i]) return;
                                                 const ActivityCountDownItemData* entry = chain()[i];
                                                 setText(row.desc, entry->getDesc());
                                                 setVisible(row.flag, entry->getState() == kTierClaimed);
                                                 fillRewardIcons(row.icons, entry->getGoodsStr(), this,
                                                                 &UIActivityLogic::callBack7DayItem);
                                             },
                                         .perView = kLookupRowsInView,
                                         .bar = {lookup->track, lookup->thumb}});
    initUICountdownLookup();
    lookup->setIsClickAndVisible(true, true);
    // With every gift taken only the look-up stays.
    if (!activities()->getCanShowCountDown()) hideUIActivityCountdown();
}

void UIActivityLogic::initUICountdownLookup() {
    UICountdownLookup* lookup = countdown_.lookup;
    if (!lookup) return;
    if (lookup->list) lookup->list->updateViewContent(true);
    setText(lookup->count, Utils::getTimeHourMinuteSecond(countdownSecondsLeft()));
}

void UIActivityLogic::hideUICountdownLookup() {
    // The timer is left alone, since the popup may still need it. If that is gone too, the next
    // tick of updateActivityCountDown stops it.
    closeScreen(countdown_.lookup);
}

ON_CLICK(UIActivityLogic, UIActivityCountdownCloseBtn) {
    CustomAudio::getInstance()->playMusicEffect(kCloseSound);
    hideUIActivityCountdown();
}

ON_CLICK(UIActivityLogic, UIActivityCountdownGetBtn) {
    sendActivityCountDownGet();
}

ON_CLICK(UIActivityLogic, UIActivityCountdownLookupBtn) {
    showUICountdownLookup();
}

ON_CLICK(UIActivityLogic, UICountdownLookupCloseBtn) {
    CustomAudio::getInstance()->playMusicEffect(kCloseSound);
    hideUICountdownLookup();
}
