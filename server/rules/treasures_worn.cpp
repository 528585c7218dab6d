// Treasures that heroes wear, kept apart from the store of treasures; the bag's sale never sells a worn one.
#include "server/rules/features.h"

namespace server {

void addWornTreasureRules(Rules& rules) {
    rules.addSchema(
        "CREATE TABLE IF NOT EXISTS role_ornaments_worn (only_id INTEGER PRIMARY KEY, role_id INTEGER NOT NULL, "
        "hero_id INTEGER NOT NULL, slot INTEGER NOT NULL)");
}

}  // namespace server
