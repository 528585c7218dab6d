// The skill page, skill and combination-skill information, buffs and monster teams.
#include "game/features/heroes/member_logic.h"

#include "game/core/events/event_payloads.h"
#include "game/protocol/hero.h"
#include "game/protocol/packet.h"

// Shows the skill page of the detail screen.
void UIMemberLogic::showSkill() {}
// Repaints the skill page on the skill at an index.
void UIMemberLogic::refreshSkillData(int) {}
// Opens the information of a skill at a level.
void UIMemberLogic::showUISkillInfo(int, int, int) {}
void UIMemberLogic::hideUISkillInfo() {}
// Opens the list of combination skills.
void UIMemberLogic::showUICombineSkillList() {}
void UIMemberLogic::hideUICombineSkillList() {}
void UIMemberLogic::hideUIBuffInfo() {}

void UIMemberLogic::sendSkillList(int heroId, bool own) {
    Packets::CGSkillList request;
    request.kind = own ? 1 : 0;
    request.id = heroId;
    awaitAnswer(Packets::ID_GC_SKILL_LIST);
    Packets::send(request);
}

Events::EVENT_EXE UIMemberLogic::onSkillInfoShow(Events::EventInfo& info) {
    if (const auto shown = Events::payloadOf<Events::SkillInfoShow>(info))
        showUISkillInfo(shown->skillId, shown->level, shown->level);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMemberLogic::onSkillDataChanged(Events::EventInfo& info) {
    if (const auto changed = Events::payloadOf<Events::SkillDataChanged>(info)) refreshSkillData(changed->followerId);
    return Events::EVENT_EXE_DONE;
}

// Presses the detail screen's skill tab for the tutorial.
Events::EVENT_EXE UIMemberLogic::onMainSkillClick(Events::EventInfo&) {
    return Events::EVENT_EXE_DONE;
}

// Presses the skill page's upgrade button for the tutorial.
Events::EVENT_EXE UIMemberLogic::onSkillScrollUp(Events::EventInfo&) {
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMemberLogic::onMonsterInfoShow(Events::EventInfo& info) {
    if (const auto shown = Events::payloadOf<Events::MonsterInfoShow>(info)) showUIMonsterInfo(shown->monsterTeam);
    return Events::EVENT_EXE_DONE;
}
