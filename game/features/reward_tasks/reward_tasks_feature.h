// Registers the reward-task screen classes and their controller.
#pragma once

void registerRewardTaskFeature();
