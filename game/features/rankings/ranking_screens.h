// The leaderboards' screens: the window with its tabs and its two tables, a leaderboard row and a treasure row, a
// ranked player's card, and the look-up of that player's treasures with its grid rows. The leaderboard controller
// loads, fills and answers them all.
#pragma once

#include "engine/controls/control_button.h"
#include "engine/scene/nine_slice_sprite.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "game/ui/icons/hero_icons.h"
#include "game/ui/icons/item_icons.h"
#include "game/ui/icons/player_heads.h"
#include "game/ui/screen/screen.h"
#include "game/ui/widgets/buttons.h"
#include "game/ui/widgets/custom_scroll_view.h"
#include "game/ui/widgets/custom_table_view.h"

// Only declared, because ranking_logic.h includes this header and including it back would make a
// cycle.
class UIRankingListLogic;

// The ranking kinds (UI_TYPE_RANKING), sent as the leaderboard request's byte.
enum UI_TYPE_RANKING {
    // The same number serves as the request's byte, the tab button's tag and the key of the tab's
    // name in the database, so the values must not be renumbered. They start above 0, which tagOf
    // returns for a sender without a tag.
    UI_TYPE_RANKING_POWER = 1,
    UI_TYPE_RANKING_LEVEL = 2,
    UI_TYPE_RANKING_HEROES = 3,
    // The one kind with its own table and own-row class; its row count is one less than the amount
    // received.
    UI_TYPE_RANKING_TREASURE = 4
};

// A leaderboard row of kinds other than the treasures'; also the window's own row.
class UIRankingListBar : public Screen<UIRankingListBar, UIRankingListLogic> {
public:
    // The strings below are the names of nodes in this layout, so a rename has to be made in both
    // places.
    static constexpr const char* kLayout = "20130603/Files/Ranking/UIRankingListBar.ccbi";

    Member<engine::Label> name{this, "UIRankingListBarName"};
    // Emptied in listed rows when the kind has no value icon, because the row may have shown
    // another kind before.
    Member<engine::Label> value{this, "UIRankingListBarParametersValue"};
    // Holds the rank, whatever its name says: the number from 11 on, or the word for the unranked.
    // showRank shows either this or the cup, not both.
    Member<engine::Label> team{this, "UIRankingListBarTeam"};
    Member<engine::Sprite> cup{this, "UIRankingListBarCup"};
    Member<engine::Sprite> valueIcon{this, "UIRankingListBarParametersIcon"};
    Member<UIPlayerActionClick> playerIcon{this, "UIRankingListBarPlayerIcon"};
    // Its tag is the player id to ask for. The own row hides it, and the player's entry in the
    // list has it disabled.
    Member<CustomSpriteButton> lookupBtn{this, "UIRankingListBarLookupBtn"};
    // Listed rows show this one and the own row shows pattern2, so the two must be switched
    // together.
    Member<engine::NineSliceSprite> pattern1{this, "UIRankingListBarPattern1"};
    Member<engine::NineSliceSprite> pattern2{this, "UIRankingListBarPattern2"};
    Member<engine::Node> node1{this, "UIRankingListBarNode1"};
};

// A treasure leaderboard row: the player and the best treasure; also the window's own row of that kind.
class UIRankingTreasureBar : public Screen<UIRankingTreasureBar, UIRankingListLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Ranking/UIRankingTreasureBar.ccbi";

    Member<engine::Label> name{this, "UIRankingTreasureBarName"};
    // The score of the treasure in the item slot; empty in the own row when the player has no
    // treasure.
    Member<engine::Label> highScore{this, "UIRankingTreasureBarHighScore"};
    // The rank as in the leaderboard row, but in the list it is counted from the row's place.
    Member<engine::Label> team{this, "UIRankingTreasureBarTeam"};
    Member<engine::Label> descLabel01{this, "UIRankingTreasureBarDescLabel01"};
    Member<engine::Sprite> cup{this, "UIRankingTreasureBarCup"};
    Member<UIPlayerActionClick> playerIcon{this, "UIRankingTreasureBarPlayerIcon"};
    // In a listed row it carries the boxed row index, with which a tap finds the treasure; in the
    // own row it has no handler.
    Member<UIItemClickSlider> item{this, "UIRankingTreasureBarItem01"};
    Member<CustomSpriteButton> lookupBtn{this, "UIRankingTreasureBarLookupBtn"};
    Member<engine::NineSliceSprite> pattern1{this, "UIRankingTreasureBarPattern1"};
    Member<engine::NineSliceSprite> pattern2{this, "UIRankingTreasureBarPattern2"};
    Member<engine::Node> node1{this, "UIRankingTreasureBarNode1"};
};

// One tab; its button's tag is the ranking kind.
class UIRankingListButton : public Screen<UIRankingListButton, UIRankingListLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Ranking/UIRankingListButton.ccbi";

    // Disabled while its tab is the chosen one, so a second press cannot reach selectLeftItem.
    Member<engine::ControlButton> button{this, "UIRankingListButtonBtn"};
    // On a tab both patterns go on and off together as the mark of the choice, unlike in the rows,
    // where one replaces the other.
    Member<engine::Node> pattern1{this, "UIRankingListButtonPattern1"};
    Member<engine::Node> pattern2{this, "UIRankingListButtonPattern2"};
};

// Holds two pairs in the same window, myRank with table and myTreasureRank with treasureTable.
// refreshRankingList shows one pair and hides the other by the current kind, so a new kind must
// settle on one of them.
class UIRankingList : public Screen<UIRankingList, UIRankingListLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Ranking/UIRankingList.ccbi";

    // Its touch priority is also the base from which fillTreasureRow works out that of the
    // treasure slots.
    Member<engine::ControlButton> closeBtn{this, "UIRankingListCloseBtn"};
    Member<engine::Label> title{this, "UIRankingListTitle"};
    Member<UIRankingListBar> myRank{this, "UIRankingListMyRank"};
    Member<UIRankingTreasureBar> myTreasureRank{this, "UIRankingListMyTreasureRank"};
    Member<CustomTableView> table{this, "UIRankingListTableView"};
    // Its container is sized and filled in code by initLeftItem, one UIRankingListButton for each
    // kind that loads.
    Member<CustomScrollView> tabs{this, "UIRankingListScrollView2"};
    Member<CustomTableView> treasureTable{this, "UIRankingListTableView2"};
};

// A screen of its own, held apart from the window by the controller and opened by the player-info
// event, so it can stand without the leaderboard.
class UIRankingPlayerInfo : public Screen<UIRankingPlayerInfo, UIRankingListLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Ranking/UIRankingPlayerInfo.ccbi";
    // Sets the size of the followers array, whose name pattern has a {} for the slot's number; the
    // layout must hold as many slots.
    static constexpr int kHeroSlots = 10;

    Member<engine::ControlButton> closeBtn{this, "UIRankingPlayerInfoCloseBtn"};
    Member<UIPlayerActionClick> icon{this, "UIRankingPlayerInfoIcon"};
    Members<UICharacterClick, kHeroSlots> followers{this, "UIRankingPlayerInfoFollower{}"};
    Member<engine::Label> name{this, "UIRankingPlayerInfoName"};
    Member<engine::Label> level{this, "UIRankingPlayerInfoLevel"};
    Member<engine::Label> followerCount{this, "UIRankingPlayerInfoFollowerCount"};
    Member<engine::Label> ranking{this, "UIRankingPlayerInfoRanking"};
    Member<engine::Label> rankingNum{this, "UIRankingPlayerInfoRankingNum"};
    Member<engine::Label> power{this, "UIRankingPlayerInfoPower"};
    Member<CustomSpriteButton> treasureBtn{this, "UIRankingPlayerInfoTreasureBtn"};
};

// A row of seven treasures in the look-up's grid.
class UIRankingTreasureScroll : public Screen<UIRankingTreasureScroll> {
public:
    static constexpr const char* kLayout = "20130603/Files/Ranking/UIRankingTreasureScroll.ccbi";
    // The width of the grid: a change here needs a layout with the same number of icon nodes.
    static constexpr int kSlots = 7;

    Members<UIItemClickSlider, kSlots> icons{this, "UIRankingTreasureScrollIcon{}"};
};

class UIRankingTreasureLookup : public Screen<UIRankingTreasureLookup, UIRankingListLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Ranking/UIRankingTreasureLookup.ccbi";
    // Shared by the name and the value labels below, so that a name and its value stand at the
    // same index in both arrays.
    static constexpr int kAttributeLines = 6;

    Member<engine::Label> title{this, "UIRankingTreasureLookupTitle"};
    Member<engine::ControlButton> closeBtn{this, "UIRankingTreasureLookupCloseBtn"};
    Member<CustomTableView> grid{this, "UIRankingTreasureLookupScrollView"};
    Member<engine::NineSliceSprite> track{this, "UIRankingTreasureLookupProgressBarBack"};
    Member<engine::NineSliceSprite> thumb{this, "UIRankingTreasureLookupProgressBar"};
    Member<UIItemClick> icon{this, "UIRankingTreasureLookupIcon"};
    Member<engine::Label> name{this, "UIRankingTreasureLookupName"};
    Member<engine::Label> score{this, "UIRankingTreasureLookupScore"};
    Member<engine::Label> desc{this, "UIRankingTreasureLookupDesc"};
    Member<engine::Label> exclusiveCaption{this, "UIRankingTreasureLookupLabel01"};
    Member<engine::Label> exclusiveName{this, "UIRankingTreasureLookupLabel02"};
    Member<engine::Label> anyHero{this, "UIRankingTreasureLookupLabel03"};
    Members<engine::Label, kAttributeLines> attributeNames{this, "UIRankingTreasureLookupDesc{}"};
    Members<engine::Label, kAttributeLines> attributeValues{this, "UIRankingTreasureLookupNum{}"};
};
