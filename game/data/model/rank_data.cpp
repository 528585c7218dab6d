/*
 * Keeps the members of a line-up, their slots and the totals drawn from them. The list holds
 * members in joining order, while each hero stores its own slot under the line-up's ID, so finding
 * a slot means scanning the members. Joining and leaving update both the hero and the list, then
 * recompute the totals. For type 1 the new fighting power is also carried into the player's data.
 */
#include "game/data/model/rank_data.h"

#include <array>
#include <cmath>

#include "game/data/model/data_manager.h"
#include "game/data/tables/db_manager.h"

// Heroes keep slots by line-up ID, so hasIndexId is asked first and a member without a slot here
// is passed over.
FollowerData* RankData::GetFollowerDataForIndex(int slot) const {
    for (const Ref<FollowerData>& member : Followers) {
        if (member->hasIndexId(getID()) && member->getIndexId(getID(), false) == slot) return member;
    }
    return nullptr;
}

bool RankData::isRankFollower(int heroId) const {
    for (const Ref<FollowerData>& member : Followers) {
        if (member->getFollowerId() == heroId) return true;
    }
    return false;
}

// The limit here is the ten slots; the player's open slots are compared in isFull.
void RankData::addFollower(FollowerData* hero) {
    if (!hero) return;
    for (int position = 0; position < kSlots; ++position) {
        const int slot = Utils::UIPotionToIndex(position);
        if (GetFollowerDataForIndex(slot)) continue;
        // The slot is set and the hero listed before refreshData, so the new totals include it.
        hero->setIndexId(slot, getID());
        Followers.emplace_back(hero);
        hero->addRankId(getID());
        refreshData();
        return;
    }
}

void RankData::leaveFollowerId(int heroId) {
    for (auto member = Followers.begin(); member != Followers.end(); ++member) {
        if ((*member)->getFollowerId() == heroId) {
            (*member)->subRankId(getID());
            // Erasing drops the list's reference, so the hero is told first; it also invalidates
            // the iterator, hence the break.
            Followers.erase(member);
            break;
        }
    }
    refreshData();
}

// Both members are looked up before either moves. With X on slot 3 and Y on slot 7, moving X first
// would leave two heroes on 7, and the second lookup could return X again. The totals do not
// depend on slots, so they are not recomputed.
void RankData::rearrangement(int positionA, int positionB) {
    if (positionA == positionB) return;
    const int slotA = Utils::UIPotionToIndex(positionA);
    const int slotB = Utils::UIPotionToIndex(positionB);
    FollowerData* onA = GetFollowerDataForIndex(slotA);
    FollowerData* onB = GetFollowerDataForIndex(slotB);
    // Either slot may be empty: its partner then just moves.
    if (onA) onA->setIndexId(slotB, getID());
    if (onB) onB->setIndexId(slotA, getID());
}

bool RankData::isFull() const {
    return static_cast<int>(Followers.size()) >= DataManager::getInstance()->getPlayerData(true)->OpenLatticeNum;
}

std::map<int, int> RankData::getTeamIds() const {
    std::map<int, int> ids;
    for (const Ref<FollowerData>& member : Followers)
        ids[member->getCharacterSetupId()] = member->getCharacterSetupId();
    return ids;
}

std::vector<int> RankData::getCombinationSkillIds() const {
    std::vector<int> heroes;
    for (const Ref<FollowerData>& member : Followers) heroes.push_back(member->getCharacterSetupId());
    DBManager* database = DBManager::getInstance();
    return database ? database->querySkillCombine(heroes) : std::vector<int>();
}

// The position of a value in the array ties it to the average(i) call below, so an attribute added
// or moved must change in both places.
void RankData::refreshData() {
    const auto count = static_cast<float>(Followers.size());
    std::array<std::int64_t, 16> sums{};
    std::int64_t power = 0;
    for (const Ref<FollowerData>& m : Followers) {
        const std::array<int, 16> values = {m->getStrength() + m->ornamentStrength,
                                            m->getIntelligence() + m->ornamentIntelligence,
                                            m->getAgility() + m->ornamentAgility,
                                            m->getStamina() + m->ornamentStamina,
                                            m->getMaxHp() + m->ornamentHp,
                                            m->getMaxMp() + m->ornamentMp,
                                            m->getAttack(),
                                            m->getDefend(),
                                            m->getCrt(),
                                            m->getTough(),
                                            m->getDodge(),
                                            m->getHit(),
                                            m->getGuardBreak(),
                                            m->getPenetrate(),
                                            m->getMoveSpeed(),
                                            m->getAttackSpeed()};
        for (std::size_t i = 0; i < values.size(); ++i) sums[i] += values[i];
        power += m->getZhanDouLi();
    }
    // This is the plain sum of the first six attributes over the members, not an average.
    setLiLiang(sums[0] + sums[1] + sums[2] + sums[3] + sums[4] + sums[5]);
    // Averages round up, in single precision.
    auto average = [&](std::size_t i) {
        // Strengths of 10 and 13 sum to 23 and average 11.5, stored as 12. An empty line-up gives
        // 0 instead of dividing by zero.
        return count > 0 ? static_cast<int>(std::ceil(static_cast<float>(sums[i]) / count)) : 0;
    };
    setStrength(average(0));
    setIntelligence(average(1));
    setAgility(average(2));
    setStamina(average(3));
    setMaxHp(average(4));
    setMaxMp(average(5));
    setAttack(average(6));
    setDefend(average(7));
    setCrt(average(8));
    setTough(average(9));
    setDodge(average(10));
    setHit(average(11));
    setGuardBreak(average(12));
    setPenetrate(average(13));
    setMoveSpeed(average(14));
    setAttackSpeed(average(15));
    setZhanDouLi(static_cast<int>(power));
    // Other line-ups stop here, so their power never overwrites the player's own.
    if (getType() != 1) return;
    PlayerData* player = DataManager::getInstance()->getPlayerData(false);
    const int now = getZhanDouLi();
    const int before = player->getCurrentZhandouli();
    // A previous power of 0 counts as no earlier value, so no gain is recorded. Going from 1200 to
    // 1500 stores 300; a drop leaves the last gain unchanged.
    if (before != 0 && now > before) setPowerAdd(now - before);
    player->setCurrentZhandouli(now);
    // The current power follows every change, while the historic maximum can only rise.
    player->setMaxHistoryZhandouli(std::max(now, player->getMaxHistoryZhandouli()));
}
