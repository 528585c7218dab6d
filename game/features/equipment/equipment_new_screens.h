// The screens of equipment by occupation: the overview paged by occupation and its rows, the hero picker with its
// rows of eight heroes, and one hero's list of items with its rows of two bars.
#pragma once

#include "engine/controls/control_button.h"
#include "engine/scene/nine_slice_sprite.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "game/ui/icons/hero_icons.h"
#include "game/ui/icons/item_icons.h"
#include "game/ui/icons/lineup_icons.h"
#include "game/ui/screen/screen.h"
#include "game/ui/widgets/buttons.h"
#include "game/ui/widgets/custom_table_view.h"

// Ties the named nodes of layout files to typed members, so that the controller can use them
// without looking them up. Each member is given its screen and the node's name, and that name has
// to match the layout exactly. The classes hold no state of play and make no decisions; each names
// UIEquipmentNewLogic as its controller. That class is only declared here, because its own header
// includes this one and a full include would go round in a circle. Three are full screens, and the
// others are list rows or the pieces that rows are built from.
class UIEquipmentNewLogic;

class UIEquipmentNew : public Screen<UIEquipmentNew, UIEquipmentNewLogic> {
public:
    // Set on the three full screens and left out of the rows and their pieces.
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/EquipmentNew/UIEquipmentNew.ccbi";
    // Sizes the array of page buttons. The controller has one click handler for each of the four,
    // so the two change together.
    static constexpr int kPages = 4;

    Member<engine::ControlButton> closeBtn{this, "UIEquipmentNewCloseBtn"};
    // The braces take the button's number, counted from 1, which gives UIEquipmentNewPageBtn1 to
    // UIEquipmentNewPageBtn4, the names that the controller's handlers end in.
    Members<CCSpriteButton, kPages> pageBtns{this, "UIEquipmentNewPageBtn{}"};
    Member<CustomTableView> list{this, "UIEquipmentNewScrollView"};
    // The track and the thumb are pictures apart from the list. Nothing in this class joins them
    // to it, so whoever binds the list has to hand them over as its scroll bar.
    Member<engine::NineSliceSprite> track{this, "UIEquipmentNewProgressBarBack"};
    Member<engine::NineSliceSprite> thumb{this, "UIEquipmentNewProgressBar"};
};

// A row of the overview's list. It has a layout file of its own, so it can be made as many times
// as the table needs.
class UIEquipmentScrollViewNew : public Screen<UIEquipmentScrollViewNew, UIEquipmentNewLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/EquipmentNew/UIEquipmentScrollViewNew.ccbi";

    Member<engine::Label> name{this, "UIEquipmentScrollViewNewName"};
    Member<engine::Label> descLabel01{this, "UIEquipmentScrollViewNewDescLabel01"};
    Member<engine::Label> level{this, "UIEquipmentScrollViewNewLevel"};
    Member<engine::Label> isBind{this, "UIEquipmentScrollViewNewIsBind"};
    // The number is padded to two digits here, Icon01 and not Icon1, unlike the page buttons
    // above. With the padding dropped, the names would no longer match the layout's.
    Members<UIItemClickSlider, 7> icons{this, "UIEquipmentScrollViewNewIcon{:02}"};
    Member<CCSpriteButton> composeBtn{this, "UIEquipmentScrollViewNewComposeBtn"};

    void bind(Binder& layout);
};

class UIEquipMemberList : public Screen<UIEquipMemberList, UIEquipmentNewLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/EquipmentNew/UIEquipMemberList.ccbi";
    // Sizes both the attribute labels and their number labels, so an index that is valid in one is
    // valid in the other. An eighth attribute would have no pair to go into.
    static constexpr int kAttributes = 7;

    Member<engine::Label> descLabel01{this, "UIEquipMemberListDescLabel01"};
    Member<engine::ControlButton> closeBtn{this, "UIEquipMemberListCloseBtn"};
    Member<engine::NineSliceSprite> track{this, "UIEquipMemberListProgressBarBack"};
    Member<engine::NineSliceSprite> thumb{this, "UIEquipMemberListProgressBar"};
    Member<CustomTableView> list{this, "UIEquipMemberListScrollView"};
    Member<engine::Label> descLabel02{this, "UIEquipMemberListDescLabel02"};
    Member<CCSpriteButton> filterOtherBtn{this, "UIEquipMemberListFilterOtherBtn"};
    Member<CCSpriteButton> filterQualityBtn{this, "UIEquipMemberListFilterQualityBtn"};
    Member<UICharacterClick> memberIcon{this, "UIEquipMemberListMemberIcon"};
    Member<engine::Label> memberName{this, "UIEquipMemberListMemberName"};
    Member<engine::Label> descLabel03{this, "UIEquipMemberListDescLabel03"};
    Member<engine::Label> memberLevel{this, "UIEquipMemberListMemberLevel"};
    Member<engine::Label> powerNow{this, "UIEquipMemberListMemberPowerNow"};
    Member<engine::Label> powerNext{this, "UIEquipMemberListMemberPowerNext"};
    Member<engine::Label> descLabel04{this, "UIEquipMemberListDescLabel04"};
    Member<UIItemClickSlider> equipIcon{this, "UIEquipMemberListMemberEquipIcon"};
    Member<engine::Label> equipName{this, "UIEquipMemberListMemberEquipName"};
    Member<engine::Label> descLabel05{this, "UIEquipMemberListDescLabel05"};
    Member<engine::Label> equipLevel{this, "UIEquipMemberListMemberEquipLevel"};
    Member<engine::Label> equipPower{this, "UIEquipMemberListMemberEquipPower"};
    Members<engine::Label, kAttributes> attributes{this, "UIEquipMemberListMemberEquipAttribute{}"};
    // Entry i belongs beside entry i of attributes. The number stands inside the name here, as in
    // Attribute1Num, so the two arrays need separate patterns.
    Members<engine::Label, kAttributes> attributeNums{this, "UIEquipMemberListMemberEquipAttribute{}Num"};
    Member<engine::Node> equipNode{this, "UIEquipMemberListMemberEquipNode"};
    Member<engine::Label> equipNoneFlag{this, "UIEquipMemberListMemberEquipNoneFlag"};
    // Equip, unload and change are three separate buttons, each with its own handler in the
    // controller, so showing the right ones for a hero means setting each of them.
    Member<CCSpriteButton> equipBtn{this, "UIEquipMemberListEquipBtn"};
    Member<CCSpriteButton> unloadBtn{this, "UIEquipMemberListUnloadBtn"};
    Member<CCSpriteButton> changeBtn{this, "UIEquipMemberListChangeBtn"};
    Member<engine::Node> memberNode{this, "UIEquipMemberListMemberNode"};
};

// One hero of a picker row: the hero's icon and the item the hero wears.
class UIEquipMemberListAction : public Screen<UIEquipMemberListAction, UIEquipmentNewLogic> {
public:
    // The same name serves in each of a row's eight heroes, so it is unique only within one of
    // them and has to be looked up there, not across the whole row.
    Member<UICharacterClickGroupScroll> member{this, "UIEquipMemberListActionMember"};
    Member<UIItemClickSlider> equip{this, "UIEquipMemberListActionEquip"};
};

class UIEquipmentMemberListScrollView : public Screen<UIEquipmentMemberListScrollView, UIEquipmentNewLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/EquipmentNew/UIEquipmentMemberListScrollView.ccbi";
    // The controller's kHeroesPerRow is taken from this. Raising it calls for more icon nodes in
    // the layout as well, since the array below asks for one node per hero.
    static constexpr int kHeroes = 8;

    // Each element is a screen in itself with two members of its own. It comes as part of this
    // row's layout, which is why UIEquipMemberListAction names no layout file.
    Members<UIEquipMemberListAction, kHeroes> heroes{this, "UIEquipmentMemberListScrollViewIcon{:02}"};
};

class UIEquipmentList : public Screen<UIEquipmentList, UIEquipmentNewLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/EquipmentNew/UIEquipmentList.ccbi";

    Member<engine::Label> descLabel01{this, "UIEquipmentListDescLabel01"};
    Member<engine::ControlButton> closeBtn{this, "UIEquipmentListCloseBtn"};
    Member<engine::NineSliceSprite> track{this, "UIEquipmentListProgressBarBack"};
    Member<engine::NineSliceSprite> thumb{this, "UIEquipmentListProgressBar"};
    Member<CustomTableView> list{this, "UIEquipmentListScrollView"};
};

// One item of the list: its icon, name, level, binding and power, and the mark of an item the hero cannot use.
class UIEquipmentListBar : public Screen<UIEquipmentListBar, UIEquipmentNewLogic> {
public:
    // One handler serves this button in both bars of every row, so the handler has to work out the
    // bar from its sender.
    Member<CustomControlButton> btn{this, "UIEquipmentListBarBtn"};
    Member<UIItemClickSlider> icon{this, "UIEquipmentListBarIcon"};
    Member<engine::Label> name{this, "UIEquipmentListBarName"};
    Member<engine::Label> descLabel01{this, "UIEquipmentListBarDescLabel01"};
    Member<engine::Label> level{this, "UIEquipmentListBarLevel"};
    Member<engine::Label> isBind{this, "UIEquipmentListBarIsBind"};
    Member<engine::Label> power{this, "UIEquipmentListBarPower"};
    Member<engine::NineSliceSprite> unable{this, "UIEquipmentListBarUnable"};
};

class UIEquipmentListScrollView : public Screen<UIEquipmentListScrollView, UIEquipmentNewLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/EquipmentNew/UIEquipmentListScrollView.ccbi";

    // The bars are two named members rather than an array, so code that fills a row picks bar01 or
    // bar02 itself. Five items take three rows, and the last row's bar02 is then left without an
    // item.
    Member<UIEquipmentListBar> bar01{this, "UIEquipmentListScrollViewBar01"};
    Member<UIEquipmentListBar> bar02{this, "UIEquipmentListScrollViewBar02"};
};
