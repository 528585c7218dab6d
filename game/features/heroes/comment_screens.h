// The comments of a hero: the list, one comment row with its like button, and the one-line input popup.
#pragma once

#include "engine/controls/edit_box.h"
#include "engine/scene/nine_slice_sprite.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "game/ui/screen/screen.h"
#include "game/ui/widgets/buttons.h"
#include "game/ui/widgets/custom_table_view.h"

class UIMemberLogic;

class UIComment : public Screen<UIComment, UIMemberLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Member/UIComment.ccbi";

    Member<engine::ControlButton> closeBtn{this, "UICommentCloseBtn"};
    Member<CustomTableView> table{this, "UICommentTableView"};
    Member<engine::NineSliceSprite> track{this, "UICommentProgressBarBack"};
    Member<engine::NineSliceSprite> thumb{this, "UICommentProgressBar"};
    Member<CCSpriteButton> addBtn{this, "UICommentAddBtn"};
    Member<engine::Label> emptyLabel{this, "UICommentDescLabel01"};
    // Fixed captions and decoration: bound so that the layout and the class name the same members.
    Member<engine::Label> fixedTitle{this, "UICommentTitle"};
};

class UICommentScroll : public Screen<UICommentScroll, UIMemberLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Member/UICommentScroll.ccbi";

    Member<engine::Label> name{this, "UICommentScrollName"};
    Member<CustomControlButton> likeBtn{this, "UICommentScrollBtn"};
    Member<engine::Sprite> likeMark{this, "UIPlayerInfoModifyNameIcon"};
    Member<engine::Label> count{this, "UICommentScrollCount"};
    Member<engine::Label> text{this, "UICommentScrollText"};
};

class UICommentInput : public Screen<UICommentInput, UIMemberLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Member/UICommentInput.ccbi";
    static constexpr int kMaxCharacters = 40;

    Member<engine::ControlButton> closeBtn{this, "UICommentInputCloseBtn"};
    Member<engine::EditBox> box{this, "UICommentInputBox"};
    Member<CCSpriteButton> confirmBtn{this, "UICommentInputConfirmBtn"};

protected:
    void onLoaded() override;

public:
    // Fixed captions and decoration: bound so that the layout and the class name the same members.
    Member<engine::Label> fixedDescLabel01{this, "UICommentInputDescLabel01"};
    Member<engine::Label> fixedTitle{this, "UICommentInputTitle"};
};
