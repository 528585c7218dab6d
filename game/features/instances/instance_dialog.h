// The story told in battles: the dialog of speech bubbles that come one every two seconds, the first instance's
// prologue of two speakers, and its lesson on the leading hero's role.
#pragma once

#include <array>

#include <fmt/format.h>
#include "engine/controls/table_view.h"
#include "engine/scene/nine_slice_sprite.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"

#include "game/ui/icons/hero_icons.h"
#include "game/ui/screen/screen.h"
#include "game/ui/widgets/buttons.h"
#include "game/ui/widgets/custom_table_view.h"

class UIInstanceLogic;

class UIInstanceDialog : public Screen<UIInstanceDialog, UIInstanceLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Instance/UIInstanceDialog.ccbi";

    Member<CustomTableView> list{this, "UIInstanceDialogScrollView"};
    Member<CustomControlButton> nextBtn{this, "UIInstanceDialogNextBtn"};
    Member<CustomControlButton> skipBtn{this, "UIInstanceDialogSkipBtn"};
};

// One line: side 1 speaks on the left, 2 on the right, any other side is narration. A speaker's line stands in a band
// of three pieces, the middle one stretched to the text.
class UIInstanceDialogBubble : public UIBaseLayer {
public:
    static constexpr float kBackWidth = 577;  // the middle piece's own width, points
    static constexpr float kMinWidth = 240;
    static constexpr float kMaxWidth = 560;
    static constexpr float kTextInset = 8;  // of a right line's text in its band
    // A line wider than the widest band wraps inside it, in this size, in which two lines take about the band's
    // height; the band grows to hold the lines, this far beyond them above and below.
    static constexpr float kWrappedTextSize = 16;
    static constexpr float kTextMargin = 2;

    static const char* layoutFor(int side);
    // The band's middle for a text of the given width: 20 points of margin, within the bounds above.
    static float bubbleWidth(float textWidth);

    engine::Ref<engine::Label> name, text;
    engine::Ref<engine::NineSliceSprite> back1, back2, back3;
    engine::Ref<engine::Node> emoji;
    engine::Ref<UICharacterClickSlider> icon;

    // Left lines grow to the right from the head piece; right lines grow to the left from the tail piece.
    void fill(const std::string& speaker, const std::string& line);

protected:
    int side_ = 3;

private:
    // Sets the text, wrapped at the widest band when it is wider, and brings the band's height to hold it.
    void setLine(const std::string& line);

    float textSize_ = 0, textY_ = 0, bandHeight_ = 0;  // the layout's own, kept for a row that shows another line
};

// The three line layouts, whose members carry the layout's number.
template <int N>
class UIInstanceDialogScrollView
    : public Screen<UIInstanceDialogScrollView<N>, UIInstanceLogic, UIInstanceDialogBubble> {
public:
    UIInstanceDialogScrollView() { this->side_ = N; }

    void bind(Binder& layout) {
        const std::string prefix = fmt::format("UIInstanceDialogScrollView{}", N);
        if constexpr (N != 3) {
            layout.member(prefix + "Back1", this->back1);
            layout.member(prefix + "Back2", this->back2);
            layout.member(prefix + "Back3", this->back3);
            layout.member(prefix + "Name", this->name);
            layout.member(prefix + "Emoji", this->emoji);
            layout.member(prefix + "Icon", this->icon);
        }
        layout.member(prefix + "Text", this->text);
    }
};

// The prologue of the first instance: one line at a time, the speaking side marked.
class UIStartDialog : public Screen<UIStartDialog, UIInstanceLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Instance/UIStartDialog.ccbi";

    Member<engine::Label> name1{this, "UIStartDialogName1"};
    Member<engine::Label> name2{this, "UIStartDialogName2"};
    Member<engine::Label> text{this, "UIStartDialogText"};
    Member<engine::Sprite> npc1Icon{this, "UIStartDialogNPC1Icon"};
    Member<engine::Sprite> npc2Icon{this, "UIStartDialogNPC2Icon"};
    Member<engine::NineSliceSprite> npc1Shadow{this, "UIStartDialogNPC1Shadow"};
    Member<engine::NineSliceSprite> npc1Selected{this, "UIStartDialogNPC1Selected"};
    Member<engine::NineSliceSprite> npc2Shadow{this, "UIStartDialogNPC2Shadow"};
    Member<engine::NineSliceSprite> npc2Selected{this, "UIStartDialogNPC2Selected"};
    Member<CustomControlButton> nextBtn{this, "UIStartDialogNextBtn"};
    Member<CustomControlButton> skipBtn{this, "UIStartDialogSkipBtn"};
    Member<engine::Node> node{this, "UIStartDialogNode"};
};

// The first instance's lesson: what the leading hero's role does; one of the four role pictures is shown.
class UIInstanceDialogGuide : public Screen<UIInstanceDialogGuide, UIInstanceLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Instance/UIInstanceDialogGuide.ccbi";

    Members<engine::Label, 4> descs{this, "UIInstanceDialogGuideDescLabel{:02}"};
    Member<engine::Sprite> leaderDefence{this, "UIInstanceDialogGuideLeaderDefence"};
    Member<engine::Sprite> leaderAssitant{this, "UIInstanceDialogGuideLeaderAssitant"};
    Member<engine::Sprite> leaderAttack{this, "UIInstanceDialogGuideLeaderAttack"};
    Member<engine::Sprite> leaderHeal{this, "UIInstanceDialogGuideLeaderHeal"};
    Member<engine::ControlButton> closeBtn{this, "UIInstanceDialogGuideCloseBtn"};
};
