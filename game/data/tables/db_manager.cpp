/*
 * Loads the static game tables from the SQLite working copy into maps and answers lookups from
 * them. The first getInstance places and opens the file, connects the language texts and loads the
 * start-up tables; two further tables wait for their first lookup. Rows are returned as pointers
 * into the maps, so they stay valid only until the tables are released, reloaded or purged.
 * Lookups by key report a missing id as an assertion before returning null, while most searches by
 * other columns return null quietly.
 */
#include "game/data/tables/db_manager.h"

#include <fmt/format.h>

#include <memory>
#include <utility>

#include "engine/base/log.h"
#include "game/core/diagnostics/assert.h"
#include "game/core/storage/files.h"
#include "game/core/storage/res_config.h"
#include "game/core/text/language.h"
#include "game/data/tables/db_query_steps.h"
#include "game/data/tables/table_read.h"

namespace {

// Kept apart from the manager so that the place can be set before a manager exists and outlasts a
// purge.
DatabasePlace& storedPlace() {
    static DatabasePlace place;
    return place;
}

engine::Ref<DBManager>& instance() {
    static engine::Ref<DBManager> manager;
    return manager;
}

// A failed open is not tried again, with its report, on every call; placing the database anew or purging allows it.
bool& openFailed() {
    static bool failed = false;
    return failed;
}

// The quiet lookup: null without a report. queryEquipment needs it to try one occupation after
// another without an assertion for each miss.
template <class Row>
const Row* find(const std::map<int, Row>& table, int id) {
    auto found = table.find(id);
    return found == table.end() ? nullptr : &found->second;
}

// A missing key is a fault of the data or of its caller: it is reported as an assertion naming the lookup.
template <class Row>
const Row* lookup(const std::map<int, Row>& table, int id, std::string_view function, std::string_view format) {
    const Row* row = find(table, id);
    // The null is still returned after the report, so callers have to check it, as queryGoodName
    // does.
    if (!row) MyAssert(__FILE__, __LINE__, function, "false", format, id);
    return row;
}

// The save folder and the resource configuration store, unless the start-up placed the database elsewhere.
DatabasePlace effectivePlace() {
    // Works on a copy, so the defaults filled in below do not show up in place().
    DatabasePlace place = storedPlace();
    if (place.saveFolder.empty()) place.saveFolder = Utils::getSaveFilePath();
    // Reader and writer are replaced as a pair. A place that brings its own reader keeps its own
    // writer, even an empty one, in which case no version is recorded.
    if (!place.readVersion) {
        place.readVersion = [] { return PlistHandler::sharedConfig()->getPath("last_version"); };
        place.writeVersion = [](const std::string& version) {
            PlistHandler::sharedConfig()->setContent("last_version", version);
            PlistHandler::sharedConfig()->saveDataToFile();
        };
    }
    return place;
}

}  // namespace

// A manager that is already open keeps its file; the new place counts from the next init, so purge
// first to move an open database.
void DBManager::setPlace(DatabasePlace place) {
    storedPlace() = std::move(place);
    openFailed() = false;
}

const DatabasePlace& DBManager::place() {
    return storedPlace();
}

DBManager* DBManager::getInstance() {
    engine::Ref<DBManager>& manager = instance();
    if (!manager && !openFailed()) {
        engine::Ref<DBManager> made(new DBManager);
        // The shared reference is set only after init succeeds. Until then getInstance finds no
        // manager, so calling it from inside init would start a second one.
        if (made->init()) {
            manager = made;
        } else {
            openFailed() = true;
        }
    }
    return manager;
}

namespace {

// An empty file opens as a database too, so a working copy must also hold tables.
bool opensWithTables(Sqlite3Helper& helper, const std::filesystem::path& path) {
    if (!helper.openDataBase(path)) return false;
    if (helper.select("SELECT count(*) FROM sqlite_master WHERE type = 'table'") && !helper.atEnd() &&
        helper.getIntDataFromColumn(0) > 0)
        return true;
    // Close the file again, so that the helper does not stay on a database that init is about to
    // delete.
    helper.closeDataBase();
    return false;
}

}  // namespace

// Tests a file with a helper of its own, so the shared manager and its tables are not touched.
bool DBManager::isUsable(const std::filesystem::path& file) {
    engine::Ref<Sqlite3Helper> helper = Sqlite3Helper::createSqliteHellper();
    if (!opensWithTables(*helper, file)) return false;
    // SQLite answers this check with a single row "ok" when it finds no damage; otherwise the rows
    // describe the problems.
    bool usable = helper->select("PRAGMA quick_check") && !helper->atEnd() && helper->getDataFromColumn(0) == "ok";
    helper->resetStmt();
    // The same thirteen tables that initTable loads. A table added there belongs here as well, or
    // a file lacking it would still pass. Kill streaks and transfer points are not checked.
    const std::string_view tables[] = {T_NPC::table,        T_CHARACTER::table,      T_SKILL::table,
                                       T_SKILL_EFFECT::table, T_SKILL_UPGRADE::table,  T_TASK::table,
                                       T_TASK_SECTION::table, T_EQUIPMENT::table,      T_ORNAMENT::table,
                                       T_ORNAMENTINSTANCE::table, T_ACHIEVEMENT::table, T_GOODMODEL::table,
                                       T_RESOURCE::table};
    for (std::string_view table : tables) {
        if (!usable) break;
        usable = helper->select(fmt::format("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = '{}'",
                                            table)) &&
                 !helper->atEnd() && helper->getIntDataFromColumn(0) == 1;
        helper->resetStmt();
    }
    helper->closeDataBase();
    return usable;
}

// Unlike getInstance, this never opens the database; it gives null when no manager is there.
DBManager* DBManager::opened() {
    return instance().get();
}

// Row pointers handed out earlier must not be used once the manager is gone. The next getInstance
// places, opens and loads everything again.
void DBManager::purgeSharedDBManager() {
    instance().reset();
    openFailed() = false;
}

DBManager::~DBManager() {
    releaseTable();
    if (helper_) helper_->closeDataBase();
}

bool DBManager::init() {
    helper_ = Sqlite3Helper::createSqliteHellper();
    const std::optional<std::filesystem::path> working = placeDatabase(effectivePlace());
    if (!working) {
        engine::Log::error("the static database {} is not in place, so no game data can be read", place().name);
        return false;
    }
    if (!opensWithTables(*helper_, *working)) {
        // The copy is put in place whole, so a damaged one was cut short later (a full disk, a file tool): the
        // package still holds the original, and the copy is made again once.
        engine::Log::warn("the static database {} is damaged ({}); copying it again from the package",
                          working->string(), helper_->lastError().empty() ? "no tables" : helper_->lastError());
        helper_->closeDataBase();
        std::error_code ignored;
        // With the damaged file gone, a failed copy leaves nothing behind, and a later
        // placeDatabase makes a new one even though the recorded version is already current.
        std::filesystem::remove(*working, ignored);
        if (!copyData(effectivePlace()) || !opensWithTables(*helper_, *working)) {
            engine::Log::error("the static database {} cannot be opened: {}", working->string(), helper_->lastError());
            return false;
        }
    }
    engine::Log::info("m_Sqlite3_db:,{}", working->string());
    // The callbacks ask for the manager at each call instead of capturing this one, so they remain
    // valid after a purge and then open the database again. Without a database they give an empty
    // text.
    Language::setSource({[](LanguageID id) {
                             DBManager* database = DBManager::getInstance();
                             return database ? database->queryLanguage(id) : std::string();
                         },
                         [](const std::string& key) {
                             DBManager* database = DBManager::getInstance();
                             return database ? database->queryLanguage(std::string_view(key)) : std::string();
                         }});
    return initTable();
}

// Fills the map from the whole table, with the row's first listed field as key. False means that
// the table could not be read or that loading stopped at a repeated key; the map may then be
// partly filled.
template <class Row>
bool DBManager::loadTable(std::map<int, Row>& table, std::string_view order) {
    // Reported but not refused: loading the same rows again stops at the first one, whose key is
    // already held.
    if (!table.empty()) engine::Log::error("DBManager: {} is loaded twice", Row::table);
    const std::string sql = order.empty() ? fmt::format("SELECT * FROM {}", Row::table)
                                          : fmt::format("SELECT * FROM {} ORDER BY {}, 'f_id'", Row::table, order);
    if (!helper_->select(sql)) {
        engine::Log::error("DBManager: cannot read {}: {}", Row::table, helper_->lastError());
        return false;
    }
    bool whole = true;
    while (!helper_->atEnd()) {
        Row row;
        readRow(*helper_, row);
        // Copied out before the row is moved into the map.
        const int key = std::get<0>(Row::fields(row));
        if (!table.emplace(key, std::move(row)).second) {
            // The rows read so far stay; the rest of the table is left unloaded.
            engine::Log::error("DBManager: {} holds the key {} twice; the rows after it are not loaded", Row::table,
                               key);
            whole = false;
            break;
        }
        helper_->nextRowData();
    }
    // The loop ends with a break, not a return, so the statement is reset after a repeated key
    // too.
    helper_->resetStmt();
    return whole;
}

// Equipment has its own loader because its rows are spread over four maps, one per occupation, and
// keyed by goods id. Occupations 1 to 4 become array positions 0 to 3.
bool DBManager::loadEquipment() {
    if (!helper_->select("SELECT * FROM t_equipment ORDER BY f_bind, 'f_id'")) {
        engine::Log::error("DBManager: cannot read t_equipment: {}", helper_->lastError());
        return false;
    }
    bool whole = true;
    while (!helper_->atEnd()) {
        T_EQUIPMENT row;
        readRow(*helper_, row);
        const int occupation = row.occupation;
        // The range is tested first, so an occupation of 0 or 5 never reaches the array access. A
        // bad row ends the loading, and the rows before it stay.
        if (occupation < 1 || occupation > 4 || equipment_[occupation - 1].contains(row.goodsId)) {
            engine::Log::error("DBManager: t_equipment row {} has occupation {} or a repeated goods id {}", row.id,
                               occupation, row.goodsId);
            whole = false;
            break;
        }
        // The map sorts by goods id, so the order of reading is kept here for queryEquipmentOcc.
        equipmentOrder_[occupation - 1].push_back(row.goodsId);
        const int goodsId = row.goodsId;
        equipment_[occupation - 1].emplace(goodsId, std::move(row));
        helper_->nextRowData();
    }
    helper_->resetStmt();
    for (auto& table : equipment_) {
        for (auto& [goodsId, row] : table) {
            const std::vector<int> parts = queryEquipmentForParts(goodsId);
            row.suitParts.fill(0);
            // The first entry of parts is skipped: parts of 7, 11, 12 put 11 and 12 into the first
            // two places and leave the others 0. Parts beyond the size of suitParts are cut off.
            for (std::size_t i = 1; i < parts.size() && i <= row.suitParts.size(); ++i) row.suitParts[i - 1] = parts[i];
        }
    }
    return whole;
}

// The loaders' results are not used, so one unreadable table does not hold back the others. It is
// logged and stays empty or partly filled, and its missing keys show up later as failed lookups.
bool DBManager::initTable() {
    loadTable(npcs_);
    loadTable(characters_);
    loadTable(skills_);
    loadTable(skillEffects_);
    loadTable(skillUpgrades_);
    loadTable(tasks_);
    loadTable(taskSections_);
    loadEquipment();
    loadTable(ornaments_);
    loadTable(ornamentInstances_);
    loadTable(achievements_);
    loadTable(goodsModels_);
    loadTable(resources_);
    return true;
}

// Needed before a reload, since loadTable expects empty maps. Emptying the last two also makes
// their next lookup read them from the file again.
void DBManager::releaseTable() {
    npcs_.clear();
    characters_.clear();
    skills_.clear();
    skillEffects_.clear();
    skillUpgrades_.clear();
    tasks_.clear();
    taskSections_.clear();
    for (auto& table : equipment_) table.clear();
    // Cleared together with the maps, or an index would lead to a goods id that is no longer
    // there.
    for (auto& order : equipmentOrder_) order.clear();
    ornaments_.clear();
    ornamentInstances_.clear();
    achievements_.clear();
    goodsModels_.clear();
    resources_.clear();
    continuumKills_.clear();
    transports_.clear();
}

// The tables are emptied before the file is reopened, so after a failure the manager holds no
// rows, and all row pointers taken earlier are invalid either way.
bool DBManager::againTableData() {
    releaseTable();
    const std::filesystem::path path = helper_->path();
    if (!helper_->openDataBase(path)) {
        engine::Log::error("the static database {} cannot be reopened: {}", path.string(), helper_->lastError());
        return false;
    }
    return initTable();
}

const T_NPC* DBManager::queryNpc(int id) const {
    return lookup(npcs_, id, "queryNpc", "not found nID:%d");
}

const T_CHARACTER* DBManager::queryCharacter(int id) const {
    return lookup(characters_, id, "queryCharacter", "queryCharacter not found nID:%d");
}

const T_SKILL* DBManager::querySkill(int id) const {
    return lookup(skills_, id, "querySkill", "querySkill not found nID:%d");
}

const T_SKILL_EFFECT* DBManager::querySkillEffect(int id) const {
    return lookup(skillEffects_, id, "querySkillEffect", "not found nID:%d");
}

const T_GOODMODEL* DBManager::queryGoodModel(int id) const {
    return lookup(goodsModels_, id, "queryGoodModel", "not found nID:%d");
}

const T_TASK* DBManager::queryTask(int taskId) const {
    return lookup(tasks_, taskId, "queryTask", "not found nTaskID:%d");
}

const T_TASK_SECTION* DBManager::queryTaskSection(int sectionId) const {
    return lookup(taskSections_, sectionId, "queryTaskSection", "not found nTaskSectionID:%d");
}

const T_ACHIEVEMENT* DBManager::queryAchievement(int id) const {
    return lookup(achievements_, id, "queryAchievement", "not found nID:%d");
}

const T_RESOURCE* DBManager::queryAnimat(int id) const {
    return lookup(resources_, id, "queryAnimat", "not found nID:%d");
}

const T_ORNAMENT* DBManager::queryOrnament(int key) const {
    return lookup(ornaments_, key, "queryOrnament", "queryOrnamentInstance not found nLevel:%d");
}

// Kill streaks and transfer points are not part of the start-up load; they are read at their first lookup.
const T_CONTINUUM_KILL* DBManager::queryContinuumKill(int id) {
    // An empty map means not loaded yet, so a table without rows, or one that cannot be read, is
    // tried again at each lookup.
    if (continuumKills_.empty()) loadTable(continuumKills_);
    return lookup(continuumKills_, id, "queryContinuumKill", "not found nID:%d");
}

const T_TRANSPORT* DBManager::queryTransport(int id) {
    if (transports_.empty()) loadTable(transports_);
    return lookup(transports_, id, "queryTransport", "not found nID:%d");
}

// Gives the scene's points in ascending key order, or an empty list when it has none. The pointers
// lead into the loaded table.
std::vector<const T_TRANSPORT*> DBManager::querySceneTransport(int sceneId) {
    if (transports_.empty()) loadTable(transports_);
    std::vector<const T_TRANSPORT*> points;
    for (const auto& [id, row] : transports_) {
        if (row.sceneId == sceneId) points.push_back(&row);
    }
    return points;
}

// Ids below 1 give null without a report. Repeats are refused only within one occupation, so if
// occupations 2 and 3 both hold goods id 500, the row of occupation 2 is returned.
const T_EQUIPMENT* DBManager::queryEquipment(int goodsId) const {
    if (goodsId < 1) return nullptr;
    for (const auto& table : equipment_) {
        if (const T_EQUIPMENT* row = find(table, goodsId)) return row;
    }
    MyAssert(__FILE__, __LINE__, "queryEquipment", "false", "not find queryEquipment nGoodId:%d", goodsId);
    return nullptr;
}

// The index counts from 0 in the order of loading: occupation 2 with index 0 is the first row read
// for that occupation, not the one with the lowest goods id.
const T_EQUIPMENT* DBManager::queryEquipmentOcc(int occupation, int index) const {
    if (occupation < 1 || occupation > 4 || index < 0 ||
        index >= static_cast<int>(equipmentOrder_[occupation - 1].size())) {
        MyAssert(__FILE__, __LINE__, "queryEquipmentOcc", "false", "not find queryEquipmentOcc occ:%d index:%d ",
                 occupation, index);
        return nullptr;
    }
    return find(equipment_[occupation - 1], equipmentOrder_[occupation - 1][index]);
}

// Map and order list grow together, so valid indexes for queryEquipmentOcc run from 0 to this size
// less one.
int DBManager::queryEquipmentSize(int occupation) const {
    if (occupation < 1 || occupation > 4) return 0;
    return static_cast<int>(equipment_[occupation - 1].size());
}

// Walks the table in key order, so among characters sharing a head the one with the lowest key is
// returned.
const T_CHARACTER* DBManager::queryCharacterForHeadId(int headId) const {
    for (const auto& [id, row] : characters_) {
        if (row.headId == headId) return &row;
    }
    return nullptr;
}

const T_CHARACTER* DBManager::queryCharacterForHunshi(int goodsId) const {
    for (const auto& [id, row] : characters_) {
        if (row.soulStoneId == goodsId) return &row;
    }
    // The universal soul stone stands in for one missing stone of any hero, and so belongs to none.
    constexpr int kUniversalSoulStone = 340001;
    if (goodsId != kUniversalSoulStone) {
        MyAssert(__FILE__, __LINE__, "queryCharacterForHunshi", "false", "queryCharacterForHunshi not found nID:%d",
                 goodsId);
    }
    return nullptr;
}

// Gives -1 for an unknown character, after queryCharacter has reported it.
int DBManager::queryCharacterToHunshi(int id) const {
    const T_CHARACTER* row = queryCharacter(id);
    return row ? row->soulStoneId : -1;
}

const T_NPC* DBManager::queryNpcForFuncion(int functionId) const {
    for (const auto& [id, row] : npcs_) {
        if (row.functionId == functionId) return &row;
    }
    return nullptr;
}

// The skill and level pair is not the table's key, so this searches row by row and returns null
// quietly when the skill has no such level.
const T_SKILL_UPGRADE* DBManager::querySkillUpgrade(int skillId, int level) const {
    for (const auto& [id, row] : skillUpgrades_) {
        if (row.skillId == skillId && row.level == level) return &row;
    }
    return nullptr;
}

const T_ORNAMENTINSTANCE* DBManager::queryOrnamentInstance(int type, int index) const {
    for (const auto& [id, row] : ornamentInstances_) {
        if (row.type == type && row.index == index) return &row;
    }
    return nullptr;
}

const T_ORNAMENTINSTANCE* DBManager::queryOrnamentInstanceforInstanceId(int instanceId) const {
    for (const auto& [id, row] : ornamentInstances_) {
        if (row.instanceId == instanceId) return &row;
    }
    return nullptr;
}

// This and the getters below turn a missing row into an empty text or 0, after the lookup has
// reported it.
std::string DBManager::queryGoodName(int id) const {
    const T_GOODMODEL* row = queryGoodModel(id);
    return row ? row->name : std::string();
}

std::string DBManager::queryGoodDesc(int id) const {
    const T_GOODMODEL* row = queryGoodModel(id);
    return row ? row->desc : std::string();
}

// A result of 0 can also be the row's own value; use queryGoodModel where a missing row must be
// told apart.
int DBManager::queryGoodBigIcon(int id) const {
    const T_GOODMODEL* row = queryGoodModel(id);
    return row ? row->iconId : 0;
}

int DBManager::queryGoodColor(int id) const {
    const T_GOODMODEL* row = queryGoodModel(id);
    return row ? row->quality : 0;
}

int DBManager::queryGoodSalePrice(int id) const {
    const T_GOODMODEL* row = queryGoodModel(id);
    return row ? row->salePrice : 0;
}

std::string DBManager::queryNPCName(int id) const {
    const T_NPC* row = queryNpc(id);
    return row ? row->name : std::string();
}

int DBManager::queryNPCIconID(int id) const {
    const T_NPC* row = queryNpc(id);
    return row ? row->iconId : 0;
}

int DBManager::queryOrnamentIcon(int key) const {
    const T_ORNAMENT* row = queryOrnament(key);
    return row ? row->iconId : 0;
}

std::string DBManager::queryTaskName(int taskId) const {
    const T_TASK* row = queryTask(taskId);
    return row ? row->name : std::string();
}

// Counts the rows in the file, not those in memory, so it can exceed the map's size when loading
// stopped early. SQLite cannot bind a table name as a parameter, so the name becomes part of the
// statement and must be a plain table name.
int DBManager::tableRowCount(std::string_view table) {
    return queryValue<int>(fmt::format("SELECT count(*) FROM {}", table), {});
}
