// The shared dialogs any code raises with one call: notice, confirm, three answers, network wait, announcement.
#pragma once

#include <string>
#include <string_view>

#include "engine/controls/control_button.h"
#include "engine/text/label.h"
#include "game/ui/screen/button_title.h"
#include "game/ui/screen/screen.h"
#include "game/ui/screen/tip_callback.h"

class CCBLoader;

// Text ids of the dialogs' buttons.
enum TipText : int {
    kTipsOk = 910920,
    kTipsCancel = 910921,
    kTipsConfirm = 910922,
    kTipsGuestCancel = 911049,
    kTipsGuestBind = 911050,
    kTipsGuestConfirm = 911051,
};

// The one-, two- and three-answer boxes on show go above every screen shown before this call: a window that opens by
// itself must not hide a question the player has still to answer.
void raiseOpenTips();

// The notice box: one text and OK. A second box replaces the first, whose callback is dropped uncalled.
class UITips1 : public Screen<UITips1> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Tips/UITips1.ccbi";

    ~UITips1() override;
    static void createAndShow(std::string_view text, TipCallback confirm = {});
    template <class T>
    static void createAndShow(std::string_view text, T* target, void (T::*confirm)(engine::Object*),
                              engine::Object* confirmObject = nullptr) {
        createAndShow(text, TipCallback(target, confirm, confirmObject));
    }
    static void hideUI();
    // The box on show, or null.
    static UITips1* shown();

    Member<engine::ControlButton> confirmButton{this, "UITips1ConfirmBtn"};
    Member<engine::Label> text{this, "UITips1Text"};

    void onEnter() override;
    void onClickButtonCallBack_UITips1ConfirmBtn(engine::Object* sender, engine::ControlEvent event);

private:
    TipCallback confirm_;
};

// The confirm box. A second call while it shows reuses it with the new text and callbacks.
class UITips2 : public Screen<UITips2> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Tips/UITips2.ccbi";
    static constexpr int kCancelSound = 1005;

    ~UITips2() override;
    static void createAndShow(std::string_view text, TipCallback confirm, TipCallback cancel = {});
    template <class T>
    static void createAndShow(std::string_view text, T* target, void (T::*confirm)(engine::Object*),
                              engine::Object* confirmObject = nullptr, void (T::*cancel)(engine::Object*) = nullptr,
                              engine::Object* cancelObject = nullptr) {
        createAndShow(text, TipCallback(target, confirm, confirmObject), TipCallback(target, cancel, cancelObject));
    }
    static void hideUI();
    static UITips2* shown();

    Member<engine::ControlButton> cancelButton{this, "UITips2CancelBtn"};
    Member<engine::ControlButton> confirmButton{this, "UITips2ConfirmBtn"};
    Member<engine::Label> text{this, "UITips2Text"};

    void onEnter() override;
    void onClickButtonCallBack_UITips2CancelBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UITips2ConfirmBtn(engine::Object* sender, engine::ControlEvent event);

private:
    TipCallback confirm_;
    TipCallback cancel_;
};

// A text label and nothing else; no code opens it.
class UITips3 : public Screen<UITips3> {
public:
    static constexpr bool kCover = true;
    engine::Ref<engine::Label> text;
    void bind(Binder& layout) { layout.member("UITips3Text", text); }
};

// The visitor's choice: confirm, bind an account, or cancel.
class UITips4 : public Screen<UITips4> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Tips/UITips4.ccbi";

    ~UITips4() override;
    static void createAndShow(std::string_view text, TipCallback confirm, TipCallback bind, TipCallback cancel);
    template <class T>
    static void createAndShow(std::string_view text, T* target, void (T::*confirm)(engine::Object*),
                              engine::Object* confirmObject, void (T::*bind)(engine::Object*),
                              engine::Object* bindObject, void (T::*cancel)(engine::Object*),
                              engine::Object* cancelObject) {
        createAndShow(text, TipCallback(target, confirm, confirmObject), TipCallback(target, bind, bindObject),
                      TipCallback(target, cancel, cancelObject));
    }
    static void hideUI();
    static UITips4* shown();

    Member<engine::ControlButton> cancelButton{this, "UITips4CancelBtn"};
    Member<engine::ControlButton> confirmButton{this, "UITips4ConfirmBtn"};
    Member<engine::Label> text{this, "UITips4Text"};
    Member<engine::ControlButton> bindButton{this, "UITips4BindBtn"};

    void onEnter() override;
    void onClickButtonCallBack_UITips4CancelBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UITips4ConfirmBtn(engine::Object* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UITips4BindBtn(engine::Object* sender, engine::ControlEvent event);

private:
    TipCallback confirm_;
    TipCallback bind_;
    TipCallback cancel_;
};

// The network wait: a modal layer that hides itself after a time-out; a new showUI restarts the time-out.
class UITipsWaiting : public Screen<UITipsWaiting> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Tips/UITipsWaiting.ccbi";

    static void showUI(float seconds);
    static void hideUI();
    void hideUI(float);
    static UITipsWaiting* shown();

    engine::Ref<engine::Node> animation;
    void bind(Binder& layout) { layout.member("UITipsWaitingAni", animation); }
};

// A line of text that scrolls once through the bar at kSpeed, then the bar goes.
class UITipsAnnouncement : public Screen<UITipsAnnouncement> {
public:
    static constexpr const char* kLayout = "20130603/Files/Tips/UITipsAnnouncement.ccbi";
    static constexpr float kSpeed = 45;           // points a second
    static constexpr float kHeightShare = 0.67f;  // of the logical height, where the bar stands

    static void showUI(std::string_view text);
    static void hideUI();
    static bool isShow();
    static UITipsAnnouncement* shown();
    void callbackEnd(engine::Node* sender);

    engine::Ref<engine::Label> label;
    void bind(Binder& layout) { layout.member("UITipsAnnouncementLabel", label); }
};

void registerTipClasses(CCBLoader& classes);
