// Heroes growing: levels bought with experience potions, one hero with the potions it names or a whole line-up with
// what the bag holds.
#include <algorithm>
#include <charconv>
#include <map>
#include <set>

#include "game/data/tables/rows_goods.h"
#include "game/data/tables/rows_heroes.h"
#include "game/data/tables/rows_tasks.h"
#include "game/protocol/growth.h"
#include "server/core/roles.h"
#include "server/rules/features.h"
#include "server/rules/heroes.h"
#include "server/rules/player.h"
#include "server/rules/prompts.h"

namespace server {
namespace {

using namespace Packets;

// The experience an experience potion gives; the client reads no row type of this table.
struct GoodsEffect {
    static constexpr std::string_view table = "t_goods_effect";
    int goodsId = 0;
    int value = 0;
    int type = 0;
    static auto fields(auto& r) { return std::tie(r.goodsId, r.value, r.type); }
};
constexpr int kExperienceEffect = 1;

// Goods id -> experience of one, for every experience potion.
std::map<std::int32_t, std::int64_t> potions(Context& context) {
    std::map<std::int32_t, std::int64_t> values;
    for (const auto& row : context.data.all<GoodsEffect>(fmt::format("f_type = {}", kExperienceEffect)))
        values[row.goodsId] = row.value;
    return values;
}

// The experience each grade takes to leave, for the hero's kind.
std::map<std::int32_t, std::int64_t> gradeSteps(Context& context, std::int32_t heroId) {
    std::map<std::int32_t, std::int64_t> steps;
    const auto setup = context.data.byId<T_CHARACTER>(heroId);
    if (!setup) return steps;
    for (const auto& row : context.data.all<T_CHARACTER_UPDATE>(
             fmt::format("f_quality = {} AND f_occupation = {} AND f_quality_level = {}", setup->quality,
                         setup->occupation, setup->qualityLevel))) {
        steps[row.grade] = row.exp;
    }
    return steps;
}

// The highest grade a hero may reach: the player's own, and no more than the last grade of the tables.
std::int32_t capOf(Context& context, std::int64_t role) {
    const auto grades = context.data.all<T_PLAYERGRADE>();
    const std::int32_t top = grades.empty() ? 100 : grades.back().grade;
    return static_cast<std::int32_t>(std::min<std::int64_t>(Roles::value(context.db, role, Value::kLevel, 1), top));
}

struct Raised {
    std::int32_t grade = 0;
    std::int64_t exp = 0;
};

// The hero's grade and stored experience after `experience` more, never above `limit`.
Raised grow(const std::map<std::int32_t, std::int64_t>& steps, const Heroes::Hero& hero, std::int64_t experience,
            std::int32_t limit) {
    Raised out{hero.grade, hero.exp + experience};
    while (out.grade < limit) {
        const auto step = steps.find(out.grade);
        if (step == steps.end() || step->second <= 0 || out.exp < step->second) break;
        out.exp -= step->second;
        ++out.grade;
    }
    return out;
}

// The experience still missing from the hero's stored experience to reach `target`.
std::int64_t missing(const std::map<std::int32_t, std::int64_t>& steps, const Heroes::Hero& hero, std::int32_t target) {
    std::int64_t need = -hero.exp;
    for (std::int32_t grade = hero.grade; grade < target; ++grade) {
        const auto step = steps.find(grade);
        if (step == steps.end()) break;
        need += step->second;
    }
    return std::max<std::int64_t>(need, 0);
}

void store(Context& context, std::int64_t role, std::int32_t heroId, const Raised& raised) {
    context.db.run("UPDATE role_heroes SET grade = ?, exp = ? WHERE role_id = ? AND hero_id = ?", raised.grade,
                   raised.exp, role, heroId);
}

void sendHero(Context& context, std::int64_t role, std::int32_t heroId) {
    for (const auto& hero : Heroes::all(context, role)) {
        if (hero.id == heroId) context.send(Heroes::values(hero));
    }
}

// "id*count," items, each part whole digits, the last comma included; nothing else is taken.
std::optional<std::vector<std::pair<std::int32_t, std::int64_t>>> parseItems(std::string_view text) {
    std::vector<std::pair<std::int32_t, std::int64_t>> items;
    while (!text.empty()) {
        const auto star = text.find('*');
        const auto comma = text.find(',');
        if (star == std::string_view::npos || comma == std::string_view::npos || star > comma) return std::nullopt;
        std::int32_t id = 0;
        std::int64_t count = 0;
        const auto idPart = text.substr(0, star);
        const auto countPart = text.substr(star + 1, comma - star - 1);
        auto [idEnd, idError] = std::from_chars(idPart.data(), idPart.data() + idPart.size(), id);
        auto [countEnd, countError] = std::from_chars(countPart.data(), countPart.data() + countPart.size(), count);
        if (idPart.empty() || countPart.empty() || idError != std::errc() || countError != std::errc() ||
            idEnd != idPart.data() + idPart.size() || countEnd != countPart.data() + countPart.size() || count < 1)
            return std::nullopt;
        items.emplace_back(id, count);
        text.remove_prefix(comma + 1);
    }
    return items;
}

// One hero, with the potions the client names: each a kind the bag holds, at least one of each. The hero rises by
// what they give, never above the grade asked nor the cap; one hero push tells the client.
void levelRule(Context& context, const CGRoleUpgrade& request) {
    const std::int64_t role = context.link.roleId;
    const auto owned = Heroes::all(context, role);
    const auto hero = std::find_if(owned.begin(), owned.end(), [&](const auto& h) { return h.id == request.followerId; });
    if (hero == owned.end()) return context.showMsg(Prompt::kLevelUpRefused);
    const auto items = parseItems(request.items);
    const auto values = potions(context);
    std::set<std::int32_t> kinds;
    bool fits = items.has_value();
    std::int64_t experience = 0;
    for (const auto& [id, count] : items ? *items : std::vector<std::pair<std::int32_t, std::int64_t>>{}) {
        const auto value = values.find(id);
        fits = fits && value != values.end() && kinds.insert(id).second && Roles::goods(context.db, role, id) >= count;
        if (value != values.end()) experience += value->second * count;
    }
    const std::int32_t limit = std::min<std::int32_t>(capOf(context, role), request.targetGrade);
    // No potions are needed when the hero's own experience, held back by an earlier cap, reaches the grade asked.
    const Raised raised = grow(gradeSteps(context, hero->id), *hero, experience, limit);
    if (!fits || raised.grade <= hero->grade) return context.showMsg(Prompt::kLevelUpRefused);
    for (const auto& [id, count] : *items) Roles::addGoods(context.db, role, id, -count);
    store(context, role, hero->id, raised);
    context.send(Player::bag(context, role));
    sendHero(context, role, hero->id);
}

// A whole line-up: the server plans the bag's potions over the listed heroes in turn, each taking, from the smallest
// kind up, what its next reachable grade needs. One hero push for each hero that rose.
void levelAllRule(Context& context, const CGRoleUpgradeAll& request) {
    const std::int64_t role = context.link.roleId;
    const auto owned = Heroes::all(context, role);
    const std::int32_t cap = capOf(context, role);
    std::map<std::int32_t, std::int64_t> pool;  // goods id -> held
    std::map<std::int32_t, std::int64_t> values = potions(context);
    for (const auto& [id, value] : values) {
        const std::int64_t held = Roles::goods(context.db, role, id);
        if (held > 0 && value > 0) pool[id] = held;
    }
    std::set<std::int32_t> seen;
    std::vector<std::int32_t> raised;
    for (const std::int32_t heroId : request.characterIds) {
        const auto hero = std::find_if(owned.begin(), owned.end(), [&](const auto& h) { return h.id == heroId; });
        if (hero == owned.end() || !seen.insert(heroId).second || hero->grade >= cap) continue;
        const auto steps = gradeSteps(context, heroId);
        std::int64_t total = 0;
        for (const auto& [id, held] : pool) total += held * values[id];
        const std::int32_t target = grow(steps, *hero, total, cap).grade;
        // A hero whose own stored experience reaches the grade takes no potions, and still rises.
        if (target <= hero->grade) continue;
        const std::int64_t need = missing(steps, *hero, target);
        std::int64_t gained = 0;
        for (auto stack = pool.begin(); stack != pool.end() && gained < need;) {
            const std::int64_t value = values[stack->first];
            const std::int64_t taken = std::min(stack->second, (need - gained + value - 1) / value);
            gained += taken * value;
            Roles::addGoods(context.db, role, stack->first, -taken);
            stack->second -= taken;
            stack = stack->second == 0 ? pool.erase(stack) : std::next(stack);
        }
        store(context, role, heroId, grow(steps, *hero, gained, cap));
        raised.push_back(heroId);
    }
    if (raised.empty()) return context.showMsg(Prompt::kLevelUpRefused);
    context.send(Player::bag(context, role));
    for (const std::int32_t heroId : raised) sendHero(context, role, heroId);
}

}  // namespace

void addHeroLevelRules(Rules& rules) {
    rules.on<CGRoleUpgrade>(Access::Role, levelRule);
    rules.on<CGRoleUpgradeAll>(Access::Role, levelAllRule);
}

}  // namespace server
