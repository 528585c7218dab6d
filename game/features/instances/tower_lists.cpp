// The tower's table views: the floor map's pages, the ranking's climbers and the tenth floors' rewards; and the
// enemies and rewards of the tower's floor panel and of the instance bar.
#include <fmt/format.h>

#include "game/core/text/language.h"
#include "game/data/model/data_manager.h"
#include "game/features/instances/instance_lists.h"
#include "game/features/instances/instance_logic.h"
#include "game/features/instances/panel_nodes.h"
#include "game/features/instances/tower_map.h"
#include "game/ui/icons/hero_icons.h"
#include "game/ui/widgets/list_binding.h"

namespace {

using InstancePanels::setText;
using InstancePanels::show;

enum : LanguageID { TEXT_FLOOR_REWARD = 900607 };
constexpr int kIconsInView = 6;
// Six slots share the view, each narrower than a slot: they are shrunk to leave this room between them.
constexpr float kIconGap = 8;
constexpr int kTenth = 10;

}  // namespace

// Asked for by the map's binding, so the page count follows tower_.difficulty. Without a database
// the map has no pages.
unsigned UIInstanceLogic::towerPageCount() const {
    DBManager* database = DBManager::getInstance();
    return database ? unsigned(TowerMap::pageCount(database->queryTowerSize(tower_.difficulty))) : 0u;
}

// One row per ten floors, rounded up: 100 floors give 99 / 10 + 1 = 10 rows. 95 floors also give
// 10, the last of which fillTowerRewardRow leaves blank because there is no floor 100.
unsigned UIInstanceLogic::towerRewardRowCount() const {
    DBManager* database = DBManager::getInstance();
    const int floors = database ? database->queryTowerSize(tower_.rewardDifficulty) : 0;
    return floors > 0 ? unsigned((floors - 1) / kTenth + 1) : 0u;
}

// The callbacks hold references to teams and goods, not copies. Both vectors must outlive the
// binding, and a caller can assign new contents and update the tables without binding again, as
// initUITowerBar does.
void UIInstanceLogic::bindEnemiesAndRewards(CustomTableView* enemies, CustomTableView* rewards,
                                            const std::vector<int>& teams, const std::vector<int>& goods) {
    bindList<UICharacterClickSlider>(enemies, this,
                                     {.count = [&teams] { return unsigned(teams.size()); },
                                      .fill =
                                          [this, &teams](UICharacterClickSlider& icon, unsigned index) {
                                              // The vector may have shrunk since the table last
                                              // counted it, so the index is checked again.
                                              if (index < teams.size())
                                                  setUIInstanceBarScrollView1BarInfo(&icon, teams[index]);
                                          },
                                      .perView = kIconsInView,
                                      .fitGap = kIconGap});
    bindList<UIItemClickSlider>(rewards, this,
                                {.count = [&goods] { return unsigned(goods.size()); },
                                 .fill =
                                     [this, &goods](UIItemClickSlider& icon, unsigned index) {
                                         if (index < goods.size())
                                             setUIInstanceBarScrollView2BarInfo(&icon, goods[index]);
                                     },
                                 .perView = kIconsInView,
                                 .fitGap = kIconGap});
    for (CustomTableView* table : {enemies, rewards}) {
        if (!table) continue;
        table->setTableDelegate(this);
        table->setFillOrder(engine::FillOrder::TopDown);
    }
}

// Shows a monster team by its first member: atoi reads the leading number of the members text and
// gives 0 where there is none, which ends the fill. The box carries the team's id, not the
// member's, because lookMonster raises its event by team.
void UIInstanceLogic::setUIInstanceBarScrollView1BarInfo(UICharacterClickSlider* icon, int teamId) {
    DBManager* database = DBManager::getInstance();
    if (!icon || !database) return;
    icon->setIsClickAndVisible(true, true);
    T_MONSTER_TEAM team;
    team.id = teamId;
    database->queryMonsterTeam(team);
    const int first = std::atoi(team.members.c_str());
    if (first <= 0) return;
    T_MONSTER_MODEL model;
    model.id = first;
    database->queryMonster(model);
    icon->initViewToAI(model.iconId, model.quality, 0, model.attribute, this, &UIInstanceLogic::lookMonster,
                       engine::box(team.id));
}

void UIInstanceLogic::setUIInstanceBarScrollView2BarInfo(UIItemClickSlider* icon, int goodsId) {
    if (!icon) return;
    icon->setIsClickAndVisible(true, true);
    // The boxed id is what lookGoods reads back when the icon is clicked.
    icon->initView(goodsId, 0, this, &UIInstanceLogic::lookGoods, engine::box(goodsId));
}

// Row 0 stands for floor 10 and row 1 for floor 20. This floor counts from 1 like the table's
// levels, so it goes into the query unchanged, unlike the 0-based floors of the map.
void UIInstanceLogic::fillTowerRewardRow(UITowerRewardScrollView* row, unsigned index) {
    DBManager* database = DBManager::getInstance();
    const int floor = kTenth * (int(index) + 1);
    // A reused row past the top floor shows nothing of the row it was.
    setText(row->desc, "");
    for (auto& item : row->items) show(item, false);
    if (!database || database->queryTowerSize(tower_.rewardDifficulty) < floor) return;
    setText(row->desc, Language::GetText(TEXT_FLOOR_REWARD, "%d", floor));
    T_TOWER tower;
    tower.level = floor;
    tower.type = tower_.rewardDifficulty;
    database->queryTowerForLevel(tower);
    const auto goods =
        InstanceLists::goodsWithCounts(InstanceLists::rewardOf(InstanceLists::instanceRow(tower.instanceId)).goods);
    // Stops at the shorter of slots and goods: goods beyond the slots are not shown, and slots
    // beyond the goods stay hidden by the loop above.
    for (std::size_t i = 0; i < row->items.size() && i < goods.size(); ++i) {
        UIItemClickSlider* item = row->items[i];
        if (!item) continue;
        show(item, true);
        item->initView(goods[i].first, goods[i].second, this, &UIInstanceLogic::lookGoods, engine::box(goods[i].first));
    }
}

void UIInstanceLogic::fillTowerRankingRow(UITowerRankingScrollView* row, unsigned index) {
    if (!tower_.rankingData || index >= tower_.rankingData->entries.size()) return;
    const BabelRankingData::Entry& entry = tower_.rankingData->entries[index];
    const int rank = int(index) + 1;
    const bool cup = rank <= kTenth;
    show(row->cup, cup);
    show(row->num, !cup);
    if (cup && row->cup) row->cup->setSpriteFrame(fmt::format("UI_Ranking_{}.png", rank));
    if (!cup) setText(row->num, fmt::format("{}", rank));
    if (row->icon) row->icon->initViewToAI(entry.fourth, 0, entry.fifth, nullptr, {}, engine::box(entry.playerId));
    setText(row->name, entry.name);
    setText(row->floor, fmt::format("{}", entry.third));
}
