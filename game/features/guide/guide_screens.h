// The tutorial's step layers and its grey layer. A step is one button, laid by its layout over the real control the
// player is to press, and a hint; the grey layer takes every touch around that button.
#pragma once

#include "engine/controls/control_button.h"
#include "engine/scene/layer.h"
#include "engine/text/label.h"
#include "game/core/text/language.h"
#include "game/ui/screen/screen.h"

class UIGuideLogic;

// One step: Btn is the hole of the grey layer, Text the hint, written each time the layer enters the scene.
template <class Self, LanguageID kHint>
class UIGuideStep : public Screen<Self, UIGuideLogic> {
public:
    static constexpr LanguageID kHintText = kHint;

    // The step waits for its own button: the back key must not close the window it points into.
    bool holdsBackKey() const override { return true; }

    void onEnter() override {
        Screen<Self, UIGuideLogic>::onEnter();
        if (text) text->setString(Language::GetText(kHint));
    }

    Member<engine::ControlButton> btn{this, Self::kButton};
    Member<engine::Label> text{this, Self::kText};
};

#define GUIDE_STEP(Class, hint)                                                     \
    class Class : public UIGuideStep<Class, hint> {                                 \
    public:                                                                         \
        static constexpr const char* kLayout = "20130603/Files/Guide/" #Class ".ccbi"; \
        static constexpr const char* kButton = #Class "Btn";                       \
        static constexpr const char* kText = #Class "Text";                        \
    }

GUIDE_STEP(UIGuide001, 910187);
GUIDE_STEP(UIGuide003, 910189);
GUIDE_STEP(UIGuide004, 910190);
GUIDE_STEP(UIGuide005, 910191);
GUIDE_STEP(UIGuide006, 910192);
GUIDE_STEP(UIGuide010, 910196);
GUIDE_STEP(UIGuide011, 910197);
GUIDE_STEP(UIGuide028, 910946);

// The recruit step also names the node that moves with its button when the second box is the one to open.
class UIGuide029 : public UIGuideStep<UIGuide029, 910947> {
public:
    static constexpr const char* kLayout = "20130603/Files/Guide/UIGuide029.ccbi";
    static constexpr const char* kButton = "UIGuide029Btn";
    static constexpr const char* kText = "UIGuide029Text";
    Member<engine::Node> node{this, "UIGuide029Node"};
};

#undef GUIDE_STEP

// Four strips that take the touches around a hole and do nothing with them, with a colour layer under each that
// draws nothing. The strips' picture is the shade the player sees.
class UIGuideGrayLayer : public engine::Layer {
public:
    static constexpr const char* kStripPicture = "45%1x1.png";
    static constexpr float kLeftEdge = -320, kBottomEdge = -330, kReach = 1600;
    static constexpr int kBelowStep = -10;

    ~UIGuideGrayLayer() override;
    // A new grey layer with its strips, held by the frame's pool.
    static UIGuideGrayLayer* createGrayLayer();

    void initGray();
    // Leaves the target's rectangle free, with its position as its lower-left corner, and moves under the parent.
    void reset(engine::ControlButton* target, engine::Node* parent);
    void clearParent();

    engine::ControlButton* leftBtn() const { return left_; }
    engine::ControlButton* rightBtn() const { return right_; }
    engine::ControlButton* topBtn() const { return top_; }
    engine::ControlButton* bottomBtn() const { return bottom_; }
    engine::ColorLayer* leftLayer() const { return leftLayer_; }

private:
    engine::ControlButton* getButton();
    engine::ColorLayer* getColorLayer();

    engine::ControlButton* left_ = nullptr;
    engine::ControlButton* right_ = nullptr;
    engine::ControlButton* top_ = nullptr;
    engine::ControlButton* bottom_ = nullptr;
    engine::ColorLayer* leftLayer_ = nullptr;
    engine::ColorLayer* rightLayer_ = nullptr;
    engine::ColorLayer* topLayer_ = nullptr;
    engine::ColorLayer* bottomLayer_ = nullptr;
};
