/*
 * Stores for each role only a hero's grade, experience and star, along with line-ups, raised skill
 * levels and new marks, and works out all other hero values from the static tables at each read.
 * Loading a row fills the attributes, then adds what worn treasures give, then derives power and
 * ratings, and each step reads what the earlier ones set. The message builders turn such heroes
 * into packets, and the rules at the end answer client requests with them. No hero is held in
 * memory between calls, so a changed grade or star shows as soon as the hero is loaded again.
 */
#include "server/rules/heroes.h"

#include <algorithm>
#include <map>
#include <set>

#include "game/data/tables/rows_heroes.h"
#include "server/core/roles.h"
#include "server/rules/features.h"
#include "server/rules/lineups.h"
#include "server/rules/player.h"
#include "server/rules/prompts.h"
#include "server/rules/treasures.h"

namespace server::Heroes {
namespace {

// The grade table's row for a hero's quality, occupation and quality level at a grade.
std::optional<T_CHARACTER_UPDATE> gradeRow(Context& context, std::int32_t heroId, std::int32_t grade) {
    // A hero that the character table does not know is looked up as quality 1, occupation 1 and
    // quality level 1, so it can still find a row.
    const auto setup = context.data.byId<T_CHARACTER>(heroId);
    const auto rows = context.data.all<T_CHARACTER_UPDATE>(
        fmt::format("f_grade = {} AND f_quality = {} AND f_occupation = {} AND f_quality_level = {}", grade,
                    setup ? setup->quality : 1, setup ? setup->occupation : 1, setup ? setup->qualityLevel : 1));
    // Without a row, fillAttributes falls back on the hero's growth, and addExperience stops
    // raising the hero at this grade.
    if (rows.empty()) return std::nullopt;
    return rows.front();
}

// The pace of a hero of no star, the one the world gives a hero whose records name none; a star adds to it.
constexpr std::int32_t kBasePace = 120, kPacePerStar = 2;
constexpr std::int32_t kAttackSpeedPerStar = 20, kMostAttackSpeed = 1000;
constexpr std::int32_t kRatingPerStar = 5, kHitPerQuality = 10;

}  // namespace

// Reads the attributes, treasure bonuses, star, grade and quality, so all of them must be set
// first, and it must run again after any of them changes. Divisions round down: agility 45 with 6
// from treasures at star 2 gives critical 51 / 2 + 10 = 35 and dodge 51 / 4 + 10 = 22.
void setCombatValues(Hero& hero, std::int32_t agilityGrowth) {
    const std::int32_t agility = hero.agility + hero.treasure.agility;
    const std::int32_t intelligence = hero.intelligence + hero.treasure.intelligence;
    hero.crt = agility / 2 + kRatingPerStar * hero.star;
    hero.dodge = agility / 4 + kRatingPerStar * hero.star;
    hero.hit = intelligence / 2 + kHitPerQuality * hero.quality;
    // Growth 3 at grade 50 and star 7 gives 3 * 49 + 140 = 287; growth 20 at grade 60 would give
    // 1180 and is held at 1000. A negative growth or a grade below 1 counts as zero.
    hero.attackSpeed =
        std::clamp(std::max(0, agilityGrowth) * std::max(0, hero.grade - 1) + kAttackSpeedPerStar * hero.star, 0,
                   kMostAttackSpeed);
    hero.moveSpeed = kBasePace + kPacePerStar * hero.star;
}

namespace {

// Power counts the attributes with what the hero's treasures add to them.
void setPower(Hero& hero) {
    const Hero::Bonuses& worn = hero.treasure;
    // Health and mana are divided apart, so each loses its own remainder: 95 health and 15 mana
    // add 9 + 1 = 10, not 11. Attack and defence have no treasure part.
    hero.fightingPower = 2 * (hero.strength + worn.strength + hero.intelligence + worn.intelligence + hero.agility +
                              worn.agility + hero.stamina + worn.stamina) +
                         (hero.maxHp + worn.maxHp) / 10 + (hero.maxMp + worn.maxMp) / 10 + hero.attack + hero.defend +
                         20 * hero.star;
}

// Each star adds the hero's growth of each of the four attributes once more, on top of what its grade gives.
void addStarGrowth(Hero& hero, const T_CHARACTER* setup) {
    // Health, mana, attack and defence get nothing from stars here; a growth of 4 at star 3 adds
    // 12 to its attribute, and a negative growth adds nothing rather than taking away.
    if (!setup || hero.star <= 0) return;
    hero.strength += hero.star * std::max(0, setup->strengthGrowth);
    hero.intelligence += hero.star * std::max(0, setup->intelligenceGrowth);
    hero.agility += hero.star * std::max(0, setup->agilityGrowth);
    hero.stamina += hero.star * std::max(0, setup->staminaGrowth);
}

// Attributes at a grade and star: the grade table's row for the hero's quality, occupation and quality level, or, when
// the table has none, the hero's growth applied to a plain base; then what the stars add.
void fillAttributes(Context& context, Hero& hero) {
    // Needs the id, grade and star set beforehand. Both branches assign the attributes before the
    // stars add to them, so a second call on the same hero starts afresh instead of counting the
    // stars twice.
    const auto setup = context.data.byId<T_CHARACTER>(hero.id);
    hero.occupation = setup ? setup->occupation : 1;
    hero.quality = setup ? setup->quality : 1;
    if (const auto found = gradeRow(context, hero.id, hero.grade)) {
        const auto& row = *found;
        copyAttributes(row, hero);
        hero.attack = row.attack;
        hero.defend = row.defend;
    } else {
        // At grade 5 with strength growth 3 and stamina growth 2, strength is 10 + 4 * 3 = 22 and
        // stamina 18, so health is 200 + 160 + 180 = 540 and attack 44. A growth below 1 counts as
        // 1, so each grade still adds something.
        const int levels = hero.grade - 1;
        hero.strength = 10 + levels * std::max(1, setup ? setup->strengthGrowth : 1);
        hero.intelligence = 10 + levels * std::max(1, setup ? setup->intelligenceGrowth : 1);
        hero.agility = 10 + levels * std::max(1, setup ? setup->agilityGrowth : 1);
        hero.stamina = 10 + levels * std::max(1, setup ? setup->staminaGrowth : 1);
        // Health, attack and defence read the strength and stamina just set, so they must come
        // after them; they are taken before the stars add their share.
        hero.maxHp = 200 + 40 * levels + 10 * hero.stamina;
        hero.maxMp = 50 + 10 * levels;
        hero.attack = 2 * hero.strength;
        hero.defend = hero.stamina;
    }
    // The stars go in before power and ratings, which are both computed from the raised
    // attributes.
    addStarGrowth(hero, setup ? &*setup : nullptr);
    setPower(hero);
    setCombatValues(hero, setup ? setup->agilityGrowth : 0);
}

// What the role's hero wears, added to its attributes, and what follows from them.
void dress(Context& context, std::int64_t role, Hero& hero) {
    // Power and ratings read the hero's treasure bonuses, so both are derived again once these are
    // in; the results that fillAttributes left would not count them.
    Treasures::addWornBonuses(context, role, hero);
    setPower(hero);
    const auto setup = context.data.byId<T_CHARACTER>(hero.id);
    setCombatValues(hero, setup ? setup->agilityGrowth : 0);
}

// Reads columns by position, so each query that feeds it must select hero_id, grade, exp, star in
// this order and have stepped onto a row.
Hero load(Context& context, std::int64_t role, Statement& row) {
    Hero hero;
    hero.id = static_cast<std::int32_t>(row.integer(0));
    hero.grade = static_cast<std::int32_t>(row.integer(1));
    hero.exp = row.integer(2);
    hero.star = static_cast<std::int32_t>(row.integer(3));
    fillAttributes(context, hero);
    dress(context, role, hero);
    return hero;
}

// The skills a hero has, by "t_skill_active"; the client reads no row type of that table.
struct ActiveSkill {
    static constexpr std::string_view table = "t_skill_active";
    int id = 0;
    int characterId = 0;
    int skill = 0;
    int activeValue = 0;
    int skillId = 0;
    static auto fields(auto& r) { return std::tie(r.id, r.characterId, r.skill, r.activeValue, r.skillId); }
};

// "skill*level" items joined by ","; a skill that the role has not raised is at level 1.
std::string skillsOf(Context& context, std::int64_t role, const Hero& hero) {
    // A hero with skill 11 never raised and skill 12 at level 3 gives "11*1,12*3"; a hero without
    // skills gives an empty text.
    std::string text;
    for (const auto& row : context.data.all<ActiveSkill>(fmt::format("f_character_id = {}", hero.id))) {
        // A row without a positive skill id names no skill to send.
        if (row.skillId <= 0) continue;
        const auto level =
            context.db.integer("SELECT level FROM role_hero_skills WHERE role_id = ? AND hero_id = ? AND skill_id = ?",
                               role, hero.id, row.skillId);
        if (!text.empty()) text += ",";
        text += fmt::format("{}*{}", row.skillId, level.value_or(1));
    }
    return text;
}

}  // namespace

void addSchema(Rules& rules) {
    rules.addSchema(
        "CREATE TABLE IF NOT EXISTS role_heroes (role_id INTEGER NOT NULL, hero_id INTEGER NOT NULL,"
        " grade INTEGER NOT NULL, exp INTEGER NOT NULL, star INTEGER NOT NULL, PRIMARY KEY (role_id, hero_id))");
    // The slot column holds the formation index, not the screen slot. The key allows one hero to a
    // place, while the same hero may stand in several line-ups.
    rules.addSchema(
        "CREATE TABLE IF NOT EXISTS role_teams (role_id INTEGER NOT NULL, team_id INTEGER NOT NULL,"
        " slot INTEGER NOT NULL, hero_id INTEGER NOT NULL, PRIMARY KEY (role_id, team_id, slot))");
    // A row is needed only for a skill with a level of its own, as a missing one reads as level 1.
    rules.addSchema(
        "CREATE TABLE IF NOT EXISTS role_hero_skills (role_id INTEGER NOT NULL, hero_id INTEGER NOT NULL,"
        " skill_id INTEGER NOT NULL, level INTEGER NOT NULL, PRIMARY KEY (role_id, hero_id, skill_id))");
    // The row itself is the mark: a hero is new as long as it exists.
    rules.addSchema(
        "CREATE TABLE IF NOT EXISTS role_hero_new (role_id INTEGER NOT NULL, hero_id INTEGER NOT NULL,"
        " PRIMARY KEY (role_id, hero_id))");
}

// While no static tables are loaded, any id is taken, since there is nothing to check it against.
// The new mark is left to the caller.
bool add(Context& context, std::int64_t role, std::int32_t heroId) {
    if (context.data.loaded() && !context.data.byId<T_CHARACTER>(heroId)) return false;
    if (context.db.integer("SELECT 1 FROM role_heroes WHERE role_id = ? AND hero_id = ?", role, heroId)) return false;
    context.db.run("INSERT INTO role_heroes (role_id, hero_id, grade, exp, star) VALUES (?, ?, 1, 0, 0)", role, heroId);
    return true;
}

std::string skills(Context& context, std::int64_t role, const Hero& hero) {
    return skillsOf(context, role, hero);
}

// Treasure bonuses and experience stay zero, so power and ratings come from the bare attributes.
Hero at(Context& context, std::int32_t heroId, std::int32_t grade, std::int32_t star) {
    Hero hero;
    hero.id = heroId;
    hero.grade = grade;
    hero.star = star;
    fillAttributes(context, hero);
    return hero;
}

// Every hero costs several table lookups and a pass over its treasures, which is why callers that
// need heroes by id load them once into a map instead of calling find for each.
std::vector<Hero> all(Context& context, std::int64_t role) {
    std::vector<Hero> heroes;
    auto rows =
        context.db.prepare("SELECT hero_id, grade, exp, star FROM role_heroes WHERE role_id = ? ORDER BY hero_id");
    rows.bindAll(role);
    while (rows.step()) heroes.push_back(load(context, role, rows));
    return heroes;
}

std::optional<Hero> find(Context& context, std::int64_t role, std::int32_t heroId) {
    auto rows =
        context.db.prepare("SELECT hero_id, grade, exp, star FROM role_heroes WHERE role_id = ? AND hero_id = ?");
    rows.bindAll(role, heroId);
    if (!rows.step()) return std::nullopt;
    return load(context, role, rows);
}

// Writes the star as given, so its range and cost are the caller's to check. A Hero already loaded
// keeps its old values until it is read again.
void setStar(Context& context, std::int64_t role, std::int32_t heroId, std::int32_t star) {
    context.db.run("UPDATE role_heroes SET star = ? WHERE role_id = ? AND hero_id = ?", star, role, heroId);
}

bool isNew(Context& context, std::int64_t role, std::int32_t heroId) {
    return context.db.integer("SELECT 1 FROM role_hero_new WHERE role_id = ? AND hero_id = ?", role, heroId)
        .has_value();
}

void markNew(Context& context, std::int64_t role, std::int32_t heroId, bool fresh) {
    // Marking a marked hero or clearing an unmarked one changes nothing. Ownership is not checked
    // here.
    if (fresh) {
        context.db.run("INSERT OR IGNORE INTO role_hero_new (role_id, hero_id) VALUES (?, ?)", role, heroId);
    } else {
        context.db.run("DELETE FROM role_hero_new WHERE role_id = ? AND hero_id = ?", role, heroId);
    }
}

// Members come back in formation order and may name a hero that the role does not have, so callers
// look each one up and skip the unknown.
std::vector<Member> team(Context& context, std::int64_t role, std::uint8_t teamId) {
    std::vector<Member> members;
    auto rows =
        context.db.prepare("SELECT hero_id, slot FROM role_teams WHERE role_id = ? AND team_id = ? ORDER BY slot");
    rows.bindAll(role, teamId);
    while (rows.step()) {
        members.push_back({static_cast<std::int32_t>(rows.integer(0)), static_cast<std::int32_t>(rows.integer(1))});
    }
    return members;
}

void setTeam(Context& context, std::int64_t role, std::uint8_t teamId, const std::vector<Member>& members) {
    // Clearing first empties the places that the new list leaves out, and an empty list clears the
    // whole line-up. Each index may occur once in the list, as the table's key takes one hero to a
    // place.
    context.db.run("DELETE FROM role_teams WHERE role_id = ? AND team_id = ?", role, teamId);
    for (const auto& member : members) {
        context.db.run("INSERT INTO role_teams (role_id, team_id, slot, hero_id) VALUES (?, ?, ?, ?)", role, teamId,
                       member.index, member.heroId);
    }
}

std::vector<Hero> addExperience(Context& context, std::int64_t role, std::int64_t amount) {
    std::vector<Hero> risen;
    if (amount <= 0) return risen;
    // A role without a stored level counts as level 1, so its heroes stay at the first grade.
    const std::int64_t cap =
        std::min<std::int64_t>(Roles::value(context.db, role, Value::kLevel, 1), Player::heroGradeLimit(context));
    std::map<std::int32_t, Hero> heroes;
    for (auto& hero : all(context, role)) heroes.emplace(hero.id, hero);
    for (const auto& member : team(context, role, kMainTeam)) {
        const auto found = heroes.find(member.heroId);
        if (found == heroes.end()) continue;
        Hero hero = found->second;
        const std::int32_t before = hero.grade;
        hero.exp += amount;
        // One gain can cross several grades: with 50 held and 500 gained at grade 3, where grade 3
        // takes 200 and grade 4 takes 300, the hero reaches grade 5 with 50 left.
        while (hero.grade < cap) {
            const auto row = gradeRow(context, hero.id, hero.grade);
            // A row that is missing or asks for no experience ends the climb; without this test a
            // need of zero would lift the hero to the cap for nothing.
            if (!row || row->exp <= 0 || hero.exp < row->exp) break;
            hero.exp -= row->exp;
            ++hero.grade;
        }
        // At the cap a hero holds no more than its next grade takes, which it gains once its player has risen.
        if (hero.grade >= cap) {
            // If the grade at the cap takes 1000, a hero with 900 that gains 300 keeps 1000. Once
            // the cap has risen, the next gain carries it over, since grades are raised only while
            // experience is being added.
            if (const auto row = gradeRow(context, hero.id, hero.grade); row && row->exp > 0)
                hero.exp = std::min<std::int64_t>(hero.exp, row->exp);
        }
        // Saved even when the grade stays, because the experience has changed.
        context.db.run("UPDATE role_heroes SET grade = ?, exp = ? WHERE role_id = ? AND hero_id = ?", hero.grade,
                       hero.exp, role, hero.id);
        if (hero.grade > before) {
            // The copy still carries the attributes of its old grade, so they are filled again
            // before it is returned.
            fillAttributes(context, hero);
            dress(context, role, hero);
            risen.push_back(hero);
        }
    }
    return risen;
}

// A plain sum, not the fighting power: health and mana count in full, and attack and defence are
// left out. Stars count only through the attributes they raised.
std::int64_t mainStrength(Context& context, std::int64_t role) {
    std::map<std::int32_t, Hero> heroes;
    for (auto& hero : all(context, role)) heroes.emplace(hero.id, hero);
    std::int64_t total = 0;
    for (const auto& member : team(context, role, Lineups::mainTeam(context, role))) {
        const auto found = heroes.find(member.heroId);
        if (found == heroes.end()) continue;
        const Hero& hero = found->second;
        const Hero::Bonuses& worn = hero.treasure;
        // The first term is widened so that the whole chain adds in 64 bits.
        total +=
            std::int64_t{hero.strength} + hero.intelligence + hero.agility + hero.stamina + hero.maxHp + hero.maxMp;
        total +=
            std::int64_t{worn.strength} + worn.intelligence + worn.agility + worn.stamina + worn.maxHp + worn.maxMp;
    }
    return total;
}

Packets::GCFollowerListForPage pageList(Context& context, std::int64_t role) {
    Packets::GCFollowerListForPage list;
    for (const auto& hero : all(context, role)) {
        // A hero of any other occupation is still listed below but counts in no total.
        switch (hero.occupation) {
            case 1: ++list.totalNum1; break;
            case 2: ++list.totalNum2; break;
            case 3: ++list.totalNum3; break;
            case 4: ++list.totalNum4; break;
            default: break;
        }
        Packets::FollowerPageEntry entry;
        entry.followerId = hero.id;
        entry.characterSetupId = hero.id;
        entry.grade = static_cast<std::int16_t>(hero.grade);
        entry.starLevel = hero.star;
        entry.zhanDouLi = hero.fightingPower;
        entry.skills = skillsOf(context, role, hero);
        entry.isNew = isNew(context, role, hero.id) ? 1 : 0;
        list.entries.push_back(entry);
    }
    return list;
}

namespace {

// The values a hero's record and a line-up's member both carry.
template <class Out>
Out withValues(const Hero& hero) {
    // Fills only what can be read from the hero itself; skills, the new mark and line-up details
    // need the role, so the callers add them afterwards.
    Out out;
    out.followerId = hero.id;
    out.grade = static_cast<std::int16_t>(hero.grade);
    out.nowExp = hero.exp;
    out.starLevel = static_cast<std::uint8_t>(hero.star);
    copyAttributes(hero, out);
    // Treasure bonuses travel beside the bare attributes, while the power and ratings sent below
    // already include them.
    out.ornamentStrength = hero.treasure.strength;
    out.ornamentIntelligence = hero.treasure.intelligence;
    out.ornamentAgility = hero.treasure.agility;
    out.ornamentStamina = hero.treasure.stamina;
    out.ornamentHp = hero.treasure.maxHp;
    out.ornamentMp = hero.treasure.maxMp;
    out.zhanDouLi = hero.fightingPower;
    out.moveSpeed = hero.moveSpeed;
    out.attackSpeed = hero.attackSpeed;
    // Only packets that have a critical field get the ratings, and such a packet must have dodge
    // and hit as well or this will not compile.
    if constexpr (requires { out.crt; }) {
        out.crt = hero.crt;
        out.dodge = hero.dodge;
        out.hit = hero.hit;
    }
    return out;
}

}  // namespace

Packets::FollowerLeadEntry leadEntry(Context& context, std::int64_t role, std::int32_t heroId) {
    const auto owned = find(context, role, heroId);
    Hero hero;
    if (owned) {
        hero = *owned;
    } else {
        hero.id = heroId;
        // The new Hero starts at grade 1 and star 0, so this yields the first grade's values.
        fillAttributes(context, hero);
    }
    auto entry = withValues<Packets::FollowerLeadEntry>(hero);
    // The grade drops to 0 only in the finished entry; set any earlier, it would make the table
    // lookup search for grade 0.
    if (!owned) {
        entry.grade = 0;
        entry.nowExp = 0;
        entry.starLevel = 0;
    }
    entry.skills = skillsOf(context, role, hero);
    // Ownership is tested first, so a mark left for a hero the role does not have is not shown.
    entry.isNew = owned && isNew(context, role, heroId) ? 1 : 0;
    return entry;
}

Packets::GCFollowerList values(const Hero& hero) {
    return withValues<Packets::GCFollowerList>(hero);
}

Packets::GCRankSListArray teams(Context& context, std::int64_t role) {
    std::map<std::int32_t, Hero> heroes;
    for (auto& hero : all(context, role)) heroes.emplace(hero.id, hero);
    const auto master = Roles::find(context.db, role);
    const std::uint8_t mainId = Lineups::mainTeam(context, role);
    std::map<std::int32_t, std::string> teamIds;  // hero -> the line-ups that hold it, "1,3"
    // A pass of its own, because a member of line-up 1 must already list line-up 3 when its entry
    // is written.
    for (std::uint8_t id = 1; id <= Lineups::kCount; ++id) {
        for (const auto& member : team(context, role, id)) {
            std::string& ids = teamIds[member.heroId];
            ids += (ids.empty() ? "" : ",") + std::to_string(id);
        }
    }
    Packets::GCRankSListArray message;
    message.teamOpenNum = Lineups::kCount;
    for (std::uint8_t id = 1; id <= Lineups::kCount; ++id) {
        Packets::Team lineUp;
        // Exactly one line-up has type 1: the main one, which fights chapters and signs their results.
        lineUp.type = id == mainId ? 1 : 0;
        lineUp.id = id;
        for (const auto& member : team(context, role, id)) {
            const auto found = heroes.find(member.heroId);
            // A place whose hero the role does not have is left out of the message.
            if (found == heroes.end()) continue;
            const Hero& hero = found->second;
            auto entry = withValues<Packets::TeamMember>(hero);
            // When the role is not found, no member is flagged as master.
            entry.isMaster = master && master->heroId == hero.id ? 1 : 0;
            // Index 3 becomes slot 6 and index 6 becomes slot 3.
            entry.screenSlot = static_cast<std::uint8_t>(screenSlot(member.index));
            entry.skills = skillsOf(context, role, hero);
            entry.teamIds = teamIds[hero.id];
            lineUp.members.push_back(entry);
        }
        // Empty line-ups are sent too, so the message holds as many as teamOpenNum says.
        message.teams.push_back(lineUp);
    }
    return message;
}

}  // namespace server::Heroes

namespace server {
namespace {

using namespace Packets;

void pageListRule(Context& context, const CGFollowerListForPage&) {
    context.send(Heroes::pageList(context, context.link.roleId));
}

// Walks the role's heroes rather than the requested ids, so ids the role does not have are
// ignored, a repeated id is answered once, and the answers go out in hero id order, one message
// each.
void valuesRule(Context& context, const CGFollowerList& request) {
    for (const auto& hero : Heroes::all(context, context.link.roleId)) {
        if (std::find(request.ids.begin(), request.ids.end(), hero.id) != request.ids.end()) {
            context.send(Heroes::values(hero));
        }
    }
}

void teamsRule(Context& context, const CGRankSList&) {
    context.send(Heroes::teams(context, context.link.roleId));
}

}  // namespace

// The handlers take the role id straight from the link, so they are registered for connections
// with role access.
void addHeroRules(Rules& rules) {
    Heroes::addSchema(rules);
    rules.on<CGFollowerListForPage>(Access::Role, pageListRule);
    rules.on<CGFollowerList>(Access::Role, valuesRule);
    rules.on<CGRankSList>(Access::Role, teamsRule);
}

}  // namespace server
