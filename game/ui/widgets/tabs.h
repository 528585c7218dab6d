// A row of tab items of which exactly one is selected after a click, the two-picture check button built on the tab
// item, the sprite that loads its picture in the background, and a plain pair of points.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/controls/control.h"
#include "engine/scene/sprite.h"

class BaseTab;

// A control without a look of its own: a derived class draws it per state. A click inside flips it between normal
// and selected; its tab then makes it the only selected one.
class BaseTabItem : public engine::Control {
public:
    static constexpr int kZoomTag = 0xCCCB0001;
    static constexpr float kZoomScale = 1.1f;
    static constexpr float kZoomSeconds = 0.05f;

    ~BaseTabItem() override;
    static BaseTabItem* create() { return engine::create<BaseTabItem>(); }

    engine::ControlState itemState() const { return state_; }
    void setSelected(bool selected) override;
    void setEnabled(bool enabled) override;
    void setHighlighted(bool highlighted) override;
    // The selected look without the selected flag.
    void setStatic1(bool selected);
    void setMargins(int horizontal, int vertical);
    int getVerticalMargin() const { return marginV_; }
    int getHorizontalOrigin() const { return marginH_; }
    void setAdjustBackgroundImage(bool adjust);
    bool doesAdjustBackgroundImage() const { return adjust_; }
    void setZoomOnTouchDown(bool zoom) { zoom_ = zoom; }
    bool getZoomOnTouchDown() const { return zoom_; }
    // The owning tab is borrowed: the tab holds its items, and tells them when it goes.
    void setBaseTab(BaseTab* tab) { tab_ = tab; }
    BaseTab* getBaseTab() const { return tab_; }
    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

protected:
    // Called whenever the state changes; layout-ready classes lay themselves out.
    void needsLayout() override {}
    void setItemState(engine::ControlState state);
    bool layoutReady_ = false;

private:
    std::string name_;
    bool adjust_ = false;
    bool zoom_ = false;
    BaseTab* tab_ = nullptr;
    bool follow_ = true;
    int marginV_ = 2;
    int marginH_ = 8;
    engine::ControlState state_ = engine::ControlState::Normal;
};

class BaseTab : public engine::Control {
public:
    ~BaseTab() override;
    static BaseTab* create(const std::vector<BaseTabItem*>& items);
    bool initWithTabItemAndBackground(const std::vector<BaseTabItem*>& items);

    void addItem(BaseTabItem* item);
    void removeItem(BaseTabItem* item);
    void rankItem();
    void exclusionItem(BaseTabItem* keep);
    const std::vector<engine::Ref<BaseTabItem>>& getItemArray() const { return items_; }
    // Listeners of the tab's own events, which receive the item as the sender.
    void addTabHandler(engine::ControlEvents events, engine::ControlHandler handler);
    void sendActionsForControlEvents(engine::ControlEvents events, BaseTabItem* item);

private:
    void add(BaseTabItem* item);
    void touchDownAction(BaseTabItem* item);

    std::vector<engine::Ref<BaseTabItem>> items_;
    std::vector<std::pair<engine::ControlEvents, engine::ControlHandler>> listeners_;
};

// A tab item of two pictures: the normal one for every state but selected, which shows the down picture.
class CheckButton : public BaseTabItem {
public:
    // Null without a normal picture.
    static CheckButton* create(engine::Sprite* sprite, engine::Sprite* downSprite, std::string_view name);
    bool initWithBackgroundSpriteAndDownSprite(engine::Sprite* sprite, engine::Sprite* downSprite,
                                               std::string_view name);
    void setBackgroundSpriteForState(engine::Sprite* sprite, engine::ControlState state);
    engine::Sprite* getBackgroundSpriteForState(engine::ControlState state) const;
    engine::Sprite* getBackgroundSprite() const { return shown_; }

protected:
    void needsLayout() override;

private:
    std::map<engine::ControlState, engine::Ref<engine::Sprite>> sprites_;
    engine::Ref<engine::Sprite> shown_;
};

// A sprite that asks the asset cache for its picture `delay` seconds after it is made, once, and shows it when it
// arrives; going, it gives the picture back.
class CCAsyncSprite : public engine::Sprite {
public:
    static constexpr int kAssetType = 8;

    ~CCAsyncSprite() override;
    // The load starts `delay` seconds after the sprite first enters the running scene.
    static CCAsyncSprite* create(std::string_view path, float delay = 0);
    const std::string& path() const { return path_; }
    bool hasStartedLoading() const { return started_; }

    void onEnter() override;

private:
    void startLoading();

    std::string path_;
    float delay_ = 0;
    bool scheduled_ = false;
    bool started_ = false;
    bool loaded_ = false;
};

// A plain pair of points.
class CustomData : public engine::Object {
public:
    static CustomData* createData(engine::Vec2 begin, engine::Vec2 end);
    engine::Vec2 getBeginPoint() const { return begin_; }
    engine::Vec2 getEndPoint() const { return end_; }

private:
    engine::Vec2 begin_;
    engine::Vec2 end_;
};
