/*
 * Runs two story layers for UIChapterLogic: an introduction driven by a timeline, and a
 * two-speaker dialog moved on by taps. The first-game event sets showIntro_, the town's showing
 * spends it, and the end of the introduction's timeline raises the InstanceDialog event for the
 * story that follows. The dialog layer has to be open before initDialog, which returns early
 * without it. Leaving either layer with backToTown set goes through backToTownView, which brings
 * back the main UI and the player's team and then chooses what opens next.
 */
#include "game/features/chapters/chapter_story.h"

#include <fmt/format.h>

#include "engine/layout/timeline_player.h"
#include "engine/render/sprite_frame_cache.h"
#include "game/core/diagnostics/assert.h"
#include "game/core/events/event_payloads.h"
#include "game/core/switches/static_variable.h"
#include "game/core/text/language.h"
#include "game/data/model/activity_data.h"
#include "game/data/model/data_manager.h"
#include "game/data/tables/db_manager.h"
#include "game/features/chapters/chapter_logic.h"
#include "game/ui/icons/icon_look.h"
#include "game/ui/media/custom_asset_manager.h"
#include "game/ui/screen/button_title.h"
#include "game/world/combat/fight_manager.h"
#include "game/world/effects/bone_animat_manager.h"

namespace {

using Icons::show;

// The introduction's lines take consecutive ids counted up from TEXT_INTRO_FIRST. With 13 lines
// they run from 910108 to 910120, directly below TEXT_INTRO_SKIP, so a fourteenth line would show
// the skip text.
enum : LanguageID { TEXT_STORY_SKIP = 910107, TEXT_INTRO_FIRST = 910108, TEXT_INTRO_SKIP = 910121 };
constexpr int kDevilStoryInstance = 500000;  // its opening dialog follows the intro
constexpr int kOpeningDialog = 1;
constexpr int kFirstGuide = 1;
constexpr int kWalk = 5;  // the figure sheets' walking action
constexpr float kWalkFrameSeconds = 0.5f;
constexpr int kWalkTag = 9999;

void showOwnTeam(bool visible) {
    if (world::MyPlayer* player = world::FightManager::getInstance().getCurrentPlayerIfAny()) {
        player->setVisibleAndFollower(visible);
    }
}

// The picture of a speaker: a monster's face, a hero's, or the id itself taken as an icon.
int portraitOf(int speaker) {
    DBManager* database = DBManager::getInstance();
    if (!database) return speaker;
    T_MONSTER_MODEL monster;
    // The id goes in through the same struct the query fills. An iconId above 0 counts as a
    // monster found, so a monster wins over a hero with the same id.
    monster.id = speaker;
    database->queryMonster(monster);
    if (monster.iconId > 0) return monster.iconId;
    const T_CHARACTER* hero = database->queryCharacter(speaker);
    return hero ? hero->iconId : speaker;
}

void showSpeaker(const UIChapterDevilStart::Speaker& speaker, int id) {
    // An id of 0 or less means an empty place: icon and shadow are hidden and no portrait is
    // looked up.
    show(speaker.icon, id > 0);
    show(speaker.shadow, id > 0);
    if (id > 0) Icons::setIcon(speaker.icon, portraitOf(id));
}

}  // namespace

ON_CLICK(UIChapterLogic, UIChapterGameStartSkipBtn) {
    hideUIChapterGameStart(true);
}

void UIChapterGameStart::onEnter() {
    Screen::onEnter();
    for (int i = 0; i < kLines; ++i) Icons::setText(lines[std::size_t(i)], Language::GetText(TEXT_INTRO_FIRST + i));
}

void UIChapterDevilStart::bind(Binder& layout) {
    // "Positon" is the layout's spelling.
    for (int n = 1; n <= 2; ++n) {
        // The layout counts speakers from 1 and the array from 0, so n = 2 binds
        // UIChapterDevilStartNPC2Icon into speakers[1].
        Speaker& speaker = speakers[std::size_t(n - 1)];
        layout.member(fmt::format("UIChapterDevilStartNPC{}Shadow", n), speaker.shadow);
        layout.member(fmt::format("UIChapterDevilStartNPC{}Icon", n), speaker.icon);
        layout.member(fmt::format("UIChapterDevilStartNPC{}Selected", n), speaker.selected);
    }
}

ON_CLICK(UIChapterLogic, UIChapterDevilStartSkipBtn) {
    hideUIChapterDevilStart(true);
}

// Only records whether an introduction is due; nothing opens until the town is shown. An event
// without the expected payload leaves the flag as it was.
Events::EVENT_EXE UIChapterLogic::onFirstGame(Events::EventInfo& info) {
    const auto flag = Events::payloadOf<Events::LoginFirstGameFlag>(info);
    if (!flag) return Events::EVENT_EXE_DONE;
    showIntro_ = flag->firstGame != 0;
    return Events::EVENT_EXE_DONE;
}

// The town's showing plays a first game's introduction once; without one, the first entry into a scene only reminds
// of the activities.
Events::EVENT_EXE UIChapterLogic::onTownShown(Events::EventInfo&) {
    showUIChapterGameStart();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIChapterLogic::onDevilStartHide(Events::EventInfo&) {
    hideUIChapterDevilStart(true);
    return Events::EVENT_EXE_DONE;
}

// Without a first game the intro stays closed; the first entry's own opening of the activity centre is the scene's,
// so that the centre opens once.
void UIChapterLogic::showUIChapterGameStart() {
    if (!showIntro_) return;
    if (!intro_) {
        // A failed opening returns before showIntro_ is cleared, so the next showing of the town
        // tries again.
        if (!openScreen(intro_)) return;
        intro_->centerToParentWindow();
    }
    intro_->setIsClickAndVisible(true, true);
    intro_->stopAllActions();
    if (auto* player = engine::layout::TimelinePlayer::of(intro_)) {
        player->setCompletion([this](engine::Node* root, const std::string&) { magicCallBackDown(root); });
        player->play(UIChapterGameStart::kTimeline);
    }
    showOwnTeam(false);
    Events::raise(Events::CE_MAIN_UI_HIDE_ONLY);
    showIntro_ = false;
}

// Reached when the timeline plays to its end; the skip button goes to the town instead. The main
// UI and the team stay hidden here because the dialog comes next, and closing that dialog brings
// them back.
void UIChapterLogic::magicCallBackDown(engine::Node*) {
    closeScreen(intro_);
    Events::raise(Events::InstanceDialog{.instanceId = kDevilStoryInstance, .type = kOpeningDialog});
}

void UIChapterLogic::hideUIChapterGameStart(bool backToTown) {
    closeScreen(intro_);
    if (backToTown) backToTownView();
}

void UIChapterLogic::backToTownView() {
    Events::raise(Events::CE_MAIN_UI_SHOW);
    Events::raise(Events::AfficheRequest{.kind = 1});
    showOwnTeam(true);
    DataManager* data = DataManager::getInstance();
    // Exactly the first scene entry takes this branch and returns, so neither the guide nor the
    // activity reminder is raised on top of the activity centre. Later entries go past it to both
    // checks.
    if (StaticVariable::s_uEnterSceneCount == 1) {
        // The arrival's opening of the activity centre, held back while the story played: one window at a time,
        // and the centre's close brings the tutorial's first step.
        data->setTypeHF(2);
        Events::raise(Events::CE_ACTIVITY_LIST_REQUEST);
        return;
    }
    if (!data->getGuideState(kFirstGuide)) Events::raise(Events::GuideShow{.guide = 1});
    remindActivities();
}

void UIChapterLogic::remindActivities() {
    if (!StaticVariable::s_bIsOpenActivity) return;
    DataManager* data = DataManager::getInstance();
    const PlayerData* player = data->getPlayerData(true);
    const ActivityData* a = data->getActivityData();
    // Ready activities are enough by themselves; welfare is asked about only when there is player
    // data to pass along.
    const bool waiting = a && (a->activitiesReady() || (player && a->welfareReady(*player)));
    if (waiting) Events::raise(Events::CE_ACTIVITY_LIST_REQUEST);
}

// Opens the story layer for initDialog to fill.
void UIChapterLogic::showUIChapterDevilStart() {
    if (!story_) {
        if (!openScreen(story_)) return;
        story_->centerToParentWindow();
    }
    story_->setIsClickAndVisible(true, true);
}

void UIChapterLogic::hideUIChapterDevilStart(bool backToTown) {
    walkSheets_.removeAll();
    walk_.reset();
    DataManager::getInstance()->setCurrentInstanceDialog(false);
    dialogStep_ = 0;
    Events::raise(Events::SkillCdStop{.stop = 1});
    dialogs_.clear();
    // The emote is found among the layer's children, so it has to be taken off before closeScreen
    // lets the layer go.
    if (story_) emojimagicCallBackDown(nullptr);
    closeScreen(story_);
    if (backToTown) backToTownView();
}

void UIChapterLogic::initDialog(int instanceId, int type) {
    dialogs_.clear();
    if (!story_) return;
    DBManager* database = DBManager::getInstance();
    if (database) dialogs_ = database->queryInstanceDialog(instanceId, type);
    // An instance without a dialog, or whose first row has no valid id, ends the story at once and
    // returns to the town, so the player is not left in front of an empty layer.
    if (dialogs_.empty() || dialogs_.front().id < 1) {
        hideUIChapterDevilStart(true);
        return;
    }
    DataManager::getInstance()->setCurrentInstanceDialog(true);
    dialogStep_ = 1;
    showDialogIndex(1);
    Events::raise(Events::SkillCdStop{.stop = 0});
}

// The line shown is the last one numbered with the step; a step without a line leaves the screen as it was.
void UIChapterLogic::showDialogIndex(int step) {
    if (!story_ || step < 1 || step > static_cast<int>(dialogs_.size())) return;
    // The step is stored before its line is looked up, so a number without a line still counts and
    // the next tap moves past it.
    dialogStep_ = step;
    const T_INSTANCE_DIALOG* line = nullptr;
    for (const T_INSTANCE_DIALOG& row : dialogs_) {
        if (row.step == step) line = &row;
    }
    if (!line) return;
    const bool first = line->side == 1;
    Icons::setText(story_->name, first ? line->leftName : line->rightName);
    show(story_->speakers[0].selected, first);
    show(story_->speakers[1].selected, !first);
    const int own = DataManager::getInstance()->getPlayerData(true)->getFollowerId();
    // kOwnHero in a row stands for the player's own hero and is replaced by the follower id before
    // the portrait is looked up.
    showSpeaker(story_->speakers[0], line->leftId == kOwnHero ? own : line->leftId);
    showSpeaker(story_->speakers[1], line->rightId == kOwnHero ? own : line->rightId);
    Icons::setText(story_->text, line->text);

    // A line without an emote leaves one that is still playing alone. That one goes when its
    // timeline ends, when another emote replaces it or when the layer closes.
    if (line->leftEmote <= 0) return;
    emojimagicCallBackDown(nullptr);
    engine::Node* emote = world::CBoneAnimatManager::getInstance().getBoneAnimat(line->leftEmote, true);
    if (!emote) return;
    const engine::Vec2 at = story_->emoji ? story_->emoji->position() : engine::Vec2();
    // Half the size is taken off so that the emote is centred on the marker: a marker at (200,
    // 300) and an emote of 100 by 80 give (150, 260).
    emote->setPosition(at - engine::Vec2(emote->contentSize().width / 2, emote->contentSize().height / 2));
    if (emote->parent()) {
        emote->parent()->reorderChild(emote, UIChapterDevilStart::kEmojiZ);
        emote->setTag(UIChapterDevilStart::kEmojiTag);
    } else {
        story_->addChild(emote, UIChapterDevilStart::kEmojiZ, UIChapterDevilStart::kEmojiTag);
    }
    if (auto* player = engine::layout::TimelinePlayer::of(emote)) {
        player->setCompletion([this](engine::Node* root, const std::string&) { emojimagicCallBackDown(root); });
        // The emote's timeline is named after its number, so emote 12 plays "12".
        player->play(fmt::format("{}", line->leftEmote));
    }
}

// Takes the emote off the story layer and hands it back to its pool.
void UIChapterLogic::emojimagicCallBackDown(engine::Node*) {
    if (!story_) return;
    engine::Node* emote = story_->childByTag(UIChapterDevilStart::kEmojiTag);
    if (!emote) return;
    // Keeps the emote alive through the removal, in case the layer holds the last other reference.
    engine::Ref<engine::Node> keep(emote);
    // The emote may be played again later, so the callback into this controller is cleared, and
    // the tag below is reset so that childByTag no longer matches it.
    if (auto* player = engine::layout::TimelinePlayer::of(emote)) player->setCompletion({});
    emote->setTag(0);
    emote->removeFromParent();
}

// With three rows the first tap shows step 2, the second shows step 3 and the third closes the
// dialog.
ON_CLICK(UIChapterLogic, UIChapterDevilStartNextBtn) {
    if (story_ && dialogStep_ < static_cast<int>(dialogs_.size())) {
        showDialogIndex(dialogStep_ + 1);
    } else {
        hideUIChapterDevilStart(true);
    }
}

engine::FiniteAction* UIChapterLogic::createAnimate(int avatar, int direction) {
    const std::string sheet = CustomAssetManager::characterSheet(avatar);
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::instance();
    // The sheet is added before its frames are looked up by name. Avatar 12 in direction 3 asks
    // for 12_5_3_0.png to 12_5_3_2.png; a frame that is not found is left out and the walk gets
    // shorter.
    walkSheets_.add(sheet);
    engine::Animation walk;
    walk.delay = kWalkFrameSeconds;
    for (int frame = 0; frame < 3; ++frame) {
        if (engine::SpriteFrame* found = frames.find(fmt::format("{}_{}_{}_{}.png", avatar, kWalk, direction, frame))) {
            walk.frames.emplace_back(found);
        }
    }
    // The copy has to be taken before std::move below empties the local animation.
    walk_ = walk;
    engine::FiniteAction* action = engine::animate(std::move(walk));
    action->setTag(kWalkTag);
    return action;
}
