/*
 * Runs the tower's screens from events and button clicks. The tower and its ranking are asked for
 * by packet and open when an event delivers their data, while the reward screen is filled from the
 * database without a request. Shared state sits in tower_, which the list callbacks read whenever
 * a table asks for rows, so data and difficulty must be stored there before a table is refreshed.
 * The map, the ranking and the rewards each keep a difficulty of their own. A click on an open
 * gate asks for that floor's speed ranking, and the floor panel's battle button sends the battle
 * request.
 */
#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "engine/base/scheduler.h"
#include "game/core/diagnostics/assert.h"
#include "game/core/events/event_payloads.h"
#include "game/core/utils/time_text.h"
#include "game/data/model/data_manager.h"
#include "game/features/instances/instance_lists.h"
#include "game/features/instances/instance_logic.h"
#include "game/features/instances/panel_nodes.h"
#include "game/features/instances/tower_map.h"
#include "game/protocol/kinds.h"
#include "game/protocol/net_io.h"
#include "game/protocol/tower.h"
#include "game/ui/screen/ccb_loader.h"
#include "game/ui/screen/show_msg.h"
#include "game/ui/widgets/list_binding.h"

namespace {

using InstancePanels::kDiscounted;
using InstancePanels::kFullPrice;
using InstancePanels::setText;
using InstancePanels::show;

constexpr int TEXT_OPENS_AT = 900525;  // a prompt of the server texts
constexpr std::string_view kTowerTimer = "updateTime";

}  // namespace

Events::EVENT_EXE UIInstanceLogic::onBabelRequest(Events::EventInfo&) {
    sendBabel();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIInstanceLogic::onBabelShow(Events::EventInfo& info) {
    const auto shown = Events::payloadOf<Events::BabelShow>(info);
    if (!shown) return Events::EVENT_EXE_DONE;
    showUITower(shown->tower);
    return Events::EVENT_EXE_DONE;
}

// The difficulty saved by the battle button is left as it is here, unlike on the close button, so
// the next showUITower opens on the difficulty that was being fought.
Events::EVENT_EXE UIInstanceLogic::onBabelBattleStart(Events::EventInfo&) {
    hideUITowerBar();
    hideUITowerRanking();
    hideUITowerReward();
    hideUITower();
    // The tower may have been opened from the instance screen's card.
    hideUIInstance();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIInstanceLogic::onBabelRanking(Events::EventInfo& info) {
    const auto received = Events::payloadOf<Events::BabelRankingReceived>(info);
    if (!received) return Events::EVENT_EXE_DONE;
    BabelRankingData* data = received->ranking;
    // The ranking opens over the tower; once the tower has closed, a late answer opens nothing.
    if (!tower_.screen) return Events::EVENT_EXE_DONE;
    // Stored before the screen is shown, since the list takes its row count and rows from
    // tower_.rankingData. The answer's own type then picks the difficulty on show.
    tower_.rankingData = data;
    showUITowerRanking(data->getType());
    return Events::EVENT_EXE_DONE;
}

// Asks for the tower if the player's grade reaches the tower's. With a tower grade of 30, grade 29
// gets a message naming 30 and no packet goes out, while grade 30 sends the request. Without
// player data nothing happens.
void UIInstanceLogic::sendBabel() {
    const PlayerData* player = DataManager::getInstance()->getPlayerData(true);
    if (!player) return;
    if (player->getGrade() < player->getTowerGrade()) {
        UIShowMsg message(TEXT_OPENS_AT);
        message.type = 5;
        message << player->getTowerGrade() << UIShowMsg::UISHOWMSG_SHOW;
        return;
    }
    Packets::send(Packets::CGBabel{});
}

// The map is bound first, then the data is stored, then selectUITower refreshes the map. Its
// callbacks read tower_.babel and tower_.difficulty, so a refresh before those are set would draw
// from the earlier state. Null data still opens the screen, with a time of 0, no countdown and no
// gate open.
void UIInstanceLogic::showUITower(BabelData* data) {
    if (!openScreen(tower_.screen)) return;
    UITower* screen = tower_.screen;
    screen->centerToParentWindow();
    bindList<UITowerScrollView>(
        screen->map, this,
        {.count = [this] { return towerPageCount(); },
         .fill = [this](UITowerScrollView& page, unsigned index) { fillTowerPage(&page, static_cast<int>(index)); }});
    if (CustomTableView* map = screen->map) {
        map->setTableDelegate(this);
        map->setFillOrder(engine::FillOrder::TopDown);
    }
    tower_.babel = data;
    // The old timer goes first, so showing the tower again cannot leave two countdowns running,
    // and none carries on when the new data has no time left.
    engine::Scheduler::instance().unschedule(this, kTowerTimer);
    setText(screen->time, Utils::timeFormatting(data ? data->getNextUpdateTime() : 0));
    if (data && data->getNextUpdateTime() > 0) {
        engine::Scheduler::instance().schedule(this, kTowerTimer, 1.0f, [this](float) { updateTowerTime(); });
    }
    selectUITower(DataManager::getInstance()->getTowerDifficultyType());
    screen->setIsClickAndVisible(true, true);
}

// Runs once a second. The remaining seconds live in the BabelData itself, so each tick writes them
// back: 61 becomes 60, and 1 becomes 0, which stops the timer. It also stops itself once the
// screen or the data is gone.
void UIInstanceLogic::updateTowerTime() {
    if (!tower_.screen || !tower_.babel) {
        engine::Scheduler::instance().unschedule(this, kTowerTimer);
        return;
    }
    const int left = std::max(0, tower_.babel->getNextUpdateTime() - 1);
    tower_.babel->setNextUpdateTime(left);
    setText(tower_.screen->time, Utils::timeFormatting(left));
    if (left <= 0) engine::Scheduler::instance().unschedule(this, kTowerTimer);
}

// Stops the countdown and drops the data pointer, after which towerFloors answers null until
// showUITower stores new data.
void UIInstanceLogic::hideUITower() {
    engine::Scheduler::instance().unschedule(this, kTowerTimer);
    tower_.babel = nullptr;
    closeScreen(tower_.screen);
}

// The list's length is the number of open floors and its index is the 0-based floor. The pointer
// leads into tower_.babel, so it must not be kept once other data takes its place. Any difficulty
// but kHard reads the normal floors.
const std::vector<BabelData::Floor>* UIInstanceLogic::towerFloors(int difficulty) const {
    if (!tower_.babel) return nullptr;
    return difficulty == kHard ? &tower_.babel->hardFloors : &tower_.babel->normalFloors;
}

// Anything but kHard becomes kNormal. The choice is stored first, because towerPageCount and
// fillTowerPage look up the tower by it while the map refreshes. The chosen difficulty's button is
// disabled, which leaves the other one to switch with.
void UIInstanceLogic::selectUITower(int difficulty) {
    tower_.difficulty = difficulty == kHard ? kHard : kNormal;
    UITower* screen = tower_.screen;
    if (!screen) return;
    if (screen->normalBtn) screen->normalBtn->setEnabled(tower_.difficulty != kNormal);
    if (screen->hardBtn) screen->hardBtn->setEnabled(tower_.difficulty != kHard);
    CustomTableView* map = screen->map;
    if (!map) return;
    map->refreshViewContent(false);
    DBManager* database = DBManager::getInstance();
    const int floors = database ? database->queryTowerSize(tower_.difficulty) : 0;
    const auto* open = towerFloors(tower_.difficulty);
    // The page of the highest open floor, wherever the floor count leaves it.
    const int page = TowerMap::pageToShow(open ? static_cast<int>(open->size()) : 0, floors);
    // With 100 floors and 25 open, the highest open floor is 24 counted from 0, which stands on
    // page 8. A result of 0 means the summit or a tower without floors, and no move is made.
    if (page > 0) map->tableViewNextPage(page);
}

// Puts a gate into one of three states: no floor (picture hidden, button off), closed (button off,
// plain picture) or open (button on, tagged with its floor, number shown). A page can be filled
// again for other floors, so each state sets the picture and button and clears the old digits.
void UIInstanceLogic::fillTowerGate(engine::Node* drawing, int kind, UITowerScrollView::Gate& gate, int gateIndex,
                                    int floor, bool big) {
    if (!gate.button || !gate.picture || !drawing) return;
    // Digits are hidden rather than removed, so a later fill can find them by tag and use them
    // again.
    const auto hideDigits = [&] {
        for (int tag : TowerMap::gateDigitTags(kind, gateIndex))
            if (engine::Node* digit = drawing->childByTag(tag)) digit->setVisible(false);
    };
    if (floor == TowerMap::kNoFloor) {
        gate.picture->setVisible(false);
        gate.button->setEnabled(false);
        hideDigits();
        return;
    }
    const auto* floors = towerFloors(tower_.difficulty);
    const int open = floors ? static_cast<int>(floors->size()) : 0;
    const char* size = big ? "Big" : "Small";
    gate.picture->setVisible(true);
    hideDigits();
    // Floors 0 to open - 1 are open, so this test also keeps the index into the list below within
    // range.
    if (floor >= open) {
        gate.button->setEnabled(false);
        gate.picture->setSpriteFrame(fmt::format("UI_Tower_Gate_Normal_{}.png", size));
        return;
    }
    const bool cleared = (*floors)[static_cast<std::size_t>(floor)].first >= 1;
    gate.button->setEnabled(true);
    // The tag is how the click handler learns the floor. A closed or empty gate may still hold an
    // old tag, but its button is disabled.
    gate.button->setTag(floor);
    gate.picture->setSpriteFrame(fmt::format("UI_Tower_Gate_{}_{}.png", cleared ? "Done" : "Ready", size));
    // The floor number in digit sprites, each placed from the gate's centre by its own width.
    const engine::Vec2 centre = gate.picture->position();
    // Floors count from 0 and the numbers on the gates from 1, hence the + 1. Floor 24 shows 25:
    // the 2 stands half a digit's width left of the centre and the 5 half a width right.
    for (const TowerMap::GateDigit& digit : TowerMap::gateDigits(kind, gateIndex, floor + 1)) {
        const std::string frame = fmt::format("UI_Common_Number_Yellow_{}.png", digit.value);
        auto* sprite = dynamic_cast<engine::Sprite*>(drawing->childByTag(digit.tag));
        // A digit already in the drawing just takes the new frame. A sprite is created only when
        // none is found under the tag, so repeated fills do not pile up children.
        if (sprite) {
            sprite->setSpriteFrame(frame);
        } else {
            sprite = engine::Sprite::createWithFrameName(frame);
            if (!sprite) continue;
            drawing->addChild(sprite, 10, digit.tag);
        }
        sprite->setVisible(true);
        sprite->setPosition(centre.x + digit.offset * sprite->contentSize().width, centre.y);
    }
}

// A page holds four drawings and shows at most one; drawing 0, for a page the tower does not have,
// hides all four. The summit's one gate is handled as the tenth, while the other drawings fill ten
// gates and give the tenth the big picture.
void UIInstanceLogic::fillTowerPage(UITowerScrollView* page, int index) {
    DBManager* database = DBManager::getInstance();
    const int floors = database ? database->queryTowerSize(tower_.difficulty) : 0;
    const int drawing = TowerMap::drawingOfPage(index, floors);
    for (int n = 1; n <= 4; ++n) show(page->nodes[n - 1], n == drawing);
    if (drawing == 4) {
        fillTowerGate(page->nodes[3], drawing, page->summit, TowerMap::kGatesPerPage - 1,
                      TowerMap::floorOfGate(index, TowerMap::kGatesPerPage - 1, floors), true);
        return;
    }
    if (drawing < 1) return;
    for (int k = 0; k < TowerMap::kGatesPerPage; ++k) {
        fillTowerGate(page->nodes[drawing - 1], drawing, page->gates[drawing - 1][k], k,
                      TowerMap::floorOfGate(index, k, floors), k == TowerMap::kGatesPerPage - 1);
    }
}

void UIInstanceLogic::onClickButtonCallBack_UITowerScrollViewNode1Btn1(engine::Object* sender, engine::ControlEvent) {
    auto* gate = dynamic_cast<engine::Node*>(sender);
    if (gate) selectTowerLevel(gate->tag());
}

// Remembers the floor and asks for the speed ranking of its instance. Levels in the table count
// from 1, so floor 24 is looked up as level 25 of the current difficulty. A negative floor is
// ignored.
void UIInstanceLogic::selectTowerLevel(int floor) {
    DBManager* database = DBManager::getInstance();
    if (!database || floor < 0) return;
    tower_.floor = floor;
    T_TOWER row;
    row.level = floor + 1;
    row.type = tower_.difficulty;
    database->queryTowerForLevel(row);
    // A floor without its row has no battle to rank.
    if (row.instanceId > 0) sendInstanceCompeteSpeed(SCENE_TOWER, row.instanceId);
}

void UIInstanceLogic::showUITowerBar(int floor) {
    if (!openScreen(tower_.bar)) return;
    UITowerBar* bar = tower_.bar;
    bar->centerToParentWindow();
    bindEnemiesAndRewards(bar->enemies, bar->rewards, tower_.monsterTeamIds, tower_.rewardGoodsIds);
    // The lambda fetches speed_.data each time it is called, so a ranking that is replaced later
    // is picked up without binding the list again.
    bindSpeedRanking(bar->ranking, this, {bar->rankingTrack, bar->rankingThumb}, [this] { return speed_.data.get(); });
    initUITowerBar(floor);
    show(bar->nextBtn, false);
    show(bar->previousBtn, false);
    bar->setIsClickAndVisible(true, true);
}

// Looks up the floor's row, then its instance, and fills the panel from them. The id kept in
// tower_.instanceId is the one the battle button sends later.
void UIInstanceLogic::initUITowerBar(int floor) {
    UITowerBar* bar = tower_.bar;
    DBManager* database = DBManager::getInstance();
    if (!bar || !database) return;
    tower_.floor = floor;
    T_TOWER row;
    row.level = floor + 1;
    row.type = tower_.difficulty;
    database->queryTowerForLevel(row);
    tower_.instanceId = row.instanceId;
    const T_INSTANCE instance = InstanceLists::instanceRow(row.instanceId);
    showSpeedTime(bar->myTime, speed_.data);
    if (bar->ranking) bar->ranking->refreshViewContent(false);

    setText(bar->title, instance.name);
    setText(bar->force, fmt::format("{}", instance.recommendPower));
    // Without tower data the discount falls back to 6, which is above 5 and so gives the cost the
    // kFullPrice colour.
    const int discount = tower_.babel ? tower_.babel->getSpDiscount() : 6;
    setText(bar->costSp, fmt::format("{}", discountedCost(instance.spCost, discount, true)));
    if (bar->costSp) bar->costSp->setColor(discount > 5 ? kFullPrice : kDiscounted);

    // Both vectors are assigned in place because the tables' callbacks hold references to them.
    // The tables are updated at the end, once the new contents are there.
    tower_.monsterTeamIds = InstanceLists::enemyTeams(instance);
    const T_GAMEREWARD reward = InstanceLists::rewardOf(instance);
    tower_.rewardGoodsIds = InstanceLists::goodsIds(reward.goods);
    show(bar->leftIcon, !tower_.rewardGoodsIds.empty());
    show(bar->rightIcon, !tower_.rewardGoodsIds.empty());
    setText(bar->gold, fmt::format("{}", reward.silver));
    setText(bar->exp, fmt::format("{}", reward.exp));
    if (bar->enemies) bar->enemies->updateViewContent(true);
    if (bar->rewards) bar->rewards->updateViewContent(true);
}

void UIInstanceLogic::hideUITowerBar() {
    closeScreen(tower_.bar);
    // The speed data is shared with the speed screen, so it is let go here only while that screen
    // is not open.
    if (!speed_.screen) speed_.data = nullptr;
}

// An id that is not positive sends nothing, the same test selectTowerLevel uses for a floor
// without its row.
void UIInstanceLogic::sendBabelBattle(int instanceId) {
    if (instanceId <= 0) return;
    Packets::CGBabelBattle request;
    request.instanceId = instanceId;
    Packets::send(request);
}

ON_CLICK(UIInstanceLogic, UITowerBarBattleBtn) {
    sendBabelBattle(tower_.instanceId);
    // Saved so that showUITower starts on this difficulty the next time the tower opens.
    DataManager::getInstance()->setTowerDifficultyType(tower_.difficulty);
}

ON_CLICK(UIInstanceLogic, UITowerBarCloseBtn) {
    hideUITowerBar();
}

ON_CLICK(UIInstanceLogic, UITowerCloseBtn) {
    // Closing the tower by hand resets the saved difficulty, so the next opening starts on normal.
    // The panels opened from the tower are closed along with it.
    DataManager::getInstance()->setTowerDifficultyType(kNormal);
    hideUITowerBar();
    hideUITowerRanking();
    hideUITowerReward();
    hideUITower();
}

ON_CLICK(UIInstanceLogic, UITowerNormalBtn) {
    selectUITower(kNormal);
}

ON_CLICK(UIInstanceLogic, UITowerHardBtn) {
    selectUITower(kHard);
}

ON_CLICK(UIInstanceLogic, UITowerRankingButton) {
    // Set first, since sendBabelRanking takes the request's kind from it. The screen itself opens
    // when onBabelRanking gets the answer.
    tower_.rankingDifficulty = kNormal;
    sendBabelRanking();
}

ON_CLICK(UIInstanceLogic, UITowerRewardButton) {
    showUITowerReward(kNormal);
}

void UIInstanceLogic::sendBabelRanking() {
    Packets::CGBabelRanking request;
    request.kind = static_cast<std::uint8_t>(tower_.rankingDifficulty);
    Packets::send(request);
}

void UIInstanceLogic::showUITowerRanking(int difficulty) {
    if (!openScreen(tower_.ranking)) return;
    UITowerRanking* screen = tower_.ranking;
    screen->centerToParentWindow();
    bindList<UITowerRankingScrollView>(
        screen->list, this,
        {.count = [this] { return tower_.rankingData ? unsigned(tower_.rankingData->entries.size()) : 0u; },
         .fill = [this](UITowerRankingScrollView& row, unsigned index) { fillTowerRankingRow(&row, index); },
         .perView = kTowerRowsInView,
         .bar = {screen->track, screen->thumb}});
    if (screen->list) {
        screen->list->setTableDelegate(this);
        screen->list->setFillOrder(engine::FillOrder::TopDown);
    }
    initUITowerRanking(difficulty);
    screen->setIsClickAndVisible(true, true);
}

// Stores the difficulty, disables its button and redraws the list from tower_.rankingData, which
// must already hold the entries of that difficulty.
void UIInstanceLogic::initUITowerRanking(int difficulty) {
    tower_.rankingDifficulty = difficulty == kHard ? kHard : kNormal;
    UITowerRanking* screen = tower_.ranking;
    if (!screen) return;
    if (screen->normalBtn) screen->normalBtn->setEnabled(tower_.rankingDifficulty != kNormal);
    if (screen->hardBtn) screen->hardBtn->setEnabled(tower_.rankingDifficulty != kHard);
    if (screen->list) screen->list->refreshViewContent(false);
}

void UIInstanceLogic::hideUITowerRanking() {
    // Cleared before the screen closes; from here on the list's count callback answers 0 and no
    // row reads the old entries.
    tower_.rankingData = nullptr;
    closeScreen(tower_.ranking);
}

ON_CLICK(UIInstanceLogic, UITowerRankingCloseBtn) {
    hideUITowerRanking();
}

ON_CLICK(UIInstanceLogic, UITowerRankingNormalBtn) {
    // The click changes the difficulty to ask for, not the rows on show; those need the server's
    // answer.
    tower_.rankingDifficulty = kNormal;
    sendBabelRanking();
}

ON_CLICK(UIInstanceLogic, UITowerRankingHardBtn) {
    tower_.rankingDifficulty = kHard;
    sendBabelRanking();
}

void UIInstanceLogic::showUITowerReward(int difficulty) {
    if (!openScreen(tower_.reward)) return;
    UITowerReward* screen = tower_.reward;
    screen->centerToParentWindow();
    bindList<UITowerRewardScrollView>(
        screen->list, this,
        {.count = [this] { return towerRewardRowCount(); },
         .fill = [this](UITowerRewardScrollView& row, unsigned index) { fillTowerRewardRow(&row, index); },
         .perView = kTowerRowsInView,
         .bar = {screen->track, screen->thumb}});
    if (screen->list) {
        screen->list->setTableDelegate(this);
        screen->list->setFillOrder(engine::FillOrder::TopDown);
    }
    initUITowerReward(difficulty);
    screen->setIsClickAndVisible(true, true);
}

// The difficulty is set before the refresh because towerRewardRowCount and fillTowerRewardRow look
// up the tower by it. It is separate from the map's, so browsing rewards leaves the map as it is.
void UIInstanceLogic::initUITowerReward(int difficulty) {
    tower_.rewardDifficulty = difficulty == kHard ? kHard : kNormal;
    UITowerReward* screen = tower_.reward;
    if (!screen) return;
    if (screen->normalBtn) screen->normalBtn->setEnabled(tower_.rewardDifficulty != kNormal);
    if (screen->hardBtn) screen->hardBtn->setEnabled(tower_.rewardDifficulty != kHard);
    if (screen->list) screen->list->refreshViewContent(false);
}

void UIInstanceLogic::hideUITowerReward() {
    closeScreen(tower_.reward);
}

ON_CLICK(UIInstanceLogic, UITowerRewardCloseBtn) {
    hideUITowerReward();
}

ON_CLICK(UIInstanceLogic, UITowerRewardNormalBtn) {
    initUITowerReward(kNormal);
}

ON_CLICK(UIInstanceLogic, UITowerRewardHardBtn) {
    initUITowerReward(kHard);
}

// Icons hand either themselves or their user object to these; both carry the id.
static const int* boxedId(engine::Object* sent) {
    if (auto* icon = dynamic_cast<BaseAction*>(sent)) return engine::unbox<int>(icon->userObject());
    return engine::unbox<int>(sent);
}

void UIInstanceLogic::lookGoods(engine::Object* icon) {
    const int* goods = boxedId(icon);
    if (!goods || *goods < 1) return;
    Events::raise(Events::ItemInfoShow{.goodsId = *goods});
}

void UIInstanceLogic::lookMonster(engine::Object* icon) {
    const int* team = boxedId(icon);
    if (!team) return;
    Events::raise(Events::MonsterInfoShow{.monsterTeam = *team});
    // Raised after the monster's info so that an item's info does not stay up beside it.
    Events::raise(Events::CE_ITEM_INFO_HIDE);
}
