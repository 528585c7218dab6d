// The end of an instance battle, which the client reports in the chapters' own message.
#pragma once

#include <string_view>

#include "game/protocol/chapter.h"
#include "server/core/rules.h"

namespace server::Instances {

// The kind of an instance's open battle; a role fights one battle at a time, so entering a chapter drops it.
inline constexpr std::string_view kBattleKind = "instance";

// True when the role had an instance battle open: its result is then answered here.
bool end(Context& context, const Packets::CGChapterEnd& request);

}  // namespace server::Instances
