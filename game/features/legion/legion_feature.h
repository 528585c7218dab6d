// Registers the legion's screen classes and its controller.
#pragma once

void registerLegionFeature();
