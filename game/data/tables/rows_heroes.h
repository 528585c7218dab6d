// Rows of the static tables of heroes, skills and animations.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

// One row of "t_character_setup": a hero (character) and its set-up.
struct T_CHARACTER {
    // queryRow and queryRows write this name into their SQL text, so a row type used with them
    // needs a member called table.
    static constexpr std::string_view table = "t_character_setup";

    // When nothing matches, queryRow assigns a fresh record, so the caller's old contents are lost
    // and id is then 0.
    int id = 0;
    std::string nameI18n;
    std::string name;
    std::string titleI18n;
    std::string title;
    std::string speechI18n;
    std::string speech;
    std::string descI18n;
    std::string desc;
    int followerKind = 0;
    int sex = 0;
    int faction = 0;
    int race = 0;
    int occupation = 0;
    int iconId = 0;
    int avatarId = 0;
    int baseGrade = 0;
    int quality = 0;
    int strengthGrowth = 0;
    int intelligenceGrowth = 0;
    int agilityGrowth = 0;
    int staminaGrowth = 0;
    int soulStoneId = 0;
    int soulStoneNeed = 0;
    int starLimit = 0;
    std::string featureText;
    std::string voice;
    int commonAttackEffect = 0;
    std::string battleSpeechI18n;
    std::string battleSpeech;
    int storyId = 0;
    std::string originI18n;
    std::string origin;
    // Together with quality and occupation this picks the hero's rows of t_character_grade;
    // queryCharacterUpdateToLevel and queryCharacterUpdateToExp filter by all three.
    int qualityLevel = 0;
    int attribute = 0;
    int headId = 0;

    // Ties the members in column order. queryRow and queryRows select * and the record holds no
    // column names, so position is what pairs a member with its column: a new column needs its
    // member at the same place here, or later members take the wrong values. A member left out, as
    // T_EQUIPMENT leaves out suitParts, is not filled from the row. Taking auto& serves writable
    // and const records alike; the tuple holds references, so it must not outlive r.
    static auto fields(auto& r) {
        return std::tie(r.id, r.nameI18n, r.name, r.titleI18n, r.title, r.speechI18n, r.speech, r.descI18n, r.desc,
                        r.followerKind, r.sex, r.faction, r.race, r.occupation, r.iconId, r.avatarId, r.baseGrade,
                        r.quality, r.strengthGrowth, r.intelligenceGrowth, r.agilityGrowth, r.staminaGrowth,
                        r.soulStoneId, r.soulStoneNeed, r.starLimit, r.featureText, r.voice, r.commonAttackEffect,
                        r.battleSpeechI18n, r.battleSpeech, r.storyId, r.originI18n, r.origin, r.qualityLevel,
                        r.attribute, r.headId);
    }
};

// One row of "t_character_grade": what a hero of a quality, occupation and quality level has at a grade.
struct T_CHARACTER_UPDATE {
    // DBManager's experience queries find these rows by quality, occupation, quality level and
    // grade together; id plays no part in that search.
    static constexpr std::string_view table = "t_character_grade";

    int id = 0;
    int grade = 0;
    int quality = 0;
    int occupation = 0;
    // The experience it takes to leave this grade, not the total up to it:
    // queryCharacterUpdateToLevel adds these up row by row. It is 64 bits wide, like the sums
    // built from it.
    std::int64_t exp = 0;
    int strength = 0;
    int intelligence = 0;
    int agility = 0;
    int stamina = 0;
    int maxHp = 0;
    int maxMp = 0;
    int attack = 0;
    int defend = 0;
    int hpRegen = 0;
    int mpRegen = 0;
    // Part of the search key, yet the last column, after all the values.
    int qualityLevel = 0;

    static auto fields(auto& r) {
        return std::tie(r.id, r.grade, r.quality, r.occupation, r.exp, r.strength, r.intelligence, r.agility, r.stamina,
                        r.maxHp, r.maxMp, r.attack, r.defend, r.hpRegen, r.mpRegen, r.qualityLevel);
    }
};

// One row of "t_star_level": the cost of the next star.
struct T_STAR_LEVEL {
    static constexpr std::string_view table = "t_star_level";

    int id = 0;
    int quality = 0;
    int starLevel = 0;
    int soulStoneNeed = 0;
    int silverCost = 0;

    // Positions count here as in T_CHARACTER: the tie must follow the table's columns even if the
    // members above are rearranged.
    static auto fields(auto& r) { return std::tie(r.id, r.quality, r.starLevel, r.soulStoneNeed, r.silverCost); }
};

// One row of "t_skill": a skill.
struct T_SKILL {
    static constexpr std::string_view table = "t_skill";

    int id = 0;
    std::string nameI18n;
    std::string name;
    std::string descI18n;
    std::string desc;
    // The plain text stands before its I18n partner here, the reverse of name and desc; fields
    // keeps this order too.
    std::string note;
    std::string noteI18n;
    int iconId = 0;
    int type = 0;
    int triggerType = 0;
    int targetSide = 0;
    int targetType = 0;
    int chance = 0;
    int distance = 0;
    int useLimit = 0;
    int priority = 0;
    int cooldown = 0;
    int castEffect = 0;
    int hitEffect = 0;
    int effectResource = 0;
    int lag = 0;
    int area = 0;
    int startResource = 0;
    int endResource = 0;
    int range = 0;
    int followerEffect = 0;
    int shake = 0;
    int flySpeed = 0;
    int soundId = 0;
    int combine = 0;
    std::string combineDesc;
    int targetOrder = 0;
    int maxLevel = 0;
    int groundResource = 0;
    int flyType = 0;
    int targetCount = 0;
    int quality = 0;

    static auto fields(auto& r) {
        return std::tie(r.id, r.nameI18n, r.name, r.descI18n, r.desc, r.note, r.noteI18n, r.iconId, r.type,
                        r.triggerType, r.targetSide, r.targetType, r.chance, r.distance, r.useLimit, r.priority,
                        r.cooldown, r.castEffect, r.hitEffect, r.effectResource, r.lag, r.area, r.startResource,
                        r.endResource, r.range, r.followerEffect, r.shake, r.flySpeed, r.soundId, r.combine,
                        r.combineDesc, r.targetOrder, r.maxLevel, r.groundResource, r.flyType, r.targetCount,
                        r.quality);
    }
};

// One row of "t_skill_effect": a skill effect or status.
struct T_SKILL_EFFECT {
    static constexpr std::string_view table = "t_skill_effect";

    int id = 0;
    std::string nameI18n;
    std::string name;
    std::string descI18n;
    std::string desc;
    int iconId = 0;
    int group = 0;
    int level = 0;
    int stack = 0;
    int side = 0;
    int memberCount = 0;
    int chance = 0;
    int kind = 0;
    // This list and valueList stay as the text the table holds; splitting them is left to the code
    // that uses the record.
    std::string propertyList;
    std::string valueList;
    int valueMode = 0;
    std::string summon;
    int dispelCount = 0;
    int transfigurationId = 0;
    int sizeFactor = 0;
    int knockBack = 0;
    int duration = 0;
    int interval = 0;
    int animationId = 0;
    int memberRule = 0;
    int teamCount = 0;

    static auto fields(auto& r) {
        return std::tie(r.id, r.nameI18n, r.name, r.descI18n, r.desc, r.iconId, r.group, r.level, r.stack, r.side,
                        r.memberCount, r.chance, r.kind, r.propertyList, r.valueList, r.valueMode, r.summon,
                        r.dispelCount, r.transfigurationId, r.sizeFactor, r.knockBack, r.duration, r.interval,
                        r.animationId, r.memberRule, r.teamCount);
    }
};

// One row of "t_skill_upgrade": a skill at one level.
struct T_SKILL_UPGRADE {
    static constexpr std::string_view table = "t_skill_upgrade";

    int id = 0;
    // Repeats over the rows of one skill, which differ in level, so it takes skillId and level
    // together to name a row, while id belongs to the row itself.
    int skillId = 0;
    int level = 0;
    std::string effectList;
    std::string effectDesc;
    int flatAmount = 0;
    int ratio = 0;
    std::string statusEffects;
    int costKind = 0;
    int costValue = 0;
    int costMode = 0;
    std::string materials;
    int silverCost = 0;

    static auto fields(auto& r) {
        return std::tie(r.id, r.skillId, r.level, r.effectList, r.effectDesc, r.flatAmount, r.ratio, r.statusEffects,
                        r.costKind, r.costValue, r.costMode, r.materials, r.silverCost);
    }
};

// One row of "t_skill_resource": an animation resource.
struct T_RESOURCE {
    static constexpr std::string_view table = "t_skill_resource";

    int id = 0;
    std::string name;
    int kind = 0;
    std::string folder;
    // The only floating-point member among these row types. Its default is 0 and not 1, so a
    // record that was not found has a scale of zero; check id before using it.
    float scale = 0;
    int pooled = 0;
    int offsetMode = 0;
    int offsetX = 0;
    int offsetY = 0;
    int repeat = 0;
    int layer = 0;
    int speed = 0;
    int keep = 0;
    int soundId = 0;
    int delay = 0;
    int blend = 0;

    // The tuple keeps the type of each member, so whoever walks it can tell text, int and float
    // columns apart without a separate list of types.
    static auto fields(auto& r) {
        return std::tie(r.id, r.name, r.kind, r.folder, r.scale, r.pooled, r.offsetMode, r.offsetX, r.offsetY, r.repeat,
                        r.layer, r.speed, r.keep, r.soundId, r.delay, r.blend);
    }
};

// One row of "t_continuum_kill": a kill streak.
struct T_CONTINUUM_KILL {
    static constexpr std::string_view table = "t_continuum_kill";

    int id = 0;
    int kills = 0;
    int soundId = 0;
    int iconId = 0;
    int duration = 0;
    int bonus = 0;

    // All six members are int, so swapping two of them, such as soundId and iconId, would still
    // compile and show up only as wrong values at run time.
    static auto fields(auto& r) { return std::tie(r.id, r.kills, r.soundId, r.iconId, r.duration, r.bonus); }
};
