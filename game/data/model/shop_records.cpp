/*
 * Reads the ten furnace levels from the database into LysInfo records in ascending query order, so
 * the row queried with id 1 sits at index 0; without a database the list comes back empty.
 */
#include "game/data/model/shop_records.h"

#include "game/data/tables/db_manager.h"

RefList<LysInfo> LysInfo::queryAllLysInfo() {
    RefList<LysInfo> levels;
    DBManager* database = DBManager::getInstance();
    if (!database) return levels;
    for (int id = 1; id <= 10; ++id) {
        const T_LIANYAOSHI row = database->queryFurnaceLevel(id);
        LysInfo* level = create();
        level->setId(row.id);
        level->setneed_exp(row.needExp);
        level->sethp(row.hp);
        level->setatk(row.attack);
        level->setdef(row.defend);
        level->setmp(row.mp);
        level->setsp(row.sp);
        level->setcrt(row.critical);
        level->setdodge(row.dodge);
        level->setcan_liandan_id(row.elixirs);
        levels.emplace_back(level);
    }
    return levels;
}
