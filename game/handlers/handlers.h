// Installs the handler of every server message; app/ calls it once at launch, after the registry is filled.
#pragma once

namespace Handlers {

void registerHandlers();

}  // namespace Handlers
