// The player's own panels of UIMainLogic: the player card, the record card, the level-up result with the unlock
// popup after it, renaming, binding the account, the share reward and the ad-conversion report.
#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/http/http_client.h"
#include "game/core/config/config_data.h"
#include "game/core/diagnostics/assert.h"
#include "game/core/host/device.h"
#include "game/core/switches/static_variable.h"
#include "game/core/text/names.h"
#include "game/features/town/main_logic.h"
#include "game/features/town/main_screen.h"
#include "game/features/town/player_screens.h"
#include "game/features/town/town_helpers.h"
#include "game/features/town/town_marks.h"
#include "game/net/net_manager.h"
#include "game/protocol/arena.h"
#include "game/protocol/login.h"
#include "game/protocol/net_io.h"
#include "game/protocol/player.h"
#include "game/ui/media/custom_audio.h"
#include "game/ui/screen/tips.h"
#include "game/world/combat/fight_manager.h"

using namespace Town;

namespace {

constexpr int kCloseSound = 1005;
constexpr int kLevelUpSound = 1004;
// Text ids. 900322 is a message with a slot, which UIShowMsg fills with the VIP grade; the others
// are used without arguments.
constexpr int kVipText = 900322;
constexpr int kEmptyNameText = 900401;
constexpr int kBadBindText = 900022;
constexpr int kLogoutText = 900549;
constexpr int kAccountPlaceholder = 900006;
constexpr int kPasswordPlaceholder = 900008;
constexpr int kGuideUnlock = 8;
constexpr int kAdChannel = 1;
constexpr const char* kPublisherAppId = "brenmoor";
// Indexed by the kind of an ad report, so the order of the entries matters: kind 2 sends
// MOBILEAPP_ADDTOCART. The strings go into the request URL exactly as spelled here.
constexpr std::array<const char*, 4> kConversionTypes = {"MOBILEAPP_ACTIVITE", "MOBILEAPP_REGISTER",
                                                         "MOBILEAPP_ADDTOCART", "MOBILEAPP_COST"};

void playEffect(int sound) {
    CustomAudio::getInstance()->playMusicEffect(sound);
}

// Shared by the player card and the record card. The four partial counts are added and set against
// the number of entries in getFollowerDatas(): counts of 10, 5, 3 and 2 with 80 entries give
// 20/80.
std::string heroCount() {
    const DataManager& data = model();
    const int owned = data.getFollowerTotalNum1() + data.getFollowerTotalNum2() + data.getFollowerTotalNum3() +
                      data.getFollowerTotalNum4();
    return fmt::format("{}/{}", owned, data.getFollowerDatas().size());
}

// Centres a panel in its parent the first time it is added.
template <class T>
void centre(T* panel, bool wasShown) {
    if (panel && !wasShown) panel->centerToParentWindow();
}

}  // namespace

void UIMainLogic::callBackPlayerhead(engine::Object*) {
    showUIPlayerInfo();
}

void UIMainLogic::showUIPlayerInfo() {
    // Taken before openScreen, because that call fills player_.info: read afterwards, the flag
    // would be true even for a new card, and centre would skip it. The other show methods here
    // keep the same order.
    const bool shown = player_.info;
    if (!openScreen(player_.info)) return;
    centre(player_.info.get(), shown);
    refreshUIPlayerInfo();
}

// Writes the card's values anew from the model, so it serves both the opening and later changes of
// the player's data. It does nothing while the card is closed, which lets onPlayerInfoRefresh call
// it without asking.
void UIMainLogic::refreshUIPlayerInfo() {
    UIPlayerInfo* card = player_.info;
    if (!card) return;
    const PlayerData* me = player();
    // Without rank data under -1 the power reads 0, here and on the record card.
    const RankData* team = model().getRankData(-1);
    setText(card->UIPlayerInfoPower02, fmt::format("{}", team ? team->getZhanDouLi() : 0));
    UIShowMsg vip(kVipText);
    vip << me->getVipGrade();
    setText(card->UIPlayerInfoVIPLabel, vip.GetShowText());
    if (card->UIPlayerInfoPlayerIcon) {
        // The head acts as a second change-icon button: its selector casts the target back to
        // UIMainLogic and calls that button's handler directly. A null sender and an empty event
        // are enough, since the handler reads neither.
        card->UIPlayerInfoPlayerIcon->initViewToAI(me->getHeadId(), me->getGrade(), me->getVipGrade(), this,
                                                   Selector([](engine::Object* target, engine::Object*) {
                                                       if (auto* logic = dynamic_cast<UIMainLogic*>(target)) {
                                                           logic->onClickButtonCallBack_UIPlayerInfoChangeIconBtn(
                                                               nullptr, engine::ControlEvent{});
                                                       }
                                                   }),
                                                   nullptr, false);
    }
    setText(card->UIPlayerInfoPlayerName, me->getName());
    setText(card->UIPlayerInfoLvLabel, fmt::format("{}", me->getGrade()));
    setText(card->UIPlayerInfoFollowerNumLabel, heroCount());
    // The label and the bar share this requirement, which depends on the current grade: 300 of
    // 1200 experience reads 300/1200, and share turns the same pair into the bar's horizontal
    // scale.
    const int needed = DBManager::requiredExperience(me->getGrade());
    setText(card->UIPlayerInfoEXPNumLabel, fmt::format("{}/{}", me->getNowExp(), needed));
    if (card->UIPlayerInfoPlayerEXPBar) {
        card->UIPlayerInfoPlayerEXPBar->setScaleX(share(static_cast<double>(me->getNowExp()), needed));
    }
    const std::array<engine::Node*, 6> hidden = {card->UIPlayerInfoDescLabel03,     card->UIPlayerInfoLegionNameLabel,
                                                 card->UIPlayerInfoDescLabel04,     card->UIPlayerInfoFactionNameLabel,
                                                 card->UIPlayerInfoAchievementsBtn, card->UIPlayerInfoFriendsBtn};
    // Done at each refresh, so these six stay off whatever visibility the layout gives them.
    for (engine::Node* node : hidden) setVisible(node, false);
    // The month card has two faces: with 12 days left the label and the count show, with 0 days
    // the tip and the button. If the switch is off, or the count is negative, all four are hidden.
    const int days = model().getMonthPayDayNum();
    const bool monthCard = StaticVariable::s_bIsOpenMonthCard;
    setVisible(card->UIPlayerInfoMonthPayLabel, monthCard && days >= 1);
    setVisible(card->UIPlayerInfoMonthPayCount, monthCard && days >= 1);
    setText(card->UIPlayerInfoMonthPayCount, fmt::format("{}", days));
    setVisible(card->UIPlayerInfoMonthPayTip1, monthCard && days == 0);
    setVisible(card->UIPlayerInfoMonthPayBtn, monthCard && days == 0);
    // The binding button works only until the account is bound. The state is read at each refresh,
    // so a card that is open during the binding changes with the next one.
    setEnabled(card->UIPlayerInfoBindAccount1, !model().getAccountIsBind());
}

void UIMainLogic::hideUIPlayerInfo() {
    closeScreen(player_.info);
}

ON_CLICK(UIMainLogic, UIPlayerInfoCloseBtn) {
    playEffect(kCloseSound);
    hideUIPlayerInfo();
}

// Closes the card first and raises the event second, so the settings are not asked for while the
// card is still up. The achievements and month-pay buttons keep the same order.
ON_CLICK(UIMainLogic, UIPlayerInfoSettingBtn) {
    hideUIPlayerInfo();
    raise(Events::CE_SETTING_SHOW);
}

void UIMainLogic::onClickButtonCallBack_UIPlayerInfoAchievementsBtn(engine::Object*, engine::ControlEvent) {
    hideUIPlayerInfo();
    raise(Events::CE_ACHIEVEMENT_SHOW);
}

ON_CLICK(UIMainLogic, UIPlayerInfoMonthPayBtn) {
    hideUIPlayerInfo();
    raise(Events::CE_MONTH_PAY_SHOW);
}

// Unlike the settings button, this one leaves the card open. The event carries the player's
// present head.
ON_CLICK(UIMainLogic, UIPlayerInfoChangeIconBtn) {
    raise(Events::PlayerHeadChooseShow{.headId = player()->getHeadId(), .town = 1});
}

// Only sends the request; the record card itself is opened by onRecordShow.
ON_CLICK(UIMainLogic, UIPlayerInfoRecordBtn) {
    Packets::CGPlayerArenaFaction request;
    Packets::send(request);
}

ON_CLICK(UIMainLogic, UIPlayerInfoFriendsBtn) {
    engine::Log::info("the player card's friends button has no screen of its own");
}

// Logging out takes two steps: the tip asks first, and confirmGameOut, handed over as its
// callback, closes the card before playerInfoGameOut runs.
void UIMainLogic::onClickButtonCallBack_UIPlayerInfoGameOut(engine::Object*, engine::ControlEvent) {
    UITips2::createAndShow(text(kLogoutText), this, &UIMainLogic::confirmGameOut);
}

void UIMainLogic::confirmGameOut(engine::Object*) {
    hideUIPlayerInfo();
    playerInfoGameOut();
}

ON_CLICK(UIMainLogic, UIPlayerInfoModifyNameBtn) {
    showUIPlayerInfoModifyName();
}

ON_CLICK(UIMainLogic, UIPlayerInfoBindAccount) {
    showUIPlayerInfoBindAccount();
}

// The main screen and the card both show the player's values, so one event refreshes both.
Events::EVENT_EXE UIMainLogic::onPlayerInfoRefresh(Events::EventInfo&) {
    refreshUIMain(UI_TYPE_MAIN_REFRESH_PLAYER);
    refreshUIPlayerInfo();
    return Events::EVENT_EXE_DONE;
}

// ---- the record card

Events::EVENT_EXE UIMainLogic::onRecordShow(Events::EventInfo&) {
    showUIPlayerInfoResult();
    return Events::EVENT_EXE_DONE;
}

// Fills the card completely at each showing. There is no separate refresh as the player card has,
// so newer figures appear only when this runs again.
void UIMainLogic::showUIPlayerInfoResult() {
    const bool shown = player_.record;
    if (!openScreen(player_.record)) return;
    UIPlayerInfoResult* card = player_.record;
    centre(card, shown);
    const PlayerData* me = player();
    if (card->UIPlayerInfoResultPlayerIcon) {
        // No target and an empty selector: here the head is for display, while on the player card
        // a tap opens the head chooser.
        card->UIPlayerInfoResultPlayerIcon->initViewToAI(me->getHeadId(), me->getGrade(), me->getVipGrade(), nullptr,
                                                         Selector(), nullptr, false);
    }
    setText(card->UIPlayerInfoResultPlayerName, me->getName());
    setText(card->UIPlayerInfoResultFollowerNumLabel, heroCount());
    const RankData* team = model().getRankData(-1);
    setText(card->UIPlayerInfoResultPowerLabel, fmt::format("{}", team ? team->getZhanDouLi() : 0));
    if (UIPlayerInfoResultScrollView* page = card->page) {
        const ArenaData* arena = model().getArenaData();
        const FactionFightingData* war = model().getFactionFightingData();
        const int wins = arena->getTotalGamesVictory();
        const int total = arena->getTotalGames();
        setText(page->UIPlayerInfoResultScrollViewNode1RankingNum, fmt::format("{}", arena->getGroupId()));
        setText(page->UIPlayerInfoResultScrollViewNode1Victory, fmt::format("{}", wins));
        // Losses are derived, not stored: 12 games with 7 wins show 5. The floor at 0 keeps a win
        // count ahead of the total from showing as a negative number.
        setText(page->UIPlayerInfoResultScrollViewNode1Lose, fmt::format("{}", std::max(0, total - wins)));
        setText(page->UIPlayerInfoResultScrollViewNode1WinRate, PlayerRules::winRate(wins, total));
        setText(page->UIPlayerInfoResultScrollViewNode2TotalWinTimes,
                fmt::format("{}/{}", war->getVictoryNum(), war->getTotalNum()));
        // A missing stack counts as 0, so both item numbers are filled in even when the player
        // holds none.
        const auto held = [](int goods) {
            const PackageData* stack = model().getPackageData(goods);
            return fmt::format("{}", stack ? stack->getAmount() : 0);
        };
        setText(page->UIPlayerInfoResultScrollViewNode1ItemNum, held(1001));
        setText(page->UIPlayerInfoResultScrollViewNode2ItemNum, held(1002));
    }
    // Goes to the lowest vertical offset the view allows, with no sideways shift, at each showing,
    // so an earlier scroll position is not kept.
    if (CustomScrollView* view = card->UIPlayerInfoResultScrollView)
        view->setContentOffset({0, view->minContainerOffset().y});
}

void UIMainLogic::hideUIPlayerInfoResult() {
    closeScreen(player_.record);
}

ON_CLICK(UIMainLogic, UIPlayerInfoResultCloseBtn) {
    playEffect(kCloseSound);
    hideUIPlayerInfoResult();
}

// ---- the level-up result

Events::EVENT_EXE UIMainLogic::onLevelUp(Events::EventInfo& info) {
    // An event without this payload leaves the stored numbers and the screen as they are.
    const auto up = Events::payloadOf<Events::PlayerLevelUp>(info);
    if (!up) return Events::EVENT_EXE_DONE;
    // Stored before the panel is asked for, because the showing may be put off and later reads the
    // numbers from here. The order is fixed: the panel unpacks the four by position, and
    // hideUIPlayerLevelUpResult takes the new level from index 1.
    player_.levels = {up->oldLevel, up->level, up->oldMaxStamina, up->maxStamina};
    showUIPlayerLevelUpResult();
    refreshBattleNodeButtons();
    return Events::EVENT_EXE_DONE;
}

// The event brings no numbers of its own; the panel is filled from those that onLevelUp stored.
Events::EVENT_EXE UIMainLogic::onLevelUpShowAgain(Events::EventInfo&) {
    showUIPlayerLevelUpResult();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMainLogic::onLevelUpHide(Events::EventInfo&) {
    hideUIPlayerLevelUpResult(true);
    return Events::EVENT_EXE_DONE;
}

void UIMainLogic::showUIPlayerLevelUpResult() {
    // The result is never lost: without a town it waits for the next one.
    if (!town_.hud) {
        model().addUIOpenAction(Events::CE_PLAYER_LEVEL_UP_RESULT_SHOW);
        return;
    }
    const bool shown = player_.levelUp;
    if (!openScreen(player_.levelUp)) return;
    UIPlayerLevelUpResultNew* panel = player_.levelUp;
    centre(panel, shown);
    playEffect(kLevelUpSound);
    const PlayerData* me = player();
    if (panel->UIPlayerLevelUpResultNewIcon) {
        panel->UIPlayerLevelUpResultNewIcon->initViewToAI(me->getHeadId(), me->getGrade(), me->getVipGrade(), nullptr,
                                                          Selector(), nullptr, false);
    }
    const auto& [oldLevel, newLevel, oldSp, newSp] = player_.levels;
    setText(panel->UIPlayerLevelUpResultNewPreviousLevel, fmt::format("{}", oldLevel));
    setText(panel->UIPlayerLevelUpResultNewNowLevel, fmt::format("{}", newLevel));
    setText(panel->UIPlayerLevelUpResultNewPreviousSP, fmt::format("{}", oldSp));
    setText(panel->UIPlayerLevelUpResultNewNowSP, fmt::format("{}", newSp));
    // Only the step from level 1 to 2 counts; a jump from 1 to 3 keeps the team button.
    const bool first = oldLevel == 1 && newLevel == 2;
    setVisible(panel->UIPlayerLevelUpResultNewGotoTeamBtn, !first);
    // Alone, the close button stands at the middle of the screen.
    if (first && panel->UIPlayerLevelUpResultNewCloseBtn2 && panel->UIPlayerLevelUpResultNewCloseBtn2->parent()) {
        engine::Node* close = panel->UIPlayerLevelUpResultNewCloseBtn2;
        // The distance from the button's centre to its anchor, in the parent's units. With the
        // anchor at the middle, adding this brings the centre there instead: anchor 0, width 200
        // and scale 1 give -100, and anchor 0.5 gives 0.
        const float offset = (close->anchorPoint().x - 0.5f) * close->contentSize().width * close->scaleX();
        Views::setXIn(*close, nullptr, Utils::getGameLogicHalfW());
        close->setPosition({close->position().x + offset, close->position().y});
    }
}

// Closes the result and, when follow is set, runs what waited behind it: first the task reward,
// then the system that the new level opens. Leaving early when no panel is up keeps a second close
// from running all this again.
void UIMainLogic::hideUIPlayerLevelUpResult(bool follow) {
    if (!player_.levelUp) return;
    closeScreen(player_.levelUp);
    // The new level is compared with the opening levels before it is forgotten.
    const int newLevel = player_.levels[1];
    player_.levels[0] = player_.levels[1] = 0;
    // Without follow, the task, chapter and instance screens are told to hide and nothing more
    // happens: the task-reward flag stays set and no newly opened system is looked for.
    if (!follow) {
        raise(Events::CE_TASK_HIDE);
        raise(Events::CE_CHAPTER_HIDE);
        raise(Events::CE_INSTANCE_HIDE);
        return;
    }
    if (town_.taskReward) {
        // Cleared before the event goes out, so one set flag gives one reward event even if a
        // handler comes back here.
        town_.taskReward = false;
        raise(Events::CE_TASK_REWARD_SHOW);
    }
    const int type =
        TownMarks::systemOpenForLevel(newLevel, *player(), StaticVariable::s_bIsArena, StaticVariable::s_bIsGuild);
    // Some systems need an extra step as they open; the others go to default. Type 12 refreshes
    // the fist share, shows the popup and hides the three screens below, while a type of -1 does
    // none of this.
    switch (type) {
        case 6: openGameUI(); break;
        case 12: refreshFistShare(); break;
        case 4: raise(Events::CE_ACHIEVEMENT_RED_POINT_REFRESH); break;
        case 15: raise(Events::CE_OPEN_GAME_UI); break;
        default: break;
    }
    if (type >= 0) showUISystemOpen(type);
    // Independent of the type: the check is raised even when this level opens no system, as long
    // as guide state 8 is not set.
    if (!model().getGuideState(kGuideUnlock)) raise(Events::CE_SYSTEM_OPEN_CHECK);
    if (type >= 0) {
        raise(Events::CE_TASK_HIDE);
        raise(Events::CE_CHAPTER_HIDE);
        raise(Events::CE_INSTANCE_HIDE);
    }
}

void UIMainLogic::onClickButtonCallBack_UIPlayerLevelUpResultNewCloseBtn(engine::Object*, engine::ControlEvent) {
    playEffect(kCloseSound);
    hideUIPlayerLevelUpResult(true);
}

// Closes with the same follow-up as the close button, unlock popup included, and only then asks
// for the member group.
ON_CLICK(UIMainLogic, UIPlayerLevelUpResultNewGotoTeamBtn) {
    hideUIPlayerLevelUpResult(true);
    raise(Events::CE_MEMBER_GROUP_SHOW);
}

// ---- renaming

void UIMainLogic::showUIPlayerInfoModifyName() {
    const bool shown = player_.rename;
    if (!openScreen(player_.rename)) return;
    centre(player_.rename.get(), shown);
    // The input box is set up only for a new panel, but its text is cleared at each showing, so an
    // abandoned name does not come back.
    if (!shown) player_.rename->prepareInput();
    if (engine::EditBox* box = player_.rename->UIPlayerInfoModifyNameInputBox) box->setText("");
}

void UIMainLogic::hideUIPlayerInfoModifyName() {
    closeScreen(player_.rename);
}

ON_CLICK(UIMainLogic, UIPlayerInfoModifyNameCloseBtn) {
    hideUIPlayerInfoModifyName();
}

ON_CLICK(UIMainLogic, UIPlayerInfoModifyNameConfirmBtn) {
    if (!player_.rename) return;
    engine::EditBox* box = player_.rename->UIPlayerInfoModifyNameInputBox;
    // A missing input box reads as an empty name and ends in the same prompt, with the panel left
    // open.
    const std::string name = box ? box->text() : std::string();
    if (name.empty()) {
        prompt(kEmptyNameText);
        return;
    }
    Packets::CGPlayerModifyName request;
    // Cut here as well as in editBoxReturn, so the name sent stays within 24 bytes whether or not
    // that callback has run. The panel then closes without waiting for an answer.
    request.name = PlayerRules::cutName(name, UIPlayerInfoModifyName::kReturnCutBytes);
    Packets::send(request);
    hideUIPlayerInfoModifyName();
}

// ---- binding the account

void UIMainLogic::showUIPlayerInfoBindAccount() {
    const bool shown = player_.bind;
    if (!openScreen(player_.bind)) return;
    UIPlayerInfoBindAccount* box = player_.bind;
    centre(box, shown);
    if (!shown) box->prepareInput();
    if (engine::EditBox* account = box->UIPlayerInfoBindAccountAccount) {
        account->setText("");
        account->setPlaceholder(text(kAccountPlaceholder));
    }
    if (engine::EditBox* password = box->UIPlayerInfoBindAccountPassword) {
        password->setText("");
        password->setPlaceholder(text(kPasswordPlaceholder));
    }
    // Set to false so that the toggle called next turns it to true. Each showing thus starts with
    // a masked password, and the input flag and both icons are set in one place.
    player_.passwordHidden = false;
    onClickButtonCallBack_UIPlayerInfoBindAccountPasswordSeeBtn(nullptr, engine::ControlEvent{});
}

void UIMainLogic::hideUIPlayerInfoBindAccount() {
    closeScreen(player_.bind);
}

ON_CLICK(UIMainLogic, UIPlayerInfoBindAccountPasswordSeeBtn) {
    if (!player_.bind) return;
    // Flipped first, with everything below derived from the new value, so the input flag and the
    // icons cannot disagree.
    player_.passwordHidden = !player_.passwordHidden;
    UIPlayerInfoBindAccount* box = player_.bind;
    if (engine::EditBox* password = box->UIPlayerInfoBindAccountPassword) {
        password->setInputFlag(player_.passwordHidden ? engine::InputFlag::Password : engine::InputFlag::Sensitive);
    }
    setVisible(box->UIPlayerInfoBindAccountPasswordSeenIcon, !player_.passwordHidden);
    setVisible(box->UIPlayerInfoBindAccountPasswordunSeenIcon, player_.passwordHidden);
}

ON_CLICK(UIMainLogic, UIPlayerInfoBindAccountConfirmBtn) {
    if (!player_.bind) return;
    UIPlayerInfoBindAccount* box = player_.bind;
    // A missing account box reads as empty text, which bindable refuses for want of an at sign, so
    // nothing is sent.
    const std::string account = box->UIPlayerInfoBindAccountAccount ? box->UIPlayerInfoBindAccountAccount->text() : "";
    const std::string password =
        box->UIPlayerInfoBindAccountPassword ? box->UIPlayerInfoBindAccountPassword->text() : "";
    // A refusal leaves the box open with what was typed. An accepted pair goes to NetManager, and
    // the box closes at once, before any answer.
    if (!PlayerRules::bindable(account, password)) {
        prompt(kBadBindText);
        return;
    }
    NetManager::getInstance()->bindAccount(account, password);
    hideUIPlayerInfoBindAccount();
}

ON_CLICK(UIMainLogic, UIPlayerInfoBindAccountCancelBtn) {
    hideUIPlayerInfoBindAccount();
}

// ---- sharing and the ad-conversion report

Events::EVENT_EXE UIMainLogic::onShared(Events::EventInfo&) {
    Packets::CGShare request;
    Packets::send(request);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMainLogic::onAdReport(Events::EventInfo& info) {
    if (const auto report = Events::payloadOf<Events::AdTrackingReport>(info)) postQVSparVeLin(report->kind);
    return Events::EVENT_EXE_DONE;
}

void UIMainLogic::postQVSparVeLin(int kind) {
    // On any other platform type no request is built at all.
    if (ConfigData::getInstance()->getPlatformType() != kAdChannel) return;
    // The kind comes straight from the event, so its range is tested before it indexes the array,
    // whose operator[] need not check: 0 to 3 are looked up, -1 and 4 are not.
    const std::string conversion =
        kind >= 0 && kind < static_cast<int>(kConversionTypes.size()) ? kConversionTypes[kind] : "";
    engine::HttpRequest request;
    request.url = ConfigData::buildRequest(
        ConfigData::getInstance()->getQVSparvelinUrl(),
        {std::string(kPublisherAppId), conversion, std::string("android"), Utils::getDeviceId()});
    // Logged before the send, since std::move gives the request away. The empty callback ignores
    // the reply, so nothing here repeats or shows a failed report.
    engine::Log::info("ad-conversion report: {}", request.url);
    engine::HttpClient::shared().send(std::move(request), [](const engine::HttpResponse&) {});
}
