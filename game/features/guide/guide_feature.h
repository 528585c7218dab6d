#pragma once

// The tutorial guide's step layers and its controller.
void registerGuideFeature();
