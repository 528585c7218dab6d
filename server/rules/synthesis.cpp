// Synthesis: six soul stones of one quality make one soul stone of the next quality, and six unlocked treasures of
// one quality one treasure of the next. The inputs are checked and taken here, the item made is pushed ahead of the
// answer, and the answer carries its id; a refused synthesis answers 0 and takes nothing.
#include <algorithm>
#include <random>
#include <set>

#include "game/data/tables/rows_goods.h"
#include "game/protocol/equipment.h"
#include "game/protocol/treasure.h"
#include "server/core/roles.h"
#include "server/rules/bag.h"
#include "server/rules/features.h"
#include "server/rules/prompts.h"
#include "server/rules/treasures.h"

namespace server {
namespace {

using namespace Packets;

constexpr std::int32_t kInputs = 6;
constexpr std::int32_t kSoulStone = 2;  // the goods type of soul stones

// One of the kinds of the next quality, chosen by the role and the moment.
template <class Row>
std::int32_t pickNext(Context& context, std::int64_t role, const std::vector<Row>& next) {
    if (next.empty()) return 0;
    std::mt19937 random(static_cast<std::uint32_t>(context.nowMs() ^ (role * 2654435761LL)));
    return next[std::uniform_int_distribution<std::size_t>(0, next.size() - 1)(random)].id;
}

// The soul stone that six of `quality` make, or 0 when none is of the next quality.
std::int32_t nextStone(Context& context, std::int64_t role, std::int32_t quality) {
    std::vector<T_GOODMODEL> next;
    for (const T_GOODMODEL& goods : context.data.all<T_GOODMODEL>())
        if (goods.type == kSoulStone && goods.quality == quality + 1) next.push_back(goods);
    return pickNext(context, role, next);
}

std::int32_t nextTreasure(Context& context, std::int64_t role, std::int32_t quality) {
    std::vector<T_ORNAMENT> next;
    for (const T_ORNAMENT& kind : context.data.all<T_ORNAMENT>())
        if (kind.quality == quality + 1) next.push_back(kind);
    return pickNext(context, role, next);
}

// The stone made, or 0 when the inputs are not six stones of one quality that the role holds.
std::int32_t makeStone(Context& context, const CGSynthesisStone& request) {
    const std::int64_t role = context.link.roleId;
    std::set<std::int32_t> seen;
    std::int32_t total = 0, quality = 0;
    for (const GoodsCount& input : request.stones) {
        if (input.count < 1 || input.count > kInputs || !seen.insert(input.goodsId).second) return 0;
        const auto model = context.data.byId<T_GOODMODEL>(input.goodsId);
        if (!model || model->type != kSoulStone) return 0;
        if (quality != 0 && model->quality != quality) return 0;
        quality = model->quality;
        if (Roles::goods(context.db, role, input.goodsId) < input.count) return 0;
        total += input.count;
    }
    if (total != kInputs) return 0;
    const std::int32_t made = nextStone(context, role, quality);
    if (made == 0) return 0;
    for (const GoodsCount& input : request.stones) {
        Roles::addGoods(context.db, role, input.goodsId, -std::int64_t{input.count});
        Bag::pushStack(context, role, input.goodsId);
    }
    Roles::addGoods(context.db, role, made, 1);
    Bag::pushStack(context, role, made);
    return made;
}

void synthesiseStones(Context& context, const CGSynthesisStone& request) {
    GCSynthesisStone answer;
    answer.result = makeStone(context, request);
    context.send(answer);  // the client shows its prompt of a failed synthesis for 0
}

// The only-id of the treasure made, or 0 when the inputs are not six of the role's own unlocked treasures, none worn,
// of one quality.
std::int32_t makeTreasure(Context& context, const CGSynthesisTreasure& request) {
    const std::int64_t role = context.link.roleId;
    const std::set<std::int32_t> ids(request.goodsIds.begin(), request.goodsIds.end());
    if (ids.size() != request.goodsIds.size() || ids.size() != std::size_t{kInputs}) return 0;
    std::int32_t quality = 0;
    for (const std::int32_t id : ids) {
        auto row = context.db.prepare("SELECT kind, locked FROM role_ornaments WHERE only_id = ? AND role_id = ?");
        row.bindAll(id, role);
        if (!row.step() || row.integer(1) != 0) return 0;
        if (context.db.integer("SELECT 1 FROM role_ornaments_worn WHERE role_id = ? AND only_id = ?", role, id))
            return 0;
        const auto kind = context.data.byId<T_ORNAMENT>(static_cast<std::int32_t>(row.integer(0)));
        if (!kind || (quality != 0 && kind->quality != quality)) return 0;
        quality = kind->quality;
    }
    const std::int32_t made = nextTreasure(context, role, quality);
    if (made == 0) return 0;
    GCDeleteOrnament taken;
    for (const std::int32_t id : ids) {
        context.db.run("DELETE FROM role_ornaments WHERE only_id = ? AND role_id = ?", id, role);
        taken.onlyIds.push_back(id);
    }
    context.send(taken);
    const auto granted = Treasures::grant(context, role, {made});
    return granted.empty() ? 0 : granted.front().ornamentOnlyId;
}

void synthesiseTreasures(Context& context, const CGSynthesisTreasure& request) {
    GCSynthesisTreasure answer;
    answer.result = makeTreasure(context, request);
    if (answer.result == 0) context.showMsg(Prompt::kSynthesisFailed);
    context.send(answer);
}

}  // namespace

void addSynthesisRules(Rules& rules) {
    rules.on<CGSynthesisStone>(Access::Role, synthesiseStones);
    rules.on<CGSynthesisTreasure>(Access::Role, synthesiseTreasures);
}

}  // namespace server
