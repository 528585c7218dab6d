// A role's heroes and line-ups as the server keeps them, their attributes from the static tables, and the strength
// of the main line-up that signed battle results carry.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/protocol/hero.h"
#include "game/protocol/lineup.h"
#include "server/core/rules.h"

namespace server::Heroes {

struct Hero {
    std::int32_t id = 0;  // the hero's t_character_setup id, which is also its follower id
    std::int32_t grade = 1;
    std::int64_t exp = 0;
    std::int32_t star = 0;
    std::int32_t occupation = 0;
    std::int32_t strength = 0, intelligence = 0, agility = 0, stamina = 0, maxHp = 0, maxMp = 0;
    std::int32_t attack = 0, defend = 0;
    std::int32_t fightingPower = 0;
    std::int32_t quality = 0;
    // What follows from the attributes with their treasure bonuses, the star and the quality: the critical, dodge and
    // hit ratings, the attack speed (thousandths added to the skills' pace) and the moving pace in points a second.
    std::int32_t crt = 0, dodge = 0, hit = 0, attackSpeed = 0, moveSpeed = 0;
    // What the hero's worn treasures add to the six attributes.
    struct Bonuses {
        std::int32_t strength = 0, intelligence = 0, agility = 0, stamina = 0, maxHp = 0, maxMp = 0;
    } treasure;
};

// The six attributes from anything that names them alike: a grade row, a hero, a record of a hero.
template <class To, class From>
void copyAttributes(const From& from, To& to) {
    to.strength = from.strength;
    to.intelligence = from.intelligence;
    to.agility = from.agility;
    to.stamina = from.stamina;
    to.maxHp = from.maxHp;
    to.maxMp = from.maxMp;
}

struct Member {
    std::int32_t heroId = 0;
    std::int32_t index = 0;  // the formation index, 0-9
};

// The formation screen shows formation indices 0-4 at slots 0, 2, 4, 6, 8 and 5-9 at 1, 3, 5, 7, 9.
constexpr std::int32_t screenSlot(std::int32_t index) {
    return index < 5 ? 2 * index : 2 * (index - 5) + 1;
}
constexpr std::int32_t formationIndex(std::int32_t slot) {
    return slot % 2 == 0 ? slot / 2 : slot / 2 + 5;
}

// The main line-up is type 1 with id 1.
constexpr std::uint8_t kMainTeam = 1;

void addSchema(Rules& rules);

// Sets the hero's ratings and speeds from its attributes with their treasure bonuses, its grade, star and quality:
// critical agility / 2 and dodge agility / 4, each with 5 a star; hit intelligence / 2 with 10 a quality; attack speed
// the agility growth a grade above the first with 20 a star, at most 1000; pace 120 with 2 a star.
void setCombatValues(Hero& hero, std::int32_t agilityGrowth);

// Adds a hero at grade 1; false when the role has it already or the tables do not know it.
bool add(Context& context, std::int64_t role, std::int32_t heroId);
std::vector<Hero> all(Context& context, std::int64_t role);
// A hero at a grade and star with the attributes the tables give it, for heroes no role keeps (a lent line-up).
Hero at(Context& context, std::int32_t heroId, std::int32_t grade, std::int32_t star);
// The hero's skills as "skill*level" items, at the levels the role raised them to (1 for a role that keeps none).
std::string skills(Context& context, std::int64_t role, const Hero& hero);
// The role's hero, or nothing when the role does not have it.
std::optional<Hero> find(Context& context, std::int64_t role, std::int32_t heroId);
void setStar(Context& context, std::int64_t role, std::int32_t heroId, std::int32_t star);
// A hero the role has not looked at since it came: the roster marks it new.
bool isNew(Context& context, std::int64_t role, std::int32_t heroId);
void markNew(Context& context, std::int64_t role, std::int32_t heroId, bool fresh);
// A hero's entry of the leader's list, also for a hero the role does not have (grade 0, the first grade's values).
Packets::FollowerLeadEntry leadEntry(Context& context, std::int64_t role, std::int32_t heroId);
std::vector<Member> team(Context& context, std::int64_t role, std::uint8_t teamId);
void setTeam(Context& context, std::int64_t role, std::uint8_t teamId, const std::vector<Member>& members);

// Experience for each hero of the main line-up, as a won battle gives it. A grade's row gives the experience that
// takes a hero to the next grade; a hero rises no higher than its player's grade (nor the heroes' limit) and keeps
// what is left over for when the player has risen. Returns the heroes whose grade rose, with their new values.
std::vector<Hero> addExperience(Context& context, std::int64_t role, std::int64_t amount);

// The sum over the main line-up of the six attributes with their treasure bonuses: what the client signs battle
// results with.
std::int64_t mainStrength(Context& context, std::int64_t role);


Packets::GCFollowerListForPage pageList(Context& context, std::int64_t role);
Packets::GCFollowerList values(const Hero& hero);
Packets::GCRankSListArray teams(Context& context, std::int64_t role);

}  // namespace server::Heroes
