// The tutorial guide's events, its steps and their buttons.
#include "game/features/guide/guide_logic.h"

#include "game/core/events/event_payloads.h"
#include "game/data/model/data_manager.h"
#include "game/protocol/packet.h"
#include "game/protocol/tutorial.h"
#include "game/ui/screen/named_buttons.h"

namespace {

DataManager* model() {
    return DataManager::getInstance();
}

// Adds to the node's present x and keeps its y, so the shift is relative to where the node stands
// when this is called. A null node is passed over.
void shiftRight(engine::Node* node, float by) {
    if (node) node->setPosition(node->position().x + by, node->position().y);
}

}  // namespace

UIGuideLogic::~UIGuideLogic() = default;

// Events.

Events::EVENT_EXE UIGuideLogic::onShow(Events::EventInfo& info) {
    // An event without a GuideShow payload ends here as done and leaves the step on screen, type_
    // and extra_ as they were.
    const auto shown = Events::payloadOf<Events::GuideShow>(info);
    if (!shown) return Events::EVENT_EXE_DONE;
    // Stored before showGuide, which reads it for the recruit step. The hero step's button later
    // sends the same value as a follower id, so its meaning depends on the step.
    extra_ = shown->part;
    showGuide(shown->guide);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIGuideLogic::onHide(Events::EventInfo&) {
    hideGuide();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIGuideLogic::onStateSend(Events::EventInfo& info) {
    const auto sent = Events::payloadOf<Events::GuideStateSend>(info);
    if (sent) sendGuide(sent->guide);
    return Events::EVENT_EXE_DONE;
}

// Steps.

template <class Step>
void UIGuideLogic::showStep(engine::Ref<Step>& holder) {
    // Read before openScreen, because afterwards the holder is filled either way and a new layer
    // could not be told from one already loaded. Only a new one is centred.
    const bool loaded = holder != nullptr;
    if (!openScreen(holder)) return;
    if (!loaded) holder->centerToParentWindow();
    // The steps share one grey layer: each show moves it under the current step and cuts the hole
    // around that step's button.
    if (gray_) gray_->reset(holder->btn, holder);
    holder->setIsClickAndVisible(true, true);
}

template <class Step>
void UIGuideLogic::dropStep(engine::Ref<Step>& holder) {
    // The grey layer is detached before the step closes, but only if it hangs under this very
    // step. Dropping any other step leaves it in place, and gray_ still holds it for the next
    // show.
    if (holder && gray_ && gray_->parent() == holder.get()) gray_->clearParent();
    closeScreen(holder);
}

void UIGuideLogic::showGuide(int type) {
    model()->setIsGuide(true);
    finishCurGuide(type);
    // Keeps the last type asked for. hideGuide does not clear it, and the line-up slot button
    // relies on that.
    type_ = type;
    // Made on the first show and reused by later ones.
    if (!gray_) gray_ = UIGuideGrayLayer::createGrayLayer();
    switch (type) {
        case kTask: return showStep(guide001_);
        case kHero: return showStep(guide003_);
        case kLineUp: return showStep(guide004_);
        case kLineUpSlot: return showStep(guide005_);
        case kLevelUpAll: return showStep(guide006_);
        case kTaskGoto: return showStep(guide010_);
        case kInstanceBattle: return showStep(guide011_);
        case kTavern:
            // The tavern's step is the first that the server hears of: it reports the task step before it.
            sendGuide(kTask);
            return showStep(guide028_);
        case kRecruit:
            showStep(guide029_);
            // showStep has already cut the hole around the button's first place, so after the
            // shift the hole is cut again. With extra_ at 2, a button at x 100 moves to 290 and
            // the hole must follow. The holder is tested because the layer may have failed to
            // open.
            if (guide029_ && extra_ == kSecondBox) {
                shiftRight(guide029_->btn, kSecondBoxShift);
                shiftRight(guide029_->node, kSecondBoxShift);
                if (gray_) gray_->reset(guide029_->btn, guide029_);
            }
            return;
        default: return;  // a type without a step of its own: marked done, nothing shown
    }
}

// Drops each of the nine steps without asking which one is shown, so a new step needs its line
// here too. type_ and extra_ are left alone on purpose of the button handlers, which read them
// after this call.
void UIGuideLogic::hideGuide() {
    model()->setIsGuide(false);
    model()->setGuideType(0);
    dropStep(guide001_);
    dropStep(guide003_);
    dropStep(guide004_);
    dropStep(guide005_);
    dropStep(guide006_);
    dropStep(guide010_);
    dropStep(guide011_);
    dropStep(guide028_);
    dropStep(guide029_);
}

void UIGuideLogic::sendGuide(int type) {
    // The local mark is set first and does not wait for an answer from the server.
    model()->setGuideState(type, true);
    Packets::CGNoviceBoot request;
    request.guideId = type;
    Packets::send(request);
}

// Marks the step in the local model only; sendGuide is the one that also sends a packet.
void UIGuideLogic::finishCurGuide(int type) {
    model()->setGuideState(type, true);
}

// Guide types and class numbers do not always agree: type 34 is UIGuide004, 8 is UIGuide028 and 9
// is UIGuide029. A new type needs a case here, in stepButton and in showGuide.
UIBaseLayer* UIGuideLogic::shownStep(int type) const {
    switch (type) {
        case kTask: return guide001_;
        case kHero: return guide003_;
        case kLineUp: return guide004_;
        case kLineUpSlot: return guide005_;
        case kLevelUpAll: return guide006_;
        case kTaskGoto: return guide010_;
        case kInstanceBattle: return guide011_;
        case kTavern: return guide028_;
        case kRecruit: return guide029_;
        default: return nullptr;
    }
}

// Each holder is tested before its button is read, since a step that is not open has no layer to
// ask. The caller gets a plain pointer and does not own the button.
engine::ControlButton* UIGuideLogic::stepButton(int type) const {
    switch (type) {
        case kTask: return guide001_ ? guide001_->btn.get() : nullptr;
        case kHero: return guide003_ ? guide003_->btn.get() : nullptr;
        case kLineUp: return guide004_ ? guide004_->btn.get() : nullptr;
        case kLineUpSlot: return guide005_ ? guide005_->btn.get() : nullptr;
        case kLevelUpAll: return guide006_ ? guide006_->btn.get() : nullptr;
        case kTaskGoto: return guide010_ ? guide010_->btn.get() : nullptr;
        case kInstanceBattle: return guide011_ ? guide011_->btn.get() : nullptr;
        case kTavern: return guide028_ ? guide028_->btn.get() : nullptr;
        case kRecruit: return guide029_ ? guide029_->btn.get() : nullptr;
        default: return nullptr;
    }
}

// The steps' buttons: each hides the step, then raises what the real control would have.

ON_CLICK(UIGuideLogic, UIGuide001Btn) {
    // The guide is hidden before the event is raised, so whoever handles the event finds the
    // model's guide flag already off. The other step buttons keep the same order.
    hideGuide();
    Events::raise(Events::CE_TASK_SHOW);
    model()->setAutomaticOpenTask(true);
}

ON_CLICK(UIGuideLogic, UIGuide003Btn) {
    hideGuide();
    // For this step the extra value is the id of the hero whose screen is to open.
    Events::raise(Events::FollowerMessageRequest{.followerId = extra_});
}

ON_CLICK(UIGuideLogic, UIGuide004Btn) {
    hideGuide();
    Events::raise(Events::CE_GUIDE_MEMBER_GROUP_SHOW);
}

ON_CLICK(UIGuideLogic, UIGuide005Btn) {
    hideGuide();
    Events::EVENTPARAM block;
    // Still the type of the last showGuide call, which is 5 after the line-up slot step.
    block.i0 = type_;
    Events::raise(Events::CE_GUIDE_GROUP_FOLLOWER_SELECT, block);
}

ON_CLICK(UIGuideLogic, UIGuide006Btn) {
    // Reports the hero step, type 3, and not this step's own type 6, which showGuide has marked
    // only locally.
    sendGuide(kHero);
    hideGuide();
    Events::raise(Events::CE_MEMBER_LEVEL_UP_ALL_SHOW);
}

ON_CLICK(UIGuideLogic, UIGuide010Btn) {
    hideGuide();
    Events::raise(Events::CE_GUIDE_TASK_GOTO);
}

ON_CLICK(UIGuideLogic, UIGuide011Btn) {
    hideGuide();
    Events::raise(Events::CE_GUIDE_INSTANCE_BATTLE);
}

ON_CLICK(UIGuideLogic, UIGuide028Btn) {
    hideGuide();
    Events::raise(Events::CE_GET_MEMBER_REQUEST);
}

ON_CLICK(UIGuideLogic, UIGuide029Btn) {
    // Reports the tavern step, type 8, when the recruit button is pressed; the recruit step's own
    // type 9 stays a local mark.
    sendGuide(kTavern);
    hideGuide();
    Events::raise(Events::CE_LOTTERYED_SHOW);
}
