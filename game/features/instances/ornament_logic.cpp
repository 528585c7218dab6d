/*
 * Runs the ornament instances from the list of types to the report of a finished fight. A touch on
 * a type card requests that type; the panel takes the current type, the open level and the stars
 * from OrnamentData and the rest from the database. The selected instance is a 1-based position in
 * selected_, from which the enemy and reward lists are filled, while rows and their tags count
 * from 0. Discounts are noted as the type cards are built and price the panel's rows later, so a
 * type whose card was never listed costs the full price.
 */
#include "game/features/instances/ornament_logic.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/core/diagnostics/assert.h"
#include "game/core/events/event_payloads.h"
#include "game/core/switches/static_variable.h"
#include "game/core/text/language.h"
#include "game/core/text/names.h"
#include "game/core/utils/md5.h"
#include "game/data/model/data_manager.h"
#include "game/data/tables/db_manager.h"
#include "game/features/instances/instance_lists.h"
#include "game/features/instances/panel_nodes.h"
#include "game/features/instances/speed_ranking.h"
#include "game/features/instances/type_card.h"
#include "game/protocol/expedition.h"
#include "game/protocol/kinds.h"
#include "game/protocol/net_io.h"
#include "game/ui/icons/hero_icons.h"
#include "game/ui/icons/item_icons.h"
#include "game/ui/screen/ccb_loader.h"
#include "game/ui/screen/tips.h"
#include "game/ui/widgets/list_binding.h"
#include "game/world/combat/fight_manager.h"
#include "game/world/figures/player.h"

namespace {

using InstancePanels::kDiscounted;
using InstancePanels::setText;
using InstancePanels::show;

enum : LanguageID { TEXT_SCENES = 900566 };
constexpr int kIconsInView = 6;
constexpr int kRowsInView = 5;
constexpr int kPassiveTeamKind = 6;  // teams that stand in a scene without fighting
constexpr float kExitWaitSeconds = 15;
// Battle and ranking stand side by side at 340 and 530; alone, the battle button takes the middle
// between them, (340 + 530) / 2 = 435.
constexpr float kBattleX = 340, kRankingX = 530, kBattleAloneX = 435;

DBManager* database() {
    return DBManager::getInstance();
}
OrnamentData* progress() {
    return DataManager::getInstance()->getOrnamentData();
}
// The variant 1-3 of a background, from a 1-based position or order.
int variantOf(int number) {
    // Positions 1, 2, 3, 4 give 1, 2, 3, 1. Zero and negative numbers count as 1, which keeps the
    // remainder from going below 0.
    return (std::max(number, 1) - 1) % 3 + 1;
}
// Reads the number at the start of each comma-separated piece and keeps the order and any
// duplicates. "101:2,,205" gives 101 and 205: atoi stops at the colon, and the empty piece yields
// 0 and is dropped.
std::vector<int> leadingIds(const std::string& list) {
    std::vector<int> ids;
    for (std::size_t at = 0; at < list.size();) {
        // After the last comma find returns npos; the minimum turns it into the end of the text,
        // so the last piece is read and the loop then stops.
        const std::size_t comma = std::min(list.find(',', at), list.size());
        if (const int id = std::atoi(list.substr(at, comma - at).c_str()); id > 0) ids.push_back(id);
        at = comma + 1;
    }
    return ids;
}

}  // namespace

Events::EVENT_EXE UIOrnamentBarLogic::onDeleteAll(Events::EventInfo&) {
    deleteUI();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIOrnamentBarLogic::onBarShow(Events::EventInfo&) {
    showUIOrnamentBar();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIOrnamentBarLogic::onBarHide(Events::EventInfo&) {
    hideUIOrnamentBar();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIOrnamentBarLogic::onTypeRequest(Events::EventInfo&) {
    sendOrnamentType();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIOrnamentBarLogic::onExitSend(Events::EventInfo& info) {
    const auto exit = Events::payloadOf<Events::OrnamentExitSend>(info);
    if (!exit) return Events::EVENT_EXE_DONE;
    sendOrnamentExit(exit->result, exit->seconds);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIOrnamentBarLogic::onShow(Events::EventInfo& info) {
    const auto shown = Events::payloadOf<Events::OrnamentShow>(info);
    if (!shown) return Events::EVENT_EXE_DONE;
    showUIOrnament(*shown->types);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIOrnamentBarLogic::onRequest(Events::EventInfo& info) {
    const auto request = Events::payloadOf<Events::OrnamentRequest>(info);
    if (!request) return Events::EVENT_EXE_DONE;
    sendOrnament(request->type);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIOrnamentBarLogic::onIntoRequest(Events::EventInfo& info) {
    const auto request = Events::payloadOf<Events::OrnamentIntoRequest>(info);
    if (!request) return Events::EVENT_EXE_DONE;
    sendOrnamentInto(request->position, request->type);
    return Events::EVENT_EXE_DONE;
}

void UIOrnamentBarLogic::sendOrnamentType() {
    Packets::send(Packets::CGOrnamentType{});
}

void UIOrnamentBarLogic::sendOrnament(int type) {
    if (type <= 0) return;
    Packets::CGOrnament request;
    request.value = type;
    Packets::send(request);
}

// For the panel, whose type is the current one in OrnamentData; onIntoRequest names the type
// itself.
void UIOrnamentBarLogic::sendOrnamentInto(int position) {
    sendOrnamentInto(position, progress()->getOrnamentType());
}

void UIOrnamentBarLogic::sendOrnamentInto(int position, int type) {
    if (position <= 0 || type <= 0) return;
    Packets::CGOrnamentInto request;
    // The packet carries the position in 16 bits, so positions have to stay within 32767.
    request.key = static_cast<std::int16_t>(position);
    request.ornamentType = type;
    Packets::send(request);
}

void UIOrnamentBarLogic::sendOrnamentExit(int result, int seconds) {
    UITipsWaiting::showUI(kExitWaitSeconds);
    DataManager* data = DataManager::getInstance();
    // A reward task reports its end through an event and sends no ornament packet from here. The
    // waiting sign is already up in both cases.
    if (data->getIsRewardTaskScene()) {
        Events::raise(Events::RewardTaskCompleteSend{.seconds = seconds, .result = result});
        return;
    }
    Packets::CGOrnamentExit request;
    // The digest is made from the same result and seconds that the packet carries; altering one of
    // them afterwards would leave the two in disagreement.
    request.digest = UtilMd5::hex(data->getKeyStr(result, seconds));
    request.result = static_cast<std::uint8_t>(result);
    request.secondsUsed = seconds;
    // The heroes still standing, which the room's stars are counted by, not the line-up that went in.
    const world::MyPlayer* team = world::FightManager::getInstance().getCurrentPlayerIfAny();
    // The field has 8 bits: a count of 300 is sent as 255, where a bare cast would wrap it to 44.
    // Without a current player the count is 0.
    request.heroes = static_cast<std::uint8_t>(team ? std::clamp(team->livingCount(), 0, 255) : 0);
    request.killMonsterNum = data->getKillMonsterNum();
    Packets::send(request);
}

void UIOrnamentBarLogic::showUIOrnament(const std::vector<engine::Ref<InstanceDataTypeItem>>& types) {
    // An empty answer opens nothing.
    if (types.empty()) return;
    if (!openScreen(list_)) return;
    list_->centerToParentWindow();
    // Discounts of the list shown before are forgotten; buildCard enters the new ones.
    discounts_.clear();
    CustomScrollView* view = list_->list;
    if (view && view->container()) {
        // The old cards go first, as every showing builds a full new set.
        view->container()->removeAllChildren();
        // The container is never lower than the view, so a short list hangs from the top edge.
        const float height = std::max(UIOrnamentSelect::kHeight * float(types.size()), view->viewSize().height);
        for (std::size_t i = 0; i < types.size(); ++i) {
            // An empty entry still uses up its index, so its place in the list stays blank.
            if (types[i]) buildCard(*types[i], static_cast<int>(i), height);
        }
        view->setContainerSize({view->viewSize().width, height});
        view->setPageNum(static_cast<int>(types.size()));
        view->topContent();
        view->setHideEvent(true);
    }
    attachScrollBar({list_->track, list_->thumb}, list_->list);
    list_->setIsClickAndVisible(true, true);
}

// Needs list_, its scroll view and the container to exist, which showUIOrnament has checked.
void UIOrnamentBarLogic::buildCard(const InstanceDataTypeItem& entry, int index, float height) {
    // Noted before the card is loaded, so the price holds even if the layout cannot be built.
    discounts_[entry.getInstanceTypeID()] = entry.getSpDiscount();
    auto* card = dynamic_cast<UIOrnamentSelect*>(CCBLoader::GetMe()->GetNode(UIOrnamentSelect::kLayout, this));
    if (!card) return;
    card->setUILogic(this);
    list_->list->container()->addChild(card);
    // Places cards from the top down. With cards 100 high and a container of 450, the first three
    // stand at 350, 250 and 150.
    card->setPosition(card->position().x, height - UIOrnamentSelect::kHeight * float(index + 1));
    T_ORNAMENTTYPE type;
    type.ornamentTypeId = entry.getInstanceTypeID();
    if (DBManager* db = database()) db->queryOrnamentType(type);
    const bool enabled =
        InstanceLists::fillTypeCard(*card, entry, {type.name, type.rewardText, type.iconId, variantOf(type.order)},
                                    this, &UIOrnamentBarLogic::callBackUIOrnamentSelect);
    if (card->button) {
        // The tag is the type id that the card's touch handler passes to sendOrnament.
        card->button->setTag(entry.getInstanceTypeID());
        card->button->setEnabled(enabled);
    }
}

void UIOrnamentBarLogic::hideUIOrnament() {
    closeScreen(list_);
}

ON_CLICK(UIOrnamentBarLogic, UIOrnamentSelectButton) {
    if (auto* button = dynamic_cast<engine::Node*>(sender)) sendOrnament(button->tag());
}

int UIOrnamentBarLogic::rowCount() const {
    DBManager* db = database();
    const int type = progress()->getOrnamentType();
    // With 10 instances in the table and an open level of 4, four rows are shown. Without a
    // database there are none.
    return db ? std::min(db->queryOrnamentInstanceCount(type), progress()->getOpenLevel()) : 0;
}

int UIOrnamentBarLogic::unlockedCount() const {
    // The length of the list decides, not the stars in it: {3, 0} lets the player enter two
    // instances.
    return static_cast<int>(progress()->instanceStars.size());
}

int UIOrnamentBarLogic::staminaCost(int instanceId, int type) const {
    T_INSTANCE instance;
    instance.id = instanceId;
    if (DBManager* db = database(); db && instanceId > 0) db->queryInstance(instance);
    const auto found = discounts_.find(type);
    const int discount = found == discounts_.end() ? kFullPrice : found->second;
    // Multiplied in 64 bits, so that a large stamina value cannot overflow before the division.
    const std::int64_t scaled = std::int64_t(instance.spValue) * discount;
    // Adding 5 before dividing by 6 rounds up: a value of 10 at a discount of 4 gives 45 / 6 = 7,
    // and at the full 6 it gives 65 / 6 = 10.
    return static_cast<int>((scaled + 5) / 6);
}

void UIOrnamentBarLogic::showUIOrnamentBar() {
    if (!openScreen(bar_)) return;
    bar_->centerToParentWindow();
    // The lists are bound before the selection below, which already asks the enemy and reward
    // tables to update.
    bindPanelLists();
    for (CustomTableView* table : {bar_->instances.get(), bar_->enemies.get(), bar_->rewards.get()}) {
        if (!table) continue;
        table->setTableDelegate(this);
        table->setFillOrder(engine::FillOrder::TopDown);
    }
    // A pointer kept from an earlier panel would refer to a row of that panel's table.
    selectedRow_ = nullptr;
    // Sets selected_ to 1 before the rows are refreshed, so that fillRow marks the first row.
    selectedLeftItem(1);
    refreshOrnamentBar();
    bar_->setIsClickAndVisible(true, true);
}

void UIOrnamentBarLogic::refreshOrnamentBar() {
    if (bar_ && bar_->instances) bar_->instances->updateViewContent(true);
}

void UIOrnamentBarLogic::hideUIOrnamentBar() {
    Events::raise(Events::CE_INSTANCE_RANKING_HIDE);
    // The row belongs to the panel's table, so the pointer is dropped before the panel closes.
    selectedRow_ = nullptr;
    closeScreen(bar_);
}

void UIOrnamentBarLogic::deleteUI() {
    hideUIOrnamentBar();
    hideUIOrnament();
}

// Fills the right side of the panel for one instance. A position beyond rowCount() changes neither
// selected_ nor the lists' contents, though the two tables are still updated.
void UIOrnamentBarLogic::selectedLeftItem(int position) {
    if (!bar_) return;
    DBManager* db = database();
    const T_ORNAMENTINSTANCE* row =
        db && position <= rowCount() ? db->queryOrnamentInstance(progress()->getOrnamentType(), position) : nullptr;
    // Has to come before the tables are updated, since fillReward works out the quality from
    // selected_.
    if (position <= rowCount()) selected_ = position;
    if (row && db) {
        T_INSTANCE instance;
        instance.id = row->instanceId;
        db->queryInstance(instance);
        // With the speed ranking switched off both buttons keep their layout's places.
        if (StaticVariable::s_bInstanceSpeed && bar_->rankingBtn && bar_->battleBtn) {
            // An instance with speedExclude other than 0 has no ranking: its button is hidden and
            // the battle button moves to the middle.
            const bool ranked = instance.speedExclude == 0;
            show(bar_->rankingBtn, ranked);
            const engine::Vec2 at = bar_->battleBtn->position();
            bar_->battleBtn->setPosition(ranked ? kBattleX : kBattleAloneX, at.y);
            if (ranked) bar_->rankingBtn->setPosition(kRankingX, bar_->rankingBtn->position().y);
        }
        setText(bar_->desc, instance.desc);
        monsterTeamIds_.clear();
        // atoi stops at the first comma, so of the scenes "301,302" only the monsters of 301 are
        // listed.
        const int firstScene = std::atoi(instance.scenes.c_str());
        // Without a scene the loop runs over an empty list, and the enemy table ends up empty.
        for (int team : firstScene > 0 ? db->querySceneMonsterForTeamId(firstScene) : std::vector<int>{}) {
            T_MONSTER_TEAM found;
            found.id = team;
            db->queryMonsterTeam(found);
            if (found.id > 0 && found.type != kPassiveTeamKind) monsterTeamIds_.push_back(team);
        }
        rewardIds_ = leadingIds(InstanceLists::rewardOf(instance).goods);
        setText(bar_->force, fmt::format("{}", instance.recommendPower));
        // A revealed instance can be looked at before it is unlocked, but not entered: with two
        // unlocked, position 3 shows its details with the button disabled.
        if (bar_->battleBtn) bar_->battleBtn->setEnabled(position <= unlockedCount());
    }
    if (bar_->enemies) bar_->enemies->updateViewContent(true);
    if (bar_->rewards) bar_->rewards->updateViewContent(true);
}

// Moves the mark from the old row to the new one. A null row only removes the mark; the right side
// keeps the last instance.
void UIOrnamentBarLogic::selectedLeftItem(UIOrnamentBarScrollView* row) {
    if (row != selectedRow_) {
        if (selectedRow_) selectedRow_->setSelect(false);
        selectedRow_ = row;
    }
    if (!row) return;
    row->setSelect(true);
    // fillRow stores the 0-based index as the row's tag, and positions start at 1.
    selectedLeftItem(row->tag() + 1);
}

ON_CLICK(UIOrnamentBarLogic, UIOrnamentBarBattleBtn) {
    // Sends the position alone; the one-argument overload adds the current type.
    sendOrnamentInto(selected_);
}

ON_CLICK(UIOrnamentBarLogic, UIOrnamentBarRankingBtn) {
    DBManager* db = database();
    const T_ORNAMENTINSTANCE* row = db ? db->queryOrnamentInstance(progress()->getOrnamentType(), selected_) : nullptr;
    if (!row) return;
    Events::raise(Events::InstanceSpeedRankingRequest{.sceneType = SCENE_TREASURE, .instanceId = row->instanceId});
}

ON_CLICK(UIOrnamentBarLogic, UIOrnamentBarScrollViewBtn) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    // The touched button is a direct child of its row, and the row carries the position. A parent
    // of another kind counts as no row and just clears the mark.
    if (button) selectedLeftItem(dynamic_cast<UIOrnamentBarScrollView*>(button->parent()));
}

void UIOrnamentBarLogic::lookMonster(engine::Object* icon) {
    auto* action = dynamic_cast<BaseAction*>(icon);
    // The icon carries the boxed team id that fillEnemy gave it; an icon without one is ignored.
    const int* team = action ? engine::unbox<int>(action->userObject()) : nullptr;
    if (!team) return;
    Events::raise(Events::MonsterInfoShow{.monsterTeam = *team});
    Events::raise(Events::CE_ITEM_INFO_HIDE);
}

// Needs bar_ to be set. The functions read the members each time they are called, so new contents
// need an update of the table and no second binding.
void UIOrnamentBarLogic::bindPanelLists() {
    // The count is kept at 0 or above because a negative one would turn into a huge unsigned
    // number.
    bindList<UIOrnamentBarScrollView>(bar_->instances, this,
                                      {.count = [this] { return static_cast<unsigned>(std::max(rowCount(), 0)); },
                                       .fill = [this](UIOrnamentBarScrollView& row, unsigned i) { fillRow(&row, i); },
                                       .perView = kRowsInView,
                                       .bar = {bar_->track, bar_->thumb}});
    bindList<UICharacterClickSlider>(bar_->enemies, this,
                                     {.count = [this] { return static_cast<unsigned>(monsterTeamIds_.size()); },
                                      .fill = [this](UICharacterClickSlider& icon, unsigned i) { fillEnemy(icon, i); },
                                      .size = [this](unsigned) { return iconSize(bar_->enemies); }});
    bindList<UIItemClickSlider>(bar_->rewards, this,
                                {.count = [this] { return static_cast<unsigned>(rewardIds_.size()); },
                                 .fill = [this](UIItemClickSlider& icon, unsigned i) { fillReward(icon, i); },
                                 .size = [this](unsigned) { return iconSize(bar_->rewards); }});
}

// The icon lists hold their view's share across, whichever way they scroll.
engine::Size UIOrnamentBarLogic::iconSize(engine::TableView* view) {
    const engine::Size size = view ? view->viewSize() : engine::Size{};
    // A view 600 wide gives icons 100 wide, at the view's full height. Without a view the size is
    // zero.
    return {size.width / kIconsInView, size.height};
}

void UIOrnamentBarLogic::fillEnemy(UICharacterClickSlider& icon, unsigned index) {
    DBManager* db = database();
    if (index >= monsterTeamIds_.size() || !db) return;
    T_MONSTER_TEAM team;
    team.id = monsterTeamIds_[index];
    db->queryMonsterTeam(team);
    // The first member stands for the whole team: "21,22" shows the icon of 21.
    const int first = std::atoi(team.members.c_str());
    if (first <= 0) return;
    T_MONSTER_MODEL model;
    model.id = first;
    db->queryMonster(model);
    // The box holds the team's id and not the monster's, because lookMonster asks for the whole
    // team.
    icon.initViewToAI(model.iconId, model.quality, 0, model.attribute, this, &UIOrnamentBarLogic::lookMonster,
                      engine::box(team.id));
}

void UIOrnamentBarLogic::fillReward(UIItemClickSlider& icon, unsigned index) {
    if (index >= rewardIds_.size()) return;
    // The reward's place is passed 1-based, and the number of instances is kept at 1 or more even
    // when no rows are shown.
    const int quality = Utils::getOrnamentQuality(selected_, int(index) + 1, std::max(rowCount(), 1));
    icon.initViewOrnament(rewardIds_[index], 0, quality, nullptr, {}, nullptr);
}

// Fills a row for the instance at index + 1. Rows are reused, so each part that depends on the
// instance is switched both on and off; one left alone would keep the look of the previous
// instance.
void UIOrnamentBarLogic::fillRow(UIOrnamentBarScrollView* row, unsigned index) {
    const int position = int(index) + 1;
    if (!bar_ || position > rowCount()) return;
    DBManager* db = database();
    const int type = progress()->getOrnamentType();
    const T_ORNAMENTINSTANCE* ornament = db ? db->queryOrnamentInstance(type, position) : nullptr;
    if (ornament) {
        if (row->button) row->button->setTag(int(index));
        // selectedLeftItem reads this tag from the row itself, not from the button.
        row->setTag(int(index));
        setText(row->name, ornament->name);
        const auto& stars = progress()->instanceStars;
        // Positions past the end of the list have no stars yet; the test also keeps the index
        // within the list.
        const int earned = position <= int(stars.size()) ? stars[index] : 0;
        // Two stars earned show the first two images and hide the third.
        for (int s = 0; s < 3; ++s) show(row->stars[s], earned > s);
        // The three backgrounds take turns: position 4 has variant 1 again and shows backs[0].
        for (int b = 0; b < 3; ++b) show(row->backs[b], b + 1 == variantOf(position));
        T_INSTANCE instance;
        instance.id = ornament->instanceId;
        db->queryInstance(instance);
        const bool locked = position > unlockedCount();
        show(row->enterNode, locked);
        if (locked) setText(row->enterPower, fmt::format("{}", instance.recommendPower));
        // Here the scenes are only counted, and the number is shown from two upwards.
        const std::size_t scenes = leadingIds(instance.scenes).size();
        show(row->count, scenes >= 2);
        if (scenes >= 2) setText(row->count, Language::GetText(TEXT_SCENES, "%d", int(scenes)));
        // The price uses the discount of the type, so all rows of the panel share it.
        setText(row->spCount, fmt::format("{}", staminaCost(ornament->instanceId, type)));
        const auto found = discounts_.find(type);
        // Discounts are in sixths: 5 or less gets the discount colour, while 6 or no entry keeps
        // the full-price one.
        if (row->spCount)
            row->spCount->setColor(found == discounts_.end() || found->second > 5 ? InstancePanels::kFullPrice
                                                                                  : kDiscounted);
    }
    if (position == selected_) {
        // A reused row that now holds the selected instance becomes the marked one.
        if (selectedRow_ && selectedRow_ != row) selectedRow_->setSelect(false);
        // Replaces the pointer directly, without selectedLeftItem, because the selected instance
        // has not changed and only the row showing it has.
        selectedRow_ = row;
        row->setSelect(true);
    } else {
        // The row used to show the selected instance and now shows another; forgetting it keeps a
        // later selection from treating it as the marked row.
        if (selectedRow_ == row) selectedRow_ = nullptr;
        row->setSelect(false);
    }
}
