// The camp-war controller's events, the way into and out of the battlefield, and the war clock that replays the
// server's history of the war second by second.
#include "game/features/faction/faction_battle_logic.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "game/core/events/event_payloads.h"
#include "game/core/text/language.h"
#include "game/core/utils/time_text.h"
#include "game/data/model/data_manager.h"
#include "game/protocol/faction.h"
#include "game/protocol/packet.h"
#include "game/ui/media/custom_audio.h"
#include "game/ui/screen/named_buttons.h"
#include "game/world/combat/fight_manager.h"

namespace {

enum : LanguageID { TEXT_STEP_LINE = 900408 };

std::string twoDigits(int n) {
    return fmt::format("{:02d}", n);
}

}  // namespace

FactionFightingData* UIFactionBattleLogic::war() {
    return DataManager::getInstance()->getFactionFightingData();
}

FactionEnrollData* UIFactionBattleLogic::enrolment() {
    return DataManager::getInstance()->getFactionEnrollData();
}

// Events.

Events::EVENT_EXE UIFactionBattleLogic::onDeleteAll(Events::EventInfo&) {
    deleteUI();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIFactionBattleLogic::onEnrollShow(Events::EventInfo&) {
    showUIFactionBattleEnroll();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIFactionBattleLogic::onEnrollHide(Events::EventInfo&) {
    hideUIFactionBattleEnroll();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIFactionBattleLogic::onBattleShow(Events::EventInfo&) {
    showUIFactionBattle();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIFactionBattleLogic::onBattleUpdate(Events::EventInfo& info) {
    if (const auto update = Events::payloadOf<Events::FactionBattleUpdate>(info))
        updateUIFactionBattle(update->seconds);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIFactionBattleLogic::onSituationReceived(Events::EventInfo&) {
    refreshWarSituationHistory();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIFactionBattleLogic::onFollowerDeath(Events::EventInfo& info) {
    if (const auto death = Events::payloadOf<Events::FollowerDeath>(info)) endDeath(death->spriteId, death->spriteType);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIFactionBattleLogic::onEnrollDataReceived(Events::EventInfo& info) {
    if (const auto received = Events::payloadOf<Events::FactionBattleEnrollDataReceived>(info)) {
        refreshUIFactionBattleEnrollData(received->kind);
    }
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIFactionBattleLogic::onPlayerReportShow(Events::EventInfo&) {
    // Asked for from the result: the report opens on the figures the server sends for the war just watched.
    if (reportAsked_) {
        reportAsked_ = false;
        Packets::send(Packets::CGFactionBattleEnrollPersonal{});
        return Events::EVENT_EXE_DONE;
    }
    showUIFactionBattlePlayerReport();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIFactionBattleLogic::onPlayerReportHide(Events::EventInfo&) {
    hideUIFactionBattlePlayerReport();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIFactionBattleLogic::onFollowerReportShow(Events::EventInfo&) {
    showUIFactionBattleFollowerReport();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIFactionBattleLogic::onFollowerReportHide(Events::EventInfo&) {
    hideUIFactionBattleFollowerReport();
    return Events::EVENT_EXE_DONE;
}

// The window opens on its enrolment page at once; the enrolment data fills it when it comes.
Events::EVENT_EXE UIFactionBattleLogic::onRequest(Events::EventInfo&) {
    Events::raise(Events::CE_FACTION_BATTLE_ENROLL_SHOW);
    Packets::send(Packets::CGFactionBattleEnrolldata{});
    return Events::EVENT_EXE_DONE;
}

void UIFactionBattleLogic::deleteUI() {
    hideUIFactionBattleEnroll();
    hideUIFactionBattle();
    hideUIFactionBattleResult();
    hideUIFactionBattlePlayerReport();
    hideUIFactionBattleFollowerReport();
}

// Into and out of the battlefield.

void UIFactionBattleLogic::showUIFactionBattle() {
    if (!openScreen(battle_)) return;
    initUIFactionBattle();
    battle_->setIsClickAndVisible(true, true);
}

void UIFactionBattleLogic::hideUIFactionBattle() {
    closeBattlefield();
}

void UIFactionBattleLogic::closeBattlefield() {
    // The soldiers stay with the fight simulation, which the next scene empties.
    field_.angels.clear();
    field_.demons.clear();
    field_.lines.clear();
    closeScreen(battle_);
}

void UIFactionBattleLogic::leaveBattlefield() {
    hideUIFactionBattleResult();
    hideUIFactionBattle();
    Events::raise(Events::CE_GO_HOME);
    Packets::send(Packets::CGFactionBattleBack{});
}

ON_CLICK(UIFactionBattleLogic, UIFactionBattleReturnBtn) {
    CustomAudio::getInstance()->playMusicEffect(CustomAudio::kCloseSound);
    // No frame of the fight reaches the battlefield after this.
    DataManager::getInstance()->setSceneOver(true);
    leaveBattlefield();
}

ON_CLICK(UIFactionBattleLogic, UIFactionBattleCheckBtn) {
    if (!field_.opened) {
        Packets::send(Packets::CGFactionOpenBattlefield{});
        field_.opened = true;
    }
    setFactionBattleReportVisible(true);
}

ON_CLICK(UIFactionBattleLogic, UIFactionBattleReportCloseBtn) {
    setFactionBattleReportVisible(false);
}

// The war clock.

void UIFactionBattleLogic::updateFightingData() {
    if (!battle_) return;
    FactionFightingData* w = war();
    shown_.angelAmount = w->getGodAmount();
    shown_.demonAmount = w->getDemonAmount();
    shown_.angelSurvivors = w->getGodSurvivalAmount();
    shown_.demonSurvivors = w->getDemonSurvivalAmount();
    updateNum();
    // The step's own second: one back, and the count-down brings it on.
    clock_.elapsed = w->getProcessTime() / 1000 - 1;
    updateCountDown();
    field_.front.shift(shown_.angelSurvivors, shown_.demonSurvivors);
}

void UIFactionBattleLogic::updateCountDown() {
    clock_.second = 0;
    if (clock_.elapsed >= kWarSeconds) return;
    ++clock_.elapsed;
    if (battle_ && battle_->time) battle_->time->setString(Utils::getTimeStr_1_1(kWarSeconds - clock_.elapsed));
    if (clock_.elapsed >= kWarSeconds) showWarOver();
}

void UIFactionBattleLogic::refreshWarSituationHistory() {
    FactionFightingData* w = war();
    // A history that comes before the battlefield is up waits for its first second there.
    if (!battle_ || w->isOverWarHistory()) return;
    const int time = w->getHistoryProcessTime();
    const int angels = w->getHistoryGodSurvive();
    const int demons = w->getHistoryDemonSurvive();
    // A camp without survivors ends the war; its step still shows.
    if (angels == 0 || demons == 0) showWarOver();
    w->setProcessTime(time);
    w->setGodSurvivalAmount(angels);
    w->setDemonSurvivalAmount(demons);
    shown_.nextAngelSurvivors = w->getHistoryGodSurviveForNext();
    shown_.nextDemonSurvivors = w->getHistoryDemonSurviveForNext();
    updateFightingData();
    const int seconds = time / 1000;
    field_.lines.push_back(Language::GetText(TEXT_STEP_LINE, "%s%s%d%d%d%d", twoDigits(seconds / 60).c_str(),
                                             twoDigits(seconds % 60).c_str(), w->getGodAmount() - angels, angels,
                                             w->getDemonAmount() - demons, demons));
    updateWarmessage();
    w->addWarHistoryIndex();
    clock_.nextStep = w->isOverWarHistory() ? kWarSeconds : w->getHistoryProcessTime() / 1000;
}

void UIFactionBattleLogic::updateUIFactionBattle(float dt) {
    if (field_.over) return;
    clock_.fight += dt;
    if (clock_.fight > clock_.fightInterval) pairFights();
    clock_.talk += dt;
    if (field_.angels.size() > Faction::kFighting && field_.demons.size() > Faction::kFighting &&
        clock_.talk > clock_.talkInterval) {
        talk();
    }
    clock_.second += dt;
    if (clock_.second > 1.0f) {
        // A step the server appended live after the last one is due at its own second, not at the war's end.
        if (FactionFightingData* w = war(); clock_.nextStep >= kWarSeconds && !w->isOverWarHistory())
            clock_.nextStep = w->getHistoryProcessTime() / 1000;
        if (clock_.nextStep > clock_.elapsed) {
            updateCountDown();
        } else {
            refreshWarSituationHistory();
        }
        updateBattlefield();
    }
}

void UIFactionBattleLogic::showWarOver() {
    field_.over = true;
    showUIFactionBattleResult();
}
