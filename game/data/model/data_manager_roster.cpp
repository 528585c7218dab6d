// The hero roster of the data model: the index by quality and occupation, the activation and star marks, the roster
// lists of the hero screens, rebirth, and the heroes the equipment screen offers.
#include <algorithm>
#include <set>

#include "engine/base/log.h"
#include "game/data/model/data_manager.h"
#include "game/data/model/sorting.h"
#include "game/data/tables/db_manager.h"

namespace {

// Goods id of the stack that judgeFollower adds to a hero's own stones for raising a star, but not
// for activation.
constexpr int kUniversalSoulStone = 340001;
// The bound is inclusive: a hero at star 6 can still be marked, one at star 7 cannot.
constexpr int kHighestRaisableStar = 6;

// Any activation value other than 1 or 2 acts like ALL_HEROES, because the code tests only for the
// other two.
enum Activation { ALL_HEROES = 0, OWNED_ONLY = 1, NOT_OWNED_ONLY = 2 };
// Rule 4 has no entry; sortFollower treats it like any unknown rule and leaves the order alone.
enum Rule { BY_GRADE = 0, BY_POWER = 1, BY_STAR = 2, BY_QUALITY = 3, BY_SOUL_STONES = 5 };

// The hero index files quality 7 under key 8; the other qualities under their own number.
int indexKey(int quality) {
    return quality == 7 ? 8 : quality;
}

}  // namespace

// Occupations 1 to 4 map to slots 0 to 3 under the quality's key, so a hero of quality 7 and
// occupation 2 lands under key 8 in slot 1.
void DataManager::addFollowerIndex(int heroId, int quality, int occupation) {
    if (occupation < 1 || occupation > 4) {
        engine::Log::warn("hero {} has the unknown occupation {}; the roster does not list it", heroId, occupation);
        return;
    }
    std::vector<std::vector<int>>& byOccupation = heroIndex_[indexKey(quality)];
    // Taking the maximum grows a new entry to four slots without ever cutting a longer one.
    byOccupation.resize(std::max<std::size_t>(byOccupation.size(), 4));
    std::vector<int>& ids = byOccupation[static_cast<std::size_t>(occupation - 1)];
    // Every game login lists the catalogue again: a hero is indexed once.
    if (std::binary_search(ids.begin(), ids.end(), heroId)) return;
    // Inserting at the upper bound keeps the ids ascending, which the binary search above depends
    // on.
    ids.insert(std::upper_bound(ids.begin(), ids.end(), heroId), heroId);
}

// The key is used as it stands, without indexKey, so heroes of quality 7 must be asked for with 8.
// An unknown key or occupation yields the shared empty list.
const std::vector<int>& DataManager::getFollowerIndex(int key, int occupation) const {
    static const std::vector<int> none;
    auto found = heroIndex_.find(key);
    if (found == heroIndex_.end() || occupation < 1 || occupation > static_cast<int>(found->second.size())) return none;
    return found->second[static_cast<std::size_t>(occupation - 1)];
}

// Counts only the hero's own stones; a missing database, static row or stack counts as 0.
int DataManager::soulStonesHeld(int heroId) const {
    DBManager* database = DBManager::getInstance();
    const T_CHARACTER* row = database ? database->queryCharacter(heroId) : nullptr;
    const PackageData* stack = row ? getPackageData(row->soulStoneId) : nullptr;
    return stack ? stack->getAmount() : 0;
}

// Sets the hero's two marks from the bag and adds them to the counts; a hero without a static row gets neither.
void DataManager::judgeFollower(FollowerData& hero) {
    // Both marks start cleared because each branch below sets only one of them. The counts are
    // only added to here, so callers must first take out the old marks or zero the counts.
    hero.setKeJihuo(false);
    hero.setKeTisheng(false);
    DBManager* database = DBManager::getInstance();
    const T_CHARACTER* row = database ? database->queryCharacter(hero.getFollowerId()) : nullptr;
    if (!row) return;
    const int stones = soulStonesHeld(hero.getFollowerId());
    // A grade below 1 means the hero is not owned yet, and only its own stones count. With 25 own
    // and 10 universal stones, a need of 30 fails here but would be met for a star.
    if (hero.getGrade() < 1) {
        const bool can = stones >= row->soulStoneNeed;
        hero.setKeJihuo(can);
        if (can) setShowFollowerKeTisheng(true);
        setFollowerKeJihuo(getFollowerKeJihuo() + (can ? 1 : 0));
        return;
    }
    // The record carries the query both ways: quality and star level go in, and the stones needed
    // are read from it afterwards.
    T_STAR_LEVEL star;
    star.quality = row->quality;
    star.starLevel = hero.getStarLevel();
    database->queryStartLevel(star);
    const PackageData* universal = getPackageData(kUniversalSoulStone);
    const int all = stones + (universal ? universal->getAmount() : 0);
    const bool can = hero.getStarLevel() <= kHighestRaisableStar && all >= star.soulStoneNeed;
    hero.setKeTisheng(can);
    if (can) setShowFollowerKeTisheng(true);
    setFollowerKeTisheng(getFollowerKeTisheng() + (can ? 1 : 0));
}

void DataManager::updateFollowerData(int heroId) {
    FollowerData* hero = getFollowerData(heroId);
    if (!hero) return;
    // The old marks must leave the counts before judgeFollower overwrites them. With a count of 4
    // and a marked hero, it drops to 3 and returns to 4 only if the hero still qualifies.
    setFollowerKeJihuo(getFollowerKeJihuo() - (hero->getKeJihuo() ? 1 : 0));
    setFollowerKeTisheng(getFollowerKeTisheng() - (hero->getKeTisheng() ? 1 : 0));
    judgeFollower(*hero);
}

void DataManager::updateFollowerData() {
    // Starting from zero lets judgeFollower add each hero once, so this recount does not depend on
    // the earlier marks.
    setFollowerKeJihuo(0);
    setFollowerKeTisheng(0);
    for (const auto& [id, hero] : followers_) judgeFollower(*hero);
    if (getFollowerKeJihuo() > 0 || getFollowerKeTisheng() > 0) setShowFollowerKeTisheng(true);
}

void DataManager::sortFollower(std::vector<int>& ids, int rule) const {
    auto key = [&](int id) -> long long {
        const FollowerData* hero = getFollowerData(id);
        // An id without hero data gets key 0 and so ranks with the lowest values.
        if (!hero) return 0;
        switch (rule) {
            case BY_GRADE: return hero->getGrade();
            case BY_POWER: return hero->getZhanDouLi();
            case BY_STAR: return hero->getStarLevel();
            case BY_QUALITY: return hero->getQuality();
            case BY_SOUL_STONES: return soulStonesHeld(id);
            default: return 0;
        }
    };
    // An unknown rule returns early, so the ids keep the order in which the caller collected them.
    if (rule != BY_GRADE && rule != BY_POWER && rule != BY_STAR && rule != BY_QUALITY && rule != BY_SOUL_STONES) return;
    swapSortDescending(ids, key);
}

void DataManager::refreshUIShowFollower(int rule, int activation, std::vector<int> occupations,
                                        std::vector<int> qualities, std::vector<int> attributes, bool second,
                                        const std::set<int>* excluded) {
    // Two roster lists exist side by side; a call rebuilds the chosen one and leaves the other as
    // it was.
    std::vector<int>& list = roster_[second ? 1 : 0];
    list.clear();
    // Only the first element is checked for the "all" value, which is 0 here and for qualities. An
    // empty list is not expanded and selects nothing from the four occupation slots.
    if (!occupations.empty() && occupations.front() == 0) occupations = {1, 2, 3, 4};
    // "All" covers qualities 1 to 6, so heroes of quality 7 are listed only when 7 is asked for
    // explicitly.
    if (!qualities.empty() && qualities.front() == 0) qualities = {1, 2, 3, 4, 5, 6};
    // Attributes use 7 for "all" because 0 is itself an attribute value.
    if (!attributes.empty() && attributes.front() == 7) attributes = {0, 1, 2, 3, 4, 5, 6};
    auto holds = [](const std::vector<int>& values, int value) {
        return std::find(values.begin(), values.end(), value) != values.end();
    };
    std::vector<int> owned, activatable, locked;
    // Walking backwards puts the highest quality first when the caller passes an ascending list,
    // and this is the order the sorting starts from.
    for (auto quality = qualities.rbegin(); quality != qualities.rend(); ++quality) {
        auto entry = heroIndex_.find(indexKey(*quality));
        if (entry == heroIndex_.end()) continue;
        for (std::size_t index = 0; index < entry->second.size(); ++index) {
            // The slot number plus one is the occupation; slots beyond the fourth are not filtered
            // by it.
            if (index < 4 && !holds(occupations, static_cast<int>(index) + 1)) continue;
            for (int id : entry->second[index]) {
                const FollowerData* hero = getFollowerData(id);
                if (!hero || !holds(attributes, hero->getAttribute())) continue;
                // Unowned heroes enter this branch always, owned ones only under NOT_OWNED_ONLY,
                // where the next test drops them. That same test drops unowned heroes under
                // OWNED_ONLY. The exclusion set applies to owned heroes alone.
                if (hero->getGrade() < 1 || activation == NOT_OWNED_ONLY) {
                    if (hero->getGrade() > 0 || activation == OWNED_ONLY) continue;
                    (hero->getKeJihuo() ? activatable : locked).push_back(id);
                } else if (!excluded || !excluded->contains(id)) {
                    owned.push_back(id);
                }
            }
        }
    }
    sortFollower(owned, rule);
    sortFollower(activatable, rule);
    // Locked heroes ignore the requested rule and are ranked by stones held.
    sortFollower(locked, BY_SOUL_STONES);
    // The groups are joined after sorting, so an owned hero precedes an activatable one whatever
    // their keys: owned 12, activatable 7 and locked 3, 9 give 12, 7, 3, 9.
    for (const auto* group : {&owned, &activatable, &locked}) list.insert(list.end(), group->begin(), group->end());
}

void DataManager::addRebornFollower(int characterId) {
    DBManager* database = DBManager::getInstance();
    const T_CHARACTER* row = database ? database->queryCharacter(characterId) : nullptr;
    if (!row) return;
    FollowerData* hero = FollowerData::create();
    hero->setFollowerId(characterId);
    hero->setCharacterSetupId(characterId);
    hero->setQuality(row->quality);
    hero->setOccupation(row->occupation);
    hero->setEquipmentId(row->equipmentId);
    int combination = 0;
    for (int skill : database->queryCharacterForSkill(characterId)) {
        const T_SKILL* skillRow = database->querySkill(skill);
        if (skillRow && skillRow->combine == 1) {
            // The combination skill is held back and added after the loop, so it ends up last: 11,
            // 12, 13 with 12 as the combination become 11, 13, 12. Skills without a static row are
            // skipped.
            combination = skill;
        } else if (skillRow) {
            hero->addSkill(SkillData::create(skill, 0));
        }
    }
    if (combination != 0) hero->addSkill(SkillData::create(combination, 0));
    hero->setStarLevel(0);
    // Grade 0 is what makes the other roster methods treat the hero as not owned.
    hero->setGrade(0);
    addFollowerData(hero);
    // The roster screens find heroes through the index, so the hero must be filed there as well as
    // in the hero map.
    addFollowerIndex(characterId, row->quality, row->occupation);
}

// The hero object, its index entry, quality, occupation and skills stay; only the progress is put
// back, with skill levels at 0. deleteRebornFollower is the one that removes the hero.
void DataManager::clearRebornFollower(int heroId) {
    FollowerData* hero = getFollowerData(heroId);
    if (!hero) return;
    for (const Ref<SkillData>& skill : hero->getSkills()) skill->setLevel(0);
    hero->setGrade(0);
    hero->setNowExp(0);
    hero->setTeamId("");
    hero->setStarLevel(0);
    // The setters are called through member pointers, so everything in this list must share one
    // signature.
    for (auto set : {&FollowerData::setStrength,    &FollowerData::setIntelligence, &FollowerData::setAgility,
                     &FollowerData::setStamina,     &FollowerData::setMaxHp,        &FollowerData::setMaxMp,
                     &FollowerData::setAttack,      &FollowerData::setDefend,       &FollowerData::setCrt,
                     &FollowerData::setTough,       &FollowerData::setDodge,        &FollowerData::setHit,
                     &FollowerData::setGuardBreak,  &FollowerData::setPenetrate,    &FollowerData::setMoveSpeed,
                     &FollowerData::setAttackSpeed, &FollowerData::setZhanDouLi,    &FollowerData::setIsReset,
                     &FollowerData::setHurtHp,      &FollowerData::setAttackHp,     &FollowerData::setHpRegen,
                     &FollowerData::setMpRegen,     &FollowerData::setIsNew}) {
        (hero->*set)(0);
    }
    hero->setIsMaster(false);
    hero->setIndexId(0, 1);
    // The multiple goes back to 10, not to 0 like the values above.
    hero->setMultiple(10);
    hero->setKeJihuo(false);
    hero->setKeTisheng(false);
    hero->setIsNetOrnament(false);
    hero->setOrnamentStrength(0);
    hero->setOrnamentIntelligence(0);
    hero->setOrnamentAgility(0);
    hero->setOrnamentStamina(0);
    hero->setOrnamentHp(0);
    hero->setOrnamentMp(0);
}

void DataManager::deleteRebornFollower(int heroId) {
    FollowerData* hero = getFollowerData(heroId);
    if (!hero) return;
    // The index entry goes first because its place is worked out from the hero's quality and
    // occupation, and the hero pointer must not be used once the map entry is erased.
    auto entry = heroIndex_.find(indexKey(hero->getQuality()));
    const int occupation = hero->getOccupation();
    if (entry != heroIndex_.end() && occupation >= 1 && occupation <= static_cast<int>(entry->second.size())) {
        std::vector<int>& ids = entry->second[static_cast<std::size_t>(occupation - 1)];
        auto found = std::find(ids.begin(), ids.end(), heroId);
        if (found != ids.end()) ids.erase(found);
    }
    followers_.erase(heroId);
}

const std::vector<int>& DataManager::getEquipmentFollowerId(int occupation, int grade) {
    GoodsFilter& filter = heroFilter_;
    // A repeated pair of occupation and grade returns the list already built; any other pair
    // replaces it.
    if (filter.occupation == occupation && filter.grade == grade) return filter.ids;
    filter.occupation = occupation;
    filter.grade = grade;
    filter.ids.clear();
    // These are index keys rather than qualities, so heroes of quality 7, filed under 8, come
    // first.
    for (int quality = 8; quality >= 1; --quality) {
        auto entry = heroIndex_.find(quality);
        if (entry == heroIndex_.end()) continue;
        for (std::size_t k = 0; k < entry->second.size(); ++k) {
            // An occupation outside 1 to 4 takes every slot.
            if (occupation >= 1 && occupation <= 4 && occupation != static_cast<int>(k) + 1) continue;
            for (int id : entry->second[k]) {
                const FollowerData* hero = getFollowerData(id);
                // Grade is a minimum here, unlike the exact match in filterGoods: 3 admits grades
                // 3 and 5 but not 2. The test against 0 keeps unowned heroes out even when the
                // grade asked for is 0.
                if (hero && hero->getGrade() > 0 && hero->getGrade() >= grade) filter.ids.push_back(id);
            }
        }
    }
    return filter.ids;
}

std::vector<int> DataManager::getAllRankFollower() const {
    std::vector<int> ids;
    for (const auto& [id, rank] : rankDatas_) {
        for (const Ref<FollowerData>& member : rank->Followers) {
            // Setup ids are collected, not follower ids, and each is kept at its first appearance:
            // 5, 8, 5 gives 5, 8.
            if (std::find(ids.begin(), ids.end(), member->getCharacterSetupId()) == ids.end()) {
                ids.push_back(member->getCharacterSetupId());
            }
        }
    }
    return ids;
}

void DataManager::removeFollowerListRanks(int heroId) {
    // Every entry with this follower id leaves the spare rank; the ranks in rankDatas_ and the
    // hero map are not edited.
    std::erase_if(spareRank_->Followers,
                  [&](const Ref<FollowerData>& member) { return member->getFollowerId() == heroId; });
}
