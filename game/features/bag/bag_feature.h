// Registers the bag's screen classes and its controller.
#pragma once

void registerBagFeature();
