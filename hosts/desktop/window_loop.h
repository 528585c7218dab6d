// The desktop window's loop: SDL's events become the game's touches, keys, text and background, and frames come at
// the game's own interval.
#pragma once

namespace hosts {

class GameHost;

// Runs until the window closes or the game asks for a restart.
void runWindow(GameHost& host);

}  // namespace hosts
