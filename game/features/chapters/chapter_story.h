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

    Members<engine::Label, kLines> lines{this, "UIChapterGameStartDescLabel{:02}"};
    Member<engine::ControlButton> skipBtn{this, "UIChapterGameStartSkipBtn"};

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

    Members<engine::Sprite, 5> positions{this, "UIChapterDevilStartPositon{}"};
    Member<engine::Label> name{this, "UIChapterDevilStartName"};
    Member<engine::Label> text{this, "UIChapterDevilStartText"};
    Member<engine::ControlButton> nextBtn{this, "UIChapterDevilStartNextBtn"};
    Member<engine::ControlButton> skipBtn{this, "UIChapterDevilStartSkipBtn"};
    Member<engine::Node> node{this, "UIChapterDevilStartNode"};
    std::array<Speaker, 2> speakers;
    Member<engine::Sprite> emoji{this, "UIChapterDevilStartNPC1Emoji"};  // where the first speaker's emote plays

    void bind(Binder& layout);
};
