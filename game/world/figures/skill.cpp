/*
 * Builds skill definitions from table rows, runs the clocks of single skills and keeps the sets a
 * figure carries. A SkillBook holds the definitions by id; SkillControl::make looks one up and
 * wraps it in a Skill, which keeps only a pointer to it. The book therefore has to be set before
 * skills are added, and neither cleared nor destroyed while they are in use. Per frame,
 * updateSkill moves the cooldown clocks up and gathers the ids of ready passive skills in ready_.
 * A skill whose id has no definition still answers, with fixed defaults.
 */
#include "game/world/figures/skill.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <fmt/printf.h>

#include "game/core/utils/geometry.h"
#include "game/core/utils/random.h"
#include "game/core/utils/strings.h"
#include "game/data/model/battle_records.h"
#include "game/data/tables/db_manager.h"
#include "game/world/combat/attributes.h"

namespace world {
namespace {

// A resource column: values of 0 or less mean none.
int resource(int column) {
    return column > 0 ? column : -1;
}

}  // namespace

// The skill row gives what does not depend on the grade, such as range, timing and pictures; the
// upgrade row gives damage, cost and effects. A row distance of 6 cells becomes 96 pixels.
SkillDef skillFromRows(const T_SKILL& row, const T_SKILL_UPGRADE& grade) {
    SkillDef s;
    s.id = row.id;
    s.name = !row.name.empty() ? row.name : row.nameI18n;
    s.type = row.type;
    s.triggerType = row.triggerType;
    s.targetKind = row.targetType;
    s.chance = row.chance;
    s.useLimit = row.useLimit;
    s.order = row.targetOrder;
    s.distance = row.distance * 16;
    s.cooldownMs = row.cooldown;
    s.lagMs = row.lag;
    // A projectile resource makes the hit fly, at 300 px a second unless the row says otherwise.
    s.flySpeed = row.startResource > 0 ? (row.flySpeed > 0 ? row.flySpeed : 300) : 0;
    // A count of 0 or less in the row still reaches one target.
    s.teamCount = std::max(row.targetCount, 1);
    s.ratio = grade.ratio;
    s.flat = grade.flatAmount;
    s.costKind = grade.costKind;
    s.costValue = grade.costValue;
    s.costMode = grade.costMode;
    s.combine = row.combine == 1;
    s.effectResource = resource(row.effectResource);
    s.startResource = resource(row.startResource);
    s.endResource = resource(row.endResource);
    s.groundResource = resource(row.groundResource);
    s.soundId = row.soundId;
    s.flyType = row.flyType;
    s.effectIds = Utils::splitNumbers(grade.effectList);
    return s;
}

// The id goes into missing_ before the loader runs, so a load that fails is not tried again until
// clear(). The loader has to add the definition itself, as its true answer only leads to a second
// lookup. Later additions leave the returned pointer valid, because map nodes do not move; clear()
// ends it.
const SkillDef* SkillBook::find(int id) const {
    if (const auto it = skills_.find(id); it != skills_.end()) return &it->second;
    if (loader_ && id > 0 && missing_.insert(id).second && loader_(id)) {
        if (const auto it = skills_.find(id); it != skills_.end()) return &it->second;
    }
    // Stands in for the normal attack when neither the book nor the loader has its row. It is
    // built once and shared by all books.
    static const SkillDef kOrdinary = [] {
        SkillDef attack;
        attack.id = kOrdinaryAttack;
        attack.name = "attack";
        attack.cooldownMs = 1000;
        attack.lagMs = 300;
        // Eight cells, as the pack's row has it: beyond the six within which teams stand and fight.
        attack.distance = 8 * 16;
        return attack;
    }();
    return id == kOrdinaryAttack ? &kOrdinary : nullptr;
}

// The elapsed time starts at 0, so a skill with a cooldown has to wait it out before its first
// use. Without a definition the total is 0 as well, and CanUse is true at once.
Skill Skill::create(int id, const SkillDef* def) {
    Skill skill;
    skill.id_ = id;
    skill.def_ = def;
    if (def) {
        skill.totalCd_ = static_cast<float>(def->cooldownMs) / 1000.0f;
        skill.lagTotal_ = static_cast<float>(def->lagMs) / 1000.0f;
        skill.distance_ = def->distance;
    }
    return skill;
}

bool Skill::CanPlayForProbability() const {
    if (!def_) return false;
    // A chance of 2500 passes on draws 1 to 2500; 10000 always passes and 0 never does.
    return def_->chance >= Utils::getRand(1, 10000);
}

// With deduct false this only tests, so a caller can check the cost first and pay later.
bool Skill::CanPlayForConsume(BaseAttribute* figure, bool deduct) const {
    if (!figure || !def_) return false;
    // A share of the total is rounded up, so a small share still costs something: 333
    // ten-thousandths of 1050 is 34.97 and costs 35.
    const auto costOf = [this](int total) {
        return def_->costMode == 1
                   ? def_->costValue
                   : static_cast<int>(std::ceil(static_cast<double>(total) * def_->costValue / 10000.0));
    };
    switch (def_->costKind) {
        case 0: return true;
        case 1: {
            const int cost = costOf(figure->getTotalHp());
            // A cost equal to the current HP is refused, so paying cannot kill the caster. MP,
            // below, may be spent down to 0.
            if (cost >= figure->getHp()) return false;
            if (deduct) figure->setHp(figure->getHp() - cost);
            return true;
        }
        case 2: {
            const int cost = costOf(figure->getTotalMp());
            if (figure->getMp() < cost) return false;
            if (deduct) figure->setMp(figure->getMp() - cost);
            return true;
        }
        // A cost kind outside 0 to 2 makes the skill unaffordable rather than free.
        default: return false;
    }
}

// An unchanged speed returns early, so a total set through setTotalCDTime stays until the speed
// really changes. The new total is worked out from the row, not from the last total, so repeated
// changes do not pile up.
void Skill::setAttackSpeed(int attackSpeed) {
    if (attackSpeed == attackSpeed_ || !def_) return;
    attackSpeed_ = attackSpeed;
    // A positive divisor, whatever the attack speed says.
    const float divisor = std::max(static_cast<float>(attackSpeed) / 1000.0f + 1.0f, 0.1f);
    totalCd_ = static_cast<float>(def_->cooldownMs) / 1000.0f / divisor;
}

// A square of twice the distance around the centre, its corner cut to whole pixels: centre (200,
// 300) at distance 128 gives corner (72, 172) and sides of 256. Only the corner is held at 0 or
// above; the sides keep their length.
engine::Rect Skill::getAttackRect(engine::Vec2 centre) const {
    const float d = static_cast<float>(distance_);
    const float left = std::max(std::trunc(centre.x - d), 0.0f);
    const float bottom = std::max(std::trunc(centre.y - d), 0.0f);
    return engine::Rect(left, bottom, 2 * d, 2 * d);
}

std::string Skill::getName() const {
    return def_ ? def_->name : "skill is kong";
}
std::string Skill::getNameExc() const {
    return fmt::sprintf("%s !", getName());
}
int Skill::getType() const {
    return def_ ? def_->type : 1;
}
int Skill::getTrrigerType() const {
    return def_ ? def_->triggerType : 2;
}
int Skill::getSkillTagetType() const {
    return def_ ? def_->targetKind : 2;
}
int Skill::getUseLimit() const {
    return def_ ? def_->useLimit : 1;
}
int Skill::getSkillResId0() const {
    return def_ ? def_->effectResource : -1;
}
// The figure's own attack effect replaces the row's projectile, but only for the normal attack and
// only when it is above 0.
int Skill::getSkillResId1() const {
    if (id_ == kOrdinaryAttack && commonAttackEffect_ > 0) return commonAttackEffect_;
    return def_ ? def_->startResource : -1;
}
int Skill::getSkillResId2() const {
    return def_ ? def_->endResource : -1;
}
// Also answers 300 for a skill that has no projectile, so the definition's flySpeed, not this,
// tells whether a hit flies.
int Skill::getKillSpeed() const {
    return def_ && def_->flySpeed > 0 ? def_->flySpeed : 300;
}
int Skill::getSoundId() const {
    return def_ ? def_->soundId : 0;
}
bool Skill::isCombine() const {
    return def_ && def_->combine;
}
int Skill::getOrder() const {
    return def_ ? def_->order : 1;
}
int Skill::getFlyType() const {
    return def_ ? def_->flyType : 0;
}
int Skill::getSkillTeamNum() const {
    return def_ ? def_->teamCount : 1;
}
std::vector<int> Skill::getEffectId() const {
    return def_ ? def_->effectIds : std::vector<int>{};
}

// The normal attack is made again because its definition came from the previous book. The fresh
// skill has lost the figure's attack effect, which is put back. Skills already in the other sets
// keep the definitions they had.
void SkillControl::setSkillBook(const SkillBook* book) {
    book_ = book;
    normal_ = make(kOrdinaryAttack, 1);
    normal_.setCommonAttackEffect(commonAttackEffect_);
}

Skill SkillControl::make(int id, int grade) const {
    Skill skill = Skill::create(id, book_ ? book_->find(id) : nullptr);
    skill.setGrade(grade);
    return skill;
}

void SkillControl::updateSkill(float dt) {
    for (int id : passiveList_) {
        Skill* skill = passive_.find(id);
        if (!skill) continue;
        // The clock stops once the skill is ready, and the same frame that completes it also lists
        // it. Nothing here empties ready_, so a skill left uncast is appended again on the next
        // frame.
        if (!skill->CanUse()) skill->setCDTime(skill->getCDTime() + dt);
        if (skill->CanUse()) ready_.push_back(id);
    }
    // This clock runs on past its total, unlike the others; CanUse only compares, so the surplus
    // changes nothing.
    normal_.setCDTime(normal_.getCDTime() + dt);
    // By value alone: the keys' list is not read.
    for (auto* skills : {&initiative_, &combined_}) {
        for (std::size_t i = 0; i < skills->size(); ++i) {
            Skill& skill = skills->valueAt(i);
            if (!skill.CanUse()) skill.setCDTime(skill.getCDTime() + dt);
        }
    }
}

void SkillControl::setPassivityCommCD() {
    passive_.forEach([this](int, Skill& s) { s.setCDTime(std::max(0.0f, s.getCDTime() - passiveCommonCd_)); });
}

void SkillControl::setInitiativeCommCD() {
    initiative_.forEach([this](int, Skill& s) { s.setCDTime(std::max(0.0f, s.getCDTime() - initiativeCommonCd_)); });
}

void SkillControl::addInitiativeSkill(int id, int grade) {
    initiative_.insert(id, make(id, grade));
}

// The dictionary holds the skill and the list decides what updateSkill walks, so the two have to
// change together.
void SkillControl::addPassivitySkill(int id, int grade) {
    passive_.insert(id, make(id, grade));
    passiveList_.push_back(id);
}

void SkillControl::addCombinedSkill(int id, int grade) {
    combined_.insert(id, make(id, grade));
}

namespace {
// Parses "id*grade" entries and hands the good ones to add: "101*3,205,7*0" adds only 101 at grade
// 3. Text that is not a number reads as 0 and is skipped by the same test as a real 0.
template <class Add>
void addEntries(const std::string& list, Add add) {
    std::vector<std::string> entries;
    Utils::split(list, ",", entries);
    for (const std::string& entry : entries) {
        if (entry.empty()) continue;
        std::vector<std::string> parts;
        Utils::split(entry, "*", parts);
        if (parts.size() < 2) continue;
        const int id = std::atoi(parts[0].c_str()), grade = std::atoi(parts[1].c_str());
        if (id > 0 && grade > 0) add(id, grade);
    }
}
}  // namespace

void SkillControl::addPassivitySkill(const std::string& list) {
    addEntries(list, [this](int id, int grade) { addPassivitySkill(id, grade); });
}

void SkillControl::addInitiativeSkill(const std::string& list) {
    addEntries(list, [this](int id, int grade) { addInitiativeSkill(id, grade); });
}

// The list and ready_ hold ids into the dictionary, so they are emptied with it; otherwise ready_
// would still offer skills that are gone.
void SkillControl::cleanPassivitySkill() {
    passive_.clear();
    passiveList_.clear();
    ready_.clear();
}

// Answers 0 when there are not that many combination skills, so a caller can count n up until it
// gets 0.
int SkillControl::getCombinedSkillId(std::size_t n) const {
    const std::vector<int>& keys = combined_.order();
    return n < keys.size() ? keys[n] : 0;
}

void SkillControl::addScript(const std::string& ids) {
    DBManager* db = DBManager::getInstance();
    if (!db) return;
    for (int id : Utils::splitNumbers(ids)) {
        T_MONSTER_SCRIPT row;
        row.id = id;
        db->queryMonsterScript(row);
        if (row.type == 0) continue;  // no such step
        addScript(ScriptData::create(row));
    }
}

// The set holds a reference to the step and files it under the step's own id.
void SkillControl::addScript(ScriptData* step) {
    if (!step) return;
    if (step->getType() == 4) step->setIsComplete(true);
    scripts_.insert(step->getID(), engine::Ref<ScriptData>(step));
}

// Takes a copy, so the caller's skill may change or go afterwards. Null clears it, and
// getScriptSkill then answers null.
void SkillControl::setScriptSkill(const Skill* skill) {
    hasScriptSkill_ = skill != nullptr;
    scriptSkill_ = skill ? *skill : Skill{};
}

std::vector<int> SkillControl::getSkillAllEffctIDs() const {
    std::vector<int> ids;
    const auto add = [&ids](int id) {
        if (id > 0) ids.push_back(id);
    };
    initiative_.forEach([&](int, const Skill& s) {
        if (!s.def()) return;
        add(s.def()->effectResource), add(s.def()->endResource), add(s.def()->groundResource);
    });
    // Goes through getSkillResId1 for the projectile, so that the normal attack's replacement
    // effect is listed instead of the row's. The -1 of an absent resource is dropped by add.
    const auto addFour = [&](const Skill& s) {
        if (!s.def()) return;
        add(s.def()->effectResource), add(s.getSkillResId1()), add(s.def()->endResource);
        add(s.def()->groundResource);
    };
    passive_.forEach([&](int, const Skill& s) { addFour(s); });
    combined_.forEach([&](int, const Skill& s) { addFour(s); });
    addFour(normal_);
    return ids;
}

std::vector<int> SkillControl::getSkillAllSoundIDs() const {
    std::vector<int> sounds;
    const auto add = [&sounds](const Skill& s) {
        if (s.def() && s.def()->soundId > 0) sounds.push_back(s.def()->soundId);
    };
    initiative_.forEach([&](int, const Skill& s) { add(s); });
    passive_.forEach([&](int, const Skill& s) { add(s); });
    combined_.forEach([&](int, const Skill& s) { add(s); });
    add(normal_);
    return sounds;
}

std::vector<int> SkillControl::getSkillAllEffectRows() const {
    std::vector<int> rows;
    const auto add = [&rows](const Skill& s) {
        if (s.def()) rows.insert(rows.end(), s.def()->effectIds.begin(), s.def()->effectIds.end());
    };
    initiative_.forEach([&](int, const Skill& s) { add(s); });
    passive_.forEach([&](int, const Skill& s) { add(s); });
    combined_.forEach([&](int, const Skill& s) { add(s); });
    add(normal_);
    return rows;
}

// The normal attack is replaced rather than removed: its clock and attack speed start over, while
// the book and the attack effect stay.
void SkillControl::removeAllSkills() {
    initiative_.clear();
    cleanPassivitySkill();
    combined_.clear();
    scripts_.clear();
    setScriptSkill(nullptr);
    normal_ = make(kOrdinaryAttack, 1);
    normal_.setCommonAttackEffect(commonAttackEffect_);
}

}  // namespace world
