// The activity centre's screens outside its window: the online gifts' countdown popup and its look-up of the whole
// chain, the notice popup, the share popup, the answer book and the gift-code popup; and the information pages the
// window shows (the town crier's announcement, the messengers' circle, the gift-code page).
#pragma once

#include "engine/controls/control_button.h"
#include "engine/scene/nine_slice_sprite.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "game/ui/icons/item_icons.h"
#include "game/ui/screen/screen.h"
#include "game/ui/widgets/buttons.h"
#include "game/ui/widgets/custom_scroll_view.h"
#include "game/ui/widgets/custom_table_view.h"
#include "game/ui/widgets/edit_box.h"

class UIActivityLogic;

// The next gift of the online chain, the time to it, and the ways to claim it and to look at the whole chain.
class UIActivityCountdown : public Screen<UIActivityCountdown, UIActivityLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Activity/UIActivityCountdown.ccbi";
    // The middle of the items' row in the frame its layout gives them, and their spacing.
    static constexpr float kItemsCentre = 590;
    static constexpr int kItemStep = 120;

    Member<engine::ControlButton> closeBtn{this, "UIActivityCountdownCloseBtn"};
    Member<engine::Label> title{this, "UIActivityCountdownTitle"};
    Member<engine::Label> descLabel01{this, "UIActivityCountdownDescLabel01"};
    Member<CCSpriteButton> getBtn{this, "UIActivityCountdownGetBtn"};
    Member<CCSpriteButton> lookupBtn{this, "UIActivityCountdownLookupBtn"};
    Member<engine::Label> count{this, "UIActivityCountdownCount"};
    Members<UIItemClick, 3> items{this, "UIActivityCountdownItem{}"};
};

class UICountdownLookup : public Screen<UICountdownLookup, UIActivityLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Activity/UICountdownLookup.ccbi";

    Member<engine::ControlButton> closeBtn{this, "UICountdownLookupCloseBtn"};
    Member<engine::Label> title{this, "UICountdownLookupTitle"};
    Member<CustomTableView> list{this, "UICountdownLookupScrollView"};
    Member<engine::NineSliceSprite> track{this, "UICountdownLookupProgressBarBack"};
    Member<engine::NineSliceSprite> thumb{this, "UICountdownLookupProgressBar"};
    Member<engine::Label> descLabel01{this, "UICountdownLookupDescLabel01"};
    Member<engine::Label> count{this, "UICountdownLookupCount"};
};

// One gift of the chain: its text, its items and the mark of a gift taken.
class UICountdownScrollView : public Screen<UICountdownScrollView, UIActivityLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Activity/UICountdownScrollView.ccbi";

    Member<engine::Label> desc{this, "UICountdownScrollViewDesc"};
    Members<UIItemClickSlider, 5> icons{this, "UICountdownScrollViewIcon{}"};
    Member<engine::Node> flag{this, "UICountdownScrollViewFlag"};
};

// The server's notice: its title over its text, which scrolls. Closing it lets the login go on.
class UIAffiche : public Screen<UIAffiche, UIActivityLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Activity/UIAffiche.ccbi";

    Member<engine::ControlButton> closeBtn{this, "UIAfficheCloseBtn"};
    Member<engine::Label> title{this, "UIAfficheTitle"};
    Member<CustomScrollView> list{this, "UIAfficheTableView"};
    Member<engine::Label> titleLabel{this, "UIAfficheTitleLabel"};
    Member<engine::NineSliceSprite> track{this, "UIAfficheProgressBarBack"};
    Member<engine::NineSliceSprite> thumb{this, "UIAfficheProgressBar"};
};

// The notice's text, a row of its own in the popup's list.
class UIAfficheScrollView : public Screen<UIAfficheScrollView> {
public:
    static constexpr const char* kLayout = "20130603/Files/Activity/UIAfficheScrollView.ccbi";

    Member<engine::Label> content{this, "UIAfficheScrollViewContent"};
};

// The town crier's page: the last notice, its title over its text, which scrolls.
class UIActivityAnnouncement : public Screen<UIActivityAnnouncement, UIActivityLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Activity/UIActivityAnnouncement.ccbi";

    Member<CustomScrollView> scroll{this, "UIAnnouncementScrollView"};
    Member<engine::NineSliceSprite> track{this, "UIAnnouncementProgressBarBack"};
    Member<engine::NineSliceSprite> thumb{this, "UIAnnouncementProgressBar"};
    Member<engine::Label> name{this, "UIAnnouncementName"};
    Member<engine::Label> body{this, "UIAnnouncementScrollViewScrollViewLabel"};
};

// The container of the town crier's scroll view; its label binds to the page, the root of their file.
class UIAnnouncementScrollView : public Screen<UIAnnouncementScrollView> {};

// The messengers' circle: what joining it earns, a row a reward, with no claim.
class UIActivityZBGroup : public Screen<UIActivityZBGroup, UIActivityLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Activity/UIActivityZBGroup.ccbi";

    Member<CustomTableView> list{this, "UIActivityZBGroupScrollView"};
    Member<engine::NineSliceSprite> track{this, "UIActivityZBGroupProgressBarBack"};
    Member<engine::NineSliceSprite> thumb{this, "UIActivityZBGroupProgressBar"};
    Member<engine::Label> descLabel01{this, "UIActivityZBGroupDescLabel01"};
    Member<engine::Label> timeDesc{this, "UIActivityZBGroupTimeDesc"};
    Member<engine::Label> descLabel02{this, "UIActivityZBGroupDescLabel02"};
    Member<engine::Label> desc{this, "UIActivityZBGroupDesc"};
};

class UIZBGroupScrollView : public Screen<UIZBGroupScrollView, UIActivityLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Activity/UIZBGroupScrollView.ccbi";

    Member<engine::Label> desc{this, "UIZBGroupScrollViewDesc"};
    Members<UIItemClickSlider, 5> icons{this, "UIZBGroupScrollViewIcon{}"};
};

// The gift-code page of the window.
class UIActivityInputKey : public Screen<UIActivityInputKey, UIActivityLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Activity/UIActivityInputKey.ccbi";
    static constexpr int kCodeLength = 20;

    Member<engine::Label> nodeTitle{this, "UIInputKeyNodeTitle"};
    Member<engine::Label> descLabel01{this, "UIInputKeyDescLabel01"};
    Member<CustomEditBox> inputBox{this, "UIInputKeyInputBox"};
    Member<CCSpriteButton> confirmBtn{this, "UIInputKeyConfirmBtn"};

    void onLoaded() override;
};

// The gift-code popup of the settings.
class UIInputKey : public Screen<UIInputKey, UIActivityLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Activity/UIInputKey.ccbi";

    Member<engine::ControlButton> closeBtn{this, "UIInputKeyCloseBtn"};
    Member<engine::Label> descLabel01{this, "UIInputKeyDescLabel01"};
    Member<CustomEditBox> inputBox{this, "UIInputKeyInputBox"};
    Member<CCSpriteButton> confirmBtn{this, "UIInputKeyConfirmBtn"};
    Member<engine::Label> title{this, "UIInputKeyTitle"};

    void onLoaded() override;
};

// The answer book: a question asked, the book's answer after its spell, the asks left today and the time to the next.
class UIAnswerBook : public Screen<UIAnswerBook, UIActivityLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Activity/UIAnswerBook.ccbi";

    Member<engine::ControlButton> closeBtn{this, "UIAnswerBookCloseBtn"};
    Member<engine::Label> title{this, "UIAnswerBookTitle"};
    Member<engine::Label> descLabel01{this, "UIAnswerBookDescLabel01"};
    Member<CCSpriteButton> questionBtn{this, "UIAnswerBookQuestionBtn"};
    Member<engine::Node> backImage{this, "UIAnswerBookBackImage"};
    Member<engine::Label> count{this, "UIAnswerBookCount"};
    Member<engine::Node> ani{this, "UIAnswerBookAni"};
    Member<engine::Label> result{this, "UIAnswerBookResult"};
    Member<engine::Node> resultNode{this, "UIAnswerBookResultNode"};
    Member<engine::Label> timeCount{this, "UIAnswerBookTimeCount"};
};

// The share popup: what sharing the game earns, and the button that shares it.
class UIShare : public Screen<UIShare, UIActivityLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Activity/UIShare.ccbi";

    Member<engine::Label> title1{this, "UIShareTitle1"};
    Member<engine::ControlButton> closeBtn{this, "UIShareCloseBtn"};
    Member<engine::Label> desc{this, "UIShareDesc"};
    Member<UIItemClick> rewardIcon{this, "UIShareRewardNode1Icon"};
    Member<CCSpriteButton> shareBtn{this, "UIShareBtn"};
    Member<engine::Label> desc2{this, "UIShareDesc2"};
};
