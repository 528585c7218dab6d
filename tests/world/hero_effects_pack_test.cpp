// The pack's heroes between them cast every family of effect the fight knows, each with a picture and a sound.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <set>

#include "game/core/utils/strings.h"
#include "game/world/combat/fight_manager.h"
#include "tests/data/database_fixture.h"

namespace world {
namespace {

// The attribute changes count as two families, raising and lowering, whatever the attribute.
int familyOf(int kind) {
    // Both sides of the coverage check go through this fold, so 1912 is met by any skill with a
    // kind from 1909 to 1916, while a kind outside the two ranges, such as 18, has to be met by
    // itself.
    if (kind >= 1909 && kind <= 1916) return 1909;
    if (kind >= 2009 && kind <= 2016) return 2009;
    return kind;
}

// One row of the join below, so a skill comes back once for each of its upgrade rows, with that
// row's effect list still as text.
struct HeroSkill {
    int skillId = 0;
    int soundId = 0;
    std::string effects;
};

// A failed open or prepare gives an empty list instead of an error, so the caller has to check for
// that.
std::vector<HeroSkill> heroSkills(const std::filesystem::path& database) {
    sqlite3* db = nullptr;
    std::vector<HeroSkill> found;
    if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return found;
    sqlite3_stmt* query = nullptr;
    // A hero's own skills: the cast one (1) and the passive one (2), at every level.
    const char* sql =
        "SELECT a.f_skill_id, s.f_sound_id, u.f_effect_list FROM t_skill_active a JOIN t_skill s ON s.f_id = "
        "a.f_skill_id JOIN t_skill_upgrade u ON u.f_skill_id = s.f_id WHERE a.f_skill IN (1, 2)";
    if (sqlite3_prepare_v2(db, sql, -1, &query, nullptr) == SQLITE_OK) {
        while (sqlite3_step(query) == SQLITE_ROW) {
            // SQLite gives a null pointer for a NULL column and owns the text only until the next
            // step, hence the fallback and the copy into a string.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(query, 2));
            found.push_back({sqlite3_column_int(query, 0), sqlite3_column_int(query, 1), text ? text : ""});
        }
    }
    // The statement goes first because sqlite3_close refuses a connection that still has one;
    // finalizing null after a failed prepare does nothing.
    sqlite3_finalize(query);
    sqlite3_close(db);
    return found;
}

class HeroEffects : public PackFiles {
protected:
    void SetUp() override {
        PackFiles::SetUp();
        // A skip in the base SetUp returns only from that function, so it has to be asked for here
        // before the database is touched.
        if (IsSkipped()) return;
        database();
    }
    std::filesystem::path high() const { return contentFolder() / "high"; }
};

TEST_F(HeroEffects, HeroSkillsUseEveryFamilyWithAnAnimationAndASound) {
    const std::vector<HeroSkill> skills = heroSkills(high() / "kx5_gamedata");
    ASSERT_FALSE(skills.empty());
    std::map<int, int> skillOfFamily;
    for (const HeroSkill& skill : skills) {
        for (int effectId : Utils::splitNumbers(skill.effects)) {
            const T_SKILL_EFFECT* row = database().querySkillEffect(effectId);
            // An assertion that ends the test, as the row is dereferenced next and again,
            // unchecked, in the summon loop.
            ASSERT_NE(row, nullptr) << "skill " << skill.skillId << " names effect " << effectId;
            // The first skill of a family stays; later only the presence of the key counts.
            skillOfFamily.emplace(familyOf(row->kind), skill.skillId);
            const T_RESOURCE* animation = database().queryAnimat(row->animationId);
            ASSERT_NE(animation, nullptr) << "effect " << effectId << " plays animation " << row->animationId;
            EXPECT_TRUE(std::filesystem::exists(high() / animation->folder / animation->name))
                << animation->folder << animation->name;
        }
        if (skill.soundId > 0) {
            EXPECT_TRUE(std::filesystem::exists(high() / "radio" / "sound" / fmt::format("s{}.ogg", skill.soundId)))
                << "skill " << skill.skillId << " sounds " << skill.soundId;
        }
    }
    for (int sound : FightManager::kOrdinaryAttackSounds) {
        EXPECT_TRUE(std::filesystem::exists(high() / "radio" / "sound" / fmt::format("s{}.ogg", sound)))
            << "the ordinary attack sounds " << sound;
    }
    std::set<int> missing;
    for (int kind : FightManager::effectKinds()) {
        if (!skillOfFamily.count(familyOf(kind))) missing.insert(familyOf(kind));
    }
    // The message is evaluated only on failure, when the set has a first element to name.
    EXPECT_TRUE(missing.empty()) << "no hero skill uses kind " << *missing.begin();
    // The summon calls a team the tables hold.
    for (const HeroSkill& skill : skills) {
        for (int effectId : Utils::splitNumbers(skill.effects)) {
            const T_SKILL_EFFECT* row = database().querySkillEffect(effectId);
            if (row->kind != 18) continue;
            T_MONSTER_TEAM team;
            // atoi reads the leading digits and gives 0 for text without any.
            team.id = std::atoi(row->summon.c_str());
            database().queryMonsterTeam(team);
            EXPECT_EQ(team.id, std::atoi(row->summon.c_str()));
            EXPECT_FALSE(team.members.empty());
        }
    }
}

}  // namespace
}  // namespace world
