// Quality-up: a hero at the grade and star its rule asks for becomes the character of the next quality. The new
// hero keeps the grade, experience, stars, skill levels, new mark and the place in every line-up of the old one; the
// old one leaves the roster.
#include <algorithm>

#include "game/data/tables/rows_heroes.h"
#include "game/protocol/growth.h"
#include "game/protocol/hero.h"
#include "game/protocol/lineup.h"
#include "server/rules/features.h"
#include "server/rules/heroes.h"
#include "server/rules/prompts.h"

namespace server {
namespace {

using namespace Packets;

// A row of t_quality_up: what a character needs to become the next one.
struct QualityRule {
    static constexpr std::string_view table = "t_quality_up";
    std::int32_t characterId = 0;
    std::int32_t gradeNeed = 0;
    std::int32_t starNeed = 0;
    std::int32_t newcharacterId = 0;
    static auto fields(auto& r) { return std::tie(r.characterId, r.gradeNeed, r.starNeed, r.newcharacterId); }
};

void qualityUpRule(Context& context, const CGReincarnation& request) {
    const std::int64_t role = context.link.roleId;
    const auto hero = Heroes::find(context, role, request.followerId);
    if (!hero) return context.showMsg(Prompt::kHeroNotOwned);
    const auto rule = context.data.byId<QualityRule>(request.followerId);
    if (!rule || rule->newcharacterId < 1 || !context.data.byId<T_CHARACTER>(rule->newcharacterId))
        return context.showMsg(Prompt::kNoQualityUp);
    if (hero->grade < rule->gradeNeed || hero->star < rule->starNeed) return context.showMsg(Prompt::kQualityUpNeeds);
    const std::int32_t next = rule->newcharacterId;
    if (Heroes::find(context, role, next)) return context.showMsg(Prompt::kHeroOwned);

    const bool inTeam = context.db.integer("SELECT 1 FROM role_teams WHERE role_id = ? AND hero_id = ?", role,
                                           request.followerId)
                            .has_value();
    for (const char* table :
         {"role_heroes", "role_hero_skills", "role_hero_new", "role_teams", "role_ornaments_worn"})
        context.db.run(fmt::format("UPDATE {} SET hero_id = ? WHERE role_id = ? AND hero_id = ?", table), next, role,
                       request.followerId);

    GCReincarnation answer;
    answer.result = 1;
    answer.oldFollowerId = request.followerId;
    answer.newFollowerId = next;
    context.send(answer);
    GCFollowerListForLead values;
    values.entries.push_back(Heroes::leadEntry(context, role, next));
    context.send(values);
    // Each line-up that held the old hero, as it now stands: the open formation repaints with the new one.
    if (!inTeam) return;
    for (const auto& team : Heroes::teams(context, role).teams) {
        const bool holds = std::any_of(team.members.begin(), team.members.end(),
                                       [next](const auto& member) { return member.followerId == next; });
        if (!holds) continue;
        GCRankSList pushed;
        pushed.team = team;
        context.send(pushed);
    }
}

}  // namespace

void addQualityUpRules(Rules& rules) {
    rules.on<CGReincarnation>(Access::Role, qualityUpRule);
}

}  // namespace server
