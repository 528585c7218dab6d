// The announcement asked for in the town, after a story closes: the same notice that the login shows.
#include "game/protocol/signin.h"
#include "server/core/notice.h"
#include "server/rules/features.h"

namespace server {
namespace {

using namespace Packets;

void announcement(Context& context, const CGAffiche&) {
    const Notice notice = currentNotice(context.db);
    GCAffiche answer;
    answer.title = notice.title;
    answer.content = notice.content;
    context.send(answer);
}

}  // namespace

void addNoticeRules(Rules& rules) {
    rules.on<CGAffiche>(Access::Role, announcement);
}

}  // namespace server
