// What every server-message handler shares: installing it, raising events, prompts, refusals and tutorial steps.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/base/object.h"
#include "game/core/events/event_payloads.h"
#include "game/core/events/event_system.h"
#include "game/data/model/follower_data.h"
#include "game/protocol/instance.h"
#include "game/protocol/kinds.h"
#include "game/protocol/message_list.h"
#include "game/protocol/packet.h"
#include "game/protocol/records.h"

namespace Packets {

// The handler of a server message M is a specialisation Handler<M> with a static ExecuteHandler(M*), which runs
// inside the message's catch-all and is reported as <M>Handler_<id>. Every handler file has its own template, so
// that it installs exactly the handlers it writes.
namespace {
template <class M>
struct Handler {};
}  // namespace

// Installs the handler of each message of the lists that this file writes one for.
template <class... Lists>
void installHandlers() {
    const auto one = []<class M>() {
        if constexpr (requires { &Handler<M>::ExecuteHandler; }) HandlerSlot<M>::run = &Handler<M>::ExecuteHandler;
    };
    (Lists::forEach(one), ...);
}

}  // namespace Packets

namespace Handlers {

using engine::box;
using Events::CallbackEventID;
using Events::raise;

// Tip kind 5, the kind of every prompt a handler shows.
inline constexpr int kPromptKind = 5;

// Where prompts and the wait layer go; the screens' tip and wait layers unless replaced, as tests do.
struct Prompts {
    std::function<void(int showMsgId, const std::vector<std::string>& arguments, int kind)> showMsg;
    std::function<void(const std::string& text, int kind)> showText;
    std::function<void(int seconds)> showWaiting;
    std::function<void()> hideWaiting;
};
Prompts& prompts();
void showMsg(int showMsgId, const std::vector<std::string>& arguments = {}, int kind = kPromptKind);
void showText(const std::string& text, int kind = kPromptKind);
void showWaiting(int seconds);
void hideWaiting();

// What the handlers ask of the audio manager and the fight. Settings go to both by default; revivals need the
// game's hook, and without it nothing is revived.
struct WorldHooks {
    std::function<void(bool music, bool effects, bool skillNames)> applySettings;
    // False when the unit is not on the map.
    std::function<bool(int unitId, int unitType, int followerId, int hp, int mp)> reviveFollower;
};
WorldHooks& worldHooks();

// Which result values refuse an answer; each message has its own rule.
enum class Refusal { NonZero, AtLeastOne, AboveZero };
bool isRefusal(int result, Refusal rule);
// Shows the result's ShowMsg text when it is a refusal, and says whether it was.
bool refuse(int result, Refusal rule);

// Reports a tutorial step once: event 418 with the step, then event 411 with the analytics kind, the account, the
// player's character and server ids and name. Nothing when the step is already done.
void reportGuideStep(int guide, int statKind);

// Reports an id from the server that names nothing the client holds; the handler then skips that entry.
void reportUnknown(const char* handler, const char* what, int id);

// The player's values from a skill text "1001*3,1002*1": pairs of skill id and level, in order. An item without
// both parts is skipped.
struct SkillLevelItem {
    int skillId = 0;
    int level = 0;
};
std::vector<SkillLevelItem> parseSkillLevels(const std::string& text);

}  // namespace Handlers

class DataManager;
class InstanceDataTypeItem;
class OrnamentData;
class OrnamentItemData;
struct T_CHARACTER;
struct T_GOODMODEL;
struct T_ORNAMENT;
struct T_ORNAMENTINSTANCE;
struct T_CHAPTER;
struct T_INSTANCE;
struct T_RTASK;
struct T_SECTION;
struct T_INSTANCETYPE;

namespace Handlers {

// The run-time model that every handler updates, and its treasure store.
DataManager* data();
OrnamentData* store();
// Refreshes every line-up the hero stands in.
void refreshTeamsOf(FollowerData& hero);
// Event 380 with the main line-up's power gain, when there is one.
void raisePowerGain();
// Sets the level of each of the hero's skills that a skill text names.
void applySkillText(FollowerData& hero, const std::string& text);

// Formation index 0-4 shows at screen slots 0, 2, 4, 6, 8 and 5-9 at 1, 3, 5, 7, 9.
constexpr int UIPotionToIndex(int slot) {
    return slot % 2 == 0 ? slot / 2 : 5 + slot / 2;
}
constexpr int IndexToUIPotion(int index) {
    return index < 5 ? index * 2 : (index - 5) * 2 + 1;
}
// Static rows, or null (false) while the static database is not open.
const T_CHARACTER* characterRow(int heroId);
const T_CHARACTER* soulStoneOwner(int goodsId);
int characterAttribute(const T_CHARACTER& row);
const T_GOODMODEL* goodsRow(int goodsId);
const T_ORNAMENT* ornamentRow(int kindId);
const T_ORNAMENTINSTANCE* ornamentInstanceRow(int type, int index);
bool fillRow(T_CHAPTER& row);
bool fillRow(T_INSTANCE& row);
bool fillRow(T_RTASK& row);
bool fillRow(T_SECTION& row);
bool fillRow(T_INSTANCETYPE& row);

// Sums and differences of values from the wire, kept within an int.
constexpr int saturated(std::int64_t value) {
    return value > INT32_MAX ? INT32_MAX : value < INT32_MIN ? INT32_MIN : static_cast<int>(value);
}
// The quiz questions left: none while a wait runs, otherwise the total less today's.
std::int64_t questionsLeft(int waitSeconds, int total, int today);

// A treasure record of the store, from its long or its short wire form.
engine::Ref<OrnamentItemData> makeOrnament(const Packets::OrnamentRecord& record);
engine::Ref<OrnamentItemData> makeOrnament(const Packets::OrnamentBrief& record);

// The name of an instance, and "id(name)" of it for the analytics of a mission.
std::string instanceName(int instanceId);
std::string missionName(int instanceId);
// Keeps what the monsters of the battle being entered drop, by monster key.
void storeDrops(const std::vector<Packets::MonsterDrop>& drops);

// The chapter lines of a section (DB_TYPE_CHAPTER).
constexpr int kDemonLine = 301, kAngelLine = 302;

// A chapter's instance, whether it is a normal one (difficulty 1), its section and text; the section's chapter line and
// its number of pages.
struct ChapterFacts {
    int instanceId = 0;
    std::string text;
    bool normal = false;
    int line = 0;
    int section = 0;
    int pages = 0;
};
ChapterFacts chapterFacts(int chapterId);
// The task tracking of a won chapter: its difficulty, then its line; a hard one only when `hardToo`.
void trackChapterKind(const ChapterFacts& facts, bool hardToo);

// An instance type of the bar, from its wire entry.
engine::Ref<InstanceDataTypeItem> makeInstanceType(const Packets::InstanceTypeEntry& entry);

// Event 47 with its kind at byte 0.
void raisePlayerChanged(int kind);

// A hero of another line-up from its wire entry, at formation index `index`, with its skill levels; null, with a
// report in the handler's name, when the entry names no hero of the static database.
template <class Entry>
engine::Ref<FollowerData> opponentHero(const char* handler, const Entry& entry, int index) {
    const T_CHARACTER* row = characterRow(entry.characterSetupId);
    if (!row) {
        reportUnknown(handler, "hero", entry.characterSetupId);
        return nullptr;
    }
    engine::Ref<FollowerData> hero = FollowerData::create();
    hero->setCharacterSetupId(entry.characterSetupId);
    hero->setAttribute(characterAttribute(*row));
    hero->setStrength(entry.strength);
    hero->setIntelligence(entry.intelligence);
    hero->setAgility(entry.agility);
    hero->setStamina(entry.stamina);
    hero->setMaxHp(entry.maxHp);
    hero->setMaxMp(entry.maxMp);
    hero->setMoveSpeed(entry.moveSpeed);
    hero->setAttackSpeed(entry.attackSpeed);
    for (const SkillLevelItem& item : parseSkillLevels(entry.skills)) {
        if (item.skillId > 0 && item.level > 0)
            hero->addSkill(SkillData::create(item.skillId, static_cast<std::int16_t>(item.level)));
    }
    hero->setIndexId(index, 1);
    hero->setGrade(entry.grade);
    hero->setStarLevel(entry.starLevel);
    return hero;
}

}  // namespace Handlers
