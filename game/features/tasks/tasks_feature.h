// Registers the task and achievement screens and their controllers.
#pragma once

void registerTasksFeature();
