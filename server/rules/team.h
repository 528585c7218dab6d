// The end of a team-room battle, which the client reports in the chapters' own message.
#pragma once

#include <string_view>

#include "game/protocol/chapter.h"
#include "server/core/rules.h"

namespace server::Team {

// The kind of a team battle's open key; a room's start opens one for each player in it.
inline constexpr std::string_view kBattleKind = "team";

// True when the role had a team battle open: its result is then answered here.
bool end(Context& context, const Packets::CGChapterEnd& request);

}  // namespace server::Team
