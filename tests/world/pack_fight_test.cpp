#include <gtest/gtest.h>

#include <set>

#include "combat_fixture.h"
#include "game/world/combat/skirmish.h"
#include "tests/data/database_fixture.h"

namespace world {
namespace {

class PackFight : public PackFiles {};

// Heroes 10001-10010 with their own skills from the pack's tables, five a side.
TEST_F(PackFight, HeroesFightWithTheirTablesSkillsToTheEnd) {
    std::set<int> kinds;
    std::vector<std::uint64_t> digests;
    for (int round = 0; round < 2; ++round) {
        FightManager fight;
        Utils::seedRandom(99);
        ASSERT_TRUE(fight.loadSkill(kOrdinaryAttack, 1));
        for (int side = 0; side < 2; ++side) {
            BaseSprite& team =
                fight.addTeam(side + 1, side == 0 ? kPlayerTeam : kMonsterTeam, side, {side == 0 ? 200.f : 420.f, 300});
            // The other side fights as the game's monster teams do: it takes on whoever strikes it.
            if (auto* monster = dynamic_cast<GeneralMonster*>(&team)) monster->setMonsterType(2);
            for (int slot = 0; slot < 5; ++slot) {
                const int hero = 10001 + side * 5 + slot;
                for (int skill : {hero * 10 + 1, hero * 10 + 2}) {
                    ASSERT_TRUE(fight.loadSkill(skill, 1)) << skill;
                    for (int effectId : fight.skill(skill)->effectIds) kinds.insert(fight.effect(effectId)->kind);
                }
                Follower& f = fight.addMember(team, hero * 10 + side, slot, {hero * 10 + 1, hero * 10 + 2});
                f.setIsOther(true);  // nobody plays the buttons: each casts its skills by itself
                f.setTotalHp(5000);
                f.setHp(5000);
                f.setTotalMp(400);
                f.setMp(400);
                f.setStrength(180 + 10 * slot);
                f.setStamina(80);
                f.setAgility(30);
                f.setIntelligence(30);
                f.setGrade(10);
                f.setMoveSpeed(96);
            }
        }
        int frames = 0;
        while (!fight.fightOver() && frames < 30 * 300) fight.updateAI(1.0f / 30), ++frames;
        EXPECT_TRUE(fight.fightOver()) << "after " << frames << " frames";
        EXPECT_GT(frames, 30 * 3);
        digests.push_back(fightDigest(fight));
    }
    EXPECT_EQ(digests[0], digests[1]);
    // Between them the ten heroes reach damage over time, control, healing, shields and attribute changes.
    for (int kind : {1, 4, 13, 60, 1918}) EXPECT_TRUE(kinds.count(kind)) << kind;
    EXPECT_GE(kinds.size(), 15u);
}

}  // namespace
}  // namespace world
