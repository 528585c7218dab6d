// The tutorial: the steps a role has done, stored as the client reports them and sent back at every entry, so that
// no step runs twice; and the steps that new roles start with, which a test control may set.
#include <sstream>

#include "game/protocol/tutorial.h"
#include "server/rules/features.h"
#include "server/rules/guide.h"

namespace server {
namespace Guide {

Packets::GCNoviceBootList doneList(Storage::Transaction& db, std::int64_t role) {
    Packets::GCNoviceBootList message;
    auto rows = db.prepare("SELECT guide_id FROM role_guides WHERE role_id = ? ORDER BY guide_id");
    rows.bindAll(role);
    while (rows.step()) message.guideIds.push_back(static_cast<std::int32_t>(rows.integer(0)));
    return message;
}

bool markDone(Storage::Transaction& db, std::int64_t role, std::int32_t guide) {
    if (guide <= 0) return false;
    db.run("INSERT OR IGNORE INTO role_guides (role_id, guide_id) VALUES (?, ?)", role, guide);
    return true;
}

std::vector<std::int32_t> startingSteps(Storage::Transaction& db) {
    std::vector<std::int32_t> steps;
    std::istringstream words(db.text("SELECT value FROM settings WHERE key = ?", kStartingStepsKey).value_or(""));
    for (std::int32_t step = 0; words >> step;) steps.push_back(step);
    return steps;
}

namespace {

void pushDone(Context& context) {
    context.send(doneList(context.db, context.link.roleId));
}

void guideDone(Context& context, const Packets::CGNoviceBoot& request) {
    Packets::GCNoviceBoot answer;
    answer.guideId = request.guideId;
    answer.result = markDone(context.db, context.link.roleId, request.guideId) ? 0 : 1;
    context.send(answer);
}

void startSteps(Context& context) {
    for (const std::int32_t step : startingSteps(context.db)) markDone(context.db, context.link.roleId, step);
}

}  // namespace
}  // namespace Guide

void addGuideRules(Rules& rules) {
    rules.addSchema(
        "CREATE TABLE IF NOT EXISTS role_guides (role_id INTEGER NOT NULL, guide_id INTEGER NOT NULL,"
        " PRIMARY KEY (role_id, guide_id))");
    rules.onCreate(Guide::startSteps);
    rules.on<Packets::CGNoviceBoot>(Access::Role, Guide::guideDone);
    rules.onEnter(70, Guide::pushDone);
}

}  // namespace server
