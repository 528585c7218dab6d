// The camp war's course, worked out once when a war opens: the fighters of both camps meet in bouts, ten seconds
// apart, until one camp has nobody standing or the war's fifteen minutes are over. What the rules store of it and
// what their tests read.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace server::FactionWar {

inline constexpr std::int32_t kAngels = 1, kDemons = 2;
inline constexpr std::int32_t kWarMs = 900'000;
inline constexpr std::int32_t kStepMs = 10'000;
// Outcomes as the history tells them.
inline constexpr std::int32_t kDemonsWon = 0, kAngelsWon = 1, kDraw = 2;

struct Hero {
    std::int32_t id = 0;  // character id
    std::int32_t level = 1;
};

struct Fighter {
    std::string name;
    std::int64_t role = 0;  // 0 for one of the server's own fighters
    std::int32_t camp = kAngels;
    std::int64_t power = 0;
    std::vector<Hero> heroes;
};

struct Step {
    std::int32_t timeMs = 0;
    std::int32_t angels = 0, demons = 0;  // still standing after the step's bouts
};

// One bout: the victor beat the fallen; `angelFell` when the fallen fought for the angels.
struct Bout {
    std::int32_t timeMs = 0;
    bool angelFell = false;
    std::string victor, fallen;
    std::int64_t victorRole = 0, fallenRole = 0;
};

// A hero of a player's record: a record is one bout of the player's, with every hero of its team.
struct HeroRecord {
    std::int64_t role = 0;
    std::int32_t number = 0;
    Hero hero;
    std::string beaten;  // "name*hero" entries joined by ","
    std::int32_t beatenCount = 0;
    std::int32_t harm = 0;
    std::string killerName;
    std::int32_t killerHero = 0;
};

struct Course {
    std::vector<Step> steps;
    std::vector<Bout> bouts;
    std::vector<HeroRecord> records;
    std::int32_t outcome = kDraw;
    std::int32_t winnerSurvivors = 0;
    std::int32_t angelHarm = 0, demonHarm = 0;
};

// The same fighters and seed give the same course.
Course fight(const std::vector<Fighter>& fighters, std::uint32_t seed);

// The server's own fighters of a war, half in each camp, drawn from the seed.
std::vector<Fighter> standIns(std::uint32_t seed);

}  // namespace server::FactionWar
