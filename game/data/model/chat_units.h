// The pieces a chat line is drawn from: plain text, a clickable player name, an expression picture and a clickable
// item link. A unit is as large as its content, and a touch strictly inside it calls its click target.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/input/touch_dispatcher.h"
#include "engine/render/sprite_frame.h"
#include "engine/scene/layer.h"
#include "engine/text/label.h"
#include "game/data/model/record.h"

class BaseChatUnit : public engine::Layer, public engine::TouchHandler {
    DATA_VALUE(std::string, ChatUnitInfo, {})
    DATA_VALUE(bool, WordWarp, false)
    DATA_VALUE(engine::Color, ChatUnitColor, engine::Color(0, 0, 255))
    DATA_VALUE(int, CurChatChannel, 0)
    DATA_VALUE(int, LineNum, 0)

public:
    using Click = std::function<void(BaseChatUnit*)>;

    // Null when the label cannot be made (a missing font).
    static BaseChatUnit* create(std::string_view text, std::string_view font, float fontSize,
                                engine::Size dimensions = {}, engine::HAlign horizontal = engine::HAlign::Center,
                                engine::VAlign vertical = engine::VAlign::Top) {
        return make<BaseChatUnit>(text, font, fontSize, dimensions, horizontal, vertical);
    }

    bool initChatUnit(std::string_view text, std::string_view font, float fontSize, engine::Size dimensions,
                      engine::HAlign horizontal, engine::VAlign vertical);
    // The content's colour and alignment; a picture has neither.
    void setColor(engine::Color color) override;
    void setHorizontalAlignment(engine::HAlign alignment);
    // The target is kept alive while it is the unit's.
    void setClickCallBack(engine::Object* target, Click click);
    engine::Node* content() const { return content_; }
    void setTouchPriority(int priority) { touchPriority_ = priority; }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void registerWithTouchDispatcher();

protected:
    template <class Unit>
    static Unit* make(std::string_view text, std::string_view font, float fontSize, engine::Size dimensions,
                      engine::HAlign horizontal, engine::VAlign vertical) {
        Unit* unit = engine::create<Unit>();
        return unit->initChatUnit(text, font, fontSize, dimensions, horizontal, vertical) ? unit : nullptr;
    }
    void setContent(engine::Node* content);

private:
    Ref<engine::Object> target_;
    Click click_;
    engine::Node* content_ = nullptr;  // a child, owned by the unit
    int touchPriority_ = 0;
};

class HeadChatUnit : public BaseChatUnit {
    DATA_VALUE(int, RoleId, 0)
    DATA_VALUE(std::string, RoleName, {})

public:
    static HeadChatUnit* create(std::string_view text, std::string_view font, float fontSize,
                                engine::Size dimensions = {}, engine::HAlign horizontal = engine::HAlign::Center,
                                engine::VAlign vertical = engine::VAlign::Top) {
        return make<HeadChatUnit>(text, font, fontSize, dimensions, horizontal, vertical);
    }
};

class ItemChatUnit : public BaseChatUnit {
    DATA_VALUE(int, ItemId, 0)
    DATA_VALUE(int, RoleId, 0)
    DATA_VALUE(int, ItemIndex, 0)
    DATA_VALUE(int, HorseId, 0)

public:
    static ItemChatUnit* create(std::string_view text, std::string_view font, float fontSize,
                                engine::Size dimensions = {}, engine::HAlign horizontal = engine::HAlign::Center,
                                engine::VAlign vertical = engine::VAlign::Top) {
        return make<ItemChatUnit>(text, font, fontSize, dimensions, horizontal, vertical);
    }
};

class FaceChatUnit : public BaseChatUnit {
public:
    // Null without a frame.
    static FaceChatUnit* create(engine::SpriteFrame* frame);
    bool initChatUnit(engine::SpriteFrame* frame);
};
