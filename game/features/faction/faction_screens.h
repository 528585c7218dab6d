// The screens of the camp war: the enrolment window with its rules, enrolment and history pages and its history row;
// the battlefield with its report panel and report line; the result; the personal report with its record rows and
// rows of hero icons; and the hero report with its lines. The camp-war controller loads, fills and answers them all.
#pragma once

#include "engine/controls/control_button.h"
#include "engine/scene/nine_slice_sprite.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "game/ui/icons/hero_icons.h"
#include "game/ui/icons/player_heads.h"
#include "game/ui/screen/screen.h"
#include "game/ui/widgets/buttons.h"
#include "game/ui/widgets/custom_scroll_view.h"
#include "game/ui/widgets/custom_table_view.h"

// The screens only pass the controller on as a template argument, so its name is enough here.
class UIFactionBattleLogic;

// The content layer of the rules page's scroll view; its label binds to the enrolment window, the root of its file.
class UIFactionBattleEnrollScrollView : public Screen<UIFactionBattleEnrollScrollView> {};

// The enrolment window: one layout with three pages, each with its own node. The fields are bound
// by their strings and not by their C++ names, so a field can be renamed alone, while its string
// has to go on matching the layout.
class UIFactionBattleEnroll : public Screen<UIFactionBattleEnroll, UIFactionBattleLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Faction/UIFactionBattleEnroll.ccbi";

    Member<engine::Label> title{this, "UIFactionBattleEnrollTitle"};
    Member<engine::ControlButton> closeBtn{this, "UIFactionBattleEnrollCloseBtn"};
    Member<CCSpriteButton> historyBtn{this, "UIFactionBattleEnrollHistoryBtn"};
    Member<CCSpriteButton> enrollBtn{this, "UIFactionBattleEnrollBtn"};
    Member<CCSpriteButton> ruleBtn{this, "UIFactionBattleEnrollRuleBtn"};
    // The history page.
    Member<CustomTableView> history{this, "UIFactionBattleEnrollTableView"};
    // Track and thumb of the history list's bar. The rules page has its own pair, whose strings
    // differ from these only in the digit.
    Member<engine::NineSliceSprite> historyTrack{this, "UIFactionBattleEnrollProgressBar1Back"};
    Member<engine::NineSliceSprite> historyThumb{this, "UIFactionBattleEnrollProgressBar1"};
    Member<engine::Label> angelCount{this, "UIFactionBattleEnrollAngelCount"};
    Member<engine::Label> demonCount{this, "UIFactionBattleEnrollDemonCount"};
    Member<engine::Node> historyNode{this, "UIFactionBattleEnrollHistoryNode"};
    // The enrolment page.
    Member<CCSpriteButton> angelBtn{this, "UIFactionBattleEnrollAngelBtn"};
    Member<CCSpriteButton> demonBtn{this, "UIFactionBattleEnrollDemonBtn"};
    // The choice that leaves the camp open, which Faction::Camp writes as 0; the angels are 1 and
    // the demons 2.
    Member<CCSpriteButton> randomBtn{this, "UIFactionBattleEnrollRandomBtn"};
    Member<engine::Label> tip{this, "UIFactionBattleEnrollTip"};
    // Three labels for three states of the player's enrolment. They are alternatives, so showing
    // one calls for hiding the other two.
    Member<engine::Label> joinedNone{this, "UIFactionBattleEnrollJoinResultNone"};
    Member<engine::Label> joinedAngel{this, "UIFactionBattleEnrollJoinResultAngel"};
    Member<engine::Label> joinedDemon{this, "UIFactionBattleEnrollJoinResultDemon"};
    Member<engine::Node> enrollNode{this, "UIFactionBattleEnrollNode"};
    // The rules page.
    Member<CustomScrollView> rules{this, "UIFactionBattleEnrollScrollView"};
    Member<engine::NineSliceSprite> rulesTrack{this, "UIFactionBattleEnrollProgressBar2Back"};
    Member<engine::NineSliceSprite> rulesThumb{this, "UIFactionBattleEnrollProgressBar2"};
    // Declared here although its string begins with the scroll view's name: in
    // UIFactionBattleEnrollScrollView it would be bound on the wrong object.
    Member<engine::Label> rulesText{this, "UIFactionBattleEnrollScrollViewLabel1"};
    Member<CCSpriteButton> shopBtn{this, "UIFactionBattleShopBtn"};
    Member<engine::Node> ruleNode{this, "UIFactionBattleEnrollRuleNode"};
};

// One war of the history, newest on top.
class UIFactionBattleEnrollTableView : public Screen<UIFactionBattleEnrollTableView, UIFactionBattleLogic> {
public:
    // The string UIFactionBattleEnrollTableView names two things, this row class and the list
    // field of the enrolment window, so a search for it finds both.
    static constexpr const char* kLayout = "20130603/Files/Faction/UIFactionBattleEnrollTableView.ccbi";

    Member<engine::Label> count{this, "UIFactionBattleEnrollTableViewCount"};
    Member<engine::Label> flag{this, "UIFactionBattleEnrollTableViewFlag"};
    Member<engine::Label> angelPower{this, "UIFactionBattleEnrollTableViewAngelPower"};
    Member<engine::Label> demonPower{this, "UIFactionBattleEnrollTableViewDemonPower"};
    Member<engine::Label> angelPeople{this, "UIFactionBattleEnrollTableViewAngelPeopleNum"};
    Member<engine::Label> demonPeople{this, "UIFactionBattleEnrollTableViewDemonPeopleNum"};
    // Faction::killsAndDeaths() treats these four as mirrored pairs: one camp's kills are the
    // other's deaths. If 80 angels beat 100 demons with 30 left, the angels have 100 kills and 50
    // deaths, the demons 50 kills and 100 deaths.
    Member<engine::Label> angelKills{this, "UIFactionBattleEnrollTableViewAngelKillNum"};
    Member<engine::Label> demonKills{this, "UIFactionBattleEnrollTableViewDemonKillNum"};
    Member<engine::Label> angelDeaths{this, "UIFactionBattleEnrollTableViewAngelDeathNum"};
    Member<engine::Label> demonDeaths{this, "UIFactionBattleEnrollTableViewDemonDeathNum"};
    Member<engine::Label> angelHurt{this, "UIFactionBattleEnrollTableViewAngelHurt"};
    Member<engine::Label> demonHurt{this, "UIFactionBattleEnrollTableViewDemonHurt"};
    Member<engine::Label> angelResult{this, "UIFactionBattleEnrollTableViewAngelResult"};
    Member<engine::Label> demonResult{this, "UIFactionBattleEnrollTableViewDemonResult"};
    Member<engine::Label> angelWins{this, "UIFactionBattleEnrollTableViewAngelWinCount"};
    Member<engine::Label> demonWins{this, "UIFactionBattleEnrollTableViewDemonWinCount"};
    // Buttons inside list rows are of the Custom types, here as in the personal report's record
    // row; the windows' own buttons are not.
    Member<CustomControlButton> checkBtn{this, "UIFactionBattleEnrollTableViewCheckBtn"};
    Member<CustomControlButton> contentBtn{this, "UIFactionBattleEnrollTableViewContentBtn"};
    Member<CustomSpriteButton> lookBtn{this, "UIFactionBattleEnrollTableViewLookBtn"};
};

// The battlefield: both camps' people and shares, the war clock, and the report panel.
class UIFactionBattle : public Screen<UIFactionBattle, UIFactionBattleLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Faction/UIFactionBattle.ccbi";

    Member<engine::Label> demonPeople{this, "UIFactionBattleDemonPeopleNum"};
    Member<engine::Label> angelPeople{this, "UIFactionBattleAngelPeopleNum"};
    Member<engine::Node> angelBarDie{this, "UIFactionBattleAngelBarDie"};
    Member<engine::Node> angelBack{this, "UIFactionBattleAngelBack"};
    Member<engine::Node> demonBarDie{this, "UIFactionBattleDemonBarDie"};
    Member<engine::Node> demonBack{this, "UIFactionBattleDemonBack"};
    // Faction::angelPercent() truncates and the demons have the rest, so the two figures add up to
    // 100. One angel against two demons gives a share of 0.667, shown as 33 and 67.
    Member<engine::Label> angelPercent{this, "UIFactionBattleAngelPercentNum"};
    Member<engine::Label> demonPercent{this, "UIFactionBattleDemonPercentNum"};
    Member<engine::Label> time{this, "UIFactionBattleTime"};
    Member<CCSpriteButton> checkBtn{this, "UIFactionBattleCheckBtn"};
    Member<CCSpriteButton> returnBtn{this, "UIFactionBattleReturnBtn"};
    Member<CustomTableView> reports{this, "UIFactionBattleReportTableView1"};
    Member<CCSpriteButton> reportCloseBtn{this, "UIFactionBattleReportCloceBtn"};
    Member<engine::NineSliceSprite> reportTrack{this, "UIFactionBattleReportProgressBarBack"};
    Member<engine::NineSliceSprite> reportThumb{this, "UIFactionBattleReportProgressBar"};
    Member<engine::Node> reportNode{this, "UIFactionBattleReportNode"};
};

// One line of the battlefield report.
class UIFactionBattleTableView : public Screen<UIFactionBattleTableView, UIFactionBattleLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Faction/UIFactionBattleTableView.ccbi";

    Member<engine::Label> label{this, "UIFactionBattleTableViewLabel"};
};

// The result of one war. Power, people, kills, deaths, hurt and wins have the same field names as
// in the history row but strings of their own, so a change to one of these figures concerns both
// classes. The outcome is shown by a pair of icons here, where the history row has two labels.
class UIFactionBattleResult : public Screen<UIFactionBattleResult, UIFactionBattleLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Faction/UIFactionBattleResult.ccbi";

    // The one string here without the screen's own prefix. Click handlers are defined by such
    // strings too, as ON_CLICK in reports.cpp shows, so the layout, this field and a handler have
    // to agree on it.
    Member<engine::ControlButton> victoryBtn{this, "UIInstanceVictoryBtn"};
    Member<engine::Label> title{this, "UIFactionBattleResultTitle"};
    Member<engine::Node> victoryIcon{this, "UIFactionBattleResultVictoryIcon"};
    Member<engine::Node> loseIcon{this, "UIFactionBattleResultLoseIcon"};
    Member<engine::Label> angelPower{this, "UIFactionBattleResultAngelPower"};
    Member<engine::Label> demonPower{this, "UIFactionBattleResultDemonPower"};
    Member<engine::Label> angelPeople{this, "UIFactionBattleResultAngelPeopleNum"};
    Member<engine::Label> demonPeople{this, "UIFactionBattleResultDemonPeopleNum"};
    Member<engine::Label> angelKills{this, "UIFactionBattleResultAngelKillNum"};
    Member<engine::Label> demonKills{this, "UIFactionBattleResultDemonKillNum"};
    Member<engine::Label> angelDeaths{this, "UIFactionBattleResultAngelDeathNum"};
    Member<engine::Label> demonDeaths{this, "UIFactionBattleResultDemonDeathNum"};
    Member<engine::Label> angelHurt{this, "UIFactionBattleResultAngelHurt"};
    Member<engine::Label> demonHurt{this, "UIFactionBattleResultDemonHurt"};
    Member<engine::Label> angelWins{this, "UIFactionBattleResultAngelWinCount"};
    Member<engine::Label> demonWins{this, "UIFactionBattleResultDemonWinCount"};
    Member<CCSpriteButton> lookBtn{this, "UIFactionBattleResultLookBtn"};
    Member<CCSpriteButton> reportBtn{this, "UIFactionBattleResultReportBtn"};
    Member<CCSpriteButton> closeBtn{this, "UIFactionBattleResultCloseBtn"};
};

// The player's own figures of the camp war, the records of the last war and the heroes of the chosen one.
class UIFactionBattlePlayerReport : public Screen<UIFactionBattlePlayerReport, UIFactionBattleLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Faction/UIFactionBattlePlayerReport.ccbi";

    Member<engine::Label> title{this, "UIFactionBattlePlayerReportTitle"};
    // Besides closing the window it sets the level for touches inside it: touchPriority() reads
    // this button's priority, and the record buttons and hero icons are given the same one.
    Member<engine::ControlButton> closeBtn{this, "UIFactionBattlePlayerReportCloseBtn"};
    // Drawn from the player's own data and not from the war's; it stays as it is when there is no
    // player data.
    Member<UIPlayerActionClick> head{this, "UIFactionBattlePlayerReportPlayerIcon"};
    Member<engine::Label> defeated{this, "UIFactionBattlePlayerReportDefeatNum"};
    Member<engine::Label> kills{this, "UIFactionBattlePlayerReportKillNum"};
    // Filled from getPlayerMaxHarm(), a maximum and not a sum.
    Member<engine::Label> hurt{this, "UIFactionBattlePlayerReportHurt"};
    // Holds two numbers: 3 wins in 7 wars read 3/7.
    Member<engine::Label> wins{this, "UIFactionBattlePlayerReportTotalWinTimes"};
    Member<engine::Label> badges{this, "UIFactionBattlePlayerReportItemNum"};
    // The record list and its bar have strings ending in 2, the hero list and its bar have no
    // digit. Both list strings are also the names of the row classes shown in them.
    Member<CustomTableView> records{this, "UIFactionBattlePlayerReportScrollView2"};
    Member<engine::NineSliceSprite> recordTrack{this, "UIFactionBattlePlayerReportProgressBarBack2"};
    Member<engine::NineSliceSprite> recordThumb{this, "UIFactionBattlePlayerReportProgressBar2"};
    // Its row count and its icons come from the selected record, so it has to be refreshed
    // whenever the selection changes.
    Member<CustomTableView> heroes{this, "UIFactionBattlePlayerReportScrollView"};
    Member<engine::NineSliceSprite> heroTrack{this, "UIFactionBattlePlayerReportProgressBarBack"};
    Member<engine::NineSliceSprite> heroThumb{this, "UIFactionBattlePlayerReportProgressBar"};
};

// One record of the personal report; its button's tag is the record's index.
class UIFactionBattlePlayerReportScrollView2
    : public Screen<UIFactionBattlePlayerReportScrollView2, UIFactionBattleLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Faction/UIFactionBattlePlayerReportScrollView2.ccbi";

    Member<CustomControlButton> button{this, "UIFactionBattlePlayerReportScrollView2Btn"};
    // Built from the record's own number, which is also what a request for a hero's report sends,
    // and not from the row's index.
    Member<engine::Label> name{this, "UIFactionBattlePlayerReportScrollView2Name"};
    Member<engine::Label> count{this, "UIFactionBattlePlayerReportScrollView2Num"};
    // Visible only on the row whose index equals the controller's selected_, so a new selection
    // shows once the rows are filled again.
    Member<engine::NineSliceSprite> selected{this, "UICharacterClickSliderSelect"};
};

// Four heroes of the chosen record.
class UIFactionBattlePlayerReportScrollView : public Screen<UIFactionBattlePlayerReportScrollView> {
public:
    static constexpr const char* kLayout = "20130603/Files/Faction/UIFactionBattlePlayerReportScrollView.ccbi";
    // reports.cpp also writes this 4 as a plain number, in the row count and in the first hero of
    // a row. With 5 here alone, row 0 would show heroes 0 to 4 and row 1 would begin with hero 4
    // again.
    static constexpr int kIcons = 4;

    // The braces take the icon's number. The class names no controller, because each icon gets its
    // click target when it is filled.
    Members<UICharacterClickSlider, kIcons> icons{this, "UIFactionBattlePlayerReportScrollViewIcon{}"};
};

// One hero's part in the war: its kills, its highest damage, whom it beat and who beat it.
class UIFactionBattlePlayerReportContent : public Screen<UIFactionBattlePlayerReportContent, UIFactionBattleLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Faction/UIFactionBattlePlayerReportContent.ccbi";

    Member<engine::Label> title{this, "UIFactionBattlePlayerReportContentTitle"};
    Member<engine::ControlButton> closeBtn{this, "UIFactionBattlePlayerReportContentCloseBtn"};
    Member<UICharacterClick> icon{this, "UIFactionBattlePlayerReportContentIcon"};
    // Counts the entries of the beaten list. An entry that cannot be read or whose hero is not in
    // the tables still counts here but gets no line, so this number can be higher than the lines
    // below suggest.
    Member<engine::Label> kills{this, "UIFactionBattlePlayerReportContentKillNum"};
    Member<engine::Label> hurt{this, "UIFactionBattlePlayerReportContentHurt"};
    Member<CustomTableView> lines{this, "UIFactionBattlePlayerReportContentScrollView"};
    Member<engine::NineSliceSprite> lineTrack{this, "UIFactionBattlePlayerReportContentProgressBarBack"};
    Member<engine::NineSliceSprite> lineThumb{this, "UIFactionBattlePlayerReportContentProgressBar"};
};

// One line of the hero report. It has nothing to click and so names no controller. Text and colour
// are both set at each fill, so a row that showed the killer does not stay red for another line.
class UIFactionBattlePlayerReportContentScrollView : public Screen<UIFactionBattlePlayerReportContentScrollView> {
public:
    static constexpr const char* kLayout = "20130603/Files/Faction/UIFactionBattlePlayerReportContentScrollView.ccbi";

    Member<engine::Label> label{this, "UIFactionBattlePlayerReportContentScrollViewLabel"};
};
