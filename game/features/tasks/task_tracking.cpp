// The trackers: each game event that a task may count finds the task targets of its type, applies its update and
// sends the report that the task data asks for.
#include <fmt/format.h>

#include "game/core/events/event_payloads.h"
#include "game/data/model/data_manager.h"
#include "game/data/model/text_split.h"
#include "game/data/tables/db_manager.h"
#include "game/features/tasks/task_logic.h"

namespace {

// These numbers are compared with the targetType held in the task data, so they can't be
// renumbered here alone. Types 2, 3 and 5 each serve two kinds of task; for 2 and 5 the shape of
// the key tells the kinds apart, such as "chapter#monster" against a lone follower id.
enum TargetType : int {
    TARGET_CHAPTER = 1,
    TARGET_MONSTER_OR_GRADE = 2,
    TARGET_HERO_OR_GOLD = 3,
    TARGET_GOODS_OR_SKILL = 5,
    TARGET_STAR = 8,
    TARGET_ARENA = 9,
    TARGET_FIGHT = 10,
    TARGET_NORMAL_CHAPTER = 11,
    TARGET_HARD_CHAPTER = 12,
    TARGET_DEMON_NORMAL_CHAPTER = 13,
    TARGET_ANGEL_NORMAL_CHAPTER = 14,
    TARGET_DEMON_HARD_CHAPTER = 15,
    TARGET_ANGEL_HARD_CHAPTER = 16,
    TARGET_INSTANCE = 17,
    TARGET_GRADE_ONCE = 18,
    TARGET_MALL_BUY = 19,
    TARGET_DRAW = 20,
    TARGET_TREASURE = 22,
};

// The static row's target, which names the chapter or hero of a once-type; the task data keeps "1" for those.
int staticTarget(int taskId) {
    DBManager* database = DBManager::getInstance();
    // With no database or no row for the task the result is 0, which equals no chapter or follower
    // id other than 0.
    const T_TASK* row = database ? database->queryTask(taskId) : nullptr;
    return row ? textNumber(row->target) : 0;
}

// May be null; track and trackKeyed both test for that before they use it.
TaskData* tasks() {
    return DataManager::getInstance()->getTaskData();
}

// Applies the update to every target of the type that `accepts`, and reports each one the task data says is due.
// The list of targets is copied first: a report may rebuild it.
template <class Accepts>
void track(int targetType, const std::string& update, Accepts accepts) {
    TaskData* data = tasks();
    if (!data) return;
    const std::vector<TASKTARGET> targets = data->targets();
    for (const TASKTARGET& target : targets) {
        // The type is tested first, so `accepts`, which may look up a static row, runs only for
        // targets of the right type.
        if (target.targetType != targetType || !accepts(target)) continue;
        // A false result means nothing is to be reported for this target, and the loop goes on to
        // the next one.
        if (!data->changeTaskTarget(target.taskId, update)) continue;
        // `target` is a copy made before the update, so its progress is the old one. The target is
        // looked up again by task id to report the new value; the old one serves only if the
        // lookup finds nothing.
        const TASKTARGET* now = data->getTaskSchedule(target.taskId);
        data->sendScheduleMsg(target.taskId, now ? now->progress : target.progress);
    }
}

// A keyed tracker asks whether any target of the type knows the key, not whether this one does.
void trackKeyed(int targetType, const std::string& key, const std::string& update) {
    TaskData* data = tasks();
    // Stops early when no target of this type knows the key, so unrelated events change and send
    // nothing.
    if (!data || !data->validateTarget(key, targetType)) return;
    // From here the update is offered to all targets of the type. The key travels inside the
    // update text, and that is what changeTaskTarget has to tell one target from another.
    track(targetType, update, [](const TASKTARGET&) { return true; });
}

}  // namespace

// The update is a bare "1" with no key in it, so the choice of target has to be made here: for
// chapter 12 only tasks whose static row has 12 as its target are updated.
void UITaskLogic::trackTargetChapter(int chapterId) {
    track(TARGET_CHAPTER, "1", [chapterId](const TASKTARGET& t) { return staticTarget(t.taskId) == chapterId; });
}

// The key is "chapter#monster" and the update adds "*1": chapter 3 and monster 40 give the key
// "3#40" and the update "3#40*1", one monster for each call.
void UITaskLogic::trackTargetMonster(int chapterId, int monsterId) {
    trackKeyed(TARGET_MONSTER_OR_GRADE, fmt::format("{}#{}", chapterId, monsterId),
               fmt::format("{}#{}*1", chapterId, monsterId));
}

// Works like the chapter tracker: the update names no follower, so the static row decides which
// tasks it concerns.
void UITaskLogic::trackTargetRole(int followerId) {
    track(TARGET_HERO_OR_GOLD, "1", [followerId](const TASKTARGET& t) { return staticTarget(t.taskId) == followerId; });
}

// The number after the star is the grade from the event, not a count of one: follower 7 at grade 4
// gives the key "7" and the update "7*4".
void UITaskLogic::trackTargetUpRole(int followerId, int grade) {
    trackKeyed(TARGET_MONSTER_OR_GRADE, fmt::format("{}", followerId), fmt::format("{}*{}", followerId, grade));
}

// Follower 7 with skill 2 at level 5 gives the key "7#2" and the update "7#2*5". The two-part key
// sets it apart from goods, which share this type.
void UITaskLogic::trackTargetUpSKill(int followerId, int skillId, int level) {
    trackKeyed(TARGET_GOODS_OR_SKILL, fmt::format("{}#{}", followerId, skillId),
               fmt::format("{}#{}*{}", followerId, skillId, level));
}

// The key is the goods id alone, so 4 pieces of goods 301 give "301*4".
void UITaskLogic::trackTargetGoods(int goodsId, int amount) {
    trackKeyed(TARGET_GOODS_OR_SKILL, fmt::format("{}", goodsId), fmt::format("{}*{}", goodsId, amount));
}

void UITaskLogic::trackTargetGold(int gold) {
    trackCounted(TARGET_HERO_OR_GOLD, gold);
}

void UITaskLogic::trackTargetUpRoleStar(int followerId, int starLevel) {
    trackKeyed(TARGET_STAR, fmt::format("{}", followerId), fmt::format("{}*{}", followerId, starLevel));
}

// Applies a plain number to each target of the type, with neither key nor filter. onTrackCounted
// calls it with the type alone and so relies on the default that the declaration gives `update`.
void UITaskLogic::trackCounted(int targetType, int update) {
    track(targetType, fmt::format("{}", update), [](const TASKTARGET&) { return true; });
}

// An event without the expected payload is passed over, yet the handler still answers
// EVENT_EXE_DONE. The handlers below follow the same pattern, down to the one for draws.
Events::EVENT_EXE UITaskLogic::onTrackChapter(Events::EventInfo& info) {
    if (const auto e = Events::payloadOf<Events::TaskTrackChapter>(info)) trackTargetChapter(e->chapterId);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UITaskLogic::onTrackMonster(Events::EventInfo& info) {
    if (const auto e = Events::payloadOf<Events::TaskTrackMonster>(info))
        trackTargetMonster(e->chapterId, e->monsterId);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UITaskLogic::onTrackRole(Events::EventInfo& info) {
    if (const auto e = Events::payloadOf<Events::TaskTrackRole>(info)) trackTargetRole(e->followerId);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UITaskLogic::onTrackUpRole(Events::EventInfo& info) {
    if (const auto e = Events::payloadOf<Events::TaskTrackUpRole>(info)) trackTargetUpRole(e->followerId, e->grade);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UITaskLogic::onTrackUpSkill(Events::EventInfo& info) {
    if (const auto e = Events::payloadOf<Events::TaskTrackUpSkill>(info))
        trackTargetUpSKill(e->followerId, e->skillId, e->level);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UITaskLogic::onTrackGoods(Events::EventInfo& info) {
    if (const auto e = Events::payloadOf<Events::TaskTrackGoods>(info)) trackTargetGoods(e->goodsId, e->amount);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UITaskLogic::onTrackGold(Events::EventInfo& info) {
    if (const auto e = Events::payloadOf<Events::TaskTrackGold>(info)) trackTargetGold(e->gold);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UITaskLogic::onTrackUpRoleStar(Events::EventInfo& info) {
    if (const auto e = Events::payloadOf<Events::TaskTrackUpRoleStar>(info))
        trackTargetUpRoleStar(e->followerId, e->starLevel);
    return Events::EVENT_EXE_DONE;
}

// Draws bring their own amount, so they have a handler of their own instead of an entry in the
// table of onTrackCounted.
Events::EVENT_EXE UITaskLogic::onTrackGoodDraw(Events::EventInfo& info) {
    if (const auto e = Events::payloadOf<Events::TaskTrackGoodDraw>(info)) trackCounted(TARGET_DRAW, e->draws);
    return Events::EVENT_EXE_DONE;
}

// One handler serves the events that need no payload: the event id alone picks the target type.
Events::EVENT_EXE UITaskLogic::onTrackCounted(Events::EventInfo& info) {
    using namespace Events;
    // An event id with no entry here changes nothing, so a new event of this kind needs a line in
    // this table as well as a target type.
    static constexpr std::pair<CallbackEventID, int> kTypes[] = {
        {CE_TASK_TRACK_ARENA, TARGET_ARENA},
        {CE_TASK_TRACK_FIGHT, TARGET_FIGHT},
        {CE_TASK_TRACK_NORMAL_CHAPTER, TARGET_NORMAL_CHAPTER},
        {CE_TASK_TRACK_HARD_CHAPTER, TARGET_HARD_CHAPTER},
        {CE_TASK_TRACK_DEMON_NORMAL_CHAPTER, TARGET_DEMON_NORMAL_CHAPTER},
        {CE_TASK_TRACK_ANGLE_NORMAL_CHAPTER, TARGET_ANGEL_NORMAL_CHAPTER},
        {CE_TASK_TRACK_DEMON_HARD_CHAPTER, TARGET_DEMON_HARD_CHAPTER},
        {CE_TASK_TRACK_ANGLE_HARD_CHAPTER, TARGET_ANGEL_HARD_CHAPTER},
        {CE_TASK_TRACK_INSTANCE, TARGET_INSTANCE},
        {CE_TASK_TRACK_UP_ROLE_ONCE, TARGET_GRADE_ONCE},
        {CE_TASK_TRACK_MALL_BUY, TARGET_MALL_BUY},
        {CE_TASK_TRACK_TREASURE, TARGET_TREASURE},
    };
    for (const auto& [id, type] : kTypes) {
        if (info.id == id) trackCounted(type);
    }
    return EVENT_EXE_DONE;
}
