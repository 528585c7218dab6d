// The battle HUD's rules that hold no nodes: the verdict of a goal, the star marks, the clock's text, the monster
// waves of an instance's scene and the fields of the report that ends a battle.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace BattleRules {

// The goal of a battle (the instance row's battle kind); kArena stands for the arena and the camp.
enum JudgeType { kArena = -1, kKillAll = 0, kSurvive = 1, kProtect = 2, kEscort = 3 };
enum class Verdict { Continue, Win, Lose };

// What the verdict looks at. Counters are the monsters still standing: bosses (team kind 4) and the others.
struct Situation {
    int judgeType = kKillAll;
    int timeLeft = 0;  // seconds
    bool playerAlive = true;
    int normalLeft = 0;
    int bossLeft = 0;
    bool reached = false;  // the escorted figure reached its end point
};

Verdict judge(const Situation& situation);

// The three star marks of the requirement panel: Star6 with its line, Star4 with its line, and Star1.
struct Stars {
    bool three = false;
    bool two = false;
    bool one = false;
    bool operator==(const Stars&) const = default;
};

// By the heroes still standing of a team of `teamSize`: all of them, two thirds rounded up, at least one.
Stars starsBySurvivors(int living, int teamSize);
// By the seconds fought: the first limit keeps Star1, the second Star4, the third Star6.
Stars starsByTime(int elapsed, const std::array<int, 3>& limits);
// Survivors count in treasure instances and wherever the goal is not to kill all; otherwise the time does.
bool starsCountSurvivors(int sceneType, int judgeType);

// Whole minutes and seconds, two digits each.
std::string clockText(int seconds);

// The monster teams of one scene of an instance: the wave text holds an entry per scene separated by ";", each a
// ","-separated list of "team*count". Entries without a count are skipped.
std::vector<std::pair<int, int>> wavesOfScene(const std::string& waveText, int sceneIndex);

// A share for a bar: 0 when the total is 0 or less, and never outside 0 and 1.
float share(std::int64_t value, std::int64_t total);

// The result of a battle, as the chapter and tower messages carry it.
enum Result : std::uint8_t { kLost = 0, kWon = 1, kQuit = 2 };

struct Report {
    std::string digest;  // 32 lower-case hexadecimal digits
    std::uint8_t result = kLost;
    std::int32_t seconds = 0;
    std::uint8_t livingHeroes = 0;
    std::string killedIds;
    std::int32_t killCount = 0;
};

// `signedText` is the data model's text for (result, seconds); the killed ids lose their trailing separator.
Report makeReport(Result result, int seconds, int livingHeroes, const std::string& killedIds, int killCount,
                  const std::string& signedText);

}  // namespace BattleRules
