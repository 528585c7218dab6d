// A hero's equipment: the piece its character row names, kept per role and hero with its grade, quality and two
// bonuses. The inquiry answers the piece as it stands; tempering spends one goods of the kind that raises a bonus,
// up to its cap; the upgrade checks the grade table's requirement, the
// bonuses, the goods and the hero's grade, spends the goods and draws its chance from a generator seeded by the role,
// the hero and its count of upgrades, so that a run can be repeated.
#include <array>
#include <random>

#include "game/data/tables/rows_goods.h"
#include "game/data/tables/rows_heroes.h"
#include "game/protocol/equipment.h"
#include "server/rules/features.h"
#include "server/rules/heroes.h"
#include "server/rules/player.h"
#include "server/rules/prompts.h"

namespace server {
namespace {

using namespace Packets;

constexpr std::int32_t kFirstGrade = 1;
constexpr std::int32_t kFirstQuality = 1;
constexpr std::int32_t kTopQuality = 13;  // the equipment frames have fourteen grades, 0 ... 13
constexpr std::int32_t kChanceScale = 10000;
constexpr std::int32_t kEffectTempering = 4;  // t_goods_effect's type of goods that raise an equipment bonus

// The bonus kind that a goods type of the bag tempers, 0 for any other type.
std::int32_t temperedKind(std::int32_t goodsType) {
    switch (goodsType) {
        case 63: return 1;
        case 64: return 2;
        case 65: return 3;
        case 66: return 4;
        case 69: return 19;
        case 70: return 20;
        default: return 0;
    }
}

// A grade of an occupation's equipment: its caps and what the upgrade from it takes.
struct UpgradeRow {
    static constexpr std::string_view table = "t_equipment_upgrade";
    std::int32_t id = 0;
    std::int32_t grade = 0;
    std::int32_t occupation = 0;
    std::int32_t heroGrade = 0;  // 0: the last grade
    std::int32_t nextGrade = 0;
    std::int32_t goodsId = 0;
    std::int32_t goodsAmount = 0;
    std::int32_t probability = 0;
    std::int32_t kind1 = 0, cap1 = 0, kind2 = 0, cap2 = 0;
    static auto fields(auto& r) {
        return std::tie(r.id, r.grade, r.occupation, r.heroGrade, r.nextGrade, r.goodsId, r.goodsAmount, r.probability,
                        r.kind1, r.cap1, r.kind2, r.cap2);
    }
};

struct Piece {
    std::int32_t grade = kFirstGrade;
    std::int32_t quality = kFirstQuality;
    std::int32_t bonus1 = 0, bonus2 = 0;
    std::int64_t upgrades = 0;
};

std::optional<UpgradeRow> upgradeRow(Context& context, std::int32_t occupation, std::int32_t grade) {
    auto rows = context.data.all<UpgradeRow>(fmt::format("f_occupation = {} AND f_grade = {}", occupation, grade));
    if (rows.empty()) return std::nullopt;
    return rows.front();
}

// The piece as stored; a piece never looked at starts at the first grade with its bonuses at that grade's caps.
Piece load(Context& context, std::int64_t role, std::int32_t heroId, const UpgradeRow& first) {
    auto rows = context.db.prepare(
        "SELECT grade, quality, bonus_1, bonus_2, upgrades FROM role_hero_equipment WHERE role_id = ? AND hero_id = ?");
    rows.bindAll(role, heroId);
    if (rows.step()) {
        return Piece{static_cast<std::int32_t>(rows.integer(0)), static_cast<std::int32_t>(rows.integer(1)),
                     static_cast<std::int32_t>(rows.integer(2)), static_cast<std::int32_t>(rows.integer(3)),
                     rows.integer(4)};
    }
    Piece fresh{kFirstGrade, kFirstQuality, first.cap1, first.cap2, 0};
    context.db.run(
        "INSERT INTO role_hero_equipment (role_id, hero_id, grade, quality, bonus_1, bonus_2, upgrades) "
        "VALUES (?, ?, ?, ?, ?, ?, 0)",
        role, heroId, fresh.grade, fresh.quality, fresh.bonus1, fresh.bonus2);
    return fresh;
}

void store(Context& context, std::int64_t role, std::int32_t heroId, const Piece& piece) {
    context.db.run(
        "UPDATE role_hero_equipment SET grade = ?, quality = ?, bonus_1 = ?, bonus_2 = ?, upgrades = ? "
        "WHERE role_id = ? AND hero_id = ?",
        piece.grade, piece.quality, piece.bonus1, piece.bonus2, piece.upgrades, role, heroId);
}

// The slot of the answer that carries an attribute kind: strength, stamina, intelligence, agility, HP, MP.
std::int32_t* slotOf(std::array<std::int32_t*, 6> slots, std::int32_t kind) {
    switch (kind) {
        case 1: return slots[0];
        case 4: return slots[1];
        case 2: return slots[2];
        case 3: return slots[3];
        case 19: return slots[4];
        case 20: return slots[5];
        default: return nullptr;
    }
}

void put(std::array<std::int32_t*, 6> slots, std::int32_t kind, std::int32_t value) {
    if (std::int32_t* slot = slotOf(slots, kind)) *slot = value;
}

GCEquipmentInquiry answerOf(Context& context, std::int32_t heroId, std::int32_t equipmentId, const Piece& piece,
                            const UpgradeRow& row) {
    GCEquipmentInquiry answer;
    answer.followerId = heroId;
    answer.equipmentId = equipmentId;
    answer.quality = static_cast<std::uint8_t>(piece.quality);
    answer.grade = static_cast<std::int16_t>(piece.grade);
    const std::array values{&answer.strengthAdd, &answer.staminaAdd, &answer.intelligenceAdd,
                            &answer.agileAdd,    &answer.hpMaxAdd,   &answer.mpMaxAdd};
    const std::array caps{&answer.strengthMaxAdd, &answer.staminaMaxAdd, &answer.intelligenceMaxAdd,
                          &answer.agileMaxAdd,    &answer.maxHpMaxAdd,   &answer.maxMpMaxAdd};
    const std::array nextCaps{&answer.upgradeStrength, &answer.upgradeStamina, &answer.upgradeIntelligence,
                              &answer.upgradeAgile,    &answer.updateHpMaxAdd, &answer.updateMpMaxAdd};
    put(values, row.kind1, piece.bonus1);
    put(values, row.kind2, piece.bonus2);
    put(caps, row.kind1, row.cap1);
    put(caps, row.kind2, row.cap2);
    const auto next = row.heroGrade > 0 ? upgradeRow(context, row.occupation, row.nextGrade) : std::nullopt;
    put(nextCaps, row.kind1, next ? next->cap1 : row.cap1);
    put(nextCaps, row.kind2, next ? next->cap2 : row.cap2);
    answer.upgradeGoodsId = row.goodsId;
    answer.upgradeGoodsAmount = row.goodsAmount;
    answer.upgradeProbability = row.probability;
    return answer;
}

// The role's hero and the row of its piece's grade, or a refusal already sent.
struct Held {
    Heroes::Hero hero;
    std::int32_t equipmentId = 0;
    Piece piece;
    UpgradeRow row;
};

std::optional<Held> heldPiece(Context& context, std::int32_t heroId, std::int32_t equipmentId) {
    const std::int64_t role = context.link.roleId;
    const auto hero = Heroes::find(context, role, heroId);
    const auto setup = context.data.byId<T_CHARACTER>(heroId);
    if (!hero || !setup) {
        context.showMsg(Prompt::kHeroNotOwned);
        return std::nullopt;
    }
    const auto first = upgradeRow(context, setup->occupation, kFirstGrade);
    if (setup->equipmentId < 1 || equipmentId != setup->equipmentId || !first) {
        context.showMsg(Prompt::kNotThisEquipment);
        return std::nullopt;
    }
    Piece piece = load(context, role, heroId, *first);
    const auto row = upgradeRow(context, setup->occupation, piece.grade);
    if (!row) {
        context.showMsg(Prompt::kNotThisEquipment);
        return std::nullopt;
    }
    return Held{*hero, setup->equipmentId, piece, *row};
}

void inquiryRule(Context& context, const CGEquipmentInquiry& request) {
    const auto held = heldPiece(context, request.followerId, request.equipmentId);
    if (!held) return;
    context.send(answerOf(context, request.followerId, held->equipmentId, held->piece, held->row));
}

void temperRule(Context& context, const CGEquipmentStrengthen& request) {
    const std::int64_t role = context.link.roleId;
    auto held = heldPiece(context, request.followerId, request.equipmentId);
    if (!held) return;
    const auto model = context.data.byId<T_GOODMODEL>(request.packageKey);
    const auto effect = context.data.byId<T_GOODEFFECT>(request.packageKey);
    const std::int32_t kind = model ? temperedKind(model->type) : 0;
    const UpgradeRow& row = held->row;
    if (!effect || effect->type != kEffectTempering || kind == 0 || (kind != row.kind1 && kind != row.kind2))
        return context.showMsg(Prompt::kCannotTemper);
    // The amount of one goods is its first positive effect column, as the page's goods list shows it.
    std::int32_t amount = 0;
    for (std::int32_t value : {effect->expKind1, effect->expKind2, effect->expKind3, effect->expKind4}) {
        if (value > 0) {
            amount = value;
            break;
        }
    }
    Piece piece = held->piece;
    std::int32_t& bonus = kind == row.kind1 ? piece.bonus1 : piece.bonus2;
    const std::int32_t cap = kind == row.kind1 ? row.cap1 : row.cap2;
    if (amount <= 0) return context.showMsg(Prompt::kCannotTemper);
    if (bonus >= cap) return context.showMsg(Prompt::kBonusAtCap);
    if (Roles::goods(context.db, role, request.packageKey) < 1) return context.showMsg(Prompt::kNotHeld);

    Roles::addGoods(context.db, role, request.packageKey, -1);
    bonus = std::min(cap, bonus + amount);
    store(context, role, request.followerId, piece);
    context.send(Player::bag(context, role));
    context.send(answerOf(context, request.followerId, held->equipmentId, piece, row));
}

void upgradeRule(Context& context, const CGEquipmentUpgrade& request) {
    const std::int64_t role = context.link.roleId;
    auto held = heldPiece(context, request.followerId, request.equipmentId);
    if (!held) return;
    const UpgradeRow& row = held->row;
    Piece piece = held->piece;
    const auto next = row.heroGrade > 0 ? upgradeRow(context, row.occupation, row.nextGrade) : std::nullopt;
    if (!next) return context.showMsg(Prompt::kEquipmentAtTop);
    if (piece.bonus1 < row.cap1 || piece.bonus2 < row.cap2) return context.showMsg(Prompt::kBonusesNotFull);
    if (held->hero.grade < row.heroGrade || piece.grade >= held->hero.grade)
        return context.showMsg(Prompt::kHeroGradeTooLow);
    if (row.goodsAmount < 0 || Roles::goods(context.db, role, row.goodsId) < row.goodsAmount)
        return context.showMsg(Prompt::kNotEnoughUpgradeGoods);

    if (row.goodsAmount > 0) Roles::addGoods(context.db, role, row.goodsId, -std::int64_t{row.goodsAmount});
    std::mt19937 random(static_cast<std::uint32_t>(role * 1'000'003 + request.followerId * 7919 + piece.upgrades));
    const bool success = std::uniform_int_distribution<std::int32_t>(0, kChanceScale - 1)(random) < row.probability;
    ++piece.upgrades;
    if (success) {
        piece.grade = next->grade;
        piece.quality = std::min(piece.quality + 1, kTopQuality);
    }
    store(context, role, request.followerId, piece);

    context.send(Player::bag(context, role));
    context.send(answerOf(context, request.followerId, held->equipmentId, piece, success ? *next : row));
    if (!success) context.showMsg(Prompt::kUpgradeFailed);
}

}  // namespace

void addHeroEquipmentRules(Rules& rules) {
    rules.addSchema(
        "CREATE TABLE IF NOT EXISTS role_hero_equipment (role_id INTEGER NOT NULL, hero_id INTEGER NOT NULL, "
        "grade INTEGER NOT NULL, quality INTEGER NOT NULL, bonus_1 INTEGER NOT NULL, bonus_2 INTEGER NOT NULL, "
        "upgrades INTEGER NOT NULL, PRIMARY KEY (role_id, hero_id))");
    rules.on<CGEquipmentInquiry>(Access::Role, inquiryRule);
    rules.on<CGEquipmentStrengthen>(Access::Role, temperRule);
    rules.on<CGEquipmentUpgrade>(Access::Role, upgradeRule);
}

}  // namespace server
