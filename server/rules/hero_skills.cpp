// A hero's skill levels on request, and raising a skill a level with the silver and materials its level row names.
#include <algorithm>
#include <charconv>

#include "game/data/tables/rows_heroes.h"
#include "game/protocol/hero.h"
#include "game/protocol/tutorial.h"
#include "server/core/roles.h"
#include "server/rules/features.h"
#include "server/rules/heroes.h"
#include "server/rules/player.h"
#include "server/rules/prompts.h"

namespace server {
namespace {

using namespace Packets;

constexpr std::size_t kMaterialSlots = 3;  // the skill page shows, and so asks for, the first three materials
constexpr std::int32_t kGradePerLevel = 10;

// One "id*count" pair; both whole numbers, else none.
std::optional<std::pair<std::int32_t, std::int64_t>> pairOf(std::string_view text) {
    const auto star = text.find('*');
    if (star == std::string_view::npos) return std::nullopt;
    std::int32_t id = 0;
    std::int64_t count = 0;
    const auto idPart = text.substr(0, star), countPart = text.substr(star + 1);
    const auto [idEnd, idError] = std::from_chars(idPart.data(), idPart.data() + idPart.size(), id);
    const auto [countEnd, countError] = std::from_chars(countPart.data(), countPart.data() + countPart.size(), count);
    if (idError != std::errc() || countError != std::errc() || idEnd != idPart.data() + idPart.size() ||
        countEnd != countPart.data() + countPart.size())
        return std::nullopt;
    return std::pair{id, count};
}

// A material of a level row: a goods and how many, and another goods whose stock counts towards it.
struct Material {
    std::int32_t goodsId = 0;
    std::int64_t count = 0;
    std::int32_t otherId = 0;
};

std::vector<Material> materialsOf(std::string_view text) {
    std::vector<Material> materials;
    while (!text.empty() && materials.size() < kMaterialSlots) {
        const auto comma = std::min(text.find(','), text.size());
        const std::string_view entry = text.substr(0, comma);
        text.remove_prefix(std::min(comma + 1, text.size()));
        if (entry.empty()) continue;
        const auto bar = std::min(entry.find('|'), entry.size());
        Material material;
        if (const auto main = pairOf(entry.substr(0, bar))) std::tie(material.goodsId, material.count) = *main;
        if (bar < entry.size())
            if (const auto other = pairOf(entry.substr(bar + 1))) material.otherId = other->first;
        if (material.goodsId >= 1 && material.count >= 1) materials.push_back(material);
    }
    return materials;
}

// The hero's level of a skill it has; none for a skill that is not the hero's.
std::optional<std::int32_t> levelOf(Context& context, std::int64_t role, const Heroes::Hero& hero,
                                    std::int32_t skillId) {
    const std::string items = Heroes::skills(context, role, hero);
    std::string_view text = items;
    while (!text.empty()) {
        const auto comma = std::min(text.find(','), text.size());
        if (const auto pair = pairOf(text.substr(0, comma)); pair && pair->first == skillId)
            return static_cast<std::int32_t>(pair->second);
        text.remove_prefix(std::min(comma + 1, text.size()));
    }
    return std::nullopt;
}

std::optional<T_SKILL_UPGRADE> levelRow(Context& context, std::int32_t skillId, std::int32_t level) {
    const auto rows = context.data.all<T_SKILL_UPGRADE>(fmt::format("f_skill_id = {} AND f_level = {}", skillId, level));
    if (rows.empty()) return std::nullopt;
    return rows.front();
}

// The skill levels of one of the role's heroes; a hero the role does not have lists none.
void skillListRule(Context& context, const CGSkillList& request) {
    GCSkillList answer;
    answer.kind = request.kind;
    answer.id = request.id;
    const std::int64_t role = context.link.roleId;
    if (const auto hero = Heroes::find(context, role, request.id)) {
        for (const auto& row : context.data.all<T_SKILL>()) {
            const auto level = levelOf(context, role, *hero, row.id);
            if (!level) continue;
            SkillLevel entry;
            entry.skillId = row.id;
            entry.level = static_cast<std::int16_t>(*level);
            answer.skills.push_back(entry);
        }
    }
    context.send(answer);
}

// One level up: the hero is the role's, the skill the hero's, learned and below its maximum; the hero stands at ten
// times the level; the silver and every material are held (an alternative goods counting towards its material).
// The level row of the current level names the cost. The role's values and bag, then the answer and the new level.
void skillUpgradeRule(Context& context, const CGSkillUpgrade& request) {
    const std::int64_t role = context.link.roleId;
    const auto hero = Heroes::find(context, role, request.followerId);
    if (!hero) return context.showMsg(Prompt::kHeroNotOwned);
    const auto skill = context.data.byId<T_SKILL>(request.skillId);
    const auto level = skill ? levelOf(context, role, *hero, request.skillId) : std::nullopt;
    if (!level) return context.showMsg(Prompt::kNoSuchSkill);
    const auto row = levelRow(context, request.skillId, *level);
    if (*level < 1 || *level >= skill->maxLevel || !row || !levelRow(context, request.skillId, *level + 1))
        return context.showMsg(Prompt::kSkillAtTop);
    if (hero->grade < row->level * kGradePerLevel) return context.showMsg(Prompt::kSkillNeedsHeroLevel);
    if (Roles::value(context.db, role, Value::kSilver) < row->silverCost) return context.showMsg(Prompt::kNotEnoughSilver);
    const auto materials = materialsOf(row->materials);
    for (const Material& m : materials) {
        const std::int64_t held =
            Roles::goods(context.db, role, m.goodsId) + (m.otherId >= 1 ? Roles::goods(context.db, role, m.otherId) : 0);
        if (held < m.count) return context.showMsg(Prompt::kSkillNeedsMaterials);
    }

    Roles::addValue(context.db, role, Value::kSilver, -row->silverCost);
    for (const Material& m : materials) {
        const std::int64_t own = std::min(Roles::goods(context.db, role, m.goodsId), m.count);
        if (own > 0) Roles::addGoods(context.db, role, m.goodsId, -own);
        if (m.count > own) Roles::addGoods(context.db, role, m.otherId, own - m.count);
    }
    const std::int32_t raised = *level + 1;
    context.db.run(
        "INSERT INTO role_hero_skills (role_id, hero_id, skill_id, level) VALUES (?, ?, ?, ?)"
        " ON CONFLICT (role_id, hero_id, skill_id) DO UPDATE SET level = excluded.level",
        role, hero->id, request.skillId, raised);

    // The spent silver and materials first, so that the page repaints on the new level with what is left.
    context.send(Player::attributes(context, role));
    context.send(Player::bag(context, role));
    GCSkillUpgrade answer;
    answer.followerId = hero->id;
    answer.skillId = request.skillId;
    answer.level = static_cast<std::uint8_t>(raised);
    answer.zhanDouLi = hero->fightingPower;
    context.send(answer);
    GCSkillUpdate update;
    update.skillId = request.skillId;
    update.followerId = hero->id;
    update.level = static_cast<std::int16_t>(raised);
    context.send(update);
}

}  // namespace

void addHeroSkillRules(Rules& rules) {
    rules.on<CGSkillList>(Access::Role, skillListRule);
    rules.on<CGSkillUpgrade>(Access::Role, skillUpgradeRule);
}

}  // namespace server
