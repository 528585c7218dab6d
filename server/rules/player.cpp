// The player record, experience and grades, the starting kit, and the pushes that take a client into the town.
#include "server/rules/player.h"

#include "game/data/model/legion_data.h"
#include "game/data/tables/rows_goods.h"
#include "game/data/tables/rows_heroes.h"
#include "game/data/tables/rows_tasks.h"
#include "game/protocol/bag.h"
#include "game/protocol/login.h"
#include "game/protocol/player.h"
#include "game/protocol/scene.h"
#include "game/protocol/system.h"
#include "game/protocol/treasure.h"
#include "server/core/roles.h"
#include "server/rules/activity.h"
#include "server/rules/features.h"
#include "server/rules/heroes.h"
#include "server/rules/legion.h"
#include "server/rules/reward_tasks.h"
#include "server/rules/lineups.h"
#include "server/rules/recharge.h"

namespace server::Player {
namespace {

using namespace Packets;

constexpr std::array kStartingHeroes = {10001, 10002, 10003, 10004};
constexpr std::int64_t kStartingSilver = 20'000;
constexpr std::int64_t kStartingGold = 1'000;
// Goods of each of the first kinds of the goods table, so that the bag and its screens have something to show.
constexpr std::size_t kStartingGoodsKinds = 12;
constexpr std::int64_t kStartingGoodsCount = 3;
constexpr std::int32_t kSweepTicket = 400010;
constexpr std::int64_t kStartingSweepTickets = 10;
constexpr std::int32_t kStartingChest = 368001, kStartingOre = 320002, kStartingSoulStone = 300005;
constexpr std::int64_t kStartingChests = 3, kStartingOres = 7, kStartingSoulStones = 3;
// Feature grades of the player record: every feature opens from the first grade, so that each screen can be tried.
constexpr std::int16_t kFeatureGrade = 1;

std::optional<T_PLAYERGRADE> gradeRow(Context& context, std::int32_t grade) {
    const auto rows = context.data.all<T_PLAYERGRADE>(fmt::format("f_grade = {}", grade));
    if (rows.empty()) return std::nullopt;
    return rows.front();
}

void startingKit(Context& context) {
    const std::int64_t role = context.link.roleId;
    const auto created = Roles::find(context.db, role);
    std::vector<Heroes::Member> team;
    // The chosen hero leads, in the first slot; the other starters follow.
    std::vector<std::int32_t> order = {created->heroId};
    for (const std::int32_t hero : kStartingHeroes) {
        if (hero != created->heroId) order.push_back(hero);
    }
    for (const std::int32_t hero : order) {
        // The front row first: formation indices 0 to 4.
        if (Heroes::add(context, role, hero)) team.push_back({hero, static_cast<std::int32_t>(team.size())});
    }
    Heroes::setTeam(context, role, Heroes::kMainTeam, team);
    Lineups::openForStarters(context, role, team);
    Roles::setValue(context.db, role, Value::kLevel, 1);
    Roles::setValue(context.db, role, Value::kExperience, 0);
    Roles::setValue(context.db, role, Value::kSilver, kStartingSilver);
    Roles::setValue(context.db, role, Value::kGold, kStartingGold);
    Roles::setValue(context.db, role, Value::kStamina, maxStamina(context, 1));
    Roles::setValue(context.db, role, "stamina_since", context.nowMs());
    if (const auto setup = context.data.byId<T_CHARACTER>(created->heroId)) {
        Roles::setValue(context.db, role, "occupation", setup->occupation);
    }
    const auto goods = context.data.all<T_GOODMODEL>();
    for (std::size_t i = 0; i < goods.size() && i < kStartingGoodsKinds; ++i) {
        Roles::addGoods(context.db, role, goods[i].id, kStartingGoodsCount);
    }
    Roles::addGoods(context.db, role, kSweepTicket, kStartingSweepTickets);
    // A chest to open, goods to sell and a treasure, so that the bag's use, sale and lock can be tried at once.
    Roles::addGoods(context.db, role, kStartingChest, kStartingChests);
    Roles::addGoods(context.db, role, kStartingOre, kStartingOres);
    Roles::addGoods(context.db, role, kStartingSoulStone, kStartingSoulStones);
    const auto treasures = context.data.all<T_ORNAMENT>();
    if (!treasures.empty()) {
        context.db.run("INSERT INTO role_ornaments (role_id, kind, locked) VALUES (?, ?, 0)", role,
                       treasures.front().id);
    }
}

void gameUiOpen(Context& context) {
    GCGameUIOpen message;
    for (auto* flag :
         {&message.announcement, &message.recharge, &message.activity, &message.answerBook, &message.monthCard,
          &message.rechargeSilver, &message.hangUp, &message.treasures, &message.ranking, &message.assistant,
          &message.qualityUp, &message.friends, &message.rewardTask, &message.gamePlayerSp, &message.gameOnline,
          &message.gameVip, &message.guild, &message.arena, &message.gameRecharge}) {
        *flag = 1;
    }
    message.maxFactionMemberAmount = kLegionCapacityByGrade.back();  // the most that any legion holds
    message.shareReward = Activity::kShareReward;
    context.send(message);
}

void playerRecord(Context& context) {
    context.send(attributes(context, context.link.roleId));
}

void heroList(Context& context) {
    context.send(Heroes::pageList(context, context.link.roleId));
    for (const auto& hero : Heroes::all(context, context.link.roleId)) context.send(Heroes::values(hero));
}

void pushBag(Context& context) {
    context.send(bag(context, context.link.roleId));
}

void refresh(Context& context) {
    playerRecord(context);
    pushBag(context);
}

void lineUps(Context& context) {
    context.send(Heroes::teams(context, context.link.roleId));
}

}  // namespace

std::int32_t heroGradeLimit(Context& context) {
    const auto grades = context.data.all<T_PLAYERGRADE>();
    return grades.empty() ? 100 : grades.back().grade;
}

void gameOpen(Context& context) {
    GCGameOpen message;
    for (const auto& hero : context.data.all<T_CHARACTER>()) message.heroIds.push_back(hero.id);
    if (message.heroIds.empty()) message.heroIds.assign(kStartingHeroes.begin(), kStartingHeroes.end());
    message.maxHeroGrade = static_cast<std::int16_t>(heroGradeLimit(context));
    // Heroes climb to the same cap that the attribute page offers, so the level-up popups agree with its button.
    message.heroOpenGrade = message.maxHeroGrade;
    message.legionCreateGrade = Legions::kCreateGrade;
    message.legionGoldAmount = Legions::kCreatePrice;
    message.resurrectionPrice = kResurrectionPrice;
    message.attributeHurtRatio = 20;  // percent
    message.rewardTaskTypes = RewardTasks::typeNames(context);
    message.rankingKinds = {1, 2, 3, 4};  // power, level, heroes, treasures
    context.send(message);
}

std::int64_t stamina(Context& context, std::int64_t role) {
    const std::int64_t now = context.nowMs();
    const std::int64_t current = Roles::value(context.db, role, Value::kStamina);
    const std::int64_t since = Roles::value(context.db, role, "stamina_since", now);
    const auto ceiling =
        maxStamina(context, static_cast<std::int32_t>(Roles::value(context.db, role, Value::kLevel, 1)));
    const std::int64_t points = std::max<std::int64_t>(0, (now - since) / kStaminaPointMs);
    // Above the ceiling (after a grade's refill) nothing comes back, and nothing is taken away either.
    const std::int64_t settled = current >= ceiling ? current : std::min<std::int64_t>(ceiling, current + points);
    Roles::setValue(context.db, role, Value::kStamina, settled);
    Roles::setValue(context.db, role, "stamina_since", settled >= ceiling ? now : since + points * kStaminaPointMs);
    return settled;
}

bool spendStamina(Context& context, std::int64_t role, std::int64_t amount) {
    const std::int64_t current = stamina(context, role);
    if (current < amount) return false;
    Roles::setValue(context.db, role, Value::kStamina, current - amount);
    return true;
}

bool spendGold(Context& context, std::int64_t role, std::int64_t amount) {
    if (Roles::value(context.db, role, Value::kGold) < amount) return false;
    Roles::addValue(context.db, role, Value::kGold, -amount);
    return true;
}

void spendBattleStamina(Context& context, std::int64_t role, std::int64_t amount) {
    if (!spendStamina(context, role, amount)) spendStamina(context, role, stamina(context, role));
}

std::int32_t maxStamina(Context& context, std::int32_t grade) {
    const auto row = gradeRow(context, grade);
    return row ? row->maxSp : 60 + grade;
}

std::int32_t addExperience(Context& context, std::int64_t role, std::int64_t amount) {
    std::int64_t grade = Roles::value(context.db, role, Value::kLevel, 1);
    std::int64_t exp = Roles::value(context.db, role, Value::kExperience) + amount;
    std::int32_t gained = 0;
    // A grade's row gives the experience that takes it to the next; the last grade keeps what it gets.
    while (true) {
        const auto row = gradeRow(context, static_cast<std::int32_t>(grade));
        if (!row || row->exp <= 0 || exp < row->exp || !gradeRow(context, static_cast<std::int32_t>(grade + 1))) break;
        exp -= row->exp;
        ++grade;
        ++gained;
    }
    Roles::setValue(context.db, role, Value::kLevel, grade);
    Roles::setValue(context.db, role, Value::kExperience, exp);
    if (gained > 0) {
        Roles::setValue(context.db, role, Value::kStamina,
                        std::max<std::int64_t>(Roles::value(context.db, role, Value::kStamina),
                                               maxStamina(context, static_cast<std::int32_t>(grade))));
        // One rise, however many grades it spans: the client shows the old grade against the new one. It goes
        // ahead of any player record of the same answer, which would otherwise carry the new grade first.
        GCPlayerUpgrade risen;
        risen.grade = static_cast<std::int16_t>(grade);
        risen.nowSp = static_cast<std::int32_t>(stamina(context, role));
        risen.maxSp = maxStamina(context, static_cast<std::int32_t>(grade));
        risen.nowExp = exp;
        if (role == context.link.roleId)
            context.send(risen);
        else
            context.sendToRole(role, risen);
    }
    return gained;
}

Packets::GCPackage bag(Context& context, std::int64_t role) {
    GCPackage message;
    for (const auto& [goods, count] : Roles::allGoods(context.db, role)) {
        message.stacks.push_back({goods, static_cast<std::int32_t>(std::min<std::int64_t>(count, INT32_MAX))});
    }
    return message;
}

Packets::GCPlayerAttribute attributes(Context& context, std::int64_t roleId) {
    const auto role = Roles::find(context.db, roleId);
    GCPlayerAttribute message;
    if (!role) return message;
    const auto value = [&](std::string_view key, std::int64_t fallback = 0) {
        return Roles::value(context.db, roleId, key, fallback);
    };
    const auto grade = static_cast<std::int32_t>(value(Value::kLevel, 1));
    message.characterId = static_cast<std::int32_t>(role->id);
    message.name = role->name;
    message.headId = role->headId;
    message.silver = static_cast<std::int32_t>(value(Value::kSilver));
    message.gold = static_cast<std::int32_t>(value(Value::kGold));
    message.vipGrade = static_cast<std::int16_t>(value(Value::kVip));
    message.maxSp = maxStamina(context, grade);
    message.nowSp = static_cast<std::int32_t>(stamina(context, roleId));
    message.grade = static_cast<std::int16_t>(grade);
    message.nowExp = value(Value::kExperience);
    message.followerId = role->heroId;
    Legions::describe(context, roleId, message.junTuanId, message.junTuanName);
    for (auto* featureGrade :
         {&message.arenaGrade, &message.gameWarGrade, &message.instanceGrade, &message.tanXianGrade,
          &message.ornamentGrade, &message.heplerGrade, &message.rewardTaskGrade, &message.achievementeGrade,
          &message.answerBookGrade, &message.attributeRestraintGrade, &message.reincarnationGrade,
          &message.factionGrade, &message.towerGrade}) {
        *featureGrade = kFeatureGrade;
    }
    std::int32_t power = 0;
    for (const auto& hero : Heroes::all(context, roleId)) power += hero.fightingPower;
    message.maxZhandouli = power;
    message.isFistShare = value("shared") == 0 ? 1 : 0;
    message.firstRechargeReward = Recharge::firstRecharge(context, roleId);
    const Recharge::MonthCard card = Recharge::monthCard(context, roleId);
    message.monthPayActive = card.active ? 1 : 0;
    message.monthPayRewardGet = card.takenToday ? 1 : 0;
    message.openLatticeNum = Lineups::openSlots(context, roleId);
    message.createTime = role->createdMs;
    const Activity::BookAsks asks = Activity::bookAsks(context, roleId);
    message.todayAskNum = asks.today;
    message.askTotalNum = asks.allowed;
    return message;
}

}  // namespace server::Player

namespace server {

void addPlayerRules(Rules& rules) {
    using namespace Player;
    rules.onCreate(startingKit);
    rules.onRefresh(refresh);
    // The first share pays the reward the share popup shows; later ones only answer.
    rules.on<CGShare>(Access::Role, [](Context& context, const CGShare&) {
        const std::int64_t role = context.link.roleId;
        if (Roles::value(context.db, role, "shared") == 0) {
            Roles::setValue(context.db, role, "shared", 1);
            Wire::List<std::int32_t, GoodsCount> granted;
            Activity::pay(context, role, Activity::kShareReward, granted);
            Activity::sayPaid(context, Activity::kShareReward, granted);
        }
        context.send(GCShare());
    });
    rules.on<CGPackage>(Access::Role, [](Context& context, const CGPackage&) { pushBag(context); });
    rules.onEnter(10, gameOpen);
    rules.onEnter(20, gameUiOpen);
    rules.onEnter(30, playerRecord);
    rules.onEnter(40, heroList);
    rules.onEnter(50, pushBag);
    // Position 60 is the treasure store.
    // Position 70 is the tutorial's done steps.
    // Position 80 is the settings.
    // Position 90 is the chapter progress.
    rules.onEnter(1000, lineUps);
}

}  // namespace server
