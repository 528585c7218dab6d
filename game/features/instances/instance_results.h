// The victory and defeat screens of a battle, and the older pair of them that the game no longer opens.
#pragma once

#include <array>
#include <span>

#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "game/ui/icons/item_icons.h"
#include "game/ui/icons/player_heads.h"
#include "game/ui/screen/screen.h"
#include "game/ui/widgets/buttons.h"

// A declaration is enough for the Screen bases below; the source file includes the full class
// because bind takes the address of one of its handlers.
class UIInstanceLogic;

// The figures of the line-up standing across a result screen, the first ten heroes of the main team.
using TeamAvatars = std::array<engine::Ref<engine::Sprite>, 10>;

// One screen serves two kinds of victory: fillVictory writes it for chapters and tower floors,
// showOrnamentVictory for treasure rooms. Both go through openVictory first, and the logic class
// holds the pointer and the state of what comes next, so the screen itself keeps only its widgets.
class UIInstanceVictoryNew : public Screen<UIInstanceVictoryNew, UIInstanceLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Instance/UIInstanceVictoryNew.ccbi";
    // The upper limit of rewards shown. fillVictory cuts its lists at this number, while
    // showOrnamentVictory lets treasures and goods share the slots.
    static constexpr int kIcons = 10;

    // Shown by index against the star count: two stars show the first two and hide the third.
    Members<engine::Sprite, 3> stars{this, "UIInstanceVictoryNewStar{}"};
    Member<engine::Node> animation{this, "UIInstanceVictoryNewAni1"};
    // Shown only when both the time of this battle and the best time are above zero, so a missing
    // record never reads as 00:00.
    Member<engine::Node> timeNode{this, "UIInstanceVictoryNewTimeNode"};
    Member<engine::Node> normalNode{this, "UIInstanceVictoryNewNormalNode"};
    // Both ways of filling this screen hide this node and show normalNode.
    Member<engine::Node> arenaNode{this, "UIInstanceVictoryNewArenaNode"};
    Member<engine::Label> desc{this, "UIInstanceVictoryNewDescLabel"};
    Member<engine::Label> nowCaption{this, "UIInstanceVictoryNewDescLabel03"};
    Member<engine::Label> nowTime{this, "UIInstanceVictoryNewNowTime"};
    Member<engine::Label> bestCaption{this, "UIInstanceVictoryNewDescLabel02"};
    Member<engine::Label> bestTime{this, "UIInstanceVictoryNewBestTime"};
    Member<engine::Label> gold{this, "UIInstanceVictoryNewGetGoldNum"};
    Member<engine::Label> exp{this, "UIInstanceVictoryNewGetEXPNum"};
    // Hidden by openVictory and shown only while the tower's count runs. It is moved onto nextBtn
    // when the two share a parent, as positions can be compared only within one parent.
    Member<engine::Label> countdown{this, "UIInstanceVictoryNewTime"};
    Member<engine::Label> tip{this, "UIInstanceVictoryNewTip"};
    Member<engine::Sprite> expIcon{this, "UIInstanceVictoryNewGetEXP"};
    Member<engine::Sprite> goldIcon{this, "UIInstanceVictoryNewGetGold"};
    // Slots without a reward are hidden and the used ones are moved by placeRewardIcons, so the
    // layout's x positions do not last but its heights do.
    Members<UIItemClick, kIcons> icons{this, "UIInstanceVictoryNewItemIcon{}"};
    Member<UIItemClick> arenaItem{this, "UIInstanceVictoryNewArenaNodeItemIcon1"};
    Member<engine::Label> arenaGained{this, "UIInstanceVictoryNewArenaNodeGetPointsNum"};
    Member<engine::Label> arenaTotal{this, "UIInstanceVictoryNewArenaNodePointsCountNum"};
    Member<engine::Label> arenaCount{this, "UIInstanceVictoryNewArenaNodeCount"};
    // Not a Member, so it has no name of its own here; bind fills it from the layout by a numbered
    // pattern.
    TeamAvatars avatars;
    Member<engine::ControlButton> closeBtn{this, "UIInstanceVictoryNewBtn"};
    // Its title is emptied while the count stands on it, and kept in result_.nextTitle so that it
    // can be put back.
    Member<CustomControlButton> nextBtn{this, "UIInstanceVictoryNewNextBtn"};
    // Moved halfway towards nextBtn when there is nothing to go on to.
    Member<CustomControlButton> backBtn{this, "UIInstanceVictoryNewBackBtn"};
    // Hidden by fillVictory for a sweep result; a treasure room's victory shows it regardless.
    Member<CustomControlButton> reportBtn{this, "UIInstanceVictoryNewReportBtn"};

    void bind(Binder& layout);
};

// The defeat counterpart, opened by openLose and closed by hideUIInstanceLose. Its buttons lead to
// the battle report or home, and the four tips also leave behind an action to open later.
class UIInstanceLoseNew : public Screen<UIInstanceLoseNew, UIInstanceLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Instance/UIInstanceLoseNew.ccbi";

    // The names from here to tip lack the New of the class, and UIInstanceLose below uses the same
    // ones, so a search for one of them finds both screens. While this node is hidden, townBtn
    // brings it back instead of leaving.
    Member<engine::Node> btnNode{this, "UIInstanceLoseBtnNode"};
    Member<engine::Node> arenaNode{this, "UIInstanceLoseArenaNode"};
    Member<engine::Label> arenaPoints{this, "UIInstanceLoseArenaNodePointsNum"};
    Member<engine::Label> arenaTotal{this, "UIInstanceLoseArenaNodePointsCountNum"};
    Member<engine::Label> arenaTip{this, "UIInstanceLoseArenaNodeTip"};
    Member<engine::Label> tip2{this, "UIInstanceLoseTip2Label"};
    Member<engine::Label> tip{this, "UIInstanceLoseTip"};
    Member<CustomControlButton> townBtn{this, "UIInstanceLoseNewBtn"};
    Member<CustomControlButton> reportBtn{this, "UIInstanceLoseNewReportBtn"};
    // Each has its own handler, which passes a different event to goHomeFromLose.
    Members<CustomControlButton, 4> tips{this, "UIInstanceLoseTips{}Btn"};
    TeamAvatars avatars;

    // Besides the avatars this ties the report button to its handler by hand, since the layout's
    // selector differs from the handler's name.
    void bind(Binder& layout);
};

// The earlier victory screen: a single button home, the rewards, and a part for arena points.
class UIInstanceVictory : public Screen<UIInstanceVictory, UIInstanceLogic> {
public:
    // This screen and UIInstanceLose have no bind of their own: they carry no avatars and their
    // widgets are all declared as members.
    static constexpr const char* kLayout = "20130603/Files/Instance/UIInstanceVictory.ccbi";

    Member<engine::ControlButton> button{this, "UIInstanceVictoryBtn"};
    Member<engine::Node> animation{this, "UIInstanceVictoryAni1"};
    Member<UICharacterActionClick1> playerIcon{this, "UIInstanceVictoryPlayerIcon"};
    Members<engine::Sprite, 3> stars{this, "UIInstanceVictoryStar{}"};
    Member<engine::Label> desc{this, "UIInstanceVictoryDescLabel"};
    // Seven slots against the newer screen's ten. placeRewardIcons takes a span and checks its
    // size, so it does not depend on either number.
    Members<UIItemClick, 7> icons{this, "UIInstanceVictoryItemIcon{}"};
    Member<engine::Sprite> expIcon{this, "UIInstanceVictoryGetEXP"};
    Member<engine::Label> exp{this, "UIInstanceVictoryGetEXPNum"};
    Member<engine::Label> gold{this, "UIInstanceVictoryGetGoldNum"};
    Member<engine::Label> good{this, "UIInstanceVictoryGetGood"};
    Member<engine::Label> goodOrEvil{this, "UIInstanceVictoryGetGoodorEvilNum"};
    Member<engine::Label> evil{this, "UIInstanceVictoryGetEvil"};
    Member<engine::Sprite> goldIcon{this, "UIInstanceVictoryGetGold"};
    Member<engine::Node> normalNode{this, "UIInstanceVictoryNormalNode"};
    Member<UIItemClick> arenaItem{this, "UIInstanceVictoryArenaNodeItemIcon1"};
    Member<engine::Label> arenaGained{this, "UIInstanceVictoryArenaNodeGetPointsNum"};
    Member<engine::Label> arenaTotal{this, "UIInstanceVictoryArenaNodePointsCountNum"};
    Member<engine::Label> arenaCount{this, "UIInstanceVictoryArenaNodeCount"};
    Member<engine::Node> arenaNode{this, "UIInstanceVictoryArenaNode"};
    Member<engine::Label> tip{this, "UIInstanceVictoryTip"};
    Member<engine::Node> animation2{this, "UIInstanceVictoryAni2"};
};

// The earlier defeat screen: the four ways to grow stronger, and a part for arena points.
class UIInstanceLose : public Screen<UIInstanceLose, UIInstanceLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Instance/UIInstanceLose.ccbi";

    Member<engine::ControlButton> button{this, "UIInstanceLoseBtn"};
    Member<UICharacterActionClick1> playerIcon{this, "UIInstanceLosePlayerIcon"};
    Member<engine::Label> points{this, "UIInstanceLoseArenaNodePoints"};
    Member<engine::Label> pointsNum{this, "UIInstanceLoseArenaNodePointsNum"};
    Member<engine::Label> pointsCount{this, "UIInstanceLoseArenaNodePointsCount"};
    Member<engine::Label> pointsCountNum{this, "UIInstanceLoseArenaNodePointsCountNum"};
    Member<engine::Label> arenaTip{this, "UIInstanceLoseArenaNodeTip"};
    Member<engine::Node> arenaNode{this, "UIInstanceLoseArenaNode"};
    Member<engine::Label> tip2{this, "UIInstanceLoseTip2Label"};
    Members<engine::ControlButton, 4> tips{this, "UIInstanceLoseTips{}Btn"};
    Member<engine::Label> tip{this, "UIInstanceLoseTip"};
    Member<engine::Node> btnNode{this, "UIInstanceLoseBtnNode"};
};

// "mm:ss", two digits each.
std::string clockText(int seconds);
// The first count reward icons of a result screen, centred on their anchors side by side: n of them start 50 n
// points left of the middle of their row and step by an icon's width, each at the height the layout gave it.
void placeRewardIcons(std::span<const engine::Ref<UIItemClick>> icons, std::size_t count);
