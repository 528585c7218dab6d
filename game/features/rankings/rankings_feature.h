// Registers the leaderboards' screen classes and their controller.
#pragma once

void registerRankingsFeature();
