/*
 * Carries the work that the message handlers have in common. Prompts and settings pass through
 * replaceable hooks, held in function-local statics that are returned by reference, so a caller
 * can swap them at run time. Static rows come from the database manager, which may be null, and
 * wire records are turned into model objects on top of those lookups. The remaining helpers
 * combine these pieces into refusals, tutorial steps, mission names and task tracking, mostly by
 * raising events.
 */
#include "game/handlers/handler.h"

#include <cstdlib>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "game/core/diagnostics/assert.h"
#include "game/core/utils/strings.h"
#include "game/data/model/data_manager.h"
#include "game/data/tables/db_manager.h"
#include "game/protocol/session.h"
#include "game/ui/media/custom_audio.h"
#include "game/ui/screen/show_msg.h"
#include "game/ui/screen/tips.h"
#include "game/world/combat/fight_manager.h"

namespace Handlers {
namespace {

// The leading decimal number of a text, as atoi reads it, held within an int.
int toInt(const std::string& text) {
    // Read in 64 bits and then clamped, so "4294967297" gives 2147483647 and does not wrap to 1. A
    // text without leading digits gives 0.
    return saturated(std::strtoll(text.c_str(), nullptr, 10));
}

}  // namespace

// By default prompts go to the tip layer and the wait layer of the screens.
Prompts& prompts() {
    // Starts with all four hooks empty, and each function below tests its own hook, so replacing
    // one leaves the others on the screen layers.
    static Prompts installed;
    return installed;
}

// An installed hook takes over completely and no prompt object is built. Otherwise the arguments
// are streamed in order, and both they and the kind must be set before Show.
void showMsg(int showMsgId, const std::vector<std::string>& arguments, int kind) {
    if (prompts().showMsg) {
        prompts().showMsg(showMsgId, arguments, kind);
        return;
    }
    UIShowMsg prompt(showMsgId);
    for (const auto& argument : arguments) prompt << argument;
    prompt.type = kind;
    prompt.Show();
}

void showText(const std::string& text, int kind) {
    if (prompts().showText) {
        prompts().showText(text, kind);
        return;
    }
    // Built without a message id; the text itself is streamed in as the content.
    UIShowMsg prompt;
    prompt << text;
    prompt.type = kind;
    prompt.Show();
}

void showWaiting(int seconds) {
    if (prompts().showWaiting) {
        prompts().showWaiting(seconds);
    } else {
        UITipsWaiting::showUI(static_cast<float>(seconds));
    }
}

void hideWaiting() {
    if (prompts().hideWaiting) {
        prompts().hideWaiting();
    } else {
        UITipsWaiting::hideUI();
    }
}

// Only applySettings gets a default. The revival hook starts empty, and calling an empty
// std::function throws, so callers have to test it first.
WorldHooks& worldHooks() {
    static WorldHooks installed{[](bool music, bool effects, bool skillNames) {
        CustomAudio::getInstance()->setIsPlay(music);
        CustomAudio::getInstance()->setIsPlayEffect(effects);
        world::FightManager::getInstance().setIsSkillName(skillNames);
    }};
    return installed;
}

// For whole numbers AtLeastOne and AboveZero agree; the difference is NonZero, which also refuses
// negatives. With -1 only NonZero refuses.
bool isRefusal(int result, Refusal rule) {
    switch (rule) {
        case Refusal::NonZero: return result != 0;
        case Refusal::AtLeastOne: return result >= 1;
        case Refusal::AboveZero: return result > 0;
    }
    // Reached only by a value outside the enumeration, which then refuses nothing.
    return false;
}

// A true answer means the player has already been told, so the caller only has to stop.
bool refuse(int result, Refusal rule) {
    if (!isRefusal(result, rule)) return false;
    showMsg(result);
    return true;
}

void reportUnknown(const char* handler, const char* what, int id) {
    MyAssert(handler, 0, "ExecuteHandler", "FALSE", "unknown %s %d", what, id);
}

std::vector<SkillLevelItem> parseSkillLevels(const std::string& text) {
    std::vector<std::string> pieces;
    Utils::split(text, ",", pieces);
    std::vector<SkillLevelItem> items;
    for (const std::string& item : pieces) {
        const auto star = item.find('*');
        // In "1001*3" the star is at 4 and the size is 6, so 1001 and 3 are taken. In "1001*"
        // nothing follows the star and the item is dropped, as is one without a star.
        if (star != std::string::npos && star + 1 < item.size()) {
            items.push_back({toInt(item.substr(0, star)), toInt(item.substr(star + 1))});
        }
    }
    return items;
}

}  // namespace Handlers

namespace Handlers {

DataManager* data() {
    return DataManager::getInstance();
}

OrnamentData* store() {
    return data()->getOrnamentData();
}

void refreshTeamsOf(FollowerData& hero) {
    // The team id is a text that may hold several numbers, so a change to one hero can refresh
    // several line-ups.
    for (int team : Utils::splitNumbers(hero.getTeamId())) DataManager::getInstance()->getRankData(team)->refreshData();
}

void applySkillText(FollowerData& hero, const std::string& text) {
    for (const auto& item : parseSkillLevels(text)) hero.updateSkillData(item.skillId, item.level);
}

void raisePowerGain() {
    const std::int64_t gain = DataManager::getInstance()->getRankData(-1)->getPowerAdd();
    // Zero or a loss raises nothing; the test is made on the full 64-bit value, before it is
    // narrowed for the event.
    if (gain > 0) raise(Events::PowerChanged{.gain = static_cast<std::int32_t>(gain & 0xFFFFFFFF)});
}

std::int64_t questionsLeft(int waitSeconds, int total, int today) {
    // Widened before subtracting, so extreme values cannot overflow an int. The result is not held
    // at zero: a total of 10 with 12 today gives -2.
    return waitSeconds > 0 ? 0 : std::int64_t{total} - today;
}

void raisePlayerChanged(int kind) {
    raise(Events::PlayerDataChanged{.kind = kind});
}

void reportGuideStep(int guide, int statKind) {
    auto* data = DataManager::getInstance();
    // The state is read here but not set, so reporting only once depends on it being updated
    // elsewhere.
    if (data->getGuideState(guide)) return;
    raise(Events::GuideStateSend{.guide = guide});
    auto* player = data->getPlayerData(true);
    // Keeps the characters behind name.c_str() alive after this function returns; the next report
    // on the same thread overwrites them.
    static thread_local std::string name;
    name = player->getName();
    raise(Events::StatTrackEvent{.kind = statKind,
                                 .accountId = my_accountid,
                                 .characterId = player->getCharacterId(),
                                 .serverId = player->getSeverId(),
                                 .name = name.c_str()});
}

}  // namespace Handlers

namespace Handlers {

const T_CHARACTER* characterRow(int heroId) {
    DBManager* db = DBManager::getInstance();
    // The null check covers a manager that does not exist yet, so callers must be ready for null,
    // here and in the other row lookups.
    return db ? db->queryCharacter(heroId) : nullptr;
}

int characterAttribute(const T_CHARACTER& row) {
    return row.attribute;
}

const T_CHARACTER* soulStoneOwner(int goodsId) {
    DBManager* db = DBManager::getInstance();
    return db ? db->queryCharacterForHunshi(goodsId) : nullptr;
}

const T_GOODMODEL* goodsRow(int goodsId) {
    DBManager* db = DBManager::getInstance();
    return db ? db->queryGoodModel(goodsId) : nullptr;
}

const T_ORNAMENT* ornamentRow(int kindId) {
    DBManager* db = DBManager::getInstance();
    return db ? db->queryOrnament(kindId) : nullptr;
}

const T_ORNAMENTINSTANCE* ornamentInstanceRow(int type, int index) {
    DBManager* db = DBManager::getInstance();
    return db ? db->queryOrnamentInstance(type, index) : nullptr;
}

// True means that the database was there to ask, not that a row was found. On false the row keeps
// what the caller put in. The other overloads follow the same rule.
bool fillRow(T_CHAPTER& row) {
    DBManager* db = DBManager::getInstance();
    if (db) db->queryChapter(row);
    return db != nullptr;
}

bool fillRow(T_INSTANCE& row) {
    DBManager* db = DBManager::getInstance();
    if (db) db->queryInstance(row);
    return db != nullptr;
}

// Looked up by sectionId, where the chapter and instance rows use id.
bool fillRow(T_SECTION& row) {
    DBManager* db = DBManager::getInstance();
    if (db) db->querySection(row);
    return db != nullptr;
}

bool fillRow(T_INSTANCETYPE& row) {
    DBManager* db = DBManager::getInstance();
    if (db) db->queryInstanceType(row);
    return db != nullptr;
}

bool fillRow(T_RTASK& row) {
    DBManager* db = DBManager::getInstance();
    if (db) db->queryRTask(row);
    return db != nullptr;
}

}  // namespace Handlers

namespace Handlers {

Ref<OrnamentItemData> makeOrnament(const Packets::OrnamentRecord& record) {
    Ref<OrnamentItemData> treasure = OrnamentItemData::create();
    treasure->setOrnamentOnlyId(record.ornamentOnlyId);
    treasure->setOrnamentRealId(record.ornamentRealId);
    treasure->setQuality(record.quality);
    treasure->setCurrencyNum(record.currencyNum);
    treasure->setScroe(record.scroe);
    treasure->setIsLock(record.isLock);
    // The amount is taken from the same attributes that are added next, so the two agree.
    treasure->setNewAmount(static_cast<int>(record.attributes.size()));
    for (const auto& a : record.attributes) treasure->addEntry(a.valueKind, a.propertyType, a.value);
    return treasure;
}

// The short form carries no own id, currency number or lock, so these keep the values that create
// gives them.
Ref<OrnamentItemData> makeOrnament(const Packets::OrnamentBrief& record) {
    Ref<OrnamentItemData> treasure = OrnamentItemData::create();
    treasure->setOrnamentRealId(record.ornamentRealId);
    treasure->setQuality(record.quality);
    treasure->setScroe(record.scroe);
    treasure->setNewAmount(static_cast<int>(record.attributes.size()));
    for (const auto& a : record.attributes) treasure->addEntry(a.valueKind, a.propertyType, a.value);
    return treasure;
}

std::string instanceName(int instanceId) {
    T_INSTANCE row;
    row.id = instanceId;
    // The result is not checked: if nothing fills the row, the name returned is the row's default.
    fillRow(row);
    return row.name;
}

std::string missionName(int instanceId) {
    // Instance 12 named Cave gives "12(Cave)".
    return fmt::format("{}({})", instanceId, instanceName(instanceId));
}

void storeDrops(const std::vector<Packets::MonsterDrop>& drops) {
    data()->clearMonsterDeathDropGoods();
    for (const auto& drop : drops) data()->addMonsterDeathDropGoods(drop.goodsId, drop.monsterKey);
}

// Works in two steps, since the chapter row names its section and the section row holds the line
// and the pages. If the database is not open, the defaults come back: zeros, an empty text and not
// normal.
ChapterFacts chapterFacts(int chapterId) {
    ChapterFacts facts;
    T_CHAPTER chapter;
    chapter.id = chapterId;
    if (!fillRow(chapter)) return facts;
    facts.instanceId = chapter.instanceId;
    facts.normal = chapter.difficulty == 1;
    facts.section = chapter.sectionId;
    facts.text = chapter.chapterText;
    T_SECTION section;
    section.sectionId = facts.section;
    if (fillRow(section)) {
        facts.line = section.plotId;
        facts.pages = section.sectionPage;
    }
    return facts;
}

void trackChapterKind(const ChapterFacts& facts, bool hardToo) {
    if (facts.normal) {
        raise(Events::CE_TASK_TRACK_NORMAL_CHAPTER);
        if (facts.line == kDemonLine) raise(Events::CE_TASK_TRACK_DEMON_NORMAL_CHAPTER);
        if (facts.line == kAngelLine) raise(Events::CE_TASK_TRACK_ANGLE_NORMAL_CHAPTER);
    } else if (hardToo) {
        raise(Events::CE_TASK_TRACK_HARD_CHAPTER);
        if (facts.line == kDemonLine) raise(Events::CE_TASK_TRACK_DEMON_HARD_CHAPTER);
        if (facts.line == kAngelLine) raise(Events::CE_TASK_TRACK_ANGLE_HARD_CHAPTER);
    }
}

engine::Ref<InstanceDataTypeItem> makeInstanceType(const Packets::InstanceTypeEntry& entry) {
    engine::Ref<InstanceDataTypeItem> item = InstanceDataTypeItem::create();
    item->setInstanceTypeID(entry.instanceTypeId);
    // Only 1 means open; any other number from the wire counts as closed.
    item->setIsOpen(entry.isOpen == 1);
    item->setOpenTimeStr(entry.openTimeStr);
    item->setType(entry.type);
    item->setDesc(entry.desc);
    item->setRemainingTime(entry.remainingTime);
    item->setSpDiscount(entry.spDiscount);
    return item;
}

}  // namespace Handlers
