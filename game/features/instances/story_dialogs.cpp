/*
 * Runs the spoken scenes around a battle: dialogs in bubbles, the prologue's two-speaker window
 * and the role guide after the first battle. onDialog picks one by mode; the lines are queried by
 * instance and type into dialog_ or start_, and a step method moves through them by click, or for
 * the bubbles also by timer. dialog_ counts lines from 1, with 0 for none, while start_ counts
 * from 0. Opening a dialog raises SkillCdStop with 0 and its end raises the matching event, so
 * close one through its skip or hide method.
 */
#include <fmt/format.h>

#include "engine/base/scheduler.h"
#include "engine/layout/timeline_player.h"
#include "game/core/diagnostics/assert.h"
#include "game/core/events/event_payloads.h"
#include "game/core/text/icons.h"
#include "game/core/text/language.h"
#include "game/data/model/data_manager.h"
#include "game/features/instances/instance_logic.h"
#include "game/protocol/kinds.h"
#include "game/ui/media/custom_audio.h"
#include "game/ui/screen/ccb_loader.h"
#include "game/ui/widgets/list_binding.h"
#include "game/world/combat/fight_manager.h"
#include "game/world/effects/bone_animat_manager.h"

namespace {

constexpr std::string_view kDialogTimer = "updateDialog";
constexpr std::string_view kCombineTimer = "delayForCombineSkill";
constexpr float kCombineSeconds = 3;
constexpr int kDevilStoryInstance = 500000;                 // its dialog's end closes the devil storyline's opening
constexpr int kPlayer = 10001;                              // a speaker who is the player's own hero
constexpr int kPrologueLeader = INSTANCE_DIALOG_CLOSING;    // the combined skill follows the word to the leader
constexpr int kPrologueEnd = INSTANCE_DIALOG_PROLOGUE_END;  // it sends the battle's result
constexpr int SOUND_CLOSE = 1005;
constexpr int kFaceZ = 999;
constexpr int kLeftFaceTag = 888888, kRightFaceTag = 888889;

// The side a line is spoken from: 1 the left, 2 the right, 3 the narrator's.
int sideOf(const T_INSTANCE_DIALOG& line) {
    return line.side == 1 || line.side == 2 ? line.side : 3;
}
enum Occupation { ATTACK = 1, HEAL = 2, ASSIST = 3, DEFENCE = 4 };
enum : LanguageID { TEXT_GUIDE_FIRST = 911088 };  // to 911091

enum DialogMode { MODE_SHOW = 0, MODE_SKIP = 1, MODE_BATTLE_END = 2, MODE_PROLOGUE = 3 };

// A speaker's portrait: a monster's, else a hero's (the player's own for 10001).
void showSpeaker(UICharacterClickSlider* icon, int speaker) {
    DBManager* database = DBManager::getInstance();
    if (!database || speaker <= 0) return;
    T_MONSTER_MODEL monster;
    monster.id = speaker;
    database->queryMonster(monster);
    // Whether a monster was found shows in the id after the query. Monsters are tried first, so a
    // number used in both tables gives the monster's portrait.
    if (monster.id > 0) {
        icon->initViewToAI(monster.iconId, monster.quality, 0, monster.attribute, nullptr, {}, nullptr);
        return;
    }
    const PlayerData* player = DataManager::getInstance()->getPlayerData(true);
    // For speaker 10001 the hero looked up is the one that getFollowerId names; without player
    // data the number itself is looked up. If no hero is found either, the icon is left as it was.
    const T_CHARACTER* hero =
        database->queryCharacter(speaker == kPlayer && player ? player->getFollowerId() : speaker);
    if (hero) icon->initViewToAI(hero->iconId, hero->quality, 0, hero->attribute, nullptr, {}, nullptr);
}

}  // namespace

Events::EVENT_EXE UIInstanceLogic::onDialog(Events::EventInfo& info) {
    const auto dialog = Events::payloadOf<Events::InstanceDialog>(info);
    if (!dialog) return Events::EVENT_EXE_DONE;
    const int instanceId = dialog->instanceId;
    const int type = dialog->type;
    switch (dialog->mode) {
        case MODE_SKIP: autoSkipBtn(); break;
        case MODE_BATTLE_END:
            // After the first instance the guide comes before the end: its close button calls
            // autoSkipBtnWithBattleEnd, so CE_CHAPTER_END_SEND is put off until then.
            if (instanceId == kFirstInstance) {
                showUIInstanceDialogGuide();
            } else {
                autoSkipBtnWithBattleEnd();
            }
            break;
        case MODE_PROLOGUE:
            if (instanceId == kFirstInstance) {
                showUIStartDialog(kFirstInstance, type);
                break;
            }
            [[fallthrough]];
        default: showUIInstanceDialog(instanceId, type); break;
    }
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIInstanceLogic::onStartDialogShow(Events::EventInfo& info) {
    const auto start = Events::payloadOf<Events::InstanceStartDialogShow>(info);
    if (!start) return Events::EVENT_EXE_DONE;
    showUIStartDialog(kFirstInstance, start->type);
    return Events::EVENT_EXE_DONE;
}

void UIInstanceLogic::autoSkipBtn() {
    DataManager::getInstance()->setCurrentInstanceDialog(false);
    dialog_.line = 0;
}

void UIInstanceLogic::autoSkipBtnWithBattleEnd() {
    autoSkipBtn();
    Events::raise(Events::CE_CHAPTER_END_SEND);
}

void UIInstanceLogic::showUIInstanceDialog(int instanceId, int type) {
    // A tick left from an earlier dialog would otherwise move the new one on too soon.
    engine::Scheduler::instance().unschedule(this, kDialogTimer);
    // Set before the lines are checked, because hideUIInstanceDialog chooses its closing event by
    // this id even when the dialog turns out empty.
    dialog_.instanceId = instanceId;
    dialog_.type = type;
    dialog_.line = 0;
    DBManager* database = DBManager::getInstance();
    dialog_.lines = database ? database->queryInstanceDialog(instanceId, type) : std::vector<T_INSTANCE_DIALOG>{};
    // A dialog without lines ends at once, with the end it would have had.
    if (dialog_.lines.empty() || dialog_.lines.front().id < 1) {
        hideUIInstanceDialog(true);
        if (type == kDialogBattleEnd) Events::raise(Events::CE_CHAPTER_END_SEND);
        return;
    }
    // A window still open is used again. Its list callbacks read dialog_ at each call, so they
    // serve the new lines without a second binding.
    if (!dialog_.screen) {
        dialog_.screen = openScreen<UIInstanceDialog>(UIInstanceDialog::kLayout);
        if (!dialog_.screen) return;
        dialog_.screen->centerToParentWindow();
        if (CustomTableView* list = dialog_.screen->list) {
            // Each line's bubble is the layout of its side.
            bindList<UIInstanceDialogBubble>(
                list, this,
                {.count = [this] { return static_cast<unsigned>(std::max(dialog_.line, 0)); },
                 .fill = [this](UIInstanceDialogBubble& bubble, unsigned index) { fillBubble(bubble, index); },
                 .perView = kDialogBubblesInView,
                 .layoutOf =
                     [this](unsigned index) {
                         return index < dialog_.lines.size()
                                    ? UIInstanceDialogBubble::layoutFor(sideOf(dialog_.lines[index]))
                                    : nullptr;
                     }});
            list->setTableDelegate(this);
        }
    }
    dialog_.screen->setIsClickAndVisible(true, true);
    DataManager::getInstance()->setCurrentInstanceDialog(true);
    showUIInstanceDialogIndex(1);
    // Answered at the end by stop = 1 from hideUIInstanceDialog, or by CE_CHAPTER_DEVIL_START_HIDE
    // in the devil story instance.
    Events::raise(Events::SkillCdStop{.stop = 0});
}

void UIInstanceLogic::showUIInstanceDialogIndex(int line) {
    engine::Scheduler::instance().unschedule(this, kDialogTimer);
    if (line < 1 || line > static_cast<int>(dialog_.lines.size()) || !dialog_.screen) return;
    // The last line stays until the player acts.
    engine::Scheduler::instance().schedule(this, kDialogTimer, kDialogLineSeconds,
                                           [this](float) { showUIInstanceDialogIndex(dialog_.line + 1); });
    dialog_.line = line;
    if (CustomTableView* list = dialog_.screen->list) {
        list->updateViewContent(true);
        if (line > kDialogBubblesInView) list->tableViewNextPage(line - kDialogBubblesInView);
    }
}

void UIInstanceLogic::fillBubble(UIInstanceDialogBubble& bubble, unsigned index) {
    if (index >= dialog_.lines.size()) return;
    const T_INSTANCE_DIALOG& line = dialog_.lines[index];
    const int side = sideOf(line);
    const std::string& speaker = side == 1 ? line.leftName : (side == 2 ? line.rightName : std::string());
    bubble.fill(speaker, line.text);
    if (bubble.icon) showSpeaker(bubble.icon, side == 1 ? line.leftId : line.rightId);
    // The face is made as the line comes, not each time the list is drawn again.
    const int face = side == 1 ? line.leftEmote : (side == 2 ? line.rightEmote : 0);
    if (face > 0 && static_cast<int>(index) + 1 == dialog_.line) playFace(&bubble, face, side);
}

// A speaker's face over the line, from the pool of animations; at its end it goes back to the pool.
void UIInstanceLogic::playFace(UIInstanceDialogBubble* bubble, int face, int side) {
    engine::Node* node = world::CBoneAnimatManager::getInstance().getBoneAnimat(face, true);
    engine::layout::TimelinePlayer* player = node ? engine::layout::TimelinePlayer::of(node) : nullptr;
    if (!player) return;
    // Half the face's size is taken off so that it lies around the bubble's emoji node: at (100,
    // 60) a 40 by 40 face is put at (80, 40). Without that node the bubble's origin serves.
    const engine::Vec2 at = bubble->emoji ? bubble->emoji->position() : engine::Vec2{};
    const engine::Size size = node->contentSize();
    node->setPosition(at.x - size.width / 2, at.y - size.height / 2);
    // A pooled node may still hang on another parent, and it has to leave that one before it is
    // added here.
    if (node->parent() != bubble) {
        node->removeFromParent(false);
        bubble->addChild(node, kFaceZ);
    } else {
        bubble->reorderChild(node, kFaceZ);
    }
    node->setTag(side == 1 ? kLeftFaceTag : kRightFaceTag);
    // Listed before it plays, so that hideUIInstanceDialog can return a face whose animation has
    // not ended. The reference also keeps the node alive while it is in the list.
    dialog_.faces.emplace_back(node);
    player->setCompletion([this](engine::Node* root, const std::string&) { magicCallBackDown(root); });
    node->stopAllActions();
    player->play(fmt::format("{}", face));
}

// Reached both from an animation's end and from hideUIInstanceDialog. The node is detached first
// and dropped from the list last, as the list's reference may be the one that keeps it alive until
// then.
void UIInstanceLogic::magicCallBackDown(engine::Node* node) {
    if (!node) return;
    node->setTag(0);
    node->removeFromParent(true);
    std::erase_if(dialog_.faces, [node](const engine::Ref<engine::Node>& face) { return face.get() == node; });
}

// With notify false the dialog closes without an event. instanceId and type are left in dialog_.
// An empty dialog comes through here too, perhaps before a window was ever opened.
void UIInstanceLogic::hideUIInstanceDialog(bool notify) {
    engine::Scheduler::instance().unschedule(this, kDialogTimer);
    // Faces still playing go back to their pool with the lines.
    while (!dialog_.faces.empty()) magicCallBackDown(dialog_.faces.back());
    DataManager::getInstance()->setCurrentInstanceDialog(false);
    dialog_.line = 0;
    if (notify) {
        if (dialog_.instanceId == kDevilStoryInstance) {
            Events::raise(Events::CE_CHAPTER_DEVIL_START_HIDE);
        } else {
            Events::raise(Events::SkillCdStop{.stop = 1});
        }
    }
    dialog_.lines.clear();
    closeScreen(dialog_.screen);
}

ON_CLICK(UIInstanceLogic, UIInstanceDialogNextBtn) {
    if (dialog_.screen && dialog_.line < static_cast<int>(dialog_.lines.size())) {
        showUIInstanceDialogIndex(dialog_.line + 1);
    } else {
        onClickButtonCallBack_UIInstanceDialogSkipBtn(sender, event);
    }
}

ON_CLICK(UIInstanceLogic, UIInstanceDialogSkipBtn) {
    // Copied before the hide, which raises events: a handler that starts another dialog would
    // overwrite both fields.
    const int instanceId = dialog_.instanceId;
    const int type = dialog_.type;
    hideUIInstanceDialog(true);
    if (instanceId != kDevilStoryInstance && type == kDialogBattleEnd) {
        Events::raise(Events::CE_CHAPTER_END_SEND);
    }
}

void UIInstanceLogic::showUIStartDialog(int instanceId, int type) {
    world::FightManager::getInstance().flySkills().removeFlySkillFromMap();
    if (!openScreen(start_.screen)) return;
    start_.screen->centerToParentWindow();
    start_.screen->setIsClickAndVisible(true, true);
    // Stored before the lines are loaded, because a prologue without lines runs the Skip handler
    // at once and that chooses what follows by this type.
    start_.type = type;
    initUIStartDialog(instanceId, type);
}

void UIInstanceLogic::initUIStartDialog(int instanceId, int type) {
    DataManager* data = DataManager::getInstance();
    data->setFirstInstanceFight(true);
    data->setCurrentInstanceDialog(true);
    Events::raise(Events::SkillCdStop{.stop = 0});
    DBManager* database = DBManager::getInstance();
    start_.lines = database ? database->queryInstanceDialog(instanceId, type) : std::vector<T_INSTANCE_DIALOG>{};
    // A query without a match answers one empty row; it is no line to show.
    std::erase_if(start_.lines, [](const T_INSTANCE_DIALOG& line) { return line.id < 1; });
    start_.line = 0;
    refreshUIStartDialog(0);
}

// A prologue without lines, or past its last, ends as Skip does.
void UIInstanceLogic::refreshUIStartDialog(int line) {
    UIStartDialog* screen = start_.screen;
    // With 4 lines, Next on index 3 asks for index 4 and ends the prologue here.
    if (line < 0 || line >= static_cast<int>(start_.lines.size()) || !screen) {
        start_.line = 0;
        onClickButtonCallBack_UIStartDialogSkipBtn(nullptr, engine::ControlEvent{});
        return;
    }
    start_.line = line;
    const T_INSTANCE_DIALOG& shown = start_.lines[line];
    if (screen->npc1Selected) screen->npc1Selected->setVisible(shown.side == 1);
    if (screen->npc2Selected) screen->npc2Selected->setVisible(shown.side == 2);
    const PlayerData* player = DataManager::getInstance()->getPlayerData(true);
    DBManager* database = DBManager::getInstance();
    const T_CHARACTER* own = player && database ? database->queryCharacter(player->getFollowerId()) : nullptr;
    // 10001 on the left stands for the player: the picture comes from the hero's headId and the
    // name from the player data, or from the line when there is none. Without the hero's row the
    // old picture stays.
    if (shown.leftId == kPlayer) {
        if (screen->npc1Icon && own) Utils::setTexture2DByIconID(screen->npc1Icon, own->headId);
        if (screen->name1) screen->name1->setString(player ? player->getName() : shown.leftName);
    } else {
        if (screen->npc1Icon) Utils::setTexture2DByIconID(screen->npc1Icon, shown.leftId);
        if (screen->name1) screen->name1->setString(shown.leftName);
    }
    // On the right the id is always a picture's, even the player's number.
    if (screen->npc2Icon) Utils::setTexture2DByIconID(screen->npc2Icon, shown.rightId);
    if (screen->name2) screen->name2->setString(shown.rightName);
    if (screen->text) screen->text->setString(shown.text);
}

// Stops a combined skill still waiting, so Skip must set that timer after calling this and not
// before.
void UIInstanceLogic::hideUIStartDialog() {
    engine::Scheduler::instance().unschedule(this, kCombineTimer);
    start_.lines.clear();
    start_.line = 0;
    closeScreen(start_.screen);
}

ON_CLICK(UIInstanceLogic, UIStartDialogNextBtn) {
    refreshUIStartDialog(start_.line + 1);
}

ON_CLICK(UIInstanceLogic, UIStartDialogSkipBtn) {
    hideUIStartDialog();
    DataManager* data = DataManager::getInstance();
    data->setCurrentInstanceDialog(false);
    Events::raise(Events::SkillCdStop{.stop = 1});
    // The type decides what follows: the word to the leader starts the wait for the combined
    // skill, and the prologue's end sends the battle's end and clears its flags. Another type adds
    // nothing more.
    if (start_.type == kPrologueLeader) {
        engine::Scheduler::instance().schedule(this, kCombineTimer, kCombineSeconds,
                                               [this](float) { delayForCombineSkill(); });
    } else if (start_.type == kPrologueEnd) {
        Events::raise(Events::CE_CHAPTER_END_SEND);
        data->setFirstInstanceFight(false);
        data->setSlowLoseHp(false);
        data->setCanEnterStartDialog(false);
        data->setCallLVBUandDIAOCHAN(false);
    }
}

// The timer would repeat, so it is stopped before the click is raised; the skill goes off once.
void UIInstanceLogic::delayForCombineSkill() {
    engine::Scheduler::instance().unschedule(this, kCombineTimer);
    Events::raise(Events::CE_COMBINE_SKILL_CLICK);
}

void UIInstanceLogic::showUIInstanceDialogGuide() {
    if (!openScreen(guide_)) return;
    guide_->centerToParentWindow();
    initUIInstanceDialogGuide();
    guide_->setIsClickAndVisible(true, true);
}

void UIInstanceLogic::initUIInstanceDialogGuide() {
    UIInstanceDialogGuide* guide = guide_;
    if (!guide) return;
    for (std::size_t i = 0; i < guide->descs.size(); ++i) {
        if (guide->descs[i]) guide->descs[i]->setString(Language::GetText(LanguageID(TEXT_GUIDE_FIRST + i)));
    }
    const PlayerData* player = DataManager::getInstance()->getPlayerData(true);
    DBManager* database = DBManager::getInstance();
    const T_CHARACTER* own = player && database ? database->queryCharacter(player->getFollowerId()) : nullptr;
    // 0 matches none of the roles, so without a known hero all the pictures are hidden.
    const int occupation = own ? own->occupation : 0;
    const std::pair<engine::Sprite*, int> roles[] = {{guide->leaderAssitant, ASSIST},
                                                     {guide->leaderAttack, ATTACK},
                                                     {guide->leaderDefence, DEFENCE},
                                                     {guide->leaderHeal, HEAL}};
    for (const auto& [picture, role] : roles) {
        if (picture) picture->setVisible(role == occupation);
    }
}

void UIInstanceLogic::hideUIInstanceDialogGuide() {
    closeScreen(guide_);
}

ON_CLICK(UIInstanceLogic, UIInstanceDialogGuideCloseBtn) {
    if (CustomAudio* audio = CustomAudio::getInstance()) audio->playMusicEffect(SOUND_CLOSE);
    hideUIInstanceDialogGuide();
    autoSkipBtnWithBattleEnd();
}
