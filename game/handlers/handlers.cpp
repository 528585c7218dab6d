#include "game/handlers/handlers.h"

namespace Handlers {

void registerHandlers() {}

}  // namespace Handlers
