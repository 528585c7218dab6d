// The engine's log, under the short name that the server's code uses.
#pragma once

#include "engine/base/log.h"

namespace server {
namespace Log = engine::Log;
}
