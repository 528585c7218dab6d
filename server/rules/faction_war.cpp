/*
 * Works out a whole camp war at once from a seed. standIns supplies sixteen fighters with role 0
 * for each camp; fight pairs random fighters of the two camps, the loser of each bout dropping
 * out, until a camp is empty or time is up. Each seeds its own generator, so adding, removing or
 * moving a draw changes everything drawn after it.
 */
#include "server/rules/faction_war.h"

#include <algorithm>
#include <array>
#include <map>
#include <random>
#include <string_view>

namespace server::FactionWar {
namespace {

constexpr std::array<std::string_view, 16> kAngelNames = {
    "Aveline", "Brand",  "Corwin",  "Delia",  "Edric",  "Fenna", "Gareth", "Hilde",
    "Ilsa",    "Jorund", "Kestrel", "Lorcan", "Merrin", "Nessa", "Osric",  "Perrin",
};
constexpr std::array<std::string_view, 16> kDemonNames = {
    "Quill",  "Rhosyn", "Sabra",  "Tamsin", "Ulric", "Vesna", "Wystan", "Xara",
    "Yorick", "Zelda",  "Anselm", "Brisa",  "Cato",  "Dagny", "Emrys",  "Freya",
};
// Heroes of the server's fighters are drawn from these character ids, the upper one excluded.
constexpr std::int32_t kFirstHero = 10005, kHeroEnd = 10050;

// A draw in [0, n) that every compiler makes alike.
std::uint32_t below(std::mt19937& rng, std::uint32_t n) {
    // Zero returns without a draw, which avoids a division by zero.
    return n == 0 ? 0 : static_cast<std::uint32_t>(rng() % n);
}

}  // namespace

std::vector<Fighter> standIns(std::uint32_t seed) {
    std::mt19937 rng(seed);
    std::vector<Fighter> fighters;
    for (const std::int32_t camp : {kAngels, kDemons}) {
        for (const std::string_view name : camp == kAngels ? kAngelNames : kDemonNames) {
            // Power falls in 4000 to 19999. Braced initialisers run left to right, so the draws
            // keep a fixed order: power, then each hero's id and level.
            Fighter f{std::string(name), 0, camp, 4000 + below(rng, 16000), {}};
            for (int k = 0; k < 3; ++k) {
                f.heroes.push_back({static_cast<std::int32_t>(kFirstHero + below(rng, kHeroEnd - kFirstHero)),
                                    static_cast<std::int32_t>(10 + below(rng, 30))});
            }
            fighters.push_back(std::move(f));
        }
    }
    return fighters;
}

Course fight(const std::vector<Fighter>& fighters, std::uint32_t seed) {
    std::mt19937 rng(seed);
    Course course;
    std::vector<std::size_t> angels, demons;
    for (std::size_t i = 0; i < fighters.size(); ++i) (fighters[i].camp == kAngels ? angels : demons).push_back(i);
    std::map<std::int64_t, std::int32_t> boutsOf;  // a player's records so far
    const auto harmOf = [&](const Fighter& f) {
        // With power 8000 the bound is 1800, so harm runs from 200 to 1999.
        return static_cast<std::int32_t>(200 + below(rng, static_cast<std::uint32_t>(f.power / 8 + 800)));
    };
    const auto keep = [&](const Fighter& f, const Fighter& other, bool won) {
        std::int32_t& top = f.camp == kAngels ? course.angelHarm : course.demonHarm;
        // Counts from 1, wins and the final loss alike; the heroes of one bout share the number.
        const std::int32_t number = f.role != 0 ? ++boutsOf[f.role] : 0;
        for (std::size_t k = 0; k < f.heroes.size(); ++k) {
            // Harm is drawn for role 0 too, since it counts towards the camp's top harm even
            // though the record is not kept.
            HeroRecord record{f.role, number, f.heroes[k], {}, 0, harmOf(f), {}, 0};
            top = std::max(top, record.harm);
            if (won && k < other.heroes.size()) {
                record.beaten = other.name + "*" + std::to_string(other.heroes[k].id);
                record.beatenCount = 1;
            }
            if (!won && !other.heroes.empty()) {
                record.killerName = other.name;
                // Wraps round when the victor's team is smaller: against two heroes, slots 0, 1
                // and 2 name the first, the second and the first again.
                record.killerHero = other.heroes[k % other.heroes.size()].id;
            }
            if (f.role != 0) course.records.push_back(std::move(record));
        }
    };
    for (std::int32_t t = kStepMs; t <= kWarMs && !angels.empty() && !demons.empty(); t += kStepMs) {
        const std::uint32_t bouts = 1 + below(rng, 3);
        for (std::uint32_t b = 0; b < bouts && !angels.empty() && !demons.empty(); ++b) {
            const std::size_t ai = below(rng, static_cast<std::uint32_t>(angels.size()));
            const std::size_t di = below(rng, static_cast<std::uint32_t>(demons.size()));
            // These refer into fighters, not the index lists, so they outlast the erase below.
            const Fighter& angel = fighters[angels[ai]];
            const Fighter& demon = fighters[demons[di]];
            const auto odds = static_cast<std::uint32_t>(std::max<std::int64_t>(angel.power + demon.power, 1));
            // With 12000 against 4000 the draw is 0 to 15999 and the angel wins below 12000, three
            // times in four. If both powers are 0, the demon wins.
            const bool angelWon = below(rng, odds) < static_cast<std::uint32_t>(angel.power);
            const Fighter& victor = angelWon ? angel : demon;
            const Fighter& fallen = angelWon ? demon : angel;
            course.bouts.push_back({t, !angelWon, victor.name, fallen.name, victor.role, fallen.role});
            keep(victor, fallen, true);
            keep(fallen, victor, false);
            if (angelWon) {
                demons.erase(demons.begin() + static_cast<std::ptrdiff_t>(di));
            } else {
                angels.erase(angels.begin() + static_cast<std::ptrdiff_t>(ai));
            }
        }
        course.steps.push_back({t, static_cast<std::int32_t>(angels.size()), static_cast<std::int32_t>(demons.size())});
    }
    const auto a = static_cast<std::int32_t>(angels.size()), d = static_cast<std::int32_t>(demons.size());
    // When time runs out the larger camp wins; a camp empty from the start loses without a step.
    course.outcome = a > d ? kAngelsWon : d > a ? kDemonsWon : kDraw;
    // In a draw both counts are equal, so a serves for either camp.
    course.winnerSurvivors = course.outcome == kDemonsWon ? d : a;
    return course;
}

}  // namespace server::FactionWar
