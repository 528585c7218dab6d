// Rows of the static tables of tasks, rewards, activities and ranks.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

// One row of "t_task": a task.
struct T_TASK {
    // Static and constexpr, so generic code can name the table from the type alone, as
    // T_TASK::table, without building a row.
    static constexpr std::string_view table = "t_task";

    // The zero defaults here and the empty strings give a default row a defined state: one that
    // was not filled has id 0 and no indeterminate numbers.
    int id = 0;
    int taskSectionId = 0;
    // The plain text stands before its I18n partner here, while T_ACHIEVEMENT and T_RTASK put the
    // I18n one first. Both are strings, so a swapped pair still compiles and shows up only as the
    // wrong text.
    std::string name;
    std::string nameI18n;
    std::string desc;
    std::string descI18n;
    int type = 0;
    int targetType = 0;
    std::string target;
    int minGrade = 0;
    int maxGrade = 0;
    int rewardId = 0;

    // Ties references to the members and copies nothing: writing through the tuple fills the row,
    // and a const row gives a read-only tuple because auto& deduces the const. The row must
    // outlive the tuple. A reader that goes from left to right with the helper's cursor reads puts
    // column 0 into id, column 1 into taskSectionId and column 11 into rewardId, so a select
    // feeding it has to list its columns in this order.
    static auto fields(auto& r) {
        return std::tie(r.id, r.taskSectionId, r.name, r.nameI18n, r.desc, r.descI18n, r.type, r.targetType, r.target,
                        r.minGrade, r.maxGrade, r.rewardId);
    }
};

// One row of "t_task_section": a task section.
struct T_TASK_SECTION {
    static constexpr std::string_view table = "t_task_section";

    int id = 0;
    std::string name;
    std::string nameI18n;
    std::string desc;
    std::string descI18n;
    std::string gradeDesc;
    std::string gradeDescI18n;
    int type = 0;
    int nextSection = 0;
    int sectionRewardId = 0;

    // A member added to the struct but not to this list keeps its default when a row is filled
    // through the tuple, and nothing fails to compile.
    static auto fields(auto& r) {
        return std::tie(r.id, r.name, r.nameI18n, r.desc, r.descI18n, r.gradeDesc, r.gradeDescI18n, r.type,
                        r.nextSection, r.sectionRewardId);
    }
};

// One row of "t_achievement": an achievement.
struct T_ACHIEVEMENT {
    static constexpr std::string_view table = "t_achievement";

    int id = 0;
    std::string nameI18n;
    std::string name;
    std::string descI18n;
    std::string desc;
    int kind = 0;
    int rewardId = 0;
    int targetType = 0;
    int points = 0;
    int targetValue = 0;
    int iconId = 0;
    int seriesGrade = 0;
    int seriesStars = 0;

    // Eight ints run on from index 5 to 12, so the compiler cannot notice two of them changing
    // places: targetType is 7, points 8 and targetValue 9.
    static auto fields(auto& r) {
        return std::tie(r.id, r.nameI18n, r.name, r.descI18n, r.desc, r.kind, r.rewardId, r.targetType, r.points,
                        r.targetValue, r.iconId, r.seriesGrade, r.seriesStars);
    }
};

// One row of "t_rtask": a reward-task definition.
struct T_RTASK {
    static constexpr std::string_view table = "t_rtask";

    int id = 0;
    int kind = 0;
    int subjectId = 0;
    // Kept as one piece of text; the row does not split it.
    std::string targets;
    std::string nameI18n;
    std::string name;
    std::string descI18n;
    std::string desc;

    static auto fields(auto& r) {
        return std::tie(r.id, r.kind, r.subjectId, r.targets, r.nameI18n, r.name, r.descI18n, r.desc);
    }
};

// One row of "t_game_reward": a reward.
struct T_GAMEREWARD {
    static constexpr std::string_view table = "t_game_reward";

    // The first member is rewardId and not id, so generic code that reads r.id does not compile
    // for this type.
    int rewardId = 0;
    std::string title;
    std::string note;
    int silver = 0;
    int bindGold = 0;
    int sp = 0;
    int gold = 0;
    int exp = 0;
    int honour = 0;
    std::string heroes;
    std::string goods;
    std::string goodsNote;
    int heroExp = 0;
    int friendship = 0;
    std::string mailTitle;
    std::string mailText;
    int goodsCount = 0;
    int kind = 0;
    int legionGold = 0;

    // Positions do not carry over between the reward rows: silver is at index 3 and gold at 6
    // here, while T_ACTIVITYREWARD has gold at 7 and silver at 8.
    static auto fields(auto& r) {
        return std::tie(r.rewardId, r.title, r.note, r.silver, r.bindGold, r.sp, r.gold, r.exp, r.honour, r.heroes,
                        r.goods, r.goodsNote, r.heroExp, r.friendship, r.mailTitle, r.mailText, r.goodsCount, r.kind,
                        r.legionGold);
    }
};

// One row of "t_activity": an activity.
struct T_ACTIVITY {
    static constexpr std::string_view table = "t_activity";

    int id = 0;
    int kind = 0;
    std::string nameI18n;
    std::string name;
    std::string descI18n;
    std::string desc;
    int order = 0;
    std::string icon;
    int group = 0;
    int open = 0;
    std::string timeI18n;
    std::string time;

    static auto fields(auto& r) {
        return std::tie(r.id, r.kind, r.nameI18n, r.name, r.descI18n, r.desc, r.order, r.icon, r.group, r.open,
                        r.timeI18n, r.time);
    }
};

// One row of "t_activity_reward": a step of an activity.
struct T_ACTIVITYREWARD {
    static constexpr std::string_view table = "t_activity_reward";

    int id = 0;
    int activityId = 0;
    int need = 0;
    int rewardId = 0;
    int order = 0;
    int kind = 0;
    int goodsCount = 0;
    int gold = 0;
    int silver = 0;
    int sp = 0;
    int exp = 0;
    int vip = 0;
    std::string goods;
    std::string desc;

    // The tuple follows the declaration order and not the pairs: goodsCount is at index 6, goods
    // only at 12.
    static auto fields(auto& r) {
        return std::tie(r.id, r.activityId, r.need, r.rewardId, r.order, r.kind, r.goodsCount, r.gold, r.silver, r.sp,
                        r.exp, r.vip, r.goods, r.desc);
    }
};

// One row of "t_seven_days_activity": a day of the seven-day gift.
struct T_SEVENDAYSACTIVITY {
    static constexpr std::string_view table = "t_seven_days_activity";

    int id = 0;
    std::string nameI18n;
    std::string name;
    std::string descI18n;
    std::string desc;
    int rewardId = 0;
    int iconId = 0;

    static auto fields(auto& r) { return std::tie(r.id, r.nameI18n, r.name, r.descI18n, r.desc, r.rewardId, r.iconId); }
};

// One row of "t_view_store": a shop view.
struct T_VIEWSTORE {
    static constexpr std::string_view table = "t_view_store";

    int id = 0;
    // The I18n text is followed by title here, not by name, and desc and note have no I18n partner
    // in this row.
    std::string nameI18n;
    std::string title;
    std::string desc;
    std::string note;
    int refreshPrice = 0;
    std::string currencies;
    int nextStoreId = 0;

    static auto fields(auto& r) {
        return std::tie(r.id, r.nameI18n, r.title, r.desc, r.note, r.refreshPrice, r.currencies, r.nextStoreId);
    }
};

// One row of "t_view_ranking": a ranking view.
struct T_RANKING {
    static constexpr std::string_view table = "t_view_ranking";

    int id = 0;
    std::string nameI18n;
    std::string name;
    std::string valueName;
    std::string icon;

    static auto fields(auto& r) { return std::tie(r.id, r.nameI18n, r.name, r.valueName, r.icon); }
};

// One row of "t_player_grade": a player grade.
struct T_PLAYERGRADE {
    static constexpr std::string_view table = "t_player_grade";

    int id = 0;
    // A number of its own beside id, so a lookup by grade has to compare this member and not the
    // id.
    int grade = 0;
    int maxSp = 0;
    int exp = 0;

    static auto fields(auto& r) { return std::tie(r.id, r.grade, r.maxSp, r.exp); }
};

// One row of "t_legion_ranking_reward": a legion ranking reward rule.
struct T_LEGIONRANKINGREWARD {
    static constexpr std::string_view table = "t_legion_ranking_reward";

    int id = 0;
    int rewardType = 0;
    // Both ends are ints side by side, at index 2 and 3. Exchanged in fields() alone they would
    // still compile and turn a range of 4 to 10 into 10 to 4.
    int rankFrom = 0;
    int rankTo = 0;
    int rewardId = 0;

    static auto fields(auto& r) { return std::tie(r.id, r.rewardType, r.rankFrom, r.rankTo, r.rewardId); }
};
