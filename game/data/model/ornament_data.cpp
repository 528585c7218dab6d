/*
 * Holds treasures by their only id and builds the filtered list a screen shows. Adding a treasure
 * files its id in index_ under attribute number, quality and a key made from its exclusive hero,
 * and placed_ records each spot so that removal can find it again. refreshOrnamentShowUIData
 * collects the index lists that pass the stored filters into showList_, which the lookups by
 * position, neighbour and quality read. Adding or removing a treasure does not update showList_,
 * so a refresh has to follow.
 */
#include "game/data/model/ornament_data.h"

#include <algorithm>

#include "engine/base/log.h"
#include "game/data/model/sorting.h"
#include "game/data/tables/db_manager.h"

namespace {

// Separates a hero's percentage keys, above it, from plain hero ids, below it. That works for hero
// ids from 10000 to 999998: 10000 gives the percentage key 1000001, but 9999 would give 999901.
constexpr int kOwnedKeyLimit = 999999;

// Hero 12345 gives 1234501; hero 0, meaning no exclusive hero, gives 1.
int percentageKey(int hero) {
    return hero * 100 + 1;
}

}  // namespace

// Maps property kinds to the numbers 1 to 6 used as array indexes. Kinds 3 and 5 share number 5,
// and 20 and 6 share number 6, so their amounts are summed together; 0 marks a kind that is not
// counted.
int OrnamentItemData::numberOfProperty(int property) {
    switch (property) {
        case 1: return 1;
        case 4: return 2;
        case 19: return 3;
        case 2: return 4;
        case 3: return 5;
        case 20: return 6;
        case 5: return 5;
        case 6: return 6;
        default: return 0;
    }
}

void OrnamentItemData::cleanData() {
    setOrnamentRealId(0);
    setQuality(0);
    setNewAmount(0);
    setCurrencyNum(0);
    setScroe(0);
    setIsLock(0);
    kinds.clear();
    properties.clear();
    amounts.clear();
    flat_.fill(0);
    percent_.fill(0);
}

void OrnamentItemData::refreshData() {
    // The loop below adds to the totals, so without this reset a second refresh would double them.
    flat_.fill(0);
    percent_.fill(0);
    // The shortest list sets the limit, so lists of uneven length are never read past their end.
    const std::size_t count = std::min({kinds.size(), properties.size(), amounts.size()});
    for (std::size_t i = 0; i < count; ++i) {
        const int number = numberOfProperty(properties[i]);
        if (number == 0) continue;
        (kinds[i] == kPercentage ? percent_ : flat_)[number] += amounts[i];
    }
}

bool OrnamentItemData::isExistenceAttribute(int number) const {
    // The range check comes first because number indexes both arrays; a total of zero or less
    // counts as absent.
    return valid(number) && (flat_[number] > 0 || percent_[number] > 0);
}

int OrnamentItemData::getSize(bool full) const {
    // With two attributes this gives 25, or 34 when full; a negative count is taken as 0.
    return (full ? 22 : 13) + 6 * std::max(getNewAmount(), 0);
}

// Gives -1 for an unknown kind or a missing database, 0 for a kind without an exclusive hero, and
// otherwise the hero's id. The caller depends on -1 and 0 staying distinct.
int OrnamentData::ownerOf(const OrnamentItemData& treasure) {
    DBManager* database = DBManager::getInstance();
    const T_ORNAMENT* kind = database ? database->queryOrnament(treasure.getOrnamentRealId()) : nullptr;
    if (!kind) return -1;
    return kind->exclusiveHero > 0 ? kind->exclusiveHero : 0;
}

int OrnamentData::percentageOf(int id, int number) const {
    OrnamentItemData* treasure = getOrnamentItemData(id);
    return treasure ? treasure->getAttributeForPercentage(number) : 0;
}

int OrnamentData::flatOf(int id, int number) const {
    OrnamentItemData* treasure = getOrnamentItemData(id);
    return treasure ? treasure->getAttributeForValue(number) : 0;
}

void OrnamentData::addOrnamentItemData(OrnamentItemData* treasure) {
    if (!treasure) return;
    const int id = treasure->getOrnamentOnlyId();
    const int quality = treasure->getQuality();
    const int hero = ownerOf(*treasure);
    // Keeps the treasure alive when the same object is added again, since the removal on the next
    // line drops the reference held in treasures_.
    const Ref<OrnamentItemData> keep(treasure);
    // Any earlier filing under this id goes first, so re-adding a changed treasure does not list
    // it twice.
    subOrnamentItemData(id);
    // Has to run before the loop, which reads the totals it computes.
    treasure->refreshData();
    treasures_[id] = treasure;
    if (hero < 0 || quality < 1 || quality > 6) {
        engine::Log::warn("treasure {} of kind {} and quality {} is not known, so it is held but not listed", id,
                          treasure->getOrnamentRealId(), quality);
        return;
    }
    std::vector<Place>& placed = placed_[id];
    for (int number = 1; number <= OrnamentItemData::kNumbers; ++number) {
        if (!treasure->isExistenceAttribute(number)) continue;
        Index& index = index_[number][quality];
        std::vector<int>& values = index[hero];
        std::vector<int>& percentages = index[percentageKey(hero)];
        const int percentage = treasure->getAttributeForPercentage(number);
        const int flat = treasure->getAttributeForValue(number);
        // Inserting before the first lower value keeps the list descending, with equals in order
        // of arrival: a 20 added to 30, 20, 10 lands just before the 10.
        auto lowerPercentage = std::find_if(percentages.begin(), percentages.end(),
                                            [&](int other) { return percentageOf(other, number) < percentage; });
        if (lowerPercentage != percentages.end()) {
            percentages.insert(lowerPercentage, id);
            placed.push_back({number, quality, percentageKey(hero)});
            continue;
        }
        auto lowerFlat =
            std::find_if(values.begin(), values.end(), [&](int other) { return flatOf(other, number) < flat; });
        if (lowerFlat != values.end()) {
            values.insert(lowerFlat, id);
            placed.push_back({number, quality, hero});
            continue;
        }
        (percentage != 0 ? percentages : values).push_back(id);
        // The recorded key must name the same list the id was just put in, or subOrnamentItemData
        // would search the wrong one.
        placed.push_back({number, quality, percentage != 0 ? percentageKey(hero) : hero});
    }
    if (hero > 0) {
        // The database needs no null check here: hero is above 0 only if ownerOf has already found
        // one.
        if (const T_CHARACTER* owner = DBManager::getInstance()->queryCharacter(hero)) {
            treasure->setExclusiveFollowerId(hero);
            treasure->setExclusiveFollowerName(owner->name);
        }
    }
}

void OrnamentData::subOrnamentItemData(int onlyId) {
    // Un-indexes by where the treasure was filed, which still holds when the record has changed since.
    if (auto placed = placed_.find(onlyId); placed != placed_.end()) {
        for (const Place& place : placed->second) {
            std::vector<int>& ids = index_[place.number][place.quality][place.key];
            auto at = std::find(ids.begin(), ids.end(), onlyId);
            if (at != ids.end()) ids.erase(at);
        }
        placed_.erase(placed);
    }
    // Runs even when no places were recorded, because a treasure of unknown kind or quality is
    // held without being filed.
    treasures_.erase(onlyId);
}

void OrnamentData::cleanOrnamentDic() {
    treasures_.clear();
    placed_.clear();
    showList_.clear();
    for (auto& byQuality : index_) {
        for (Index& index : byQuality) {
            // Empties the id lists but keeps their keys; a refresh appends nothing from an empty
            // list.
            for (auto& [key, ids] : index) ids.clear();
        }
    }
}

void OrnamentData::refreshOrnamentShowUIData(std::vector<int> numbers, std::vector<int> qualities, int heroId,
                                             std::vector<int> kinds, int mode) {
    auto chosen = [](std::vector<int>& list, std::vector<int> fallback) {
        // A leading 0 means everything, so {0} for numbers becomes 1 to 6. An empty list is left
        // empty and makes the refresh select nothing.
        if (!list.empty() && list.front() == 0) list = std::move(fallback);
    };
    chosen(numbers, {1, 2, 3, 4, 5, 6});
    chosen(qualities, {6, 5, 4, 3, 2, 1});
    chosen(kinds, {1, 2});
    // The filters are stored so that the overload without arguments can rebuild the list with the
    // same choice.
    numberFilter_ = std::move(numbers);
    qualityFilter_ = std::move(qualities);
    kindFilter_ = std::move(kinds);
    heroFilter_ = heroId;
    mode_ = mode;
    refreshOrnamentShowUIData();
}

void OrnamentData::refreshOrnamentShowUIData() {
    showList_.clear();
    // Kind 1 asks for flat values only and kind 2 for percentages only; {1, 2} turns both flags
    // on.
    const bool flatWanted = std::any_of(kindFilter_.begin(), kindFilter_.end(), [](int kind) { return kind != 2; });
    const bool percentWanted = std::any_of(kindFilter_.begin(), kindFilter_.end(), [](int kind) { return kind != 1; });
    // Seven slots let quality 1 to 6 index directly, leaving slot 0 unused.
    std::array<std::vector<int>, 7> own, other;
    const int first = getFirstExclusiveFollowerId();
    auto append = [](std::vector<int>& to, const std::vector<int>& ids) {
        to.insert(to.end(), ids.begin(), ids.end());
    };

    for (int number : numberFilter_) {
        if (number < 1 || number > OrnamentItemData::kNumbers) continue;
        for (int quality : qualityFilter_) {
            if (quality < 1 || quality > 6) continue;
            const Index& index = index_[number][quality];
            // A chosen hero limits the search to that hero's own two lists, and mode_ is then not
            // consulted.
            if (heroFilter_ >= 1) {
                auto values = index.find(heroFilter_);
                if (flatWanted && values != index.end()) append(other[quality], values->second);
                auto percentages = index.find(percentageKey(heroFilter_));
                if (percentWanted && percentages != index.end()) append(other[quality], percentages->second);
                continue;
            }
            for (const auto& [key, ids] : index) {
                // Key 0 holds flat values and key 1 percentages of treasures without an exclusive
                // hero; other keys belong to heroes.
                const bool percentageList = key > kOwnedKeyLimit || key == 1;
                bool take = false;
                switch (mode_) {
                    case ORNAMENT_ALL: take = percentageList ? percentWanted : flatWanted; break;
                    case ORNAMENT_OWNED_BY_HERO:
                        take = percentageList ? key > kOwnedKeyLimit && percentWanted
                                              : key > 1 && key < kOwnedKeyLimit && flatWanted;
                        break;
                    case ORNAMENT_OWNED_BY_NONE:
                        take = percentageList ? key == 1 && percentWanted : key == 0 && flatWanted;
                        break;
                    default: break;
                }
                if (!take) continue;
                // If first is 12345, its lists are key 12345 for flat values and 1234501 for
                // percentages; they go to own, which is shown ahead of the rest.
                const bool mine = first > 0 && key == (percentageList ? percentageKey(first) : first);
                append(mine ? own[quality] : other[quality], ids);
            }
        }
    }
    auto score = [this](int id) {
        OrnamentItemData* treasure = getOrnamentItemData(id);
        return treasure ? treasure->getScroe() : 0;
    };
    for (auto* group : {&own, &other}) {
        for (int quality = 6; quality >= 1; --quality) {
            std::vector<int>& ids = (*group)[quality];
            // A treasure is filed once for each attribute number it has, so choosing several
            // numbers can bring in the same id repeatedly.
            removeRepeats(ids);
            swapSortDescending(ids, score);
            append(showList_, ids);
        }
    }
}

OrnamentItemData* OrnamentData::getOrnamentItemDataFoIndex(int index) const {
    return getOrnamentItemData(valueAt(showList_, index));
}

OrnamentItemData* OrnamentData::getOrnamentItemData(int onlyId) const {
    auto found = treasures_.find(onlyId);
    return found == treasures_.end() ? nullptr : found->second.get();
}

int OrnamentData::getOrnamentItemDataForId(int onlyId, bool next) const {
    auto found = std::find(showList_.begin(), showList_.end(), onlyId);
    // An id that is not shown is returned unchanged, which also keeps the remainder below from
    // dividing by zero.
    if (found == showList_.end()) return onlyId;
    const auto size = static_cast<std::ptrdiff_t>(showList_.size());
    const std::ptrdiff_t position = found - showList_.begin();
    // Wraps at both ends: with four shown, the one before position 0 is (0 + 3) % 4 = 3. Adding
    // size - 1 rather than subtracting 1 avoids a negative remainder.
    return showList_[static_cast<std::size_t>((position + (next ? 1 : size - 1)) % size)];
}

std::vector<int> OrnamentData::getOrnamentItemDataForQuality(int quality) const {
    std::vector<int> ids;
    for (int id : showList_) {
        OrnamentItemData* treasure = getOrnamentItemData(id);
        // The null check matters because a removed treasure's id stays in showList_ until the next
        // refresh.
        if (treasure && treasure->getQuality() == quality) ids.push_back(id);
    }
    return ids;
}

OrnamentItemData* OrnamentData::getMaxScoreOranmentItem() const {
    OrnamentItemData* best = nullptr;
    for (const auto& [id, treasure] : treasures_) {
        // Searches all held treasures, not just the shown ones. Scores of 0 or less never win, so
        // the result may be null, and on a tie the first one met stays.
        if (treasure->getScroe() > 0 && (!best || treasure->getScroe() > best->getScroe())) best = treasure;
    }
    return best;
}
