// The camp war between the god and demon camps: the running or replayed war with its history, and the enrolment,
// history and personal reports.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/model/record.h"

class FactionFightingData : public engine::Object {
    DATA_VALUE(int, VictoryNum, 0)
    DATA_VALUE(int, TotalNum, 0)
    DATA_VALUE(int, BadgeNum, 0)
    DATA_VALUE(int, DemonSurvivalAmount, 0)
    DATA_VALUE(int, GodSurvivalAmount, 0)
    DATA_VALUE(int, ProcessTime, 0)
    DATA_VALUE(std::uint8_t, IsHistory, 0)
    DATA_VALUE(bool, IsGodWin, false)
    DATA_VALUE(int, GodAmount, 0)
    DATA_VALUE(int, DemonAmount, 0)
    DATA_VALUE(std::int64_t, GodPower, 0)
    DATA_VALUE(std::int64_t, DemonPower, 0)
    DATA_VALUE(int, GodMaxHarm, 0)
    DATA_VALUE(int, DemonMaxHarm, 0)
    DATA_VALUE(int, WinnerSurviveAmount, 0)
    DATA_VALUE(int, DodWinAmount, 0)
    DATA_VALUE(int, DemonWinAmount, 0)

public:
    static FactionFightingData* create() { return engine::create<FactionFightingData>(); }

    void clearWarSituationHistory();
    bool isOverWarHistory() const { return historyIndex >= processTimes.size(); }
    void addWarHistoryIndex() { ++historyIndex; }
    void addBattlefieldHistoryIndex() { ++battlefieldIndex; }
    int getHistoryProcessTime() const { return valueAt(processTimes, step(0)); }
    int getHistoryGodSurvive() const { return valueAt(godSurvivors, step(0)); }
    int getHistoryDemonSurvive() const { return valueAt(demonSurvivors, step(0)); }
    int getHistoryGodSurviveForNext() const { return valueAt(godSurvivors, step(1)); }
    int getHistoryDemonSurviveForNext() const { return valueAt(demonSurvivors, step(1)); }
    void clearBattlefieldHistory();
    // Rewinds both histories and restores the start counts for a replay.
    void playbackWar();

    // War situation, one entry a step.
    std::vector<int> processTimes;
    std::vector<int> godSurvivors;
    std::vector<int> demonSurvivors;
    std::size_t historyIndex = 0;
    // Battlefield, one entry a reported fight, in the fields of a fight report.
    struct Battlefield {
        std::vector<int> a;
        std::vector<std::uint8_t> b;
        std::vector<int> c, d;
        std::vector<std::string> e;
        std::vector<int> f, g;
        std::vector<std::string> h;
    } battlefield;
    std::size_t battlefieldIndex = 0;

private:
    int step(std::size_t ahead) const { return static_cast<int>(historyIndex + ahead); }
};

class FactionEnrollData : public engine::Object {
    DATA_VALUE(int, Flag, 0)
    DATA_VALUE(int, WarAmount, 0)
    DATA_VALUE(int, WarWinAmount, 0)
    DATA_VALUE(int, WarBadge, 0)
    DATA_VALUE(int, BeatCharacterAmount, 0)
    DATA_VALUE(int, BeatFollowerAmount, 0)
    DATA_VALUE(int, PlayerMaxHarm, 0)
    DATA_VALUE(int, Amount, 0)
    DATA_VALUE(int, FollowerId, 0)
    DATA_VALUE(std::int16_t, Grade, 0)
    DATA_VALUE(int, MaxHarm, 0)
    DATA_VALUE(std::string, EliminateFollowerIds, {})
    DATA_VALUE(std::string, KillerCharacterName, {})
    DATA_VALUE(int, KillerFollowerId, 0)

public:
    static FactionEnrollData* create() { return engine::create<FactionEnrollData>(); }
    // Empties the enrolment and history lists; the per-hero reports stay.
    void clearData() {
        for (auto& list : enrolment) list.clear();
    }

    // 1 while the player may enrol (the server sends 0 for that), else 0; the enrol screen picks its text by it.
    std::uint8_t enrolState = 0;
    // Entries of the last history message, its twelve values unchanged (the camps' powers are 64-bit).
    int historyCount = 0;
    std::array<std::vector<std::int64_t>, 12> enrolment;
    // A record of the personal report: its id, and its heroes' character ids and levels.
    struct HeroReport {
        int number = 0;
        std::vector<int> first, second;
    };
    std::vector<HeroReport> heroReports;
};
