// The arena's ladder as the leaderboards and the player cards read it too: every fighter in rank order, the roles
// that have entered and the server's own stand-ins, each with a line-up of real heroes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/core/rules.h"
#include "server/rules/heroes.h"

namespace server::Arena {

// Stand-ins have ids from here on, clear of every role id.
inline constexpr std::int64_t kStandInBase = 1'000'000;
inline constexpr std::int32_t kStandIns = 60;
// Challenges a day before any are bought.
inline constexpr std::int32_t kFreeFights = 5;

struct Fighter {
    std::int64_t id = 0;
    std::int32_t rank = 0;
    std::string name;
    std::int32_t headId = 0;
    std::int32_t grade = 1;
    std::int32_t points = 0;
    std::int32_t vip = 0;
    bool standIn = false;
};

inline bool isStandIn(std::int64_t id) {
    return id >= kStandInBase && id < kStandInBase + kStandIns;
}

void addSchema(Rules& rules);
// Puts the stand-ins on the ladder the first time it is read.
void seed(Context& context);
// The fighter of that id, a role or a stand-in; a role that never entered has no rank (0).
std::optional<Fighter> fighter(Context& context, std::int64_t id);
// The whole ladder, rank 1 first.
std::vector<Fighter> ladder(Context& context);
// The fighter's heroes in formation order: a role's main line-up, or the stand-in's own.
std::vector<Heroes::Hero> lineUp(Context& context, std::int64_t id);
// The treasure kinds a stand-in holds.
std::vector<std::int32_t> standInTreasures(Context& context, std::int64_t id);
// Marks `used` of the role's challenges of the day as fought.
bool setFightsUsed(Context& context, std::int64_t role, std::int32_t used);

}  // namespace server::Arena
