// Team rooms: their screen classes and their controller.
#pragma once

void registerTeamFeature();
