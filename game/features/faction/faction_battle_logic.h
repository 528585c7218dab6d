// The camp-war controller: the enrolment window and its pages, the battlefield with its armies, war clock and
// reports, the result, and the personal and hero reports; every camp-war request goes out from here.
#pragma once

#include <string>
#include <vector>

#include "game/core/events/event_ids.h"
#include "game/data/model/faction_data.h"
#include "game/features/faction/faction_figures.h"
#include "game/features/faction/faction_screens.h"
#include "game/ui/screen/base_logic.h"

namespace world {
// Ties the camp war's five windows to one controller driven by events, button clicks and frame
// updates. The event table leads to small handlers, which pass on to the show, hide, refresh and
// update methods. During a war updateUIFactionBattle advances clock_, and when a history step is
// due refreshWarSituationHistory copies it into the war data, from which shown_ and the labels
// follow. Setting field_.over stops that loop. DataManager holds the war and enrolment data, while
// this class keeps what the screens show and how far the replay has come.
class BaseSprite;
}

class UIFactionBattleLogic : public Controller<UIFactionBattleLogic> {
public:
    // Pages of the enrolment window.
    enum Page { kRules = 0, kEnrol = 1, kHistory = 2 };
    // Fifteen minutes. The clock shows this less the elapsed seconds, so 45 gone reads as 855
    // left, and reaching it ends the war. It also stands in nextStep when the history has no
    // further step.
    static constexpr int kWarSeconds = 900;
    // Shop number the enrolment window's shop button puts in its ShopRequest.
    static constexpr int kCampShop = 204;
    // Soldiers' heroes are drawn from these character ids, the upper one excluded.
    static constexpr int kFirstSoldierHero = 10005, kSoldierHeroEnd = 10050;
    static constexpr int kSoldierSpeed = 200;
    // Sets how many rows the history list has per view; the number of wars it holds comes from
    // historyCount.
    static constexpr int kRowsInHistory = 6;

    static constexpr auto events() {
        using L = UIFactionBattleLogic;
        // This table is what links an event to its handler, so a new handler needs an entry here
        // besides its declaration. One handler may serve several events, as onEnrollHide does.
        return eventTable(onEvent(Events::CE_UI_DELETE_ALL, &L::onDeleteAll),
                          onEvent(Events::CE_FACTION_BATTLE_ENROLL_SHOW, &L::onEnrollShow),
                          onEvent(Events::CE_FACTION_BATTLE_ENROLL_HIDE, &L::onEnrollHide),
                          // The window is the town's: it goes as the player leaves for the war's field, rather than
                          // stay in being, out of every scene, until the next time it opens.
                          onEvent(Events::CE_CAMP_ENTER, &L::onEnrollHide),
                          onEvent(Events::CE_FACTION_BATTLE_SHOW, &L::onBattleShow),
                          onEvent(Events::CE_FACTION_BATTLE_UPDATE, &L::onBattleUpdate),
                          onEvent(Events::CE_FACTION_BATTLE_SITUATION_RECEIVED, &L::onSituationReceived),
                          onEvent(Events::CE_FOLLOWER_DEATH, &L::onFollowerDeath),
                          onEvent(Events::CE_FACTION_BATTLE_ENROLL_DATA_RECEIVED, &L::onEnrollDataReceived),
                          onEvent(Events::CE_FACTION_BATTLE_PLAYER_REPORT_SHOW, &L::onPlayerReportShow),
                          onEvent(Events::CE_FACTION_BATTLE_PLAYER_REPORT_HIDE, &L::onPlayerReportHide),
                          onEvent(Events::CE_FACTION_BATTLE_FOLLOWER_REPORT_SHOW, &L::onFollowerReportShow),
                          onEvent(Events::CE_FACTION_BATTLE_FOLLOWER_REPORT_HIDE, &L::onFollowerReportHide),
                          onEvent(Events::CE_FACTION_BATTLE_REQUEST, &L::onRequest));
    }

    Events::EVENT_EXE onDeleteAll(Events::EventInfo&);
    Events::EVENT_EXE onEnrollShow(Events::EventInfo&);
    Events::EVENT_EXE onEnrollHide(Events::EventInfo&);
    Events::EVENT_EXE onBattleShow(Events::EventInfo&);
    // Hands the payload's seconds to updateUIFactionBattle; an event without that payload changes
    // nothing.
    Events::EVENT_EXE onBattleUpdate(Events::EventInfo& info);
    Events::EVENT_EXE onSituationReceived(Events::EventInfo&);
    Events::EVENT_EXE onFollowerDeath(Events::EventInfo& info);
    // The payload's kind is used as a page number, so the kinds have to agree with Page.
    Events::EVENT_EXE onEnrollDataReceived(Events::EventInfo& info);
    // With reportAsked_ set, the first show event clears it and sends the request instead of
    // opening the window. A later show event then opens the report.
    Events::EVENT_EXE onPlayerReportShow(Events::EventInfo&);
    Events::EVENT_EXE onPlayerReportHide(Events::EventInfo&);
    Events::EVENT_EXE onFollowerReportShow(Events::EventInfo&);
    Events::EVENT_EXE onFollowerReportHide(Events::EventInfo&);
    Events::EVENT_EXE onRequest(Events::EventInfo&);

    // Goes through each window's hide method rather than closing screens directly, so the
    // battlefield's armies and lines are cleared too.
    void deleteUI();

    // The enrolment window (enrolment.cpp).
    void showUIFactionBattleEnroll();
    void hideUIFactionBattleEnroll();
    void changeUIFactionBattleEnroll(int page);
    void refreshUIFactionBattleEnrollData(int page);
    void enrol(int camp);
    void onEnrollok(engine::Object* camp);
    void setUIFactionBattleEnrollTableViewBtnInfo(UIFactionBattleEnrollTableView& row, unsigned index);

    // The battlefield and its clock (faction_battle_logic.cpp, battlefield.cpp).
    void showUIFactionBattle();
    // Clears the lists of soldiers and lines, then closes the screen. It does not delete the
    // soldiers.
    void hideUIFactionBattle();
    void initUIFactionBattle();
    // Returns at once when the war is over. Otherwise dt feeds three timers: one for pairing
    // fights, one for talk, and one for the war clock. When the last passes 1 second, it either
    // counts down or applies the next history step, then updates the battlefield.
    void updateUIFactionBattle(float dt);
    // Sets the clock one second before the step's own, because updateCountDown adds one. A step at
    // 45000 ms gives 45 - 1 = 44, then 45, and the label shows 855 seconds left.
    void updateFightingData();
    // Resets the second timer even at the end of the war, then moves the clock on by one. Reaching
    // kWarSeconds calls showWarOver.
    void updateCountDown();
    // Applies one history step and needs the battlefield open. The step's figures must be read
    // before addWarHistoryIndex moves on, and nextStep after it: a following step at 62000 ms
    // gives 62, and no following step gives 900.
    void refreshWarSituationHistory();
    // Reached when the clock runs out or when a step leaves a camp without survivors. It sets
    // field_.over before opening the result, so later frame updates do nothing.
    void showWarOver();
    void addAngel(int row);
    void addDevil(int row);
    engine::Vec2 getPointForFollower(int index, bool angel) const;
    void endDeath(int id, int type);
    void updateNum();
    void updateBattlefield();
    void updateWarmessage();
    void setFactionBattleReportVisible(bool visible);
    // Closes the result and the battlefield before raising CE_GO_HOME, and tells the server last.
    // The return button marks the scene over before calling this.
    void leaveBattlefield();

    // The result (battlefield.cpp).
    void showUIFactionBattleResult();
    void hideUIFactionBattleResult();
    void initFactionBattleResult();
    void playbackWar();

    // The personal and hero reports (reports.cpp).
    void showUIFactionBattlePlayerReport();
    void hideUIFactionBattlePlayerReport();
    void refreshUIFactionBattlePlayerReportData();
    void selectBattlePlayerItem(int index);
    void setUIFactionBattlePlayerReportScrollViewInfo(UIFactionBattlePlayerReportScrollView& row, unsigned index);
    void onClickChoiceFollower(engine::Object* icon);
    void showUIFactionBattleFollowerReport();
    void hideUIFactionBattleFollowerReport();
    void refreshUIFactionBattleFollowerReportData();

    // ON_CLICK defines these from the button's name, so the part after the prefix must match the
    // name given there.
    void onClickButtonCallBack_UIFactionBattleEnrollCloseBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIFactionBattleEnrollRuleBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIFactionBattleEnrollBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIFactionBattleEnrollHistoryBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIFactionBattleEnrollAngelBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIFactionBattleEnrollDemonBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIFactionBattleEnrollRandomBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIFactionBattleShopBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIFactionBattleEnrollTableViewLookBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIFactionBattleEnrollTableViewCheckBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIFactionBattleEnrollTableViewContentBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIFactionBattleCheckBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIFactionBattleReturnBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIFactionBattleReportCloseBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIFactionBattleResultLookBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIFactionBattleResultReportBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIFactionBattleResultCloseBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIInstanceVictoryBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIFactionBattlePlayerReportCloseBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIFactionBattlePlayerReportScrollView2Btn(engine::Object* sender, engine::ControlEvent);
    void onClickButtonCallBack_UIFactionBattlePlayerReportContentCloseBtn(engine::Object*, engine::ControlEvent);

    // These window pointers can be null, and the controller's own methods test for that before
    // use.
    UIFactionBattleEnroll* enrollScreen() const { return enroll_; }
    UIFactionBattle* battleScreen() const { return battle_; }
    UIFactionBattleResult* resultScreen() const { return result_; }
    UIFactionBattlePlayerReport* playerReport() const { return playerReport_; }
    UIFactionBattlePlayerReportContent* followerReport() const { return followerReport_; }
    int page() const { return page_; }
    bool enrolled() const { return enrolled_; }
    int elapsedSeconds() const { return clock_.elapsed; }
    bool warOver() const { return field_.over; }
    // Refers to the live list, which grows with each history step and is emptied when the
    // battlefield closes. Copy it to keep the lines.
    const std::vector<std::string>& reportLines() const { return field_.lines; }
    const std::vector<world::BaseSprite*>& teams(bool angel) const { return angel ? field_.angels : field_.demons; }
    std::size_t angelTeams() const { return field_.angels.size(); }
    std::size_t demonTeams() const { return field_.demons.size(); }
    int shownSurvivors(bool angel) const { return angel ? shown_.angelSurvivors : shown_.demonSurvivors; }
    const Faction::Front& front() const { return field_.front; }
    int selectedRecord() const { return selected_; }
    std::vector<std::string> followerReportLines() const { return heroLines_; }

private:
    // Both are fetched from DataManager at each call, so no pointer to the data is kept in the
    // controller.
    static FactionFightingData* war();
    static FactionEnrollData* enrolment();
    void raiseTeam(int row, bool angel);
    // Returns the list itself, so code written once for either camp can change it.
    std::vector<world::BaseSprite*>& army(bool angel) { return angel ? field_.angels : field_.demons; }
    void pairFights();
    // The frame update calls this when both armies hold more than Faction::kFighting teams and the
    // talk timer has passed its interval.
    void talk();
    void closeBattlefield();
    // The personal report's touch priority, which its rows' buttons and hero icons take.
    int touchPriority() const;

    engine::Ref<UIFactionBattleEnroll> enroll_;
    engine::Ref<UIFactionBattle> battle_;
    engine::Ref<UIFactionBattleResult> result_;
    engine::Ref<UIFactionBattlePlayerReport> playerReport_;
    engine::Ref<UIFactionBattlePlayerReportContent> followerReport_;
    // The page last switched to; data arriving for another page leaves it alone.
    int page_ = kEnrol;
    // Taken from enrolState at the last refresh, so a camp click is judged by the data last shown.
    bool enrolled_ = false;

    // What the battlefield shows of both camps.
    struct Shown {
        // Starting figures, replaced when updateFightingData copies the war data.
        int angelAmount = 100, demonAmount = 100;
        // The survivors also shift the front each time a step is applied.
        int angelSurvivors = 100, demonSurvivors = 100;
        // Survivors read from the history's ForNext getters, before the index moves on.
        int nextAngelSurvivors = 0, nextDemonSurvivors = 0;
    } shown_;
    // The war clock in whole seconds, and the second at which the next step of the war's history is applied.
    struct Clock {
        int elapsed = 0;
        // While this is greater than elapsed the clock just counts down; otherwise the step is
        // applied. At kWarSeconds it is worked out again if the server has added a step meanwhile.
        int nextStep = 1;
        // Frame time gathered since the clock last moved; a tick needs more than 1.0.
        float second = 0;
        float fight = 0, fightInterval = 0;
        // The talk timer keeps gathering while the armies are too small, so talk can come as soon
        // as both have grown enough.
        float talk = 0, talkInterval = 4.0f;
    } clock_;
    // The armies in formation order, and the report panel's lines in the order they came.
    struct Field {
        // Plain pointers without ownership: the soldiers belong to the fight simulation, and
        // clearing these lists leaves them there.
        std::vector<world::BaseSprite*> angels, demons;
        Faction::Front front;
        std::vector<std::string> lines;
        bool opened = false;  // the report of the whole battlefield has been asked for on this visit
        // While set, the frame update returns before touching its timers, so fights, talk and
        // clock stop together.
        bool over = false;
    } field_;
    int nextTeamId_ = 10000;
    bool reportAsked_ = false;  // the result's Report button queued the personal report
    int selected_ = 0;
    // The hero report's lines, the killer's last.
    std::vector<std::string> heroLines_;
    bool heroKiller_ = false;
};
