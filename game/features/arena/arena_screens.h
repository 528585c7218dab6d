// The arena's screens: the window with its three pages (the rank table, the level ladder and the rules), the ladder's
// eight level entries, a rank row, the combat-log popup with its rows, and the rules popup. The arena controller
// loads, fills and answers them all.
#pragma once

#include "engine/controls/control_button.h"
#include "engine/scene/nine_slice_sprite.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "game/ui/icons/player_heads.h"
#include "game/ui/screen/screen.h"
#include "game/ui/widgets/buttons.h"
#include "game/ui/widgets/custom_scroll_view.h"
#include "game/ui/widgets/custom_table_view.h"

// Declared only, because the controller's header includes this one and the screens need just its
// name as a template argument.
class UIArenaLogic;

// The arena's pages (UI_TYPE_ARENA).
enum UI_TYPE_ARENA { UI_TYPE_ARENA_RANK = 1, UI_TYPE_ARENA_LADDER = 2, UI_TYPE_ARENA_RULES = 3 };

// The ladder page's content: one entry for each arena level, entry N for level id N.
class UIArenaNewBar : public Screen<UIArenaNewBar, UIArenaLogic> {
public:
    // Sizes every array below and is also the bound refreshLadder checks a level id against before
    // it indexes them, so level 8 sits at index 7.
    static constexpr int kLevels = 8;

    Members<engine::NineSliceSprite, kLevels> defaultBack{this, "UIArenaNewBarDefaultBack{}"};
    // Shown by refreshLadder on the entry of the player's own level and hidden on the other
    // entries it fills.
    Members<engine::NineSliceSprite, kLevels> selectedBack{this, "UIArenaNewBarSelectedBack{}"};
    Members<engine::NineSliceSprite, kLevels> integralBack{this, "UIArenaNewBarIntegralBack{}"};
    // Takes its figure from the model's second rewards. If this label, the icon or the reward
    // label is missing for a level, refreshLadder leaves out that level's whole entry.
    Members<engine::Label, kLevels> integral{this, "UIArenaNewBarIntegralLabel{}"};
    Members<engine::Sprite, kLevels> levelIcon{this, "UIArenaNewBarLevelIcon{}"};
    // Takes its figure from the model's first rewards, the list the rules page's reward is also
    // read from.
    Members<engine::Label, kLevels> reward{this, "UIArenaNewBarRewardNum{}"};
    Members<engine::Node, kLevels> rewardNode{this, "UIArenaNewBarRewardNode{}"};
    Members<engine::Node, kLevels> node{this, "UIArenaNewBarNode{}"};
};

// The three pages are nodes of this one screen, not screens of their own. initUIArenaInfo shows
// one page's nodes and hides the rest, while the player's figures are filled separately by
// refreshUI, whichever page is on show.
class UIArenaNew : public Screen<UIArenaNew, UIArenaLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/ArenaNew/UIArenaNew.ccbi";

    Member<engine::Label> title{this, "UIArenaNewTitle"};
    Member<engine::ControlButton> closeBtn{this, "UIArenaNewCloseBtn"};
    // Leads to the ladder page, whatever its name suggests; a match is started by matchBtn.
    Member<CCSpriteButton> battleBtn{this, "UIArenaNewBattleBtn"};
    Member<CCSpriteButton> rankBtn{this, "UIArenaNewRankBtn"};
    // Leads to the rules page and is disabled while that page is on show.
    Member<CCSpriteButton> roleBtn{this, "UIArenaNewRoleBtn"};
    // The format pads the number to two digits, so 3 is looked up as 03, unlike the plain numbers
    // in the ladder's names.
    Members<engine::Label, 5> descLabels{this, "UIArenaNewDescLabel{:02}"};
    // The medals the player holds in the bag, whereas badge below shows the week's amount against
    // its maximum, as in 40/100.
    Member<engine::Label> badgeTotal{this, "UIArenaNewBadgeTotalLabel"};
    Member<engine::Sprite> levelIcon{this, "UIArenaNewLevelIcon"};
    Member<engine::Label> playerName{this, "UIArenaNewPlayerName"};
    Member<engine::Label> rank{this, "UIArenaNewRankLabel"};
    Member<engine::Label> integral{this, "UIArenaNewIntegralLabel"};
    Member<engine::Label> badge{this, "UIArenaNewBadgeLabel"};
    // Challenges fought over the day's allowance, as in 3/5; the same two numbers decide whether
    // matchBtn is enabled.
    Member<engine::Label> count{this, "UIArenaNewCount"};
    // Shows the price of a further challenge, not a number of purchases.
    Member<engine::Label> buyCount{this, "UIArenaNewBuyCount"};
    Member<engine::ControlButton> matchBtn{this, "UIArenaNewMatchBtn"};
    Member<engine::ControlButton> shopBtn{this, "UIArenaNewShopBtn"};
    Member<engine::ControlButton> combatLogBtn{this, "UIArenaNewCombatLogBtn"};
    Member<engine::ControlButton> buyBtn{this, "UIArenaNewBuyBtn"};
    // Visible on the ladder page only; the entries that refreshLadder fills are in bar.
    Member<CustomScrollView> ladder{this, "UIArenaNewScrollView"};
    Member<UIArenaNewBar> bar{this, "UIArenaNewBar"};
    // The node's name is also the name of the row class below: this member is the table, that
    // class is one of its rows. Its rows are bound once, when the window is first loaded.
    Member<CustomTableView> rankTable{this, "UIArenaNewRankTableView"};
    // Visible on both the rank page and the ladder page, while node2 belongs to the rules page
    // alone.
    Member<engine::Node> node1{this, "UIArenaNewNode1"};
    // The rules page writes index 4 with the level's name and index 6 with the points.
    Members<engine::Label, 7> content{this, "UIArenaNewBarContent{}"};
    // These three names carry no number, which sets them apart from the ladder's numbered ones
    // that begin the same way.
    Member<engine::Label> rulesReward{this, "UIArenaNewBarRewardNum"};
    Member<engine::Label> rulesBestLevel{this, "UIArenaNewBarLevel"};
    Member<engine::Label> rulesBestPoints{this, "UIArenaNewBarIntegral"};
    // Sent back to its top each time the rules page is filled.
    Member<CustomScrollView> rules{this, "UIArenaNewRoleScrollView"};
    Member<engine::Node> node2{this, "UIArenaNewNode2"};
};

// One row of the rank table; its look-up button's tag is the row's player id.
class UIArenaNewRankTableView : public Screen<UIArenaNewRankTableView, UIArenaLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/ArenaNew/UIArenaNewRankScrollView.ccbi";

    Member<engine::Label> rankId{this, "UIArenaNewRankScrollViewRankID"};
    Member<engine::Label> name{this, "UIArenaNewRankScrollViewRankName"};
    Member<engine::Label> integral{this, "UIArenaNewRankScrollViewIntegral"};
    Member<CustomSpriteButton> lookupBtn{this, "UIArenaNewRankScrollViewLookupBtn"};
};

// A registered class of the rank table that no layout of its own holds and no code loads.
class UIArenaNewRank : public Screen<UIArenaNewRank, UIArenaLogic> {
public:
    Member<CustomTableView> table{this, "UIArenaNewRankTableView"};
};

// The popup opens when the log has arrived, not when the window's button is pressed; the button
// only asks for the log.
class UIArenaNewCombatLog : public Screen<UIArenaNewCombatLog, UIArenaLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/ArenaNew/UIArenaNewCombatLog.ccbi";

    Member<engine::ControlButton> closeBtn{this, "UIArenaNewCombatLogCloseBtn"};
    Member<engine::Label> title{this, "UIArenaNewCombatLogTitle"};
    Members<engine::Label, 2> descLabels{this, "UIArenaNewCombatLogDescLabel{:02}"};
    // The node bears a task screen's name. It is the name the layout is searched for, so it must
    // not be tidied up on its own.
    Member<CustomTableView> list{this, "UITaskMainNodeScroll"};
    // Track and thumb are the two parts of the list's scroll bar.
    Member<engine::NineSliceSprite> track{this, "UIArenaNewCombatLogProgressBarBack"};
    Member<engine::NineSliceSprite> thumb{this, "UIArenaNewCombatLogProgressBar"};
};

// One fight of the combat log; the opponent's head carries the opponent's id.
class UIArenaNewCombatLogBar : public Screen<UIArenaNewCombatLogBar> {
public:
    static constexpr const char* kLayout = "20130603/Files/ArenaNew/UIArenaNewCombatLogBar.ccbi";

    Member<engine::Label> result{this, "UIArenaNewCombatLogBarResultLabel"};
    Member<engine::Label> integral{this, "UIArenaNewCombatLogBarIntegral"};
    Member<engine::Label> name{this, "UIArenaNewCombatLogBarOpponentName"};
    Member<engine::Label> time{this, "UIArenaNewCombatLogBarCombatOccurrenceTime"};
    Member<UIPlayerActionClick> icon{this, "UIArenaNewCombatLogBarOpponentIcon"};
};

// The rules popup's scrolled content.
class UIArenaNewRoleBar : public Screen<UIArenaNewRoleBar, UIArenaLogic> {
public:
    Member<engine::Label> content4{this, "UIArenaNewBarContent4"};
};

// Has labels for the same five figures as the window's rules page: level, points, best level, best
// points and reward. The two are separate screens with separate labels, so a change to what one
// displays does not reach the other.
class UIArenaNewRole : public Screen<UIArenaNewRole, UIArenaLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/ArenaNew/UIArenaNewRole.ccbi";

    Member<engine::ControlButton> closeBtn{this, "UIArenaNewRoleCloseBtn"};
    Member<engine::Label> title{this, "UIArenaNewRoleTitle"};
    Member<CustomScrollView> scroll{this, "UIArenaNewRoleScrollView"};
    Member<UIArenaNewRoleBar> content{this, "UIArenaNewRoleBar"};
    // The numbers in the names belong to the layout and follow no order of the members here.
    Member<engine::Label> level{this, "UIArenaNewBarContent5"};
    Member<engine::Label> points{this, "UIArenaNewBarContent7"};
    Member<engine::Label> bestLevel{this, "UIArenaNewBarLevel"};
    Member<engine::Label> bestPoints{this, "UIArenaNewBarIntegral"};
    Member<engine::Label> reward{this, "UIArenaNewBarRewardNum"};
    Member<engine::Node> rewardNode{this, "UIArenaNewBarRewardNode"};
};
