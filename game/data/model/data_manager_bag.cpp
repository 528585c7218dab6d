// The bag of the data model: stacks, the index by goods type, the page lists and the equipment lists.
#include <algorithm>

#include "engine/base/log.h"
#include "game/data/model/data_manager.h"
#include "game/data/tables/db_manager.h"

namespace {

// The first four constants are goods types and index goodsTypes_ directly, while kTreasurePage is
// a page number compared only with the page argument, so the two ranges must not be mixed.
constexpr int kSoulStone = 2;
constexpr int kExperienceGoods = 3;
constexpr int kEquipment = 53;
constexpr int kEquipmentPart = 57;
constexpr int kTreasurePage = 5;

// Goods types start at 1 and include kGoodsTypes itself; 0 is refused. Callers test this before
// using a type they were given as an index.
bool isGoodsType(int type) {
    return type >= 1 && type <= DataManager::kGoodsTypes;
}

}  // namespace

// This fills only the stack map, and a second stack with the same goods id replaces the first. The
// id appears in the type and page lists only once addPackageDataId has filed it too.
void DataManager::addPackageData(PackageData* stack) {
    if (stack) bag_[stack->getGoodsId()] = stack;
}

PackageData* DataManager::getPackageData(int goodsId) const {
    auto found = bag_.find(goodsId);
    return found == bag_.end() ? nullptr : found->second.get();
}

// Ids are appended without a duplicate check, so the caller files each id once; removePackage
// takes out only the first match.
void DataManager::addPackageDataId(int goodsId, int type) {
    if (!isGoodsType(type)) {
        engine::Log::warn("goods {} has the unknown goods type {}; the bag does not file it", goodsId, type);
        return;
    }
    goodsTypes_[type].push_back(goodsId);
}

void DataManager::resetPackageFilter() {
    packageList_.clear();
    // Page -1 matches no real page, so the next getPackageDataIds call rebuilds the list even for
    // the same page, key and type.
    packagePage_ = -1;
    packageKey_ = 0;
    packageType_ = 0;
}

// The type must be the one the id was filed under, since only that type's list is searched.
void DataManager::removePackage(int goodsId, int type) {
    bag_.erase(goodsId);
    if (isGoodsType(type)) {
        std::vector<int>& ids = goodsTypes_[type];
        auto found = std::find(ids.begin(), ids.end(), goodsId);
        if (found != ids.end()) ids.erase(found);
    }
    // packageList_ holds copies of the ids, so it would go on showing the removed goods without
    // this reset.
    resetPackageFilter();
}

void DataManager::clearPacageData() {
    bag_.clear();
    for (auto& ids : goodsTypes_) ids.clear();
    resetPackageFilter();
}

void DataManager::sortPackageData() {
    DBManager* database = DBManager::getInstance();
    auto colour = [&](int id) {
        const T_GOODMODEL* model = database ? database->queryGoodModel(id) : nullptr;
        // Goods without a static row get -1 and sink behind the known qualities. With no database
        // every key is equal, and the stable sort leaves the order alone.
        return model ? model->quality : -1;
    };
    for (int type = 1; type <= kGoodsTypes; ++type) {
        std::vector<int>& ids = goodsTypes_[type];
        // Highest quality comes first and equal qualities keep their order: 3, 5, 3 becomes 5, 3,
        // 3 with the two 3s as they stood.
        std::stable_sort(ids.begin(), ids.end(), [&](int a, int b) { return colour(a) > colour(b); });
    }
}

const std::vector<int>& DataManager::getPackageIdsOfType(int type) const {
    // A static empty list gives the returned reference something that outlives the call.
    static const std::vector<int> none;
    return isGoodsType(type) ? goodsTypes_[type] : none;
}

const std::vector<int>& DataManager::getPackageDataIds(int page, int key, int type) {
    // The treasure page is served by the ornament data and leaves the remembered page, key and
    // type untouched.
    if (page == kTreasurePage) return ornamentData_->getShowList();
    if (page != packagePage_ || key != packageKey_ || type != packageType_) {
        packagePage_ = page;
        packageKey_ = key;
        packageType_ = type;
        rebuildPackageList(page, key, type);
    }
    // The reference points at the shared list, so its contents change with the next rebuild or
    // reset.
    return packageList_;
}

// Key and type matter only on page 3. With key 1, type 64 lists that type alone, while type 0
// falls through to 58, 59, 60 and 61 together. An unknown page leaves the list empty.
void DataManager::rebuildPackageList(int page, int key, int type) {
    packageList_.clear();
    auto append = [this](int goodsType) {
        packageList_.insert(packageList_.end(), goodsTypes_[goodsType].begin(), goodsTypes_[goodsType].end());
    };
    auto hidden = [](int goodsType) { return goodsType == kEquipment || goodsType == kEquipmentPart; };
    switch (page) {
        case 0:
            for (int t = 1; t <= kGoodsTypes; ++t) {
                if (!hidden(t)) append(t);
            }
            break;
        case 1: append(kSoulStone); break;
        case 3:
            if (key == 0) {
                if (type == 0) {
                    for (int t = 1; t <= kGoodsTypes; ++t) {
                        if (!hidden(t) && t != kSoulStone) append(t);
                    }
                } else if (isGoodsType(type) && !hidden(type) && type != kSoulStone) {
                    append(type);
                }
            } else if (type == 63 || type == 64 || type == 65 || type == 66 || type == 69 || type == 70) {
                append(type);
            } else {
                for (int t : {58, 59, 60, 61}) append(t);
            }
            break;
        default: break;
    }
}

void DataManager::filterGoods(GoodsFilter& filter, int goodsType, int occupation, int grade, int quality, bool parts) {
    // Goods type and the parts flag are not compared, so each filter object must serve a single
    // goods type.
    if (filter.occupation == occupation && filter.grade == grade && filter.quality == quality) return;
    filter.occupation = occupation;
    filter.grade = grade;
    filter.quality = quality;
    filter.ids.clear();
    DBManager* database = DBManager::getInstance();
    if (!database) return;
    // Quality narrows the list only inside these ranges; other values let every quality pass.
    // Quality 5 therefore filters equipment but not parts, and quality 1 the reverse.
    const bool qualityFilters = parts ? quality >= 1 && quality <= 4 : quality >= 2 && quality <= 5;
    for (int id : goodsTypes_[goodsType]) {
        const T_GOODMODEL* model = database->queryGoodModel(id);
        if (!model) continue;
        // An occupation outside 1 to 4 admits all occupations, as grade 0 admits all grades below.
        const bool occupationFits = occupation < 1 || occupation > 4 || occupation == model->occupation;
        const bool qualityFits = !qualityFilters || quality == model->quality;
        const bool gradeFits = grade == 0 || grade == model->grade;
        if (occupationFits && qualityFits && gradeFits) filter.ids.push_back(id);
    }
}

const std::vector<int>& DataManager::getEquipmentId(int occupation, int grade, int quality) {
    filterGoods(equipmentFilter_, kEquipment, occupation, grade, quality, false);
    return equipmentFilter_.ids;
}

const std::vector<int>& DataManager::getEquipmentPartId(int occupation, int grade, int quality) {
    filterGoods(partFilter_, kEquipmentPart, occupation, grade, quality, true);
    return partFilter_.ids;
}

int DataManager::getEquipmentForCount() const {
    int count = 0;
    // These are the types page 3 lists singly under a non-zero key. Filed ids are counted, not
    // amounts, so a stack of 20 adds one.
    for (int type : {63, 64, 65, 66, 69, 70}) count += static_cast<int>(goodsTypes_[type].size());
    return count;
}

std::int64_t DataManager::getPackageExps() const {
    DBManager* database = DBManager::getInstance();
    if (!database) return 0;
    const std::map<int, int> experience = database->queryGoodsEffect(1);
    std::int64_t total = 0;
    for (int id : goodsTypes_[kExperienceGoods]) {
        const PackageData* stack = getPackageData(id);
        auto value = experience.find(id);
        // Widening before the multiplication keeps large products intact: 50,000 goods worth
        // 50,000 each exceed a 32-bit int. Ids lacking a stack or an experience value add nothing.
        if (stack && value != experience.end()) total += static_cast<std::int64_t>(stack->getAmount()) * value->second;
    }
    return total;
}
