// Handlers of daily and growth tasks, their rewards and progress, the tasks of a chapter section, achievements and
// the mailbox.
#include <algorithm>
#include <set>

#include "engine/base/object.h"
#include "game/data/model/achievement_data.h"
#include "game/data/model/data_manager.h"
#include "game/data/model/task_data.h"
#include "game/handlers/feature_handlers.h"
#include "game/handlers/handler.h"
#include "game/protocol/mail.h"
#include "game/protocol/task.h"

namespace Packets {
namespace {

using namespace Handlers;

// The deal types that the senders of a section request leave behind.
enum : int { DEAL_CHAPTER = 1, DEAL_INSTANCE = 2 };

// Files the tasks of a section on their first arrival, then opens whichever screen asked for them.
// The message does not say who asked; the deal type left in the shared data by the sender decides
// between the two events.
template <>
struct Handler<GCChaptersTaskReward> {
    static int ExecuteHandler(GCChaptersTaskReward* m) {
        // A section keeps its first answer.
        if (!data()->sectionTaskIds.contains(m->sectionId) && !m->taskIds.empty()) {
            // Each id is both key and value, so a repeated id collapses and the ids end up sorted:
            // 5, 3, 5 gives {3:3, 5:5}. An empty answer never gets this far, which leaves the
            // section open for a later answer that has tasks.
            std::map<int, int> tasks;
            for (int task : m->taskIds) tasks[task] = task;
            data()->addSectionWithTaskids(m->sectionId, std::move(tasks));
        }
        // Runs whether or not anything was filed, since a repeated or empty answer also ends the
        // wait.
        hideWaiting();
        if (data()->getdealType() == DEAL_CHAPTER) raise(Events::ChapterDialogShow{.sectionId = m->sectionId});
        if (data()->getdealType() == DEAL_INSTANCE) raise(Events::InstanceSectionShow{.sectionId = m->sectionId});
        // Cleared only after both tests have read it. Without the reset, a later answer that
        // nobody asked for would open the same screen again.
        data()->setdealType(0);
        return 0;
    }
};

// Files each entry and re-sorts every kind that gained an entry with a reward waiting.
void fileAchievements(const std::vector<AchievementEntry>& entries, int points, int total) {
    AchievementData* achievements = data()->getAchievementData();
    achievements->setAchievementPoint(points);
    achievements->setAchievementTotalPoint(total);
    // A set, so that a kind which gained several entries in one message is sorted once and not
    // once for each entry.
    std::set<int> kinds;
    for (const auto& e : entries) {
        AchievementItemData* item = AchievementItemData::create();
        item->setID(e.id);
        item->setStatus(e.status);
        item->setValue(e.value);
        // addAchievement returns the kind to sort again; a result outside 1 to 7 means there is
        // nothing to sort for this entry.
        const int kind = achievements->addAchievement(item);
        if (kind >= 1 && kind <= 7) kinds.insert(kind);
    }
    // Sorting waits until the whole message is filed, so it sees all the new entries together.
    for (int kind : kinds) achievements->refreshAchievementDataId(kind);
    raise(Events::CE_ACHIEVEMENT_LIST_RECEIVED);
    raise(Events::CE_ACHIEVEMENT_RED_POINT_REFRESH);
}

template <>
struct Handler<GCAchievementList> {
    static int ExecuteHandler(GCAchievementList* m) {
        fileAchievements(m->entries, m->achievementPoint, m->achievementTotalPoint);
        return 0;
    }
};

// Wraps the single changed entry in a list of one and sends it down the same path as the full
// list, so points, sorting and both events are handled alike.
template <>
struct Handler<GCAchievementUpgade> {
    static int ExecuteHandler(GCAchievementUpgade* m) {
        fileAchievements({m->entry}, m->achievementPoint, m->achievementTotalPoint);
        return 0;
    }
};

// Drops the achievement from the data first, then announces the goods as two parallel lists in
// which the same index means the same item.
template <>
struct Handler<GCAchievementReceive> {
    static int ExecuteHandler(GCAchievementReceive* m) {
        data()->getAchievementData()->deleteAchievement(m->achievementId);
        std::vector<int> goods;
        std::vector<int> counts;
        for (const auto& g : m->goods) {
            goods.push_back(g.goodsId);
            counts.push_back(g.count);
        }
        // The event carries the addresses of two local vectors that end with this call, so a
        // listener that needs the goods later must copy them.
        raise(Events::AchievementRewardReceived{.goodsIds = &goods, .counts = &counts});
        return 0;
    }
};

TaskData* tasks() {
    return data()->getTaskData();
}

// An append value of 0 swaps the whole list and any other value adds to it, which lets a long list
// arrive in several messages.
template <>
struct Handler<GCDailyTaskList> {
    static int ExecuteHandler(GCDailyTaskList* m) {
        if (m->append != 0) {
            tasks()->addDailyTaskList(m->list);
        } else {
            tasks()->replaceDailyTaskList(m->list);
        }
        // These calls take no list and work on what the task data holds, so they must come after
        // the new tasks are in place.
        tasks()->RefreshTaskTarget();
        tasks()->markReachedTasks();
        tasks()->checkDailyTask();
        return 0;
    }
};

// Follows the same steps as the daily list, but the two section ids are overwritten by each
// message, appended or not, and the daily check is left out.
template <>
struct Handler<GCGrowthTaskList> {
    static int ExecuteHandler(GCGrowthTaskList* m) {
        tasks()->setCommSectionId(m->commSectionId);
        tasks()->setDiffSectionId(m->diffSectionId);
        if (m->append != 0) {
            tasks()->addGrowthTaskChapterList(m->chapters);
        } else {
            tasks()->replaceGrowthTaskChapterList(m->chapters);
        }
        tasks()->RefreshTaskTarget();
        tasks()->markReachedTasks();
        return 0;
    }
};

template <>
struct Handler<GCTaskReward> {
    static int ExecuteHandler(GCTaskReward* m) {
        const CTaskReward& r = m->reward;
        // A reference into the shared task data. The event raised below carries no payload, so
        // listeners have to find the reward here, and it must be complete before the event goes
        // out.
        TaskReward& last = tasks()->lastReward;
        last.taskId = r.taskId;
        // Readers go by position: exp is at index 0 and gold at index 3, so the unused values must
        // stay to keep gold in its place.
        last.values = {r.exp, r.unused1, r.unused2, r.gold, r.unused3};
        last.goods.clear();
        for (const auto& g : r.goods.goods) last.goods.emplace_back(g.goodsId, g.count);
        tasks()->changeTaskState(r.taskId, TASK_REWARD_TAKEN);
        raise(Events::CE_TASK_REWARD_RECEIVED);
        return 0;
    }
};

// Progress on one task: that task's target is refreshed by id first, then the targets as a whole,
// and the daily check comes last so that it works on refreshed targets.
template <>
struct Handler<GCTaskSchedule> {
    static int ExecuteHandler(GCTaskSchedule* m) {
        tasks()->RefreshTaskTarget(m->taskId);
        tasks()->isCompleteTask(m->taskId);
        tasks()->RefreshTaskTarget();
        tasks()->checkDailyTask();
        return 0;
    }
};

// Pages of mail headers add up until the mail screen closes and empties them; a header already held (the same page
// asked for twice) is not listed again.
template <>
struct Handler<GCEmailList> {
    static int ExecuteHandler(GCEmailList* m) {
        // The total comes from the server and can exceed the number of headers held while pages
        // are still to be fetched.
        data()->setEmailTotalNum(m->list.totalNum);
        auto& bars = data()->mailBars;
        for (const auto& bar : m->list.bars) {
            // Compares ids only, and the header already held wins: with 4 and 5 held, a page of 5
            // and 6 adds just 6 and leaves 5 as it was.
            const bool held =
                std::any_of(bars.begin(), bars.end(), [&](const auto& other) { return other.id == bar.id; });
            if (!held) bars.push_back(bar);
        }
        raise(Events::CE_MAIL_LIST_RECEIVED);
        return 0;
    }
};

// Only one mail body is kept at a time; the next one read overwrites it.
template <>
struct Handler<GCEmailRead> {
    static int ExecuteHandler(GCEmailRead* m) {
        data()->mail = m->mail;
        raise(Events::CE_MAIL_CONTENT_RECEIVED);
        return 0;
    }
};

// A failed operation is silent: the server explains it, if at all, with a tip of its own.
template <>
struct Handler<GCEmailOperate> {
    static int ExecuteHandler(GCEmailOperate* m) {
        if (m->result != 0) return 0;
        if (m->operation == MAIL_TAKE_ATTACHMENTS) {
            raise(Events::MailAttachmentReceived{.mailId = m->mailId});
        } else if (m->operation == MAIL_DELETE) {
            auto& bars = data()->mailBars;
            auto found = std::find_if(bars.begin(), bars.end(), [&](const auto& bar) { return bar.id == m->mailId; });
            // The deleted mail may lie on a page that was not fetched, and erasing the end
            // iterator would be undefined behaviour. The total below still goes down in that case.
            if (found != bars.end()) bars.erase(found);
            // Subtracts in 64 bits, so the step itself cannot overflow an int before the result is
            // narrowed again.
            data()->setEmailTotalNum(saturated(std::int64_t{data()->getEmailTotalNum()} - 1));
            raise(Events::CE_MAIL_DELETED);
            raise(Events::CE_MAIL_LIST_REFRESH);
        }
        return 0;
    }
};

}  // namespace

// Stands below the specialisations because C++ requires a specialisation to be declared before the
// first use that would instantiate it.
void registerTaskHandlers() {
    installHandlers<TaskMessages, MailMessages>();
}

}  // namespace Packets
