// What UIMainLogic writes into the town HUD while it is shown: the player block, the resources, the count marks,
// the top button row, the energy countdown, the walkers, the power message and the unlock popup.
#include <fmt/format.h>

#include "engine/base/scheduler.h"
#include "engine/render/sprite_frame_cache.h"
#include "game/core/diagnostics/assert.h"
#include "game/core/switches/static_variable.h"
#include "game/core/utils/time_text.h"
#include "game/features/town/main_logic.h"
#include "game/features/town/main_screen.h"
#include "game/features/town/popups.h"
#include "game/features/town/town_helpers.h"
#include "game/features/town/town_marks.h"
#include "game/features/town/town_scroll.h"
#include "game/protocol/arena.h"
#include "game/protocol/net_io.h"
#include "game/ui/icons/player_heads.h"
#include "game/ui/screen/ccb_loader.h"

using namespace Town;

namespace {

constexpr int kPowerText = 911098;
constexpr int kSystemNameBase = 900640;
constexpr const char* kFirstPayPicture = "UI_Main_Above_Icon_FirstPay.png";
// About 0.838, which is the horizontal scale of a completely filled bar.
constexpr float kExpBarShare = 228.f / 272.f;  // the bar's fill is drawn over this share of its picture
const engine::Color kPowerColour(31, 244, 143);

// Indexed by the system type, so the order must follow the type numbers: 5 is the treasure
// picture, 15 the answer book. The enum's count fixes the size; an entry too many does not
// compile, while a missing one leaves a null pointer at the end.
constexpr std::array<const char*, UIMainLogic::UI_TYPE_SYSTEMOPEN_COUNT> kSystemPictures = {
    "UI_Main_Below_First_Icon_Tavern.png",
    "UI_Main_Above_Icon_Task.png",
    "UI_Main_Below_First_Icon_Shop.png",
    "UI_Strengthen_.png",
    "UI_Main_Below_First_Icon_Achievement.png",
    "UI_Main_Below_Second_Icon_Treasure.png",
    "UI_Activity_TanXian.png",
    "UI_Main_Below_Second_Icon_Instance.png",
    "UI_Main_Below_Second_Icon_Arena.png",
    "UI_Main_Below_Second_Icon_Tower.png",
    "UI_Main_Below_First_Icon_Faction.png",
    "UI_System_Open_Image_SMZZ.png",
    "UI_Main_Above_Icon_Assitant.png",
    "UI_Awaken.png",
    "UI_Main_Above_Icon_RTask.png",
    "UI_Activity_AnswerBook.png",
};

// A mark that the layout does not bind is null and is passed over.
void setNum(UINumTip* mark, int n) {
    if (mark) mark->setNum(n);
}

void setFrame(engine::Sprite* sprite, const std::string& name) {
    if (sprite) sprite->setSpriteFrame(name);
}

}  // namespace

namespace TownMarks {

int recruitCount(const LotteryData& lottery) {
    return lottery.readyBoxes();
}

// Takes the largest of the three numbers, not their sum: 2 added, 5 to activate and 3 to raise
// give 5. With shown false the result is 0 whatever the numbers are.
int heroListCount(bool shown, int added, int canActivate, int canRaise) {
    return shown ? std::max({added, canActivate, canRaise}) : 0;
}

// Steps are handed out only to buttons that are on, so a missing one leaves no gap. With the month
// card off and the rest on, the reward task gets 1, activity 2, welfare 3 and the assistant 5.
// Welfare has no switch, so the row is never empty.
std::vector<TopRowSlot> topRow(const TopRowSwitches& on) {
    std::vector<TopRowSlot> row;
    int step = 0;
    if (on.rewardTask) row.push_back({TopRowSlot::RewardTask, ++step});
    if (on.monthCard) row.push_back({TopRowSlot::MonthCard, ++step});
    if (on.activity) row.push_back({TopRowSlot::Activity, ++step});
    row.push_back({TopRowSlot::Welfare, ++step});
    // The assistant stands apart, two steps beyond the last.
    if (on.assistant) row.push_back({TopRowSlot::Assistant, step + 2});
    return row;
}

// Finds what opens exactly at this level, not what is already open: with the instance at 20, level
// 20 can give 7, but level 21 does not match that row. When two systems share a level, the one
// higher in the table wins. The result is a popup type, kNoPopup for a system without one, or
// kNoMatch.
int systemOpenForLevel(int level, const PlayerData& me, bool arenaOn, bool guildOn) {
    const std::array<std::pair<int, int>, 12> table = {{
        {me.getOrnamentGrade(), 5},
        {me.getInstanceGrade(), 7},
        {arenaOn ? me.getArenaGrade() : -1, 8},
        {me.getGameWarGrade(), 11},
        {me.getTanXianGrade(), 6},
        {me.getHeplerGrade(), 12},
        {me.getAchievementeGrade(), 4},
        {me.getAnswerBookGrade(), 15},
        {me.getAttributeRestraintGrade(), kNoPopup},
        {me.getTowerGrade(), 9},
        {guildOn ? me.getFactionGrade() : -1, 10},
        {me.getReincarnationGrade(), 13},
    }};
    for (const auto& [grade, type] : table) {
        if (level == grade) return type;
    }
    return kNoMatch;
}

}  // namespace TownMarks

// The kind of refresh is ignored, and the whole HUD is rewritten whatever the caller passes.
// Without a HUD it returns before touching the model.
void UIMainLogic::refreshUIMain(int) {
    UIMain* hud = town_.hud;
    if (!hud) return;
    const PlayerData* me = player();
    setText(hud->MainMoneyLabel, Utils::getNumber_B_M_K(me->getGold()));
    setText(hud->MainCoinLabel, Utils::getNumber_B_M_K(me->getSilver()));
    // Bound gold shows under the gold, and only once there is some.
    setText(hud->MainBindDiamondLabel, Utils::getNumber_B_M_K(me->getBindGold()));
    setVisible(hud->MainBindDiamondLabel, me->getBindGold() > 0);
    setText(hud->MainEnergyDefaultLabel, fmt::format("{}/{}", me->getNowSp(), me->getMaxSp()));
    // At the ceiling nothing comes back by itself, so there is nothing to count down to.
    if (me->getMaxSp() > 0 && me->getNowSp() >= me->getMaxSp()) {
        // ShowUIMain reads this countdown right after its refresh and relies on the zero. The
        // maximum must be above 0 for this branch, since a player without data would otherwise
        // count as full with 0 of 0.
        model().setVitalityRecoveryNextTime(0);
        closeVitalityRecoveryTimer();
    }
    // A player without a head yet (no record from the server) keeps the layout's picture.
    if (hud->MainPlayerHead && me->getHeadId() > 0) {
        // The head is also a button: a tap on it calls callBackPlayerhead on this controller.
        hud->MainPlayerHead->initViewToAI(me->getHeadId(), me->getGrade(), this,
                                          Selector(&UIMainLogic::callBackPlayerhead), nullptr);
    }
    setText(hud->MainPlayerNameLabel, me->getName());
    refreshPower();
    if (hud->MainPlayerEXPBar) {
        // The cast to double keeps the fraction. With 500 of 1000 experience the share is 0.5 and
        // the scale about 0.419.
        hud->MainPlayerEXPBar->setScaleX(
            share(static_cast<double>(me->getNowExp()), DBManager::requiredExperience(me->getGrade())) * kExpBarShare);
    }
    const int vip = me->getVipGrade();
    // VIP levels above 0 have a picture apiece, so level 3 asks for UI_VIP_Light_3.png; a new
    // level needs its own picture under that pattern. Level 0 takes the grey one.
    setFrame(hud->MainViewVIPNum, vip > 0 ? fmt::format("UI_VIP_Light_{}.png", vip) : "UI_VIP_Grey_0.png");
    setFrame(hud->MainViewVIPCrown, vip > 0 ? "UI_VIP_Crown_Big.png" : "UI_VIP_Crown_Big_Grey.png");
    setFrame(hud->MainViewVIPWord, vip > 0 ? "UI_VIP_Light.png" : "UI_VIP_Grey.png");
    refreshUIMainTreasures(TownMarks::recruitCount(*model().getLotteryData()));
    refreshUIMainMail();
    refreshUIMainTask();
    // Drawn from the remembered flag, so a HUD built anew shows the mark again until the bag is
    // opened.
    refreshPackageRedPoint(town_.bagMark ? 1 : 0);
    refreshUIMainTeam();
    refreshUIAchievement();
    // Also renews the month card and activity marks, which is why they are not refreshed
    // separately here.
    refreshFistShare();
    refreshUIAssistantRewardPrompt();
}

void UIMainLogic::refreshUIMainTreasures(int count) {
    if (town_.hud) setNum(town_.hud->MainFunctionGetMemberButtonSubscript, count);
}

void UIMainLogic::refreshUIMainMail() {
    if (town_.hud) setNum(town_.hud->MainFunctionMailButtonSubscript, model().getNotRewardEamilNum());
}

void UIMainLogic::refreshUIMainTask() {
    if (town_.hud) setNum(town_.hud->MainFunctionTaskButtonSubscript, model().getTaskData()->getTaskrewardNumber());
}

void UIMainLogic::refreshPackageRedPoint(int shown) {
    if (town_.hud) setNum(town_.hud->MainFunctionBagButtonSubscript, shown);
}

void UIMainLogic::refreshUIMainTeam() {
    if (!town_.hud) return;
    const DataManager& data = model();
    const int added = data.getNewAddFollowerNum();
    // The two marks have separate switches. The same number of new followers can show on the team
    // button while the member list mark stays at 0, or the other way round.
    setNum(town_.hud->MainFunctionTeamButtonSubscript, data.getShowNewAddFollowerNum() ? added : 0);
    setNum(town_.hud->MainFunctionMemberListButtonSubscript,
           TownMarks::heroListCount(data.getShowFollowerKeTisheng(), added, data.getFollowerKeJihuo(),
                                    data.getFollowerKeTisheng()));
}

void UIMainLogic::refreshUIAchievement() {
    if (!town_.hud) return;
    // Needs both the level and a waiting reward. The mark is then 1 however many rewards there
    // are.
    const bool ready = player()->getGrade() >= player()->getAchievementeGrade() &&
                       model().getAchievementData()->getShowAchievementRewardNum();
    setNum(town_.hud->MainFunctionAchievementButtonSubscript, ready ? 1 : 0);
}

void UIMainLogic::refreshUIMainMonthPay() {
    if (!town_.hud) return;
    const PlayerData* me = player();
    // Marked while the card feature is on, the player's card is active and its reward has not been
    // taken; if one of these fails, the mark goes to 0.
    setNum(town_.hud->MainActivityButton5Subscript,
           StaticVariable::s_bIsOpenMonthCard && me->getMonthPayActive() && !me->getMonthPayRewardGet() ? 1 : 0);
}

void UIMainLogic::refreshUIMainActivity() {
    if (!town_.hud) return;
    const ActivityData& activity = *model().getActivityData();
    const bool open = StaticVariable::s_bIsOpenActivity;
    // Both marks hang on the activity switch, so turning it off clears the welfare mark too,
    // although the welfare button keeps its place in the row.
    setNum(town_.hud->MainActivityButton3Subscript, open && activity.activitiesReady() ? 1 : 0);
    setNum(town_.hud->MainFunctionFuliButtonSubscript, open && activity.welfareReady(*player()) ? 1 : 0);
}

// Lays out the top row: first the switches decide which buttons show, then those in the row are
// placed by their distance from the task button. Without a task button there is nothing to measure
// from, and the row stays as it is.
void UIMainLogic::refreshFistShare() {
    UIMain* hud = town_.hud;
    if (!hud || !hud->MainFunctionTaskButton) return;
    const PlayerData* me = player();
    TownMarks::TopRowSwitches on;
    // The reward task and the assistant need a level as well as their switch, so the row can
    // change when the player levels up.
    on.rewardTask = StaticVariable::s_bIsRewardTask && me->getGrade() >= me->getRewardTaskGrade();
    on.monthCard = StaticVariable::s_bIsOpenMonthCard;
    on.activity = StaticVariable::s_bIsOpenActivity;
    on.assistant = StaticVariable::s_bIsAssistant && me->getGrade() >= me->getHeplerGrade();
    setVisible(hud->MainActivityButton5, on.monthCard);
    setVisible(hud->MainActivityButton3, on.activity);
    setVisible(hud->MainFunctionRewardTaskButton, on.rewardTask);
    setVisible(hud->MainFunctionManagerButton, on.assistant);
    // A badge comes and goes with its button.
    refreshUIMainMonthPay();
    refreshUIMainActivity();
    const engine::Vec2 anchor = hud->MainFunctionTaskButton->position();
    // Marks keep the offset that the task button's own mark has from its button. If that mark is
    // missing, they sit on the button positions themselves.
    const engine::Vec2 markAnchor =
        hud->MainFunctionTaskButtonSubscript ? hud->MainFunctionTaskButtonSubscript->position() : anchor;
    // Offsets are taken from the task button and not from the button before, so repeated refreshes
    // land on the same spots and do not drift. Step 3 is three step widths along, at the same
    // height.
    const auto place = [&](engine::Node* button, engine::Node* mark, int step) {
        const engine::Vec2 offset{TownMarks::kTopRowStep * static_cast<float>(step), 0};
        if (button) button->setPosition(anchor + offset);
        if (mark) mark->setPosition(markAnchor + offset);
    };
    // Buttons that are off are not in the row and keep their old position, which does not show
    // while they are hidden.
    for (const TownMarks::TopRowSlot& slot : TownMarks::topRow(on)) {
        switch (slot.what) {
            case TownMarks::TopRowSlot::RewardTask: place(hud->MainFunctionRewardTaskButton, nullptr, slot.step); break;
            case TownMarks::TopRowSlot::MonthCard:
                place(hud->MainActivityButton5, hud->MainActivityButton5Subscript, slot.step);
                break;
            case TownMarks::TopRowSlot::Activity:
                place(hud->MainActivityButton3, hud->MainActivityButton3Subscript, slot.step);
                break;
            case TownMarks::TopRowSlot::Welfare:
                place(hud->MainFunctionFuliButton, hud->MainFunctionFuliButtonSubscript, slot.step);
                break;
            case TownMarks::TopRowSlot::Assistant:
                place(hud->MainFunctionManagerButton, hud->MainFunctionManagerButtonSubscript, slot.step);
                break;
        }
    }
}

// Applies the feature switches to the HUD. ShowUIMain runs it on building the town, and
// onOpenGameUI runs it again on request for a HUD that is already up.
void UIMainLogic::openGameUI() {
    UIMain* hud = town_.hud;
    if (!hud) return;
    setVisible(hud->MainAddCoinBt, StaticVariable::s_bIsOpenRechargeSilver);
    // The same picture is set for all three states, so pressing or disabling the button does not
    // bring back another one.
    setPictureForStates(
        hud->MainActivityButton2, kFirstPayPicture,
        {engine::ControlState::Normal, engine::ControlState::Highlighted, engine::ControlState::Disabled});
    setVisible(hud->MainActivityButton2, StaticVariable::s_bIsOpenGameRecharge);
    setVisible(hud->MainActivityButton2Caption, StaticVariable::s_bIsOpenGameRecharge);
    refreshFistShare();
    setVisible(hud->MainAddMoneyIcon, StaticVariable::s_bIsOpenGameRecharge);
    setVisible(hud->MainAddMoneyButton, StaticVariable::s_bIsOpenGameRecharge);
    // Without guilds the member list button takes over the horizontal place of the hidden faction
    // button and keeps its own height. The faction button itself does not move, so running this
    // twice gives the same result. Its mark goes 20 to the right: a button at 300 has its mark at
    // 320.
    if (!StaticVariable::s_bIsGuild && hud->MainFunctionFactionButton && hud->MainFunctionMemberListButton) {
        hud->MainFunctionFactionButton->setVisible(false);
        const float x = hud->MainFunctionFactionButton->position().x;
        hud->MainFunctionMemberListButton->setPosition({x, hud->MainFunctionMemberListButton->position().y});
        if (UINumTip* mark = hud->MainFunctionMemberListButtonSubscript)
            mark->setPosition({x + 20, mark->position().y});
    }
}

void UIMainLogic::refreshBattleNodeButtons() {
    UIMain* hud = town_.hud;
    // Nothing is done while the second group is hidden; showButtonGroup calls this again when it
    // brings that group up.
    if (!hud || !hud->UIMainFuntionBtnNode2 || !hud->UIMainFuntionBtnNode2->isVisible()) return;
    const PlayerData* me = player();
    // The levels for treasure, arena and instance are the ones that showYuanzheng, showArena and
    // openInstance check on a click, so they must change together.
    setVisible(hud->MainFunctionTreasureButton, me->getGrade() >= me->getOrnamentGrade());
    setVisible(hud->MainFunctionArenaButton, me->getGrade() >= me->getArenaGrade());
    setVisible(hud->MainFunctionInstanceButton, me->getGrade() >= me->getInstanceGrade());
    setVisible(hud->MainFunctionTowerButton, me->getGrade() >= me->getTowerGrade());
}

// Writes the remaining time at once, as the scheduled tick is set to a second. Without a HUD no
// timer is started and the countdown in the model stays as it is.
void UIMainLogic::openVitalityRecoveryTimer() {
    UIMain* hud = town_.hud;
    if (!hud) return;
    setVisible(hud->MainEnergyRecoverTimeLabel, true);
    setVisible(hud->MainEnergyRecoverTimeBack, true);
    setText(hud->MainEnergyRecoverTimeLabel, Utils::getTimeMinuteSecond(model().getVitalityRecoveryNextTime()));
    // closeVitalityRecoveryTimer cancels the tick by this same name, so the two strings must
    // match.
    engine::Scheduler::instance().schedule(this, "updateTime", 1.0f, [this](float) { updateTime(); });
    marks_.timerRunning = true;
}

// The model holds the countdown and the label only mirrors it: 65 becomes 64 in the model and is
// then drawn. At 1 the new value is 0, which stops the timer and hides the label instead of
// drawing zero.
void UIMainLogic::updateTime() {
    const int seconds = model().getVitalityRecoveryNextTime() - 1;
    model().setVitalityRecoveryNextTime(seconds);
    if (seconds <= 0) {
        closeVitalityRecoveryTimer();
        return;
    }
    if (town_.hud) setText(town_.hud->MainEnergyRecoverTimeLabel, Utils::getTimeMinuteSecond(seconds));
}

// Can be called at any time: with no timer running it cancels nothing, and with no HUD it stops
// after putting the state in order.
void UIMainLogic::closeVitalityRecoveryTimer() {
    if (marks_.timerRunning) engine::Scheduler::instance().unschedule(this, "updateTime");
    marks_.timerRunning = false;
    // A tick that starts from 0 stores -1 before closing, and this brings it back to 0.
    if (model().getVitalityRecoveryNextTime() < 0) model().setVitalityRecoveryNextTime(0);
    if (!town_.hud) return;
    setVisible(town_.hud->MainEnergyRecoverTimeLabel, false);
    setVisible(town_.hud->MainEnergyRecoverTimeBack, false);
}

void UIMainLogic::requestPlayerWalkData() {
    Packets::CGPlayerArenaMainWalk request;
    Packets::send(request);
}

// Keeps the walkers renewed: the arrival of one set schedules the request for the next, until the
// town is closed. An interval of 0 or less ends the chain after this set.
void UIMainLogic::addMainPlayersWalk() {
    if (!town_.scroll) return;
    const int interval = model().getPlayersWalkData()->getInterval();
    if (interval > 0) {
        engine::Scheduler::instance().scheduleOnce(this, "refreshPlayerWalkData", static_cast<float>(interval), [this] {
            // The town may have been closed during the wait, so the HUD is looked up again. If it
            // is gone the chain ends, and ShowUIMain starts a new one with its own request.
            if (town_.hud) requestPlayerWalkData();
        });
    }
    town_.scroll->addPlayersWalk();
}

// Reuses a popup that is still open, so a second call changes its content instead of stacking
// another. If the layout cannot be loaded, the member stays null and the next call tries again.
void UIMainLogic::showUISystemOpen(int type) {
    if (!marks_.systemOpen) {
        marks_.systemOpen = dynamic_cast<UISystemOpen*>(CCBLoader::GetMe()->GetNode(UISystemOpen::kLayout, this));
        if (!marks_.systemOpen) return;
        marks_.systemOpen->setUILogic(this);
    }
    UISystemOpen* popup = marks_.systemOpen;
    // Added and centred only when it has no parent yet.
    if (!popup->parent()) {
        if (engine::Node* parent = screenParent()) parent->addChild(popup);
        popup->centerToParentWindow();
    }
    // For these five types the name and icon are left as they stand.
    const bool ownContent = type == 1 || type == 3 || type == 6 || type == 11 || type == 15;
    // The range check guards the picture table, which is indexed with this type below.
    if (!ownContent && type >= 0 && type < UI_TYPE_SYSTEMOPEN_COUNT) {
        marks_.systemOpenType = type;
        // Name texts are numbered in the order of the types: type 7 reads text 900647.
        setText(popup->UISystemOpenSystemName, text(kSystemNameBase + type));
        if (engine::Sprite* icon = popup->UISystemOpenOtherSystemIcon) {
            icon->setSpriteFrame(kSystemPictures[static_cast<std::size_t>(type)]);
            icon->setVisible(true);
            // Treasure, instance and arena pictures (5, 7 and 8) are drawn at their own size, the
            // others doubled.
            icon->setScale(type == 5 || type == 7 || type == 8 ? 1.0f : 2.0f);
        }
    }
    popup->setIsClickAndVisible(true, true);
}

void UIMainLogic::hideUISystemOpen(bool notify) {
    // The reference is moved out of the member first, so the popup stays alive through its own
    // removal while the member already reads as closed.
    engine::Ref<UISystemOpen> popup = std::move(marks_.systemOpen);
    marks_.systemOpen = nullptr;
    if (popup) {
        popup->setIsClickAndVisible(false, true);
        popup->removeFromParent();
    }
    // The close button passes true and may move the guide on; hideUIMain passes false. Types other
    // than the tavern raise nothing.
    if (notify && marks_.systemOpenType == UI_TYPE_SYSTEMOPEN_TAVERN) raise(Events::GuideShow{.guide = 8});
}

ON_CLICK(UIMainLogic, UISystemOpenCloseBtn) {
    hideUISystemOpen(true);
}

Events::EVENT_EXE UIMainLogic::onPlayerChanged(Events::EventInfo& info) {
    const auto changed = Events::unpack<Events::PlayerDataChanged>(info.param);
    // A missing payload does not stop the refresh, unlike in handlers that need their data; the
    // kind has a fallback.
    refreshUIMain(changed ? changed->kind : UI_TYPE_MAIN_REFRESH_PLAYER);
    refreshUIPlayerInfo();
    // The player's own walker carries the name too, so it has to follow a change of name.
    if (town_.scroll) town_.scroll->renameOwnPlayer();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMainLogic::onTreasuresMark(Events::EventInfo& info) {
    // The count comes with the event, whereas refreshUIMain works it out from the lottery data.
    if (const auto marks = Events::payloadOf<Events::MainTreasuresRefresh>(info))
        refreshUIMainTreasures(marks->readyBoxes);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMainLogic::onAchievementMark(Events::EventInfo&) {
    refreshUIAchievement();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMainLogic::onMailMark(Events::EventInfo&) {
    refreshUIMainMail();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMainLogic::onTopRow(Events::EventInfo&) {
    refreshFistShare();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMainLogic::onBagMark(Events::EventInfo&) {
    // Remembered apart from the HUD, so a mark that arrives while the town is closed appears when
    // it is next built.
    town_.bagMark = true;
    refreshPackageRedPoint(1);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMainLogic::onTaskMark(Events::EventInfo&) {
    refreshUIMainTask();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMainLogic::onActivityMark(Events::EventInfo&) {
    refreshUIMainActivity();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMainLogic::onTeamMark(Events::EventInfo&) {
    refreshUIMainTeam();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMainLogic::onMonthPayMark(Events::EventInfo&) {
    refreshUIMainMonthPay();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMainLogic::onVitalityTimer(Events::EventInfo&) {
    openVitalityRecoveryTimer();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMainLogic::onOpenGameUI(Events::EventInfo&) {
    openGameUI();
    return Events::EVENT_EXE_DONE;
}

void UIMainLogic::refreshPower() {
    if (!town_.hud) return;
    // A null record shows as a power of 0.
    const RankData* team = model().getRankData(-1);
    setText(town_.hud->MainPlayerPower02, fmt::format("{}", team ? team->getZhanDouLi() : 0));
}

Events::EVENT_EXE UIMainLogic::onPowerChanged(Events::EventInfo& info) {
    const auto changed = Events::payloadOf<Events::PowerChanged>(info);
    if (!changed) return Events::EVENT_EXE_DONE;
    // The gain is told, and the figure it adds to must not lag behind it.
    refreshPower();
    // A gain of 150 gives the power text, two spaces and "+ 150".
    const std::string line = fmt::format("{}  + {}", text(kPowerText), changed->gain);
    // The event points at the local line, which is gone once this handler returns; a listener has
    // to copy the text to keep it.
    Events::raise(Events::ShowMessagePower{
        .red = kPowerColour.r, .green = kPowerColour.g, .blue = kPowerColour.b, .text = &line});
    // The gain has been shown by now, so the stored amount starts again from 0. The record is
    // looked up separately because it may be null.
    if (RankData* team = model().getRankData(-1)) team->setPowerAdd(0);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMainLogic::onSystemOpenCheck(Events::EventInfo&) {
    // Always asks for the tavern popup, without consulting the player's level here.
    raise(Events::SystemOpenShow{.type = UI_TYPE_SYSTEMOPEN_TAVERN});
    StaticVariable::s_bGuideDayAndEliteTask = true;
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMainLogic::onSystemOpenShow(Events::EventInfo& info) {
    // The type is passed on unchecked, as showUISystemOpen does its own range check before using
    // it as an index.
    if (const auto shown = Events::payloadOf<Events::SystemOpenShow>(info)) showUISystemOpen(shown->type);
    return Events::EVENT_EXE_DONE;
}
