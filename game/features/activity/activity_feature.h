// Adds the activity centre's screen classes and its controller.
#pragma once

void registerActivityFeature();
