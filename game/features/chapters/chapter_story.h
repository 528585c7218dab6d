// The chapter map's story pieces: the introduction of a first game, thirteen lines that appear one after the other,
// and the two-speaker story dialog that a tap moves on line by line.
#pragma once

#include <array>

#include "engine/controls/control_button.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "game/ui/screen/screen.h"

class UIChapterLogic;

class UIChapterGameStart : public Screen<UIChapterGameStart, UIChapterLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Chapter/UIChapterGameStart.ccbi";
    static constexpr const char* kTimeline = "GameStart";
    static constexpr int kLines = 13;

    std::array<engine::Ref<engine::Label>, kLines> lines;
    engine::Ref<engine::ControlButton> skipBtn;

    void bind(Binder& layout);
    void onEnter() override;
};

class UIChapterDevilStart : public Screen<UIChapterDevilStart, UIChapterLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Chapter/UIChapterDevilStart.ccbi";
    static constexpr int kEmojiTag = 888888;
    static constexpr int kEmojiZ = 999;

    // One speaker's picture, its shadow and the mark that it is the one talking.
    struct Speaker {
        engine::Ref<engine::Sprite> shadow, icon, selected;
    };

    std::array<engine::Ref<engine::Sprite>, 5> positions;
    engine::Ref<engine::Label> name, text;
    engine::Ref<engine::ControlButton> nextBtn, skipBtn;
    engine::Ref<engine::Node> node;
    std::array<Speaker, 2> speakers;
    engine::Ref<engine::Sprite> emoji;  // where the first speaker's emote plays

    void bind(Binder& layout);
    void onEnter() override;
};
