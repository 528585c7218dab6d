/*
 * Loads the ranking reward rules once and then serves and changes the legion lists held in memory.
 * Lookups by role id scan a list from the front, returning the first match or null.
 */
#include "game/data/model/legion_data.h"

#include "game/data/tables/db_manager.h"

bool LegionData::init() {
    if (DBManager* database = DBManager::getInstance()) {
        rules[0] = database->queryLegionRule(0);
        rules[1] = database->queryLegionRule(1);
    }
    return true;
}

LegionMemberInfoData* LegionData::getLegionMemberInfoDataForId(int roleId) const {
    for (const auto& member : members) {
        if (member->getCharacterId() == roleId) return member;
    }
    return nullptr;
}

LegionDonationData* LegionData::getLegionDonationDataForId(int roleId) const {
    for (const auto& donation : donations) {
        if (donation->getCharacterId() == roleId) return donation;
    }
    return nullptr;
}

void LegionData::setMyGoldAndPro(int roleId, std::int64_t gold, int prosperity) {
    for (std::size_t i = 0; i < contribution.roleIds.size(); ++i) {
        // There is no break after a match, so a role listed twice has both rows updated.
        if (contribution.roleIds[i] != roleId) continue;
        // Each column is checked separately: with three role ids but two gold amounts, index 2
        // leaves gold alone.
        if (i < contribution.gold.size()) contribution.gold[i] = gold;
        if (i < contribution.prosperity.size()) contribution.prosperity[i] = prosperity;
    }
}

void LegionData::cleanData() {
    members.clear();
    contribution = {};
    setFlagId(0);
    setFightScore(0);
    setActivityScore(0);
    setFightRanking(0);
    setActivityRanking(0);
    setOwnerStatus(0);
    setName("");
    setManifesto("");
}
