// Registers the classes of the older equipment screens. No controller is started for them.
#pragma once

void registerEquipmentFeature();
