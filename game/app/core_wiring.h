// Ties the core services and the transport to the engine and the data model, which they cannot reach themselves.
#pragma once

namespace CoreWiring {

// Texts from the database, the director behind the host's animation calls, the HTTP client and the data model's
// answers for the connection, and the player values the crash handler reports. Once, at launch.
void install();

}  // namespace CoreWiring
