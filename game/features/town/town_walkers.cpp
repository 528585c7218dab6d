#include "game/features/town/town_walkers.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/actions/actions.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "game/core/events/event_payloads.h"
#include "game/core/utils/random.h"
#include "game/data/model/data_manager.h"
#include "game/data/model/player_data.h"
#include "game/data/model/social_data.h"
#include "game/data/tables/db_manager.h"

namespace {

constexpr int kHeadBase = 9990000;  // a head id below this names a face; the figure's row is this much above
constexpr float kRoadEnd = 8800;
constexpr float kOwnReach = 9000;
constexpr int kBackFrom = 4760, kBackTo = 6040;  // where a returning player reappears
// The middle of the screen the town opens on (the strip at x = -5400), so that the player sees their own figure.
constexpr float kOwnStart = 1280 * 0.5f + 5400;
constexpr float kFigureScale = 2.3f;
const engine::Color kOwnColour(73, 227, 255);
const engine::Color kOtherColour(255, 255, 255);
constexpr float kNameGap = 8;  // points between names on one line, and between lines
constexpr float kNameSize = 16;
// The dark plate under a name, a little wider than the name and twice as tall.
constexpr const char* kNameBack = "20130603/ResourcesNew/UI_Back_Main_PlayerName.png";
constexpr float kNameBackWidth = 1.1f, kNameBackHeight = 2;

// The character row of a head: as the pack numbers heads, else in the long form that adds kHeadBase.
const T_CHARACTER* characterOfHead(DBManager& database, int headId) {
    if (const T_CHARACTER* row = database.queryCharacterForHeadId(headId)) return row;
    return headId <= kHeadBase - 1 ? database.queryCharacterForHeadId(headId + kHeadBase) : nullptr;
}

// The three steps of the sideways walk of an avatar's sheet.
engine::Animation walkCycle(const std::string& avatar) {
    engine::Animation cycle;
    cycle.delay = 0.15f;
    for (int i = 0; i < 3; ++i) {
        if (auto* frame = engine::SpriteFrameCache::instance().find(fmt::format("{}_5_2_{}.png", avatar, i))) {
            cycle.frames.emplace_back(frame);
        }
    }
    return cycle;
}

}  // namespace

std::vector<float> nameLifts(const std::vector<NameSpan>& spans, float gap) {
    std::vector<float> bottoms(spans.size());
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const NameSpan& name = spans[i];
        float& bottom = bottoms[i];
        bottom = name.base;
        // Each clash lifts the name over the one it meets, so the search ends within as many steps as names.
        for (bool lifted = true; lifted;) {
            lifted = false;
            for (std::size_t j = 0; j < i; ++j) {
                const NameSpan& other = spans[j];
                const float otherTop = bottoms[j] + other.height;
                const bool along = name.left < other.right + gap && other.left < name.right + gap;
                const bool across = bottom < otherTop + gap && bottoms[j] < bottom + name.height + gap;
                if (along && across) {
                    bottom = otherTop + gap;
                    lifted = true;
                }
            }
        }
    }
    std::vector<float> lifts(spans.size());
    for (std::size_t i = 0; i < spans.size(); ++i) lifts[i] = bottoms[i] - spans[i].base;
    return lifts;
}

TownWalker* TownWalker::create(int headId) {
    DBManager* database = DBManager::getInstance();
    const T_CHARACTER* row = database ? characterOfHead(*database, headId) : nullptr;
    if (!row) return nullptr;
    auto* walker = engine::create<TownWalker>();
    walker->headId_ = headId;
    walker->avatar_ = std::to_string(row->avatarId);
    walker->sheet_ = fmt::format("images/ai/{}_1.plist", walker->avatar_);
    // A sheet already in answers at once, inside this call.
    engine::TextureCache::instance().loadAsync(walker->sheet_,
                                               [keep = engine::Ref<TownWalker>(walker)](engine::Texture* picture) {
                                                   if (picture) keep->dress();
                                               });
    return walker;
}

void TownWalker::dress() {
    engine::Animation cycle = walkCycle(avatar_);
    if (cycle.frames.empty()) return;
    if (body_) body_->removeFromParent();
    body_ = engine::Sprite::createWithFrame(cycle.frames.front());
    body_->setAnchorPoint({0.5f, 0});
    body_->setScale(kFigureScale);
    body_->setFlippedX(facingLeft_);
    addChild(body_);
    body_->runAction(engine::forever(engine::animate(std::move(cycle))));
    nameBody();
    placeName();
}

void TownWalker::setOwn(bool own) {
    own_ = own;
    setTag(own ? kOwnTag : characterId);
    nameBody();
}

// Named for the driver's scripts, which tap another player's figure apart from the own one.
void TownWalker::nameBody() {
    if (body_) body_->setName(own_ ? "UIMainScrollOwnPlayer" : "UIMainScrollPlayer");
}

void TownWalker::showName(int level, const std::string& name, bool own) {
    if (!name_) {
        // Names pass in front of the buildings and their goods: the plate keeps them readable over any of them.
        nameBack_ = engine::Sprite::create(kNameBack);
        if (nameBack_) {
            nameBack_->setAnchorPoint({0.5f, 0});
            addChild(nameBack_, 1);
        }
        name_ = engine::Label::create("", "default", kNameSize);
        name_->setAnchorPoint({0.5f, 0.5f});
        addChild(name_, 2);
    }
    name_->setString(fmt::format("Lv.{} {}", level, name));
    name_->setColor(own ? kOwnColour : kOtherColour);
    placeName();
}

void TownWalker::placeName() {
    if (!name_) return;
    // A name with no figure under it would float over the road.
    name_->setVisible(dressed());
    if (nameBack_) nameBack_->setVisible(dressed());
    if (!dressed()) return;
    const engine::Size plate = nameSize();
    const float bottom = headHeight() + nameLift_;
    name_->setPosition({0, bottom + plate.height / 2});
    if (nameBack_) {
        const engine::Size back = nameBack_->contentSize();
        if (back.width > 0 && back.height > 0)
            nameBack_->setScale(plate.width / back.width, plate.height / back.height);
        nameBack_->setPosition({0, bottom});
    }
}

engine::Size TownWalker::nameSize() const {
    const engine::Size text = name_->contentSize();
    return {text.width * kNameBackWidth, text.height * kNameBackHeight};
}

float TownWalker::headHeight() const {
    // The sheets leave room above the head for raised weapons; the name sits just over the head itself.
    constexpr float kHeadShare = 0.72f;
    return body_ ? body_->contentSize().height * body_->scaleY() * kHeadShare + 4 : 0;
}

std::optional<NameSpan> TownWalker::nameSpan() const {
    if (!isVisible() || !name_ || !name_->isVisible()) return std::nullopt;
    const engine::Size plate = nameSize();
    return NameSpan{position().x - plate.width / 2, position().x + plate.width / 2, position().y + headHeight(),
                    plate.height};
}

void TownWalker::setNameLift(float lift) {
    if (lift == nameLift_) return;
    nameLift_ = lift;
    placeName();
}

void TownWalker::walkTo(float x) {
    stopActionByTag(kOwnTag);
    const float distance = std::fabs(x - position().x);
    facingLeft_ = x < position().x;
    if (body_) body_->setFlippedX(facingLeft_);
    const float speed = static_cast<float>(Utils::getRand(30, 60));
    const float wait = static_cast<float>(Utils::getRand(10, 100)) / 10;
    engine::Action* walk = runAction(engine::sequence(
        {engine::moveTo(distance / speed, {x, 0}), engine::delay(wait),
         engine::callFunction([this] { walkTo(static_cast<float>(Utils::getRand(0, static_cast<int>(kRoadEnd)))); })}));
    if (walk) walk->setTag(kOwnTag);
}

void TownWalker::wander(float wait) {
    stopActionByTag(kOwnTag);
    engine::Action* start =
        runAction(engine::sequence({engine::delay(wait), engine::callFunction([this] {
                                        walkTo(static_cast<float>(Utils::getRand(0, static_cast<int>(kRoadEnd))));
                                    })}));
    if (start) start->setTag(kOwnTag);
}

bool TownWalker::touches(engine::Vec2 world) const {
    return dressed() && isRunning() && isVisibleOnScreen() && body_->containsWorldPoint(world);
}

void TownWalker::onEnter() {
    engine::Node::onEnter();
    engine::TouchDispatcher::instance().add(this, kTouchPriority, false);
}

void TownWalker::onExit() {
    engine::TouchDispatcher::instance().remove(this);
    engine::Node::onExit();
}

bool TownWalker::onTouchBegan(const engine::Touch& touch) {
    return touches(touch.location);
}

void TownWalker::onTouchEnded(const engine::Touch& touch) {
    if (std::fabs(touch.location.x - touch.start.x) > kTapSlack || uppermostAt(parent(), touch.location) != this)
        return;
    Events::raise(Events::PlayerMessageRequest{.characterId = characterId});
}

TownWalker* TownWalker::uppermostAt(engine::Node* strip, engine::Vec2 world) {
    if (!strip) return nullptr;
    strip->sortChildren();
    const auto& figures = strip->children();
    for (auto figure = figures.rbegin(); figure != figures.rend(); ++figure) {
        auto* walker = dynamic_cast<TownWalker*>(figure->get());
        if (walker && walker->touches(world)) return walker;
    }
    return nullptr;
}

TownWalker* TownWalkers::make(engine::Node* strip, int id, int headId, bool own) {
    engine::Ref<TownWalker> walker;
    bool back = false;
    if (auto cached = cache_.find(id); cached != cache_.end() && !own) {
        // A player back in town walks again in the figure kept for them, unless they have changed their head.
        if (cached->second->headId() == headId) {
            walker = cached->second;
            back = true;
        }
        cache_.erase(cached);
    }
    if (!walker) walker = TownWalker::create(headId);
    if (!walker) return nullptr;
    walker->characterId = id;
    walker->setOwn(own);
    if (walker->parent()) walker->removeFromParent();
    strip->addChild(walker);
    // A returning player comes back near the middle of the town; a new one anywhere along the road.
    const float x = own    ? kOwnStart
                    : back ? static_cast<float>(Utils::getRand(kBackFrom, kBackTo))
                           : static_cast<float>(Utils::getRand(0, static_cast<int>(kRoadEnd)));
    walker->setPosition({x, 0});
    figures_.push_back(walker);
    walker->wander(static_cast<float>(Utils::getRand(10, 100)) / 10);
    return walker;
}

void TownWalkers::refresh(engine::Node* strip) {
    if (!strip) return;
    PlayersWalkData* list = DataManager::getInstance()->getPlayersWalkData();
    const PlayerData* me = DataManager::getInstance()->getPlayerData(true);
    std::vector<PlayersWalkData::Walker> entries = list->walkers;
    // Figures whose player is still listed stay and are renamed; the others go to the cache.
    for (auto figure = figures_.begin(); figure != figures_.end();) {
        const int id = (*figure)->characterId;
        const bool own = id == me->getCharacterId();
        auto entry = std::find_if(entries.begin(), entries.end(), [id](const auto& w) { return w.playerId == id; });
        if (entry != entries.end() || own) {
            const std::string name = own ? me->getName() : entry->name;
            (*figure)->showName(own ? me->getGrade() : entry->grade, name, own);
            if (entry != entries.end()) entries.erase(entry);
            ++figure;
        } else {
            cache_.try_emplace(id, *figure);
            (*figure)->removeFromParent();
            figure = figures_.erase(figure);
        }
    }
    // The own figure stands in the town whenever anyone walks it.
    if (!entries.empty() && !strip->childByTag(TownWalker::kOwnTag)) {
        if (TownWalker* own = make(strip, me->getCharacterId(), me->getHeadId(), true)) {
            own->showName(me->getGrade(), me->getName(), true);
        }
    }
    for (const auto& entry : entries) {
        if (entry.playerId == me->getCharacterId()) continue;
        if (TownWalker* walker = make(strip, entry.playerId, entry.value, false)) {
            walker->showName(entry.grade, entry.name, false);
        }
    }
}

void TownWalkers::keepNamesApart() {
    std::vector<TownWalker*> order;
    for (const auto& figure : figures_) {
        if (figure->tag() == TownWalker::kOwnTag)
            order.insert(order.begin(), figure.get());
        else
            order.push_back(figure.get());
    }
    std::vector<TownWalker*> shown;
    std::vector<NameSpan> spans;
    for (TownWalker* figure : order) {
        if (auto span = figure->nameSpan()) {
            shown.push_back(figure);
            spans.push_back(*span);
        } else {
            figure->setNameLift(0);
        }
    }
    const std::vector<float> lifts = nameLifts(spans, kNameGap);
    for (std::size_t i = 0; i < shown.size(); ++i) shown[i]->setNameLift(lifts[i]);
}

void TownWalkers::renameOwn(engine::Node* strip) {
    auto* own = strip ? dynamic_cast<TownWalker*>(strip->childByTag(TownWalker::kOwnTag)) : nullptr;
    if (!own) return;
    const PlayerData* me = DataManager::getInstance()->getPlayerData(true);
    own->showName(me->getGrade(), me->getName(), true);
}

void TownWalkers::walkOwnTo(engine::Node* strip, float x) {
    if (auto* own = strip ? dynamic_cast<TownWalker*>(strip->childByTag(TownWalker::kOwnTag)) : nullptr) {
        own->walkTo(std::clamp(x, 0.f, kOwnReach));
    }
}
