// Ties the core services and the transport to the engine and the data model, which they cannot reach themselves.
#pragma once

namespace CoreWiring {

// Texts from the database, the director and the music behind the host's animation and lifecycle calls, the keypad,
// the HTTP client, the data model's answers for the connection, and the player values the crash handler reports.
// Once, at launch.
void install();

}  // namespace CoreWiring
