// The enemy-team popup over the built pack: slots filled from the team's member list, power and occupation counts,
// a second team replacing the first in place, and an enemy's skill icon asking for the skill popup.
#include <gtest/gtest.h>

#include "game/core/events/event_payloads.h"
#include "game/data/model/goods_records.h"
#include "game/features/heroes/heroes_feature.h"
#include "game/features/heroes/member_logic.h"
#include "tests/features/controller_fixture.h"

namespace {

constexpr int kGoblinPack = 810001;   // three goblins of power 10000, attackers
constexpr int kMinotaurMages = 810002;  // a mage, the minotaur (defence, 220000), a mage (assist, 200000)

// Catches the skill popup's request.
class SkillAsk : public engine::Object {
public:
    SkillAsk() { Events::EventInterface::PushCallbackEvent(Events::CE_SKILL_INFO_SHOW, this, &SkillAsk::heard); }
    ~SkillAsk() override { Events::EventInterface::DelCallbackEventByObject(this); }
    Events::EVENT_EXE heard(Events::EventInfo& info) {
        if (const auto shown = Events::payloadOf<Events::SkillInfoShow>(info)) asked.emplace_back(shown->skillId, shown->level);
        return Events::EVENT_EXE_DONE;
    }
    std::vector<std::pair<int, int>> asked;
};

using MonsterInfoTest = ControllerTest<UIMemberLogic, registerHeroesFeature>;

TEST_F(MonsterInfoTest, SlotsFollowTheMemberListAndASecondTeamReplacesAll) {
    Events::raise(Events::MonsterInfoShow{.monsterTeam = kMinotaurMages});
    frame();
    const UIMonsterInfo* popup = logic->monsterInfo();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->teamName->string(), "Minotaur and Mages");
    for (std::size_t k = 0; k < UIMonsterInfo::kSlots; ++k) {
        EXPECT_EQ(popup->icons[k]->isVisible(), k < 3) << k;
        EXPECT_EQ(popup->skills[k]->isVisible(), k < 3) << k;
    }
    EXPECT_EQ(popup->teamPower->string(), "620000");
    EXPECT_EQ(popup->attackerNum->string(), "0");
    EXPECT_EQ(popup->healerNum->string(), "0");
    EXPECT_EQ(popup->assistantNum->string(), "2");
    EXPECT_EQ(popup->defencerNum->string(), "1");

    Events::raise(Events::MonsterInfoShow{.monsterTeam = kGoblinPack});
    frame();
    EXPECT_EQ(logic->monsterInfo(), popup) << "refilled in place";
    EXPECT_EQ(popup->teamPower->string(), "30000");
    EXPECT_EQ(popup->attackerNum->string(), "3");
    EXPECT_EQ(popup->assistantNum->string(), "0");
    EXPECT_EQ(popup->defencerNum->string(), "0");
}

TEST_F(MonsterInfoTest, AnEnemySkillAsksForItsSkillAndLevelAndCloseForgetsThePopup) {
    SkillAsk ask;
    logic->showUIMonsterInfo(kGoblinPack);
    frame();
    UIMonsterInfo* popup = logic->monsterInfo();
    ASSERT_NE(popup, nullptr);
    logic->lookMonsterKillInfo(popup->skills[0]->userObject());
    ASSERT_EQ(ask.asked.size(), 1u);
    EXPECT_EQ(ask.asked[0], std::make_pair(10000, 1));
    logic->onClickButtonCallBack_UIMonsterInfoCloseBtn(nullptr, {});
    EXPECT_EQ(logic->monsterInfo(), nullptr);
}

}  // namespace
