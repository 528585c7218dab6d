// The line-up's figures on the result screens: a row of the main team's heroes, cheering on a victory and turned away
// on a defeat, with a mark over each hero that rose a level in the battle.
#include <algorithm>

#include <fmt/format.h>

#include "engine/actions/actions.h"
#include "engine/render/sprite_frame_cache.h"
#include "game/core/text/names.h"
#include "game/core/utils/random.h"
#include "game/data/model/data_manager.h"
#include "game/features/instances/instance_logic.h"
#include "game/ui/icons/icon_look.h"
#include "game/ui/media/custom_asset_manager.h"

using Icons::setFrame;
using Icons::show;

namespace {

constexpr int kLevelUpTag = 999;
constexpr const char* kLevelUpMark = "UI_LvUP.png";
constexpr float kLevelUpScale = 0.22f;  // of the figure's own scale: about 70 points wide, within a figure's step
constexpr float kStep = 80;             // points between two figures
constexpr int kWalk = 5;                // the figure sheets' walking action
enum Facing { FACING_UP = 0, FACING_RIGHT = 2, FACING_DOWN = 4, FACING_LEFT = 6 };
constexpr float kHop = 50;            // points
constexpr float kHopSeconds = 0.25f;  // up, and as long down
constexpr float kHopStagger = 0.125f;
constexpr float kTurnSeconds = 0.24f;
// Near the battle's size, so a hero can be told at a glance; at the top of a hop its mark stays under the rewards.
constexpr float kFigureScale = 2.0f;

std::string frameOf(int avatar, int facing) {
    return fmt::format("{}_{}_{}_1.png", avatar, kWalk, facing);
}

int avatarOf(const FollowerData& hero) {
    if (hero.getAvatar() > 0) return hero.getAvatar();
    DBManager* database = DBManager::getInstance();
    const T_CHARACTER* character = database ? database->queryCharacter(hero.getCharacterSetupId()) : nullptr;
    return character ? character->avatarId : 0;
}

// A hop up and down, after a pause that differs from figure to figure so that they do not hop as one.
engine::FiniteAction* hop() {
    return engine::sequence({engine::delay(Utils::getRandom_0_1() * kHopStagger),
                             engine::ease(engine::moveBy(kHopSeconds, {0, kHop}), engine::Ease::sineInOut()),
                             engine::ease(engine::moveBy(kHopSeconds, {0, -kHop}), engine::Ease::sineInOut())});
}

// Half of the figures hop on the spot, the others turn round as they hop.
void cheer(engine::Sprite* figure, int avatar) {
    if (Utils::getRand(0, 2) == 0) {
        figure->runAction(engine::forever(hop()));
        return;
    }
    engine::Animation turn;
    turn.delay = kTurnSeconds;
    for (int facing : {FACING_DOWN, FACING_LEFT, FACING_UP, FACING_RIGHT}) {
        if (engine::SpriteFrame* frame = engine::SpriteFrameCache::instance().find(frameOf(avatar, facing))) {
            turn.frames.emplace_back(frame);
        }
    }
    figure->runAction(engine::forever(engine::spawn({hop(), engine::animate(std::move(turn))})));
}

engine::Node* levelUpMark(engine::Sprite* figure) {
    if (engine::Node* mark = figure->childByTag(kLevelUpTag)) return mark;
    engine::Sprite* mark = engine::Sprite::createWithFrameName(kLevelUpMark);
    if (!mark) return nullptr;
    mark->setName("UIInstanceVictoryNewLevelUp");
    mark->setScale(kLevelUpScale);
    const engine::Size size = figure->contentSize();
    // Just over the head, which stands at three quarters of the frame.
    mark->setPosition(size.width * 0.5f, size.height * 0.75f + 10);
    figure->addChild(mark, 0, kLevelUpTag);
    return mark;
}

}  // namespace

// The figures stand on the bottom of their strip, centred on its middle, 80 points apart.
void UIInstanceLogic::placeTeamAvatars(TeamAvatars& avatars, bool victory, bool marks) {
    std::vector<const FollowerData*> heroes;
    if (const RankData* team = DataManager::getInstance()->getRankData(-1)) {
        for (const auto& member : team->Followers) {
            if (member && heroes.size() < avatars.size()) heroes.push_back(member.get());
        }
    }
    const float count = float(heroes.size());
    for (std::size_t i = 0; i < avatars.size(); ++i) {
        engine::Sprite* figure = avatars[i];
        if (!figure) continue;
        figure->stopAllActions();
        const int avatar = i < heroes.size() ? avatarOf(*heroes[i]) : 0;
        if (avatar > 0) engine::SpriteFrameCache::instance().addSheet(CustomAssetManager::characterSheet(avatar));
        if (avatar <= 0 || !setFrame(figure, frameOf(avatar, victory ? FACING_DOWN : FACING_UP))) {
            figure->setVisible(false);
            continue;
        }
        const engine::Node* strip = figure->parent();
        const float middle = strip ? strip->contentSize().width / 2 : Utils::getGameLogicHalfW();
        figure->setAnchorPoint({0.5f, 0});
        figure->setScale(kFigureScale);
        figure->setPosition(middle - 40 * count + 40 + kStep * float(i), 0);
        figure->setTag(heroes[i]->getCharacterSetupId());
        figure->setVisible(true);
        if (victory) cheer(figure, avatar);
        if (marks) {
            const auto& risen = result_.levelUpHeroIds;
            show(levelUpMark(figure), std::find(risen.begin(), risen.end(), figure->tag()) != risen.end());
        }
    }
}

void UIInstanceLogic::showInstanceVictoryFollowerUpGrade(int heroId) {
    UIInstanceVictoryNew* screen = result_.victory;
    if (!screen || !screen->isVisible()) {
        result_.levelUpHeroIds.push_back(heroId);
        return;
    }
    for (engine::Sprite* figure : screen->avatars) {
        if (figure && figure->isVisible() && figure->tag() == heroId) show(levelUpMark(figure), true);
    }
}
