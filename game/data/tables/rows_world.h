// Rows of the static tables of scenes, maps, instances and monsters.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

// One row of "t_scene": a scene.
struct T_SCENE {
    static constexpr std::string_view table = "t_scene";

    int id = 0;
    std::string nameI18n;
    std::string name;
    std::string descI18n;
    std::string desc;
    int type = 0;
    int mapId = 0;
    int birthX = 0;
    int birthY = 0;
    int musicId = 0;
    int minGrade = 0;
    int camera = 0;
    int weather = 0;
    int light = 0;
    int pk = 0;
    // This and teleports are held as plain text; whoever needs the parts has to split them.
    std::string randomPaths;
    std::string teleports;

    // Ten ints stand in a row from type at index 5 to pk at 14, with the two texts at 15 and 16. A
    // column left out of a select read in this order moves each later value one member forward,
    // and among the ints that gives wrong numbers and no error.
    static auto fields(auto& r) {
        return std::tie(r.id, r.nameI18n, r.name, r.descI18n, r.desc, r.type, r.mapId, r.birthX, r.birthY, r.musicId,
                        r.minGrade, r.camera, r.weather, r.light, r.pk, r.randomPaths, r.teleports);
    }
};

// One row of "t_map": a map.
struct T_MAP {
    static constexpr std::string_view table = "t_map";

    // The first member is mapId, the name T_SCENE uses for its seventh element; there is no id
    // member here for generic code to rely on.
    int mapId = 0;
    std::string name;
    std::string picture;
    int layers = 0;
    int width = 0;
    int height = 0;
    // tileSize and blockSize are separate numbers at index 6 and 7, next to width and height at 4
    // and 5. The row states no unit for any of the four, so check the code that uses them before
    // mixing them in one sum.
    int tileSize = 0;
    int blockSize = 0;
    int mapType = 0;
    std::string blocks;

    static auto fields(auto& r) {
        return std::tie(r.mapId, r.name, r.picture, r.layers, r.width, r.height, r.tileSize, r.blockSize, r.mapType,
                        r.blocks);
    }
};

// One row of "t_npc": a town figure.
struct T_NPC {
    static constexpr std::string_view table = "t_npc";

    int id = 0;
    std::string nameI18n;
    std::string name;
    std::string talkI18n;
    std::string talk;
    int sceneId = 0;
    int functionId = 0;
    int x = 0;
    int y = 0;
    int avatarId = 0;
    int direction = 0;
    int iconId = 0;
    std::string titleI18n;
    std::string title;

    // sceneId is at index 5, but functionId comes between it and x and y at 7 and 8, so the place
    // is not the unbroken triple that T_TRANSPORT has.
    static auto fields(auto& r) {
        return std::tie(r.id, r.nameI18n, r.name, r.talkI18n, r.talk, r.sceneId, r.functionId, r.x, r.y, r.avatarId,
                        r.direction, r.iconId, r.titleI18n, r.title);
    }
};

// One row of "t_transport2": a transfer point.
struct T_TRANSPORT {
    // The table's name ends in 2 while the type's does not, so the name cannot be derived from the
    // type; take it from this constant.
    static constexpr std::string_view table = "t_transport2";

    int id = 0;
    int sceneId = 0;
    int x = 0;
    int y = 0;
    int targetSceneId = 0;
    int targetX = 0;
    int targetY = 0;

    // Two triples of the same shape follow the id: scene, x and y of the point at index 1 to 3,
    // and of its target at 4 to 6. A row of 7, 1, 10, 20, 2, 30, 40 leads from scene 1 at (10, 20)
    // to scene 2 at (30, 40).
    static auto fields(auto& r) { return std::tie(r.id, r.sceneId, r.x, r.y, r.targetSceneId, r.targetX, r.targetY); }
};

// One row of "t_scene_monster": a monster group placed in a scene.
struct T_SCENE_MONSTER {
    static constexpr std::string_view table = "t_scene_monster";

    int id = 0;
    int sceneId = 0;
    int x = 0;
    int y = 0;
    int monsterTeamId = 0;
    int revivalType = 0;
    int waitTime = 0;
    int order = 0;
    int triggerMonster = 0;
    int rewardId = 0;

    // All ten elements are ints, so no type mismatch can reveal a wrong order; compare this list
    // with the select by eye whenever either changes.
    static auto fields(auto& r) {
        return std::tie(r.id, r.sceneId, r.x, r.y, r.monsterTeamId, r.revivalType, r.waitTime, r.order,
                        r.triggerMonster, r.rewardId);
    }
};

// One row of "t_monster_team": a monster team.
struct T_MONSTER_TEAM {
    static constexpr std::string_view table = "t_monster_team";

    int id = 0;
    // The I18n text comes first in each of the three pairs of this row, names, desc and talk, so
    // the plain text is always the later of the two.
    std::string namesI18n;
    std::string names;
    std::string descI18n;
    std::string desc;
    std::string talkI18n;
    std::string talk;
    int talkTime = 0;
    int icon = 0;
    std::string members;
    int type = 0;
    int alert = 0;
    int patrol = 0;
    int pursuit = 0;
    std::string path;

    // members at index 9 and path at 14 are texts with ints around them. Read with the helper, a
    // text that is no number gives 0 when it lands in an int member, so a shifted column shows as
    // zeros and not as a failure.
    static auto fields(auto& r) {
        return std::tie(r.id, r.namesI18n, r.names, r.descI18n, r.desc, r.talkI18n, r.talk, r.talkTime, r.icon,
                        r.members, r.type, r.alert, r.patrol, r.pursuit, r.path);
    }
};

// One row of "t_monster_model": a monster model.
struct T_MONSTER_MODEL {
    static constexpr std::string_view table = "t_monster_model";

    int id = 0;
    std::string nameI18n;
    std::string name;
    std::string descI18n;
    std::string desc;
    int iconId = 0;
    int avatarId = 0;
    int grade = 0;
    int quality = 0;
    int starLevel = 0;
    int strength = 0;
    int intelligence = 0;
    int agility = 0;
    int stamina = 0;
    int attackSpeed = 0;
    int moveSpeed = 0;
    // A text between two long runs of ints: eleven stand before it, from iconId to moveSpeed, and
    // ten after it, from attributeBase to maxMp.
    std::string skills;
    int attributeBase = 0;
    int reset = 0;
    int hurtHp = 0;
    int attackHp = 0;
    int multiple = 0;
    int commonAttackEffect = 0;
    int occupation = 0;
    int hpRatio = 0;
    int maxHp = 0;
    int maxMp = 0;
    std::string script;
    int attribute = 0;

    // The tuple has 29 elements, skills at index 16 and script at 27. These two are the landmarks
    // when checking a select against the list, since the ints around them can change places
    // without a compile error.
    static auto fields(auto& r) {
        return std::tie(r.id, r.nameI18n, r.name, r.descI18n, r.desc, r.iconId, r.avatarId, r.grade, r.quality,
                        r.starLevel, r.strength, r.intelligence, r.agility, r.stamina, r.attackSpeed, r.moveSpeed,
                        r.skills, r.attributeBase, r.reset, r.hurtHp, r.attackHp, r.multiple, r.commonAttackEffect,
                        r.occupation, r.hpRatio, r.maxHp, r.maxMp, r.script, r.attribute);
    }
};

// One row of "t_monster_script": a battle script step.
struct T_MONSTER_SCRIPT {
    static constexpr std::string_view table = "t_monster_script";

    int id = 0;
    int type = 0;
    int conditionValue = 0;
    // The type comes after the value it belongs to, at index 3 against 2. Both are ints, so
    // reading them the other way round goes unnoticed.
    int conditionValueType = 0;
    std::string triggerSkill;
    int repeatInterval = 0;
    int repeatTime = 0;
    int triggerDelay = 0;

    // triggerSkill, at index 4, is the one text; conditions stand before it and the repeat and
    // delay numbers after it.
    static auto fields(auto& r) {
        return std::tie(r.id, r.type, r.conditionValue, r.conditionValueType, r.triggerSkill, r.repeatInterval,
                        r.repeatTime, r.triggerDelay);
    }
};

// One row of "t_instance": an instance.
struct T_INSTANCE {
    static constexpr std::string_view table = "t_instance";

    int id = 0;
    std::string nameI18n;
    std::string name;
    std::string descI18n;
    std::string desc;
    int goalStart = 0;
    int type = 0;
    int difficulty = 0;
    std::string scenes;
    int spCost = 0;
    int timeLimit = 0;
    // The upper bound comes before the lower one here, at index 11 and 12, while T_TASK has
    // minGrade first. Copying the order from there would swap the limits without a compile error.
    int maxGrade = 0;
    int minGrade = 0;
    int freeTimes = 0;
    int buyPrice = 0;
    int starTime1 = 0;
    int starTime2 = 0;
    int starTime3 = 0;
    int goalKind = 0;
    int goalTarget = 0;
    int bossId = 0;
    int waveCount = 0;
    int revivePrice = 0;
    int sweep = 0;
    int teamSize = 0;
    int musicId = 0;
    int firstRewardId = 0;
    int guide = 0;
    int speedRank = 0;
    int openTask = 0;
    int openInstance = 0;
    int iconId = 0;
    std::string picture;
    std::string story;
    int storyId = 0;
    int rewardId = 0;
    std::string dropText;
    std::string tip;
    int recommendPower = 0;
    int spValue = 0;
    int preInstance = 0;
    int nextInstance = 0;
    int chapterKind = 0;
    int battleKind = 0;
    int battleGoal = 0;
    int battleTime = 0;
    std::string stages;
    std::string winText;
    std::string loseText;
    int exp = 0;
    int silver = 0;
    int gold = 0;
    int speedExclude = 0;
    // Filled by the list queries: the view text, the chapter text and the chapter id.
    std::string viewText;
    // These last three members have defaults like the rest but no place in fields(), so a row
    // filled through the tuple alone leaves them empty and 0. A query that also selects them has
    // to assign them by itself; with its columns put after the tuple's, they begin at column 53,
    // where the helper's cursor stands after 53 reads.
    std::string chapterText;
    int chapterId = 0;

    // Covers the 53 members from id to speedExclude, at index 0 to 52, and leaves out the three
    // that follow. Adding one of those here would make the tuple ask for a column more than a
    // select written for these 53 supplies, and the helper gives 0 or empty text for a column
    // beyond the last.
    static auto fields(auto& r) {
        return std::tie(r.id, r.nameI18n, r.name, r.descI18n, r.desc, r.goalStart, r.type, r.difficulty, r.scenes,
                        r.spCost, r.timeLimit, r.maxGrade, r.minGrade, r.freeTimes, r.buyPrice, r.starTime1,
                        r.starTime2, r.starTime3, r.goalKind, r.goalTarget, r.bossId, r.waveCount, r.revivePrice,
                        r.sweep, r.teamSize, r.musicId, r.firstRewardId, r.guide, r.speedRank, r.openTask,
                        r.openInstance, r.iconId, r.picture, r.story, r.storyId, r.rewardId, r.dropText, r.tip,
                        r.recommendPower, r.spValue, r.preInstance, r.nextInstance, r.chapterKind, r.battleKind,
                        r.battleGoal, r.battleTime, r.stages, r.winText, r.loseText, r.exp, r.silver, r.gold,
                        r.speedExclude);
    }
};

// One row of "t_instance_type": an instance type.
struct T_INSTANCETYPE {
    static constexpr std::string_view table = "t_instance_type";

    // Named instanceTypeId and not id; T_INSTANCEVIEW has a member of the same name at index 4,
    // behind its own instanceId.
    int instanceTypeId = 0;
    std::string nameI18n;
    std::string name;
    int kind = 0;
    int nextInstanceTypeId = 0;
    int openGrade = 0;
    int iconId = 0;
    int order = 0;
    int spDiscount = 0;
    std::string openTime;
    int days = 0;
    std::string descI18n;
    std::string desc;
    std::string rewardI18n;
    std::string reward;
    int maxTimes = 0;
    std::string tipI18n;
    std::string tip;
    int teamSize = 0;
    int minPower = 0;
    // An int here, while T_MAP and T_INSTANCE hold their picture as text, so code shared between
    // the rows cannot treat the member alike.
    int picture = 0;
    // The default 0 is none of the three, so a row that was never filled belongs to no tab.
    int style = 0;  // 1 heroes, 2 items, 3 activities: the screen's tab and the card's back

    static auto fields(auto& r) {
        return std::tie(r.instanceTypeId, r.nameI18n, r.name, r.kind, r.nextInstanceTypeId, r.openGrade, r.iconId,
                        r.order, r.spDiscount, r.openTime, r.days, r.descI18n, r.desc, r.rewardI18n, r.reward,
                        r.maxTimes, r.tipI18n, r.tip, r.teamSize, r.minPower, r.picture, r.style);
    }
};

// One row of "t_instance_view": an instance as a type lists it.
struct T_INSTANCEVIEW {
    static constexpr std::string_view table = "t_instance_view";

    int instanceId = 0;
    int order = 0;
    int iconId = 0;
    int openGrade = 0;
    int instanceTypeId = 0;
    std::string nameI18n;
    std::string name;

    // Unlike most of these rows, the two name texts come last, at index 5 and 6, after five ints.
    static auto fields(auto& r) {
        return std::tie(r.instanceId, r.order, r.iconId, r.openGrade, r.instanceTypeId, r.nameI18n, r.name);
    }
};

// The kinds of story dialog ("t_instance_dialog" f_dialog_type): a battle's opening, its closing (in the first
// instance, the word to the leader as it first stands), and the first instance's end.
enum DB_INSTANCE_DIALOG : int {
    // The values are those stored in the column, so they must not be renumbered. 0 is left out,
    // which keeps a default row, whose dialogType is 0, apart from the three kinds.
    INSTANCE_DIALOG_OPENING = 1,
    INSTANCE_DIALOG_CLOSING = 2,
    INSTANCE_DIALOG_PROLOGUE_END = 3
};

// One row of "t_instance_dialog": one step of a story dialog.
struct T_INSTANCE_DIALOG {
    static constexpr std::string_view table = "t_instance_dialog";

    int id = 0;
    int instanceId = 0;
    // A plain int, so a value outside DB_INSTANCE_DIALOG can be held as it was read. The enum is
    // unscoped and compares with it directly; turning the int into the enum needs a cast.
    int dialogType = 0;
    int leftId = 0;
    std::string leftNameI18n;
    std::string leftName;
    int leftEmote = 0;
    int rightId = 0;
    std::string rightNameI18n;
    std::string rightName;
    int rightEmote = 0;
    int step = 0;
    std::string textI18n;
    std::string text;
    int side = 0;

    // The left and right figures are blocks of the same shape, id, I18n name, name and emote, at
    // index 3 to 6 and 7 to 10. Each right element is thus four places after its left one, for
    // example leftEmote at 6 and rightEmote at 10; keep both blocks in step when adding to them.
    static auto fields(auto& r) {
        return std::tie(r.id, r.instanceId, r.dialogType, r.leftId, r.leftNameI18n, r.leftName, r.leftEmote, r.rightId,
                        r.rightNameI18n, r.rightName, r.rightEmote, r.step, r.textI18n, r.text, r.side);
    }
};

// One row of "t_chapter": a chapter of the chapter map.
struct T_CHAPTER {
    static constexpr std::string_view table = "t_chapter";

    int id = 0;
    int instanceId = 0;
    int sectionId = 0;
    int difficulty = 0;
    std::string linkedChapters;
    int order = 0;
    int x = 0;
    int y = 0;
    std::string icon;
    // Part of fields() here, as its last element at index 9, while the member of the same name in
    // T_INSTANCE stays outside that row's tuple.
    std::string chapterText;

    static auto fields(auto& r) {
        return std::tie(r.id, r.instanceId, r.sectionId, r.difficulty, r.linkedChapters, r.order, r.x, r.y, r.icon,
                        r.chapterText);
    }
};

// One row of "t_section": a section of chapters.
struct T_SECTION {
    static constexpr std::string_view table = "t_section";

    int sectionId = 0;
    // A text in spite of its name, as is number, so neither can be compared or sorted as an int.
    std::string numberI18n;
    std::string number;
    std::string nameI18n;
    std::string name;
    int mapPicture = 0;
    int nextSectionId = 0;
    int iconId = 0;
    int sectionPage = 0;
    int minPower = 0;
    int plotId = 0;
    int type = 0;
    int rewardId = 0;

    // The four texts stand together at index 1 to 4, and the eight ints from mapPicture to
    // rewardId follow them at 5 to 12.
    static auto fields(auto& r) {
        return std::tie(r.sectionId, r.numberI18n, r.number, r.nameI18n, r.name, r.mapPicture, r.nextSectionId,
                        r.iconId, r.sectionPage, r.minPower, r.plotId, r.type, r.rewardId);
    }
};

// One row of "t_tower": a tower floor.
struct T_TOWER {
    static constexpr std::string_view table = "t_tower";

    int id = 0;
    int instanceId = 0;
    int level = 0;
    int type = 0;
    std::string goods;
    std::string rewardGoods;
    int spCost = 0;

    // goods and rewardGoods are neighbouring texts at index 4 and 5; exchanged, they would compile
    // and hand out the one for the other.
    static auto fields(auto& r) {
        return std::tie(r.id, r.instanceId, r.level, r.type, r.goods, r.rewardGoods, r.spCost);
    }
};
