#include "game/world/figures/battle_view.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/actions/actions.h"
#include "engine/layout/timeline_player.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/surface.h"
#include "engine/scene/nine_slice_sprite.h"
#include "game/data/model/monster_data.h"
#include "game/data/model/text_split.h"
#include "game/data/tables/rows_heroes.h"
#include "game/ui/media/custom_asset_manager.h"
#include "game/ui/screen/ccb_loader.h"
#include "game/world/effects/bone_animat_manager.h"
#include "game/world/effects/combat_text.h"
#include "game/world/effects/effect_layer.h"
#include "game/world/map/game_map.h"
#include "game/world/map/walk_grid.h"

namespace world {
namespace {

constexpr float kFrameSeconds = 0.15f;
constexpr int kTextOrder = 100000;    // over every figure
constexpr int kBarsOrder = 50000;     // over every figure (their orders follow the map's rows), under the numbers
constexpr int kRingsOrder = 0;        // under every figure, over the ground
constexpr float kFigureScale = 2.5f;  // the sheets' frames are small beside the map's 16-pixel cells
constexpr float kBarHeight = 72;      // pixels above the feet until a frame is shown
constexpr float kBarGap = 4;          // pixels between the head and the HP bar
constexpr float kMarkGap = 16;        // pixels from the HP bar up to the middle of a summoned fighter's mark
constexpr float kNameGap = 6;         // pixels from the HP bar up to the foot of the name
constexpr float kNameSize = 18;
constexpr float kRingScale = 0.9f;    // the ring under the feet, about as wide as a drawn hero
constexpr float kBubbleWidth = 150;   // pixels of text a bubble line holds
constexpr float kBubbleLine = 20;     // pixels a further line of the bubble takes
constexpr float kBubbleTail = 22;     // pixels from the bubble's tail to its near edge, which stands over the head
constexpr float kStatusScale = 1.5f;  // a status's animation over its figure
constexpr float kStatusLift = 25;     // pixels above the feet
constexpr int kStatusOrder = 2;       // over the body, under the summon's mark and the bubble
constexpr float kTeamTopGap = 8;      // pixels from the highest head of a group up to its team's bar
constexpr const char* kNameBack = "20130603/ResourcesNew/UI_Back_Main_PlayerName.png";
constexpr const char* kOpenBoxLayout = "20130603/Files/Effect/EFFOpenBox.ccbi";
constexpr const char* kOpenBoxTimeline = "EFFOpenBox";
constexpr int kTransfigureKind = 15;  // the effect kinds that bring in figures of other looks
constexpr int kSummonKind = 18;

// The avatars an effect row makes figures show: the members of the teams it summons, the shape it transfigures into.
std::vector<int> looksOf(const T_SKILL_EFFECT& effect) {
    std::vector<int> looks;
    if (effect.kind == kTransfigureKind && effect.transfigurationId > 0) looks.push_back(effect.transfigurationId);
    if (effect.kind == kSummonKind) {
        for (const std::string& team : splitText(effect.summon, ',')) {
            const engine::Ref<MonsterData> data(MonsterData::createMonsterData(textNumber(team)));
            if (!data) continue;
            for (const engine::Ref<FollowerData>& member : data->getFollowerDatas()) {
                if (member && member->getAvatar() > 0) looks.push_back(member->getAvatar());
            }
        }
    }
    return looks;
}

engine::Node* bar(engine::Color color, float width, float height = 4) {
    auto* layer = engine::ColorLayer::create(color, engine::Size(width, height));
    layer->setIgnoreAnchorForPosition(true);
    return layer;
}

// The logical screen, which the window's letterbox shows whole at any size of the window, in the node's space.
engine::Rect screenIn(const engine::Node& node) {
    return node.drawnTransform().inverse().apply(engine::Rect(engine::Vec2(), engine::kLogicalSize));
}

// Whether a figure whose feet stand at `feet` shows on `screen`, be it only in part. The texts of a figure out of
// sight stay by it, off the screen, rather than crowd the screen's edge.
bool shows(engine::Vec2 feet, const engine::Rect& screen) {
    constexpr float kReach = 40;  // pixels of a figure that show beyond its feet
    return engine::Rect(screen.origin - engine::Vec2(kReach, kReach),
                        engine::Size(screen.size.width + 2 * kReach, screen.size.height + 2 * kReach))
        .contains(feet);
}

}  // namespace

void FigureView::addSheet(int avatar) {
    const std::string sheet = fmt::format("images/ai/{}_1.plist", avatar);
    if (sheets_) {
        sheets_->add(sheet);
    } else {
        engine::SpriteFrameCache::instance().addSheet(sheet);
    }
}

bool FigureView::init(int avatar, float barWidth, engine::Node* bars, engine::Node* rings, engine::OwnSheets* sheets) {
    sheets_ = sheets;
    avatar_ = look_ = avatar;
    barWidth_ = barWidth;
    bars_ = bars;
    rings_ = rings;
    engine::Node* barParent = bars ? bars : this;
    addSheet(avatar);
    body_ = engine::Sprite::create();
    body_->setAnchorPoint({0.5f, 0.1f});
    body_->setScale(kFigureScale);
    addChild(body_);
    hpBack_ = bar(engine::Color(40, 10, 10, 220), barWidth_);
    hpBack_->setPosition(-barWidth_ / 2, kBarHeight);
    barParent->addChild(hpBack_, 1);
    hpFill_ = bar(engine::Color(60, 220, 70, 255), barWidth_);
    hpFill_->setPosition(-barWidth_ / 2, kBarHeight);
    barParent->addChild(hpFill_, 2);
    return true;
}

void FigureView::leave() {
    // Status animations still playing go back to their pools.
    for (const auto& entry : statuses_) {
        if (ours(entry.second)) GameMap::magicCallBackDown(entry.second.node.get());
    }
    statuses_.clear();
    if (bars_) {
        hpBack_->removeFromParent();
        hpFill_->removeFromParent();
    }
    if (rings_ && ring_) ring_->removeFromParent();
    for (const engine::Ref<engine::Sprite>& ghost : ghosts_) ghost->removeFromParent();
    ghosts_.clear();
    removeFromParent();
}

void FigureView::leaveTrail(float chargeSeconds, float dt) {
    if (chargeSeconds <= 0 || !parent()) {
        trailClock_ = 0;
        return;
    }
    const float every = chargeSeconds / 5;
    trailClock_ += dt;
    if (trailClock_ < every) return;
    trailClock_ -= every;
    // A faded ghost is free again.
    engine::Sprite* ghost = nullptr;
    for (const engine::Ref<engine::Sprite>& kept : ghosts_) {
        if (!kept->isVisible()) ghost = kept.get();
    }
    if (!ghost) {
        ghosts_.push_back(engine::Ref<engine::Sprite>(engine::Sprite::create()));
        ghost = ghosts_.back().get();
        parent()->addChild(ghost, zOrder() - 1);
    }
    ghost->setSpriteFrame(body_->spriteFrame());
    ghost->setAnchorPoint(body_->anchorPoint());
    ghost->setScale(body_->scaleX());
    ghost->setRotation(body_->rotation());
    ghost->setFlippedX(body_->isFlippedX());
    ghost->setPosition(position() + body_->position());
    ghost->setOpacity(150);
    ghost->setVisible(true);
    ghost->stopAllActions();
    ghost->runAction(engine::sequence({engine::ease(engine::fadeOut(1.0f), engine::Ease::sineOut()), engine::hide()}));
}

void FigureView::follow(const BaseSprite& member, int facing, float dt, const SpecialEffectsManager* motions) {
    setPosition(member.position);
    const bool dead = member.IsDeath();
    // A fallen figure says so by its name, for whoever reads the field: it lies there until its dying ends.
    if (dead != fallen_) {
        fallen_ = dead;
        setName(dead ? "FigureFallen" : "");
    }
    // A member charges alone (a skill's charge) or with its whole team (a swipe).
    const bool charging = (motions && motions->getCharge(member)) || (member.team && member.team->getCharge());
    const bool moving = member.state == kWalking || charging;
    // A charge runs its legs three times as fast.
    if (!dead && (moving || member.state == kAttacking)) clock_ += charging ? 3 * dt : dt;
    const int row = facing <= 4 ? facing : 8 - facing;
    const int frame = dead ? 0 : static_cast<int>(clock_ / kFrameSeconds) % 3;
    const int look = member.transfiguredAs() > 0 ? member.transfiguredAs() : avatar_;
    if (look != look_) {
        look_ = look;
        shownFrame_ = -1;
        addSheet(look);
    }
    const int key = row * 3 + frame;
    if (key != shownFrame_) {
        shownFrame_ = key;
        body_->setSpriteFrame(fmt::format("{}_5_{}_{}.png", look_, row, frame));
    }
    body_->setFlippedX(facing > 4);
    // A figure under Larger grows by its factor.
    body_->setScale(kFigureScale * (member.is(Status::Larger) ? member.block(Status::Larger).value : 1.0f));
    if (member.hitsTaken != hitsSeen_) {
        if (hitsSeen_ >= 0 && member.hitsTaken > hitsSeen_) shake();
        hitsSeen_ = member.hitsTaken;
    }
    const float lift = motions && !dead ? motions->jumpHeight(member) : 0;
    // A shake moves the body sideways as it runs; it ends back over the feet.
    body_->setPosition(body_->actionByTag(kShakeTag) ? body_->position().x : 0, lift);
    // A charge leans into its run.
    body_->setRotation(dead ? 90.0f : charging ? (facing > 4 ? -12.0f : 12.0f) : 0.0f);
    // The HP bar rides just over the head, which stands at about half the frame's height, padding included.
    float top = body_->contentSize().height * 0.55f * body_->scaleY() + kBarGap;
    if (top <= kBarGap) top = kBarHeight;
    headTop_ = top;
    // A bar kept apart stands where it would stand in the figure.
    const engine::Vec2 barAt = engine::Vec2(-barWidth_ / 2, top + lift) + (bars_ ? position() : engine::Vec2());
    hpBack_->setPosition(barAt);
    hpFill_->setPosition(barAt);
    // Under cover a figure shows through it.
    body_->setOpacity(dead ? 90 : member.getIsActionOpacity() ? 100 : 255);
    const float share =
        member.getTotalHp() > 0 ? static_cast<float>(member.getHp()) / static_cast<float>(member.getTotalHp()) : 0;
    hpFill_->setScaleX(std::clamp(share, 0.0f, 1.0f));
    // The name and the bar over the head show only while the member shows its top, as a hero never does.
    const bool topShown = member.getVisibleTop() && !dead;
    hpFill_->setVisible(topShown && (!bars_ || isVisible()));
    hpBack_->setVisible(topShown && (!bars_ || isVisible()));
    showName(member, topShown, barAt.y - (bars_ ? position().y : 0));
    crown_ = top + 4;
    if (name_ && name_->isVisible()) crown_ = std::max(crown_, name_->position().y + name_->contentSize().height);

    const int side = member.getWalkingOwnSide() ? 1 : 0;
    if (side != ringSide_) {
        ringSide_ = side;
        if (ring_) ring_->removeFromParent();
        // From the characters' atlas, as the figures draw, so that a figure and its ring go in one batch.
        const engine::Ref<engine::SpriteFrame> ring = engine::SpriteFrameCache::instance().pictureFrame(
            side ? CustomAssetManager::kOwnRing : CustomAssetManager::kOtherRing);
        ring_ = ring ? engine::Sprite::createWithFrame(ring) : nullptr;
        if (ring_) {
            ring_->setScale(kRingScale);
            ring_->setOpacity(170);
            if (rings_) {
                rings_->addChild(ring_);
            } else {
                addChild(ring_, -1);
            }
        }
    }
    if (ring_) {
        ring_->setVisible(!dead && member.walkingBg() && (!rings_ || isVisible()));
        if (rings_) ring_->setPosition(position());
    }

    const int summonSide = member.summonShown() ? (member.summonOwnSide() ? 1 : 0) : -1;
    if (summonSide != summonSide_) {
        summonSide_ = summonSide;
        if (summon_) summon_->removeFromParent();
        summon_ = summonSide < 0
                      ? nullptr
                      : engine::Sprite::createWithFrameName(summonSide ? "UI_Character_Icon_Occupation_3.png"
                                                                       : "UI_Character_Icon_Occupation_3_red.png");
        if (summon_) {
            summon_->setScale(0.9f);
            addChild(summon_, 3);
        }
    }
    if (summon_) {
        summon_->setVisible(!dead);
        summon_->setPosition(0, top + lift + kMarkGap);
        crown_ = std::max(crown_, top + kMarkGap + summon_->contentSize().height * summon_->scaleY() / 2);
    }
    showBubble(member, facing, top + lift + (summon_ ? kMarkGap * 2 : kBarGap * 2));
    showStatuses(member);
    leaveTrail(motions && !dead ? motions->chargeTime(member) : 0, dt);
}

void FigureView::showName(const BaseSprite& member, bool shown, float barY) {
    if (!shown || member.getName().empty()) {
        if (name_) name_->setVisible(false);
        return;
    }
    if (!name_ || name_->string() != member.getName()) {
        if (name_) name_->removeFromParent();
        name_ = engine::Label::create(member.getName(), "font.ttf", kNameSize);
        if (!name_) return;
        name_->setColor(engine::Color(0, 0, 0, 255));
        name_->setAnchorPoint({0.5f, 0});
        addChild(name_, 3);
    }
    name_->setVisible(true);
    name_->setPosition(0, barY + kNameGap);
}

void FigureView::shake() {
    body_->stopActionByTag(kShakeTag);
    body_->setPosition(0, body_->position().y);
    engine::Sprite* body = body_;
    engine::Action* shake =
        body_->runAction(engine::sequence({engine::moveBy(0.03f, {5, 0}), engine::moveBy(0.06f, {-10, 0}),
                                           engine::moveBy(0.03f, {5, 0}),
                                           engine::callFunction([body] { body->setPosition(0, body->position().y); })}));
    shake->setTag(kShakeTag);
}

engine::Node* FigureView::statusAnimation(int kind) const {
    const auto it = statuses_.find(kind);
    return it != statuses_.end() && ours(it->second) ? it->second.node.get() : nullptr;
}

void FigureView::showStatuses(const BaseSprite& member) {
    if (member.effectNodes.empty() && statuses_.empty()) return;
    for (auto it = statuses_.begin(); it != statuses_.end();) {
        const auto carried = member.effectNodes.find(it->first);
        if (carried != member.effectNodes.end() && carried->second == it->second.animationId) {
            ++it;
            continue;
        }
        if (ours(it->second)) GameMap::magicCallBackDown(it->second.node.get());
        it = statuses_.erase(it);
    }
    for (const auto& [kind, animationId] : member.effectNodes) {
        if (statuses_.count(kind)) continue;
        StatusShown& shown = statuses_[kind];
        shown.animationId = animationId;
        const T_RESOURCE* row = CBoneAnimatManager::row(animationId);
        engine::Node* node = row ? CBoneAnimatManager::getInstance().getBoneAnimat(animationId, true) : nullptr;
        auto* player = node ? engine::layout::TimelinePlayer::of(node) : nullptr;
        const std::string timeline = fmt::format("{}", animationId);
        const std::vector<std::string> names = player ? player->names() : std::vector<std::string>();
        if (std::find(names.begin(), names.end(), timeline) == names.end()) continue;
        node->setTag(1);
        node->setVisible(true);
        node->setScale(kStatusScale);
        node->setPosition(static_cast<float>(row->offsetX), static_cast<float>(row->offsetY) + kStatusLift);
        if (node->parent() != this) {
            node->removeFromParent(false);
            addChild(node, kStatusOrder);
        }
        const bool keep = row->keep >= 1;
        player->setCompletion([keep](engine::Node* root, const std::string&) {
            if (!keep) GameMap::magicCallBackDown(root);
        });
        player->play(timeline);
        shown.node = node;
    }
}

void FigureView::showBubble(const BaseSprite& member, int facing, float headTop) {
    const bool speaking = member.talkLeft() > 0 && !member.talkText().empty() && !member.IsDeath();
    if (!speaking) {
        if (bubble_) bubble_->setVisible(false);
        return;
    }
    if (!bubble_ || member.talkText() != bubbleShown_) {
        if (bubble_) bubble_->removeFromParent();
        bubble_ = nullptr;
        bubbleShown_ = member.talkText();
        // Facing right the bubble opens to the left of the head, its tail on its right; otherwise to the right.
        bubbleLeft_ = facing >= 1 && facing <= 3;
        engine::NineSliceSprite* back = engine::NineSliceSprite::createWithFrameName(
            bubbleLeft_ ? "talkbackleft.png" : "talkbackright.png", engine::Rect(18, 20, 54, 26));
        engine::Label* measure = engine::Label::create(bubbleShown_, "font.ttf", 18);
        if (!back || !measure) return;
        const float w = std::min(measure->contentSize().width, kBubbleWidth);
        const float h = std::ceil(measure->contentSize().width / kBubbleWidth) * kBubbleLine + 20;
        back->setAnchorPoint({0, 0});
        back->setContentSize({w + 40, h + 24});
        back->setOpacity(230);
        bubbleText_ = engine::Label::create(bubbleShown_, "font.ttf", 18, engine::Size(w + 4, 0), engine::HAlign::Left);
        if (!bubbleText_) return;
        bubbleText_->setColor(engine::Color(40, 26, 12, 255));
        bubbleText_->setAnchorPoint({0.5f, 0.5f});
        bubbleText_->setPosition((w + 40) / 2, 24 + h / 2);
        back->addChild(bubbleText_);
        bubble_ = back;
        addChild(bubble_, 4);
    }
    bubble_->setVisible(true);
    talkLeft_ = member.talkLeft();
    keepBubbleOnScreen(headTop);
}

// A bubble stands where its side puts it; one that would leave the screen there opens on the head's other side
// when that keeps more of it in sight, and what still sticks out, at the top say, moves in.
void FigureView::keepBubbleOnScreen(float headTop) {
    engine::NineSliceSprite* back = bubble_;
    const float width = back->contentSize().width;
    const engine::Rect screen = screenIn(*this);
    const auto boxOn = [&](bool left) {
        return engine::Rect(left ? -width + kBubbleTail : -kBubbleTail, headTop, width, back->contentSize().height);
    };
    if (!shows({}, screen)) {
        bubble_->setPosition(boxOn(bubbleLeft_).origin);
        return;
    }
    const auto outside = [&](const engine::Rect& box) { return std::fabs(engine::shiftInto(box, screen).x); };
    bool left = bubbleLeft_;
    if (outside(boxOn(left)) > 0 && outside(boxOn(!left)) < outside(boxOn(left))) left = !left;
    back->setSpriteFrame(engine::SpriteFrameCache::instance().find(left ? "talkbackleft.png" : "talkbackright.png"));
    const engine::Rect box = boxOn(left);
    bubble_->setPosition(box.origin + engine::shiftInto(box, screen));
}

bool TeamTopView::init(const std::string& name, bool ownSide) {
    engine::Node* frame = bar(engine::Color(0, 0, 0, 200), kBarWidth + 2, kBarHeight + 2);
    frame->setPosition(-kBarWidth / 2 - 1, -1);
    addChild(frame, 0);
    engine::Node* back = bar(engine::Color(60, 16, 12, 230), kBarWidth, kBarHeight);
    back->setPosition(-kBarWidth / 2, 0);
    addChild(back, 1);
    // A foe's health runs out in red, that of a team called to the own side in the green of the own figures.
    fill_ = bar(ownSide ? engine::Color(60, 220, 70, 255) : engine::Color(215, 48, 36, 255), kBarWidth, kBarHeight);
    fill_->setPosition(-kBarWidth / 2, 0);
    addChild(fill_, 2);
    if (name.empty()) return true;
    name_ = engine::Label::create(name, "font.ttf", kNameSize);
    if (!name_) return true;
    name_->setColor(engine::Color(255, 240, 215, 255));
    name_->setAnchorPoint({0.5f, 0});
    name_->setPosition(0, kBarHeight + kNameGap);
    addChild(name_, 4);
    // The name reads on any ground over its own plate.
    nameBack_ = engine::Sprite::create(kNameBack);
    if (nameBack_ && nameBack_->contentSize().width > 0 && nameBack_->contentSize().height > 0) {
        const engine::Size label = name_->contentSize(), plate = nameBack_->contentSize();
        nameBack_->setScaleX((label.width + 20) / plate.width);
        nameBack_->setScaleY((label.height + 2) / plate.height);
        nameBack_->setPosition(0, name_->position().y + label.height / 2);
        addChild(nameBack_, 3);
    }
    return true;
}

void TeamTopView::place(engine::Vec2 at, float share) {
    setPosition(at);
    fill_->setScaleX(std::clamp(share, 0.0f, 1.0f));
}

engine::Rect TeamTopView::box() const {
    float left = -kBarWidth / 2 - 1, right = kBarWidth / 2 + 1, high = kBarHeight + 1;
    for (const engine::Node* part :
         {static_cast<const engine::Node*>(name_), static_cast<const engine::Node*>(nameBack_)}) {
        if (!part) continue;
        const engine::Rect b = part->boundingBox();
        left = std::min(left, b.minX());
        right = std::max(right, b.maxX());
        high = std::max(high, b.maxY());
    }
    return engine::Rect(position().x + left, position().y - 1, right - left, high + 1);
}

bool BattleView::init(FightManager* fight, int mapId, engine::Size mapCells, std::array<std::vector<int>, 2> avatars) {
    fight_ = fight;
    mapId_ = mapId;
    mapCells_ = mapCells;
    avatars_ = std::move(avatars);
    for (auto& list : avatars_) {
        if (list.empty()) list.push_back(10000);
    }
    setAnchorPoint({0, 0});
    engine::SpriteFrameCache::instance().addSheet(kNumberSheet);
    placeGround();
    effects_.attach(fight, this);
    return true;
}

bool BattleView::initFigures(FightManager* fight, engine::Size mapCells, std::array<std::vector<int>, 2> avatars) {
    fight_ = fight;
    mapCells_ = mapCells;
    avatars_ = std::move(avatars);
    if (avatars_[0].empty()) avatars_[0].push_back(10001);
    if (avatars_[1].empty()) avatars_[1].push_back(20001);
    camera_ = false;
    setAnchorPoint({0, 0});
    engine::SpriteFrameCache::instance().addSheet(kNumberSheet);
    // The scene draws the fight's projectiles and hit effects on its map.
    return true;
}

void BattleView::placeGround() {
    const int columns = static_cast<int>(mapCells_.width) * 16 / 256,
              rows = static_cast<int>(mapCells_.height) * 16 / 256;
    for (int a = 0; a < columns; ++a) {
        for (int b = 0; b < rows; ++b) {
            engine::Sprite* block =
                engine::Sprite::create(fmt::format("tmap/{}/layer_{:02d}_{:02d}.jpg", mapId_, b, a));
            if (!block) continue;
            block->setAnchorPoint({0, 0});
            // Rows of pictures count from the bottom of the map, as block rows do.
            block->setPosition(256.0f * static_cast<float>(a), 256.0f * static_cast<float>(b));
            addChild(block, -1000);
        }
    }
}

void BattleView::onEnter() {
    engine::Layer::onEnter();
    engine::TouchDispatcher::instance().add(this, kFigureTouchPriority, true);
}

void BattleView::onExit() {
    engine::TouchDispatcher::instance().remove(this);
    engine::Layer::onExit();
}

bool BattleView::onTouchBegan(const engine::Touch& touch) {
    if (!fight_ || !isVisible()) return false;
    // Over the world's map the map's camera and scale place the point; a view of its own moves itself.
    const engine::Vec2 point =
        camera_ ? convertToNodeSpace(touch.location) : GameMap::getInstance()->getUIToMap(touch.location);
    for (Follower* member : fight_->followers()) {
        if (member->IsDeath() || !member->touchBegan(point)) continue;
        fight_->clickSpriteCallBack(member);
        return true;
    }
    return false;
}

int BattleView::facingOf(engine::Vec2 v) {
    if (v.x == 0 && v.y == 0) return 4;
    const float degrees = std::atan2(v.x, v.y) * 180.0f / 3.14159265f;  // clockwise from up
    const int sector = static_cast<int>(std::floor((degrees + 360.0f + 22.5f) / 45.0f)) % 8;
    return sector;
}

void BattleView::showNumbers(BaseSprite& member) {
    if (member.shownNumbers.empty() && member.shownStatuses.empty()) return;
    if (!texts_) {
        texts_ = engine::create<engine::Node>();
        addChild(texts_, kTextOrder);
    }
    // Each text begins over the figure's head, as high as its HP bar, give or take the layer's jitter.
    const FigureView* view = figure(member.getID());
    const engine::Size size(0, view ? view->headTop() : kBarHeight);
    EffectLayer* layer = EffectLayer::getInstance();
    for (const BaseSprite::ShownNumber& shown : member.shownNumbers)
        layer->showMessage(shown.value, shown.type, member.position, size, true, member.getDirection(), texts_);
    member.shownNumbers.clear();
    // A status that begins shows its picture once; a kind without a picture shows nothing.
    for (const int kind : member.shownStatuses)
        layer->showMessage(kind, FIGURE_BUFF, member.position, size, true, member.getDirection(), texts_);
    member.shownStatuses.clear();
}

void BattleView::showTeamTops() {
    const bool crowd = fight_->getIsCamp();
    std::vector<TeamTopView*> shown;
    for (BaseSprite* team : fight_->teams()) {
        if (crowd || !dynamic_cast<const GeneralMonster*>(team)) continue;
        // The group is its living members in sight; members that show their own tops (an escort) need no other.
        float left = 1e9f, right = -1e9f, crown = -1e9f;
        bool ownTops = true;
        for (const BaseSprite* member : team->members()) {
            const FigureView* view = member->IsDeath() ? nullptr : figure(member->getID());
            if (!view || !view->isVisible()) continue;
            ownTops = ownTops && member->getVisibleTop();
            left = std::min(left, member->position.x);
            right = std::max(right, member->position.x);
            crown = std::max(crown, member->position.y + view->crown());
        }
        const bool showing = team->getVisibleTop() && team->getVisible() && team->alive() && left <= right && !ownTops;
        auto found = teamTops_.find(team->getID());
        if (!showing && found == teamTops_.end()) continue;
        TeamTop& top = found != teamTops_.end() ? found->second : teamTops_[team->getID()];
        const std::string& name = team->getName();
        if (!top.view || top.team != team || (top.view->nameLabel() ? top.view->nameLabel()->string() : "") != name) {
            if (top.view) top.view->removeFromParent();
            top = TeamTop{};
            top.team = team;
            top.view = engine::makeRef<TeamTopView>();
            top.view->init(name, team->side == 0);
            addChild(top.view.get(), kBarsOrder);
        }
        top.seen = pass_;
        // The team's health: what its members have left of all they had, a fallen one nothing, also once the team
        // has moved it from its members to its fallen. A sprite taken back for a new team has forgotten both.
        for (const BaseSprite* member : team->members()) top.totals[member->getID()] = member->getTotalHp();
        const std::vector<int>& fallen = team->removedMembers();
        std::erase_if(top.totals, [&](const auto& entry) {
            return !team->memberById(entry.first) &&
                   std::find(fallen.begin(), fallen.end(), entry.first) == fallen.end();
        });
        top.view->setVisible(showing);
        if (!showing) continue;
        long long hp = 0, total = 0;
        for (const auto& [id, most] : top.totals) {
            const BaseSprite* member = team->memberById(id);
            if (member && !member->IsDeath()) hp += std::clamp(member->getHp(), 0, std::max(most, 0));
            total += std::max(most, 0);
        }
        top.view->place({(left + right) / 2, crown + kTeamTopGap},
                        total > 0 ? static_cast<float>(hp) / static_cast<float>(total) : 0.0f);
        shown.push_back(top.view.get());
    }
    // A team that left the fight takes its top with it.
    std::erase_if(teamTops_, [this](auto& entry) {
        if (entry.second.seen == pass_) return false;
        if (entry.second.view) entry.second.view->removeFromParent();
        return true;
    });
    // Groups that mingle would write their names over each other: the lowest top stays, and one that meets a top
    // already placed rises over it.
    std::stable_sort(shown.begin(), shown.end(),
                     [](const TeamTopView* a, const TeamTopView* b) { return a->position().y < b->position().y; });
    std::vector<engine::Rect> placed;
    for (TeamTopView* top : shown) {
        for (bool moved = true; moved;) {
            moved = false;
            const engine::Rect box = top->box();
            for (const engine::Rect& other : placed) {
                if (!other.intersects(box)) continue;
                top->setPosition(top->position().x, top->position().y + other.maxY() + 2 - box.minY());
                moved = true;
                break;
            }
        }
        placed.push_back(top->box());
    }
}

TeamTopView* BattleView::teamTop(int teamId) const {
    const auto it = teamTops_.find(teamId);
    return it == teamTops_.end() || !it->second.view->isVisible() ? nullptr : it->second.view.get();
}

// Neighbours that call out together would cover each other's words, and a bubble would cover a monster team's
// name and bar: the bubble that began first keeps its place where no team's top stands, and each takes the nearest
// place, just over or just under a top or a bubble placed before it, that is on the screen and that none of those
// covers; where none is free it stays.
void BattleView::keepBubblesApart() {
    std::vector<FigureView*> speaking;
    for (const auto& [id, figure] : figures_) {
        const engine::Node* bubble = figure.view->bubble();
        if (figure.view->isVisible() && bubble && bubble->isVisible()) speaking.push_back(figure.view.get());
    }
    std::vector<engine::Rect> placed;
    for (const auto& [id, top] : teamTops_) {
        if (top.view->isVisible()) placed.push_back(top.view->box());
    }
    if (speaking.empty() || (speaking.size() < 2 && placed.empty())) return;
    std::stable_sort(speaking.begin(), speaking.end(),
                     [](const FigureView* a, const FigureView* b) { return a->talkLeft() < b->talkLeft(); });
    constexpr float kGap = 2;
    const engine::Rect screen = screenIn(*this);
    for (FigureView* figure : speaking) {
        engine::Node* bubble = figure->bubble();
        const engine::Rect own = bubble->boundingBox();
        const engine::Rect natural(own.origin + figure->position(), own.size);
        std::vector<float> heights{natural.minY()};
        for (const engine::Rect& other : placed) {
            heights.push_back(other.maxY() + kGap);
            heights.push_back(other.minY() - natural.size.height - kGap);
        }
        std::stable_sort(heights.begin(), heights.end(), [&natural](float a, float b) {
            return std::fabs(a - natural.minY()) < std::fabs(b - natural.minY());
        });
        engine::Rect chosen = natural;
        for (const float y : heights) {
            engine::Rect box({natural.minX(), y}, natural.size);
            box.origin += engine::shiftInto(box, screen);
            const auto covers = [&box](const engine::Rect& other) { return other.intersects(box); };
            if (std::none_of(placed.begin(), placed.end(), covers)) {
                chosen = box;
                break;
            }
        }
        bubble->setPosition(bubble->position() + (chosen.origin - natural.origin));
        placed.push_back(chosen);
    }
}

// A box being opened plays its opening over its figure and falls when the opening ends; one whose opening cannot be
// shown falls at once. The end finds the member again by id, since the fight may have let it go meanwhile.
void BattleView::playOpenBox(BaseSprite& member, FigureView& view) {
    if (!member.openingBox() || view.openBox) return;
    engine::Node* node = CCBLoader::GetMe()->GetNode(kOpenBoxLayout, nullptr);
    auto* player = node ? engine::layout::TimelinePlayer::of(node) : nullptr;
    const std::vector<std::string> names = player ? player->names() : std::vector<std::string>();
    if (std::find(names.begin(), names.end(), kOpenBoxTimeline) == names.end()) {
        member.endOpenBox();
        return;
    }
    const engine::Size size = node->contentSize();
    node->setPosition(-size.width / 2, size.height / 2);
    view.openBox = node;
    view.addChild(node, 4);
    // The opening is the figure's child: while it plays, the figure is there.
    player->setCompletion([this, id = member.getID(), figure = &view](engine::Node* root, const std::string&) {
        figure->openBox = nullptr;
        root->removeFromParent();
        if (BaseSprite* box = fight_->findMember(id); box && box->openingBox()) box->endOpenBox();
    });
    player->play(kOpenBoxTimeline);
}

FigureView* BattleView::figure(int memberId) const {
    const auto it = figures_.find(memberId);
    return it == figures_.end() ? nullptr : it->second.view.get();
}

int BattleView::avatarOf(const Follower& member) const {
    const BaseSprite* team = member.getHoster();
    const auto& list = avatars_[team && team->side != 0 ? 1 : 0];
    const int listed = list.empty() ? 0 : list[static_cast<std::size_t>(member.getPositionId()) % list.size()];
    return member.getAvatarId() > 0 && !camera_ ? member.getAvatarId() : listed > 0 ? listed : 10001;
}

void BattleView::bringInLooks(const std::vector<int>& avatars, const std::vector<int>& effectRows) {
    if (!fight_) return;
    std::vector<int> looks = avatars;
    const auto addRows = [&](const std::vector<int>& rows) {
        for (int row : rows) {
            if (const T_SKILL_EFFECT* effect = fight_->anyEffect(row)) {
                const std::vector<int> more = looksOf(*effect);
                looks.insert(looks.end(), more.begin(), more.end());
            }
        }
    };
    for (const Follower* member : fight_->followers()) {
        if (!member->getHoster()) continue;
        looks.push_back(avatarOf(*member));
        addRows(member->getSkillAllEffectRows());
    }
    addRows(effectRows);
    std::sort(looks.begin(), looks.end());
    looks.erase(std::unique(looks.begin(), looks.end()), looks.end());
    for (int look : looks) {
        if (look > 0) sheets_.add(fmt::format("images/ai/{}_1.plist", look));
    }
}

void BattleView::refresh(float dt) {
    const float mapHeightPx = mapCells_.height * 16;
    engine::Vec2 sum;
    int living = 0;
    // Every member on the map, the fallen too, which lie where they fell until the fight lets them go.
    ++pass_;
    for (Follower* follower : fight_->followers()) {
        Follower& member = *follower;
        const BaseSprite* team = member.getHoster();
        if (!team) continue;
        const BaseSprite* enemy = team->getEnemy();
        // The way the member last turned: walking, or to its enemy as it strikes; one that has not turned yet
        // faces its team's enemy, else the other side.
        const int own = member.getDirection();
        const int facing = own < 8 ? own
                           : enemy ? facingOf(enemy->position - team->position)
                                   : (team->side == 0 ? 2 : 6);
        Figure& figure = figures_[member.getID()];
        figure.seen = pass_;
        auto& view = figure.view;
        if (!view) {
            view = engine::makeRef<FigureView>();
            const int avatar = avatarOf(member);
            const bool crowd = fight_->getIsCamp();
            if (crowd && !bars_) {
                bars_ = engine::create<engine::Node>();
                addChild(bars_, kBarsOrder);
                rings_ = engine::create<engine::Node>();
                addChild(rings_, kRingsOrder);
            }
            view->init(avatar, crowd ? FigureView::kCampBarWidth : FigureView::kBarWidth, crowd ? bars_ : nullptr,
                       crowd ? rings_ : nullptr, &sheets_);
            addChild(view.get());
        }
        view->setVisible(member.getVisible());
        view->follow(member, facing, dt, &fight_->specialEffects());
        reorderChild(view.get(), drawOrderOf(member.position.y, static_cast<int>(mapCells_.height)));
        playOpenBox(member, *view);
        if (!member.IsDeath()) sum += member.position, ++living;
    }
    // A member the fight has let go leaves with its figure.
    std::erase_if(figures_, [this](auto& entry) {
        if (entry.second.seen == pass_) return false;
        if (entry.second.view) entry.second.view->leave();
        return true;
    });
    showTeamTops();
    keepBubblesApart();
    // The numbers come once the bubbles stand, so that they keep clear of them.
    for (Follower* member : fight_->followers()) {
        if (figures_.count(member->getID())) showNumbers(*member);
    }
    effects_.refresh();
    if (living > 0 && camera_) {
        const engine::Vec2 centre = sum / static_cast<float>(living);
        const engine::Size screen = engine::kLogicalSize;
        const float x =
            std::clamp(centre.x - screen.width / 2, 0.0f, std::max(0.0f, mapCells_.width * 16 - screen.width));
        const float y = std::clamp(centre.y - screen.height / 2, 0.0f, std::max(0.0f, mapHeightPx - screen.height));
        setPosition(-x, -y);
    }
}

}  // namespace world
