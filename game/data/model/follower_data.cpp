/*
 * Fills hero records and derives numbers from them: a fighter from a monster model row, treasure
 * bonuses from the worn treasures, combat values from base attributes. Derived numbers are stored
 * when their method runs, so a later change to an attribute reaches them only through another
 * call. Fractions round up throughout. Line-up membership lives in two places, the comma-separated
 * text of ids edited here and the slot map, and each is changed by its own calls.
 */
#include "game/data/model/follower_data.h"

#include <cmath>
#include <cstdlib>

#include "game/data/model/text_split.h"
#include "game/data/tables/rows_world.h"

namespace {

// ceil(value / 10000 x base), computed in single precision as the fight expects.
int scaled(int tenThousandths, int base) {
    const float ratio = static_cast<float>(tenThousandths) / 10000.0f;
    // The product is formed in float and widened only for the rounding; multiplying in double
    // could fall on the other side of a whole number and give a result one off. 15000 with base 33
    // gives 49.5, hence 50.
    return static_cast<int>(std::ceil(static_cast<double>(ratio * static_cast<float>(base))));
}

}  // namespace

FollowerData* FollowerData::create(const T_MONSTER_MODEL& model) {
    FollowerData* fighter = create();
    fighter->setCharacterSetupId(model.id);
    fighter->setIsReset(model.reset);
    fighter->setHurtHp(model.hurtHp);
    fighter->setAttackHp(model.attackHp);
    fighter->setAttribute(model.attribute);
    // The four base attributes come as ten-thousandths of the row's attributeBase: strength 5000
    // with base 240 gives 120.
    fighter->setStrength(scaled(model.strength, model.attributeBase));
    fighter->setIntelligence(scaled(model.intelligence, model.attributeBase));
    fighter->setAgility(scaled(model.agility, model.attributeBase));
    fighter->setStamina(scaled(model.stamina, model.attributeBase));
    fighter->setAttackSpeed(model.attackSpeed);
    fighter->setMoveSpeeds(model.moveSpeed);
    fighter->setName(model.name);
    fighter->setIcon(model.iconId);
    fighter->setAvatar(model.avatarId);
    fighter->setSkillId(model.skills);
    fighter->setGrade(model.grade);
    fighter->setQuality(model.quality);
    fighter->setOccupation(model.occupation);
    fighter->setStarLevel(model.starLevel);
    fighter->setMultiple(model.multiple);
    fighter->setCommonAttackEffect(model.commonAttackEffect);
    // The raw maximum has to be stored first, because the last step reads it back as the base for
    // the HP ratio: 300 with ratio 5000 ends as 150.
    fighter->setMaxHp(model.maxHp);
    fighter->setMaxMp(model.maxMp);
    fighter->setScript(model.script);
    // The model's HP ratio scales its own maximum HP.
    fighter->setMaxHp(scaled(model.hpRatio, fighter->getMaxHp()));
    return fighter;
}

int FollowerData::getIndexId(int teamId, bool toScreen) const {
    auto found = slots_.find(teamId);
    // A caller that must tell a missing slot from slot 0 has to ask hasIndexId.
    if (found == slots_.end()) return 0;
    return toScreen ? Utils::IndexToUIPotion(found->second) : found->second;
}

// Changes the first entry with this id and ignores an id the hero lacks. Entries shared through
// copyData show the new level in both heroes.
void FollowerData::updateSkillData(int skillId, int level) {
    for (const Ref<SkillData>& skill : skills_) {
        if (skill->getId() == skillId) {
            skill->setLevel(static_cast<std::int16_t>(level));
            return;
        }
    }
}

// Line-ups, slots, equipment, worn treasures with their bonuses, attack speed and descriptive
// fields such as name and icon keep this hero's own values.
void FollowerData::copyData(const FollowerData& other) {
    setFollowerId(other.getFollowerId());
    setCharacterSetupId(other.getCharacterSetupId());
    setGrade(other.getGrade());
    setNowExp(other.getNowExp());
    setStrength(other.getStrength());
    setIntelligence(other.getIntelligence());
    setAgility(other.getAgility());
    setStamina(other.getStamina());
    setMaxHp(other.getMaxHp());
    setMaxMp(other.getMaxMp());
    setAttack(other.getAttack());
    setDefend(other.getDefend());
    setCrt(other.getCrt());
    setTough(other.getTough());
    setDodge(other.getDodge());
    setHit(other.getHit());
    setGuardBreak(other.getGuardBreak());
    setPenetrate(other.getPenetrate());
    setMoveSpeed(other.getMoveSpeed());
    setStarLevel(other.getStarLevel());
    setZhanDouLi(other.getZhanDouLi());
    if (&other != this) skills_ = other.skills_;
}

// Appends without looking for a duplicate: "1,2" and 3 give "1,2,3", and an empty text gives "3"
// with no leading comma. The slot is set separately with setIndexId.
void FollowerData::addRankId(int teamId) {
    std::string ids = getTeamId();
    if (!ids.empty()) ids += ",";
    ids += std::to_string(teamId);
    setTeamId(std::move(ids));
}

// Rebuilds the text in its old order and compares the ids as numbers, so each occurrence goes and
// 1 does not match 12: "3,12,3" without 3 leaves "12".
void FollowerData::subRankId(int teamId) {
    std::string kept;
    for (const std::string& piece : splitText(getTeamId(), ',')) {
        if (!piece.empty() && std::atoi(piece.c_str()) != teamId) kept += piece + ",";
    }
    // Each kept id brought a comma, so the last one is surplus. The check matters because pop_back
    // on an empty string is undefined.
    if (!kept.empty()) kept.pop_back();
    setTeamId(std::move(kept));
}

int FollowerData::refreshOrnamentData() {
    // The loop below adds to these sums, so without the reset a second call would count each
    // treasure twice.
    ornamentStrength = ornamentIntelligence = ornamentAgility = ornamentStamina = ornamentHp = ornamentMp = 0;
    for (const Ref<OrnamentItemData>& treasure : ornaments_) {
        // The stated amount may disagree with the three parallel lists. Taking the smallest size,
        // with a negative amount as 0, keeps the index inside all of them.
        const std::size_t count =
            std::min({static_cast<std::size_t>(std::max(treasure->getNewAmount(), 0)), treasure->kinds.size(),
                      treasure->properties.size(), treasure->amounts.size()});
        for (std::size_t i = 0; i < count; ++i) {
            const int property = treasure->properties[i];
            const int value = treasure->amounts[i];
            // Stays null for a property outside the six, and that entry is then skipped.
            int* bonus = nullptr;
            // The base is the hero's own attribute without any treasure bonus, so the order of
            // treasures does not matter. Percentages are ten-thousandths, and each entry rounds up
            // by itself: 1250 on strength 300 is 37.5 and adds 38, and two such entries add 76,
            // not 75.
            int base = 0;
            switch (property) {
                case PROPERTY_STRENGTH: bonus = &ornamentStrength, base = getStrength(); break;
                case PROPERTY_INTELLIGENCE: bonus = &ornamentIntelligence, base = getIntelligence(); break;
                case PROPERTY_AGILITY: bonus = &ornamentAgility, base = getAgility(); break;
                case PROPERTY_STAMINA: bonus = &ornamentStamina, base = getStamina(); break;
                case PROPERTY_MAX_HP: bonus = &ornamentHp, base = getMaxHp(); break;
                case PROPERTY_MAX_MP: bonus = &ornamentMp, base = getMaxMp(); break;
                default: break;
            }
            if (!bonus) continue;
            *bonus += treasure->kinds[i] == OrnamentItemData::kPercentage
                          ? static_cast<int>(std::ceil(value / 10000.0 * base))
                          : value;
        }
    }
    return static_cast<int>(ornaments_.size());
}

// The percentage is in hundredths here, unlike the ten-thousandths used above. The base attributes
// are read as they stand, so they must be set first: 150 percent of strength 33 is 49.5 and stores
// 50.
void FollowerData::setPorpery(int type, int baseKind, int percent) {
    float x = static_cast<float>(percent) / 100.0f;
    switch (baseKind) {
        case PROPERTY_STRENGTH: x *= static_cast<float>(getStrength()); break;
        case PROPERTY_INTELLIGENCE: x *= static_cast<float>(getIntelligence()); break;
        case PROPERTY_AGILITY: x *= static_cast<float>(getAgility()); break;
        case PROPERTY_STAMINA: x *= static_cast<float>(getStamina()); break;
        // With no base attribute the value is just the percentage over 100, so 250 ends as 3.
        default: break;
    }
    const int value = static_cast<int>(std::ceil(x));
    // The result replaces the old value instead of adding to it; a type outside this list changes
    // nothing.
    switch (type) {
        case PROPERTY_ATTACK: setAttack(value); break;
        case PROPERTY_DEFEND: setDefend(value); break;
        case PROPERTY_CRITICAL: setCrt(value); break;
        case PROPERTY_TOUGHNESS: setTough(value); break;
        case PROPERTY_HIT: setHit(value); break;
        case PROPERTY_DODGE: setDodge(value); break;
        case PROPERTY_GUARD_BREAK: setGuardBreak(value); break;
        case PROPERTY_PENETRATE: setPenetrate(value); break;
        case PROPERTY_MAX_HP: setMaxHp(value); break;
        case PROPERTY_MAX_MP: setMaxMp(value); break;
        default: break;
    }
}
