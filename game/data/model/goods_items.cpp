/*
 * Keeps goods by container and index, values jewels, and turns elixir rows into recipes. Adding,
 * removing and finding go through getGoods, whose null for an unknown container type makes them do
 * nothing or return null. A recipe holds its inputs as text, which is parsed on each request.
 */
#include "game/data/model/goods_items.h"

#include "game/data/model/text_split.h"
#include "game/data/tables/db_manager.h"

int BaseGoods::getJewelSum(int goodsId, int count) {
    // Indexed by goodsId - 20001, so the order must follow the ids and the length must match the
    // range below. Three of 20004 take entry 3 and give 3 x 30 = 90.
    static constexpr int kGems[] = {5, 10, 20, 30, 50, 80, 100, 200, 300, 500, 800, 1000, 60};
    if (goodsId >= 20001 && goodsId <= 20013) return count * kGems[goodsId - 20001];
    if (goodsId == 30002) return count;
    return 0;
}

std::map<int, Ref<BaseGoods>>* GoodsData::getGoods(int type) {
    auto found = containers_.find(type);
    return found == containers_.end() ? nullptr : &found->second;
}

void GoodsData::clearGoods(int type) {
    if (auto* goods = getGoods(type)) goods->clear();
}

// The key is read from the goods once, so its index must be set before this call. Goods already
// stored under that index are replaced.
void GoodsData::addGoodsToDict(BaseGoods* goods, int type) {
    auto* container = getGoods(type);
    if (goods && container) (*container)[goods->getIndex()] = goods;
}

void GoodsData::removeGoodsForIndex(int type, int index) {
    if (auto* container = getGoods(type)) container->erase(index);
}

// Matches by index, not by object: whatever the container holds at that index is removed.
void GoodsData::removeGoodsForObejct(int type, const BaseGoods* goods) {
    if (goods) removeGoodsForIndex(type, goods->getIndex());
}

BaseGoods* GoodsData::find(int type, int index) {
    auto* container = getGoods(type);
    if (!container) return nullptr;
    auto found = container->find(index);
    return found == container->end() ? nullptr : found->second.get();
}

BaseGoods* GoodsData::getEquipPoint(int point) {
    return point >= 1 && point <= 70 ? find(1, point) : nullptr;
}

// The index ranges do not overlap, so the index alone tells the container, and it is used there
// unchanged: 150 is key 150 in container 2. Indexes in the gaps, such as 71-99, give null.
BaseGoods* GoodsData::getItem(int index) {
    if (index >= 1 && index <= 70) return find(1, index);
    if (index >= 100 && index <= 279) return find(2, index);
    if (index >= 1000 && index <= 1099) return find(3, index);
    return nullptr;
}

int GoodsData::getPackageItemNum(int goodsId) {
    int count = 0;
    for (const auto& [index, goods] : containers_[2]) {
        // Stacks under different indexes add up, so 5 and 3 of the same id give 8. An Expire of 1
        // is the one value that leaves a stack out.
        if (goods->getId() == goodsId && goods->getExpire() != 1) count += goods->getCount();
    }
    return count;
}

// Builds new records on each call. "7,2;8;9,1" gives two inputs, 2 of goods 7 and 1 of goods 9.
RefList<AlchemyMaterial> DangYao::getNeedgGoods() const {
    RefList<AlchemyMaterial> materials;
    for (const std::string& item : splitText(needGoods_, ';')) {
        const std::vector<std::string> pieces = splitText(item, ',');
        if (pieces.size() != 2) continue;
        AlchemyMaterial* material = AlchemyMaterial::create();
        material->goodsId = textNumber(pieces[0]);
        material->count = textNumber(pieces[1]);
        materials.emplace_back(material);
    }
    return materials;
}

namespace {

// Gives one row for each non-empty id, repeats included. Without a database the list is empty, and
// so are the results of both queries below.
std::vector<T_LIANDAN> elixirs(const std::string& ids) {
    std::vector<T_LIANDAN> rows;
    DBManager* database = DBManager::getInstance();
    if (!database) return rows;
    for (const std::string& id : splitText(ids, ',')) {
        if (!id.empty()) rows.push_back(database->queryElixir(textNumber(id)));
    }
    return rows;
}

}  // namespace

// Leaves the recipe's Id at its default of -1; the grouped query fills it.
RefList<DangYao> DangYao::queryDangYao(const std::string& ids) {
    RefList<DangYao> recipes;
    for (const T_LIANDAN& row : elixirs(ids)) {
        DangYao* recipe = create();
        recipe->setgoodId(row.goodsId);
        recipe->setneedGood(row.needs);
        recipe->setshowName(row.showName);
        recipe->setadd_exp(row.addExp);
        recipe->setProbability(row.probability);
        recipes.emplace_back(recipe);
    }
    return recipes;
}

std::map<int, RefList<DangYao>> DangYao::queryDangYaoAssort(const std::string& ids) {
    std::map<int, RefList<DangYao>> groups;
    for (const T_LIANDAN& row : elixirs(ids)) {
        DangYao* recipe = create();
        recipe->setId(row.id);
        recipe->setgoodId(row.goodsId);
        recipe->setneedGood(row.needsOfGroup);
        recipe->setshowName(row.showName);
        recipe->setadd_exp(row.addExp);
        recipe->setProbability(row.probability);
        // The first recipe of a group creates its list. Groups come out in ascending key order,
        // and recipes inside one keep the order of the ids.
        groups[row.group].emplace_back(recipe);
    }
    return groups;
}
