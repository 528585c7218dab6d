// Registers the arena's screen classes and its controller.
#pragma once

void registerArenaFeature();
