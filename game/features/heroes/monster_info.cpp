// The popup of an enemy team looked at from an instance or a tower floor.
#include <fmt/format.h>

#include "game/core/events/event_payloads.h"
#include "game/core/utils/geometry.h"
#include "game/core/utils/strings.h"
#include "game/data/model/goods_records.h"
#include "game/features/heroes/hero_helpers.h"
#include "game/features/heroes/member_logic.h"
#include "game/ui/screen/named_buttons.h"

using namespace Heroes;

namespace {

// Fills the enemy popup from database rows: the team row gives a comma-separated member list, each
// member id gives a monster row, and that row gives the slot's icon, power and first skill. Power
// and occupation counts add up over the slot loop and reach the labels once it ends. A tap on a
// skill icon comes back through its user object and leaves as an event with the skill's id and
// level. The screen has to be open before the fill, which writes straight into its controls.
constexpr int kOccupations = 4;

// Empty pieces are dropped, so later ones move up: "5,,7" gives two pieces and 7 becomes the
// second. A gap in a formation needs an explicit 0 to keep its place.
std::vector<std::string> pieces(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        // After the last separator find returns npos; the clamp to the text size makes start one
        // past the end, which stops the loop.
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start) parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// Text without a leading number, or beyond the int range, gives 0, which the slot loop treats as
// an empty slot.
int number(const std::string& text) {
    try {
        return std::stoi(text);
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

void UIMemberLogic::showUIMonsterInfo(int monsterTeam) {
    if (!openScreen(monsterInfo_)) return;
    initUIMonsterInfo(monsterTeam);
}

void UIMemberLogic::initUIMonsterInfo(int monsterTeam) {
    UIMonsterInfo* popup = monsterInfo_;
    if (!popup) return;
    DBManager* database = DBManager::getInstance();
    T_MONSTER_TEAM team;
    team.id = monsterTeam;
    database->queryMonsterTeam(team);
    setText(popup->teamName, team.names);
    std::vector<int> slots;
    for (const std::string& piece : pieces(team.members, ',')) slots.push_back(number(piece));
    int total = 0;
    int counts[kOccupations] = {};
    T_MONSTER_MODEL model;
    for (int k = 0; k < UIMonsterInfo::kSlots; ++k) {
        UICharacterClickGroup* icon = popup->icons[static_cast<std::size_t>(k)];
        UISkillClickWar* skill = popup->skills[static_cast<std::size_t>(k)];
        // A list shorter than ten leaves the remaining slots at 0 and hidden; members after the
        // tenth are ignored.
        const int id = k < static_cast<int>(slots.size()) ? slots[static_cast<std::size_t>(k)] : 0;
        setVisible(icon, id >= 1);
        setVisible(skill, id >= 1);
        if (id < 1) continue;
        // A fresh record for each enemy keeps the previous one's values out of this query.
        model = T_MONSTER_MODEL{};
        model.id = id;
        database->queryMonster(model);
        const int power =
            Utils::getFightingZhandouli(model.strength, model.intelligence, model.agility, model.stamina, 0, 0, 0, 0);
        total += power;
        // Occupations 1 to 4 land in counts[0] to counts[3]; an enemy with another value still
        // adds its power.
        if (model.occupation >= 1 && model.occupation <= kOccupations) ++counts[model.occupation - 1];
        if (icon) {
            icon->initView(model.iconId, model.quality, model.grade, model.starLevel, model.occupation, power,
                           model.attribute, nullptr, {}, nullptr);
            icon->setSelect(false);
        }
        // Skills are id*level entries parted by commas: "301*2,305*1" shows skill 301 at level 2
        // and ignores the rest.
        const auto entries = pieces(model.skills, ',');
        const auto first = entries.empty() ? std::vector<std::string>{} : pieces(entries.front(), '*');
        if (first.size() < 2) {
            setVisible(skill, false);
            continue;
        }
        if (!skill) continue;
        SkillData* data = SkillData::create(number(first[0]), static_cast<std::int16_t>(number(first[1])));
        skill->initViewToSkill(data->getId(), 1.0f, this, &UIMemberLogic::lookMonsterKillInfo, data);
        // The icon takes taps only once its cooldown is over: end it at once.
        skill->addCDTime(-1.0f);
        skill->setSelected(false);
    }
    setText(popup->teamPower, fmt::format("{}", total));
    setText(popup->attackerNum, fmt::format("{}", counts[0]));
    setText(popup->healerNum, fmt::format("{}", counts[1]));
    setText(popup->assistantNum, fmt::format("{}", counts[2]));
    setText(popup->defencerNum, fmt::format("{}", counts[3]));
}

// Accepts either the tapped icon, which carries the skill data, or the skill data itself.
void UIMemberLogic::lookMonsterKillInfo(engine::Object* object) {
    auto* icon = dynamic_cast<UISkillClickWar*>(object);
    auto* skill = dynamic_cast<SkillData*>(icon ? icon->userObject() : object);
    if (!skill) return;
    Events::raise(Events::SkillInfoShow{.skillId = skill->getId(), .level = skill->getLevel()});
}

void UIMemberLogic::hideUImonsterInfo() {
    closeScreen(monsterInfo_);
}

ON_CLICK(UIMemberLogic, UIMonsterInfoCloseBtn) {
    hideUImonsterInfo();
}
