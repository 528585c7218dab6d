/*
 * Derives the two base types of a piece of equipment from its caps: pick maps an attribute kind to
 * its amounts, hasCap tests the cap among them, and resetType stores the first two kinds that
 * pass.
 */
#include "game/data/model/goods_records.h"

EquipmentItemData::Amounts EquipmentItemData::pick(int kind) const {
    switch (kind) {
        case PROPERTY_STRENGTH: return {getStrengthAdd(), getStrengthMaxAdd(), getUpgradeStrength()};
        case PROPERTY_INTELLIGENCE: return {getIntelligenceAdd(), getIntelligenceMaxAdd(), getUpgradeIntelligence()};
        case PROPERTY_AGILITY: return {getAgileAdd(), getAgileMaxAdd(), getUpgradeAgile()};
        case PROPERTY_STAMINA: return {getStaminaAdd(), getStaminaMaxAdd(), getUpgradeStamina()};
        case PROPERTY_MAX_HP: return {getHpMaxAdd(), getMaxHpMaxAdd(), getUpdateHpMaxAdd()};
        case PROPERTY_MAX_MP: return {getMpMaxAdd(), getMaxMpMaxAdd(), getUpdateMpMaxAdd()};
        // An unlisted kind gets ones, so hasCap is true for it; resetType passes only the six
        // kinds above.
        default: return {1, 1, 1};
    }
}

bool EquipmentItemData::hasCap(int kind) const {
    const int cap = pick(kind).cap;
    return kind == PROPERTY_INTELLIGENCE ? cap != 0 : cap > 0;
}

// The order of the list decides which kind comes first. Caps on agility and maximum HP alone give
// agility, then maximum HP; a type with no match is stored as 0.
void EquipmentItemData::resetType() {
    static constexpr int kFirst[] = {PROPERTY_STRENGTH, PROPERTY_INTELLIGENCE, PROPERTY_AGILITY,
                                     PROPERTY_STAMINA,  PROPERTY_MAX_HP,       PROPERTY_MAX_MP};
    int first = 0;
    for (int kind : kFirst) {
        if (hasCap(kind)) {
            first = kind;
            break;
        }
    }
    int second = 0;
    // Strength is not needed here: if it has a cap, it was already taken as the first.
    for (int kind : {PROPERTY_INTELLIGENCE, PROPERTY_AGILITY, PROPERTY_STAMINA, PROPERTY_MAX_HP, PROPERTY_MAX_MP}) {
        if (kind != first && hasCap(kind)) {
            second = kind;
            break;
        }
    }
    setBaseType1(first);
    setBaseType2(second);
}
