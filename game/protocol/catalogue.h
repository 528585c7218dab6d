// Every message class of the protocol, in one list.
#pragma once

#include "game/protocol/login.h"
#include "game/protocol/message_list.h"

namespace Packets {

using AllMessages = Join<LoginMessages>;

}  // namespace Packets
