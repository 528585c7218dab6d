// The tutorial guide's controller: shows the step another controller asks for over the real control, shades the
// rest of the screen with the grey layer, and on the step's button hides the step and raises the real action.
// A step is marked done as soon as it shows; the server hears only of the steps that a later step reports.
#pragma once

#include "game/core/events/event_ids.h"
#include "game/features/guide/guide_screens.h"
#include "game/ui/screen/base_logic.h"

class UIGuideLogic : public Controller<UIGuideLogic> {
public:
    // The steps by their guide type.
    enum : int {
        kTask = 1,
        kHero = 3,
        kLineUpSlot = 5,
        kLevelUpAll = 6,
        kTavern = 8,
        kRecruit = 9,
        kTaskGoto = 10,
        kInstanceBattle = 11,
        kLineUp = 34,
    };
    // With this extra value the recruit step points at the second box, this far to the right.
    static constexpr int kSecondBox = 2;
    static constexpr float kSecondBoxShift = 190.0f;

    static constexpr auto events() {
        using L = UIGuideLogic;
        return eventTable(onEvent(Events::CE_UI_DELETE_ALL, &L::onHide), onEvent(Events::CE_GUIDE_SHOW, &L::onShow),
                          onEvent(Events::CE_GUIDE_HIDE, &L::onHide),
                          onEvent(Events::CE_GUIDE_STATE_SEND, &L::onStateSend));
    }

    ~UIGuideLogic() override;

    Events::EVENT_EXE onShow(Events::EventInfo&);
    Events::EVENT_EXE onHide(Events::EventInfo&);
    Events::EVENT_EXE onStateSend(Events::EventInfo&);

    void showGuide(int type);
    void hideGuide();
    // Marks the step done here and tells the server.
    void sendGuide(int type);
    void finishCurGuide(int type);
    // Every step closed: the way back to the login.
    void deleteUI() { hideGuide(); }

    void onClickButtonCallBack_UIGuide001Btn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIGuide003Btn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIGuide004Btn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIGuide005Btn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIGuide006Btn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIGuide010Btn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIGuide011Btn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIGuide028Btn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIGuide029Btn(engine::Object*, engine::ControlEvent);

    UIGuideGrayLayer* grayLayer() const { return gray_; }
    int currentType() const { return type_; }
    int extraValue() const { return extra_; }
    UIGuide001* step001() const { return guide001_; }
    UIGuide010* step010() const { return guide010_; }
    UIGuide011* step011() const { return guide011_; }
    UIGuide028* step028() const { return guide028_; }
    UIGuide029* step029() const { return guide029_; }
    // The layer of a step that is on screen, whatever its class; null when that step is not shown.
    UIBaseLayer* shownStep(int type) const;
    // The button of a step that is on screen, or null.
    engine::ControlButton* stepButton(int type) const;

private:
    template <class Step>
    void showStep(engine::Ref<Step>& holder);
    template <class Step>
    void dropStep(engine::Ref<Step>& holder);

    engine::Ref<UIGuideGrayLayer> gray_;
    int type_ = 0;
    engine::Ref<UIGuide001> guide001_;
    engine::Ref<UIGuide003> guide003_;
    engine::Ref<UIGuide004> guide004_;
    engine::Ref<UIGuide005> guide005_;
    engine::Ref<UIGuide006> guide006_;
    engine::Ref<UIGuide010> guide010_;
    engine::Ref<UIGuide011> guide011_;
    engine::Ref<UIGuide028> guide028_;
    engine::Ref<UIGuide029> guide029_;
    int extra_ = 0;
};
