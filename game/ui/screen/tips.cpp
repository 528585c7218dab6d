/*
 * Raises and closes the shared dialogs: three kinds of answer box, the network wait and the
 * scrolling announcement. Showing one loads its layout or reuses the live one, places it through
 * attach(), fills it in and makes it visible last. The answer boxes are reached through raw
 * pointers, cleared by hide() or by the box's destructor, whereas the wait and the announcement
 * are held by counted references. A button press goes through answer(), which runs the callback
 * while the box is still up and only then considers closing it.
 */
#include "game/ui/screen/tips.h"

#include "engine/actions/actions.h"
#include "engine/scene/clipping.h"
#include "engine/scene/director.h"
#include "game/core/text/language.h"
#include "game/core/text/names.h"
#include "game/ui/media/custom_audio.h"
#include "game/ui/screen/base_logic.h"
#include "game/ui/screen/ccb_loader.h"

namespace {

// The boxes of UITips1, 2 and 4 belong to their parent; these only point at them, and the boxes clear them.
UITips1* g_tips1 = nullptr;
UITips2* g_tips2 = nullptr;
UITips4* g_tips4 = nullptr;
// Each showing of a box counts, so that a handler knows when its callback raised a new one.
unsigned g_raised = 0;
// These two are owned here, so they survive being taken out of one parent and put under another.
engine::Ref<UITipsWaiting> g_waiting;
engine::Ref<UITipsAnnouncement> g_announcement;

constexpr const char* kTimeoutKey = "UITipsWaiting::hideUI";
constexpr int kCutTag = 0x5c17;  // the announcement's clip, apart from any tag of its layout

template <class T>
T* load() {
    // Null as well when the layout's root is of another class than T; callers test for it.
    return dynamic_cast<T*>(CCBLoader::GetMe()->GetNode(T::kLayout, nullptr));
}

// Under the game scene's layer (centred there, and invisible until shown), else under the running scene.
void attach(UIBaseLayer* box) {
    engine::Scene* scene = engine::Director::instance().runningScene();
    if (!scene) return;
    if (engine::Node* game = scene->childByTag(UIBaseLogic::kGameLayerTag)) {
        game->addChild(box);
        box->centerToParentWindow();
        // Callers finish with setIsClickAndVisible(true, true), which is what brings the box into
        // view.
        box->setVisible(false);
    } else if (!box->parent()) {
        scene->addChild(box);
    }
}

void setText(engine::Label* label, std::string_view text) {
    if (label) label->setString(text);
}

template <class T>
T* raise(T*& pointer, std::string_view text, bool reuse) {
    ++g_raised;
    // With reuse, a box already up keeps its place and parent and only gets new text. Without it
    // the old box is closed first, which also clears the pointer, and a fresh one is loaded.
    if (!(reuse && pointer)) {
        if (!reuse && pointer) T::hideUI();
        T* box = load<T>();
        if (!box) return nullptr;
        pointer = box;
        box->centerToParentWindow();
        attach(box);
    }
    setText(pointer->text, text);
    return pointer;
}

// Runs the chosen callback once, plays the answer's sound if it has one, then closes the box, unless the callback
// raised a box that reuses this one: that one stays, with its new callbacks.
template <class T>
void answer(T* box, T* const& pointer, TipCallback& chosen, int sound = 0) {
    // The callback may close this very box; the reference keeps it alive until the function ends.
    engine::Ref<T> hold(box);
    const unsigned raised = g_raised;
    // Moved out before the call, because the callback may put new callbacks into this same box
    // while the old one is still running.
    TipCallback call = std::move(chosen);
    call();
    if (sound) CustomAudio::getInstance()->playMusicEffect(sound);
    // pointer refers to the file's own variable, so it shows what the callback did: null after a
    // close, another address after a replacement. A reused box keeps its address, and only the
    // counter tells that case.
    if (g_raised == raised && pointer == box) T::hideUI();
}

template <class T>
void hide(T*& pointer) {
    if (!pointer) return;
    // Keeps the box alive through the calls below, since its parent may hold the last other
    // reference.
    engine::Ref<T> box(pointer);
    // Cleared before the box is taken down, so that a nested call during the closing finds null
    // and returns.
    pointer = nullptr;
    box->setIsClickAndVisible(false, true);
    box->removeFromParent();
}

}  // namespace

void raiseOpenTips() {
    // The order is fixed, whichever box was opened first, and UITips4 comes last.
    for (UIBaseLayer* box : std::initializer_list<UIBaseLayer*>{g_tips1, g_tips2, g_tips4}) {
        if (box && box->isVisible()) box->setIsClickAndVisible(true, true);
    }
}

// The notice box.

UITips1::~UITips1() {
    // Covers a box that goes with its parent and not through hideUI(). The comparison is needed
    // because a replaced box can outlive its successor's creation, as when answer() still holds
    // it, and must not clear the new pointer.
    if (g_tips1 == this) g_tips1 = nullptr;
}

void UITips1::createAndShow(std::string_view text, TipCallback confirm) {
    UITips1* box = raise(g_tips1, text, false);
    if (!box) return;
    // Set after raise(), whose closing of an earlier notice clears only that box's callback.
    box->confirm_ = std::move(confirm);
    box->setIsClickAndVisible(true, true);
}

void UITips1::hideUI() {
    // Dropping the callback first releases its user object at once, even if a reference elsewhere
    // keeps the box alive.
    if (g_tips1) g_tips1->confirm_ = {};
    hide(g_tips1);
}

UITips1* UITips1::shown() {
    return g_tips1;
}

void UITips1::onEnter() {
    Screen::onEnter();
    setTitleForAllStates(confirmButton, Language::GetText(kTipsOk));
}

ON_CLICK(UITips1, UITips1ConfirmBtn) {
    answer(this, g_tips1, confirm_);
}

// The confirm box.

UITips2::~UITips2() {
    if (g_tips2 == this) g_tips2 = nullptr;
}

void UITips2::createAndShow(std::string_view text, TipCallback confirm, TipCallback cancel) {
    // A second call while the box is up takes it over: the new text and callbacks replace the old
    // ones, which are dropped without being run.
    UITips2* box = raise(g_tips2, text, true);
    if (!box) return;
    box->confirm_ = std::move(confirm);
    box->cancel_ = std::move(cancel);
    box->setIsClickAndVisible(true, true);
}

void UITips2::hideUI() {
    if (g_tips2) g_tips2->confirm_ = g_tips2->cancel_ = {};
    hide(g_tips2);
}

UITips2* UITips2::shown() {
    return g_tips2;
}

void UITips2::onEnter() {
    Screen::onEnter();
    setTitleForAllStates(cancelButton, Language::GetText(kTipsCancel));
    setTitleForAllStates(confirmButton, Language::GetText(kTipsConfirm));
}

ON_CLICK(UITips2, UITips2CancelBtn) {
    // A box raised without a cancel callback still answers: the empty call does nothing, then the
    // sound plays.
    answer(this, g_tips2, cancel_, kCancelSound);
}

ON_CLICK(UITips2, UITips2ConfirmBtn) {
    answer(this, g_tips2, confirm_);
}

// The three-answer box.

UITips4::~UITips4() {
    if (g_tips4 == this) g_tips4 = nullptr;
}

void UITips4::createAndShow(std::string_view text, TipCallback confirm, TipCallback bind, TipCallback cancel) {
    UITips4* box = raise(g_tips4, text, true);
    if (!box) return;
    // All three are replaced together, so a reused box keeps no answer from its previous question.
    box->confirm_ = std::move(confirm);
    box->bind_ = std::move(bind);
    box->cancel_ = std::move(cancel);
    box->setIsClickAndVisible(true, true);
}

void UITips4::hideUI() {
    if (g_tips4) g_tips4->confirm_ = g_tips4->bind_ = g_tips4->cancel_ = {};
    hide(g_tips4);
}

UITips4* UITips4::shown() {
    return g_tips4;
}

void UITips4::onEnter() {
    Screen::onEnter();
    setTitleForAllStates(cancelButton, Language::GetText(kTipsGuestCancel));
    setTitleForAllStates(bindButton, Language::GetText(kTipsGuestBind));
    setTitleForAllStates(confirmButton, Language::GetText(kTipsGuestConfirm));
}

ON_CLICK(UITips4, UITips4CancelBtn) {
    answer(this, g_tips4, cancel_);
}

ON_CLICK(UITips4, UITips4ConfirmBtn) {
    answer(this, g_tips4, confirm_);
}

ON_CLICK(UITips4, UITips4BindBtn) {
    answer(this, g_tips4, bind_);
}

// The network wait.

void UITipsWaiting::showUI(float seconds) {
    if (!g_waiting) {
        g_waiting = load<UITipsWaiting>();
        if (!g_waiting) return;
    }
    UITipsWaiting* layer = g_waiting;
    // attach() adds the layer to the game layer without looking for an old parent, so it has to be
    // taken out first. g_waiting keeps it alive in between.
    if (layer->parent()) layer->removeFromParent(false);
    attach(layer);
    layer->setIsClickAndVisible(true, true);
    // Each showing restarts the time: shown for 10 seconds and again for 10 after 6, the layer
    // closes at 16.
    engine::Scheduler::instance().unschedule(layer, kTimeoutKey);
    // The raw pointer is enough here, because hideUI() removes the timer before it gives up its
    // reference to the layer.
    engine::Scheduler::instance().schedule(layer, kTimeoutKey, seconds, [layer](float dt) { layer->hideUI(dt); });
}

void UITipsWaiting::hideUI() {
    if (!g_waiting) return;
    // The reference moves into a local, so the layer lives to the end of the function while a
    // nested call already finds nothing to hide.
    engine::Ref<UITipsWaiting> layer = std::move(g_waiting);
    g_waiting = nullptr;
    engine::Scheduler::instance().unschedule(layer, kTimeoutKey);
    layer->setIsClickAndVisible(false, true);
    layer->removeFromParent();
}

void UITipsWaiting::hideUI(float) {
    hideUI();
}

UITipsWaiting* UITipsWaiting::shown() {
    return g_waiting;
}

// The announcement.

void UITipsAnnouncement::showUI(std::string_view text) {
    if (!g_announcement) {
        g_announcement = load<UITipsAnnouncement>();
        if (!g_announcement) return;
    }
    UITipsAnnouncement* bar = g_announcement;
    if (bar->parent()) bar->removeFromParent(false);
    attach(bar);
    // attach() centres only under the game layer, so this serves the other case too. The next line
    // keeps the centred x and replaces only the height.
    bar->centerToParentWindow();
    bar->setPosition(bar->position().x, Utils::getGameLogicH() * kHeightShare);
    const engine::Size size = bar->contentSize();
    engine::Label* label = bar->label;
    if (!label) {
        // Nothing can scroll, so nothing would ever end it: the next announcement may come at once.
        hideUI();
        return;
    }
    {
        // Keeps the label alive between leaving its old parent and entering the new clip.
        engine::Ref<engine::Label> hold(label);
        // A second announcement while one scrolls starts over.
        label->stopAllActions();
        // On a repeat the label sits inside the previous clip, so it has to come out before that
        // clip is removed by its tag.
        label->removeFromParent(false);
        bar->removeChildByTag(kCutTag);
        label->setString(text);
        label->setAnchorPoint({0, 0.5f});
        // With its anchor at the left middle, the label starts just beyond the bar's right edge.
        label->setPosition(size.width, size.height / 2);
        // The text shows only inside the bar.
        auto* cut = engine::create<engine::ScissorNode>();
        cut->setAnchorPoint({0, 0});
        cut->setContentSize(size);
        cut->addChild(label, 2);
        bar->addChild(cut, 2, kCutTag);
        // Measured after the new text is set. A 300 wide text in a 500 wide bar starts at x 500
        // and moves 800 to end at -300, just out of sight on the left; dividing by the speed gives
        // longer texts more time.
        const float distance = label->contentSize().width + size.width;
        label->runAction(engine::sequence({engine::moveBy(distance / kSpeed, {-distance, 0}),
                                           engine::callFunction([bar] { bar->callbackEnd(bar); })}));
    }
    bar->setIsClickAndVisible(true, true);
}

void UITipsAnnouncement::hideUI() {
    if (!g_announcement) return;
    engine::Ref<UITipsAnnouncement> bar = std::move(g_announcement);
    g_announcement = nullptr;
    bar->setIsClickAndVisible(false, true);
    bar->removeFromParent();
}

bool UITipsAnnouncement::isShow() {
    return g_announcement != nullptr;
}

UITipsAnnouncement* UITipsAnnouncement::shown() {
    return g_announcement;
}

void UITipsAnnouncement::callbackEnd(engine::Node*) {
    // The end of the scroll and a close from outside share one path; whichever comes second finds
    // no announcement and does nothing.
    hideUI();
}

// Has to run before the first tip is raised, since load() builds the layouts through the loader's
// registered classes.
void registerTipClasses(CCBLoader& classes) {
    classes.add<UITips1>("UITips1");
    classes.add<UITips2>("UITips2");
    classes.add<UITips3>("UITips3");
    classes.add<UITips4>("UITips4");
    classes.add<UITipsWaiting>("UITipsWaiting");
    classes.add<UITipsAnnouncement>("UITipsAnnouncement");
}
