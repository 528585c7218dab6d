// Catches fatal signals, tells the host which player crashed, and hands the signal on to the handler before it.
#pragma once

namespace CrashHandler {

// Installs the handler for signals 4, 6, 7, 8 and 11, once, one-shot each.
void InitCrashReport();

// The values the handler reports. The data model stores them whenever they change, since the handler runs in signal
// context and must not build anything.
void notePlayer(int characterId, int level);

// Delivers the notice to the host ("onNativeCrashed" of the activity); the bridge installs it.
using Reporter = void (*)(int characterId, int level);
void setReporter(Reporter reporter);

}  // namespace CrashHandler
