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
#include "game/ui/screen/ccb_loader.h"

namespace {

using InstancePanels::setText;
using InstancePanels::show;

enum : LanguageID { TEXT_FLOOR_REWARD = 900607 };
constexpr int kIconsInView = 6;
constexpr int kRowsInView = 5;
constexpr int kTenth = 10;

template <class Content>
Content* loadInto(engine::TableViewCell* cell, const char* path, engine::Object* owner) {
    auto* content = dynamic_cast<Content*>(CCBLoader::GetMe()->GetNode(path, owner));
    if (content) {
        content->setUILogic(owner);
        cell->addChild(content);
    }
    return content;
}

// A reused cell, or a new one around new content.
template <class Content>
UITowerRowCell<Content>* rowCell(engine::TableView& view, const char* path, engine::Object* owner) {
    auto* cell = dynamic_cast<UITowerRowCell<Content>*>(view.dequeueCell());
    if (!cell) {
        cell = UITowerRowCell<Content>::create();
        cell->row = loadInto<Content>(cell, path, owner);
    }
    return cell;
}

}  // namespace

const std::vector<int>* UIInstanceLogic::enemyList(engine::TableView& view) const {
    if (tower_.bar && &view == tower_.bar->enemies.get()) return &tower_.monsterTeamIds;
    if (bar_.screen && &view == bar_.screen->enemies.get()) return &bar_.monsterTeamIds;
    return nullptr;
}

const std::vector<int>* UIInstanceLogic::rewardList(engine::TableView& view) const {
    if (tower_.bar && &view == tower_.bar->rewards.get()) return &tower_.rewardGoodsIds;
    if (bar_.screen && &view == bar_.screen->rewards.get()) return &bar_.rewardGoodsIds;
    return nullptr;
}

std::optional<unsigned> UIInstanceLogic::towerCellCount(engine::TableView& view) const {
    DBManager* database = DBManager::getInstance();
    if (tower_.screen && &view == tower_.screen->map.get()) {
        return database ? unsigned(TowerMap::pageCount(database->queryTowerSize(tower_.difficulty))) : 0u;
    }
    if (const std::vector<int>* teams = enemyList(view)) return unsigned(teams->size());
    if (const std::vector<int>* goods = rewardList(view)) return unsigned(goods->size());
    if (tower_.reward && &view == tower_.reward->list.get()) {
        const int floors = database ? database->queryTowerSize(tower_.rewardDifficulty) : 0;
        return floors > 0 ? unsigned((floors - 1) / kTenth + 1) : 0u;
    }
    if (tower_.ranking && &view == tower_.ranking->list.get()) {
        return tower_.rankingData ? unsigned(tower_.rankingData->entries.size()) : 0u;
    }
    return std::nullopt;
}

std::optional<engine::Size> UIInstanceLogic::towerCellSize(engine::TableView& view) const {
    const engine::Size size = view.viewSize();
    if (tower_.screen && &view == tower_.screen->map.get()) return size;
    if (enemyList(view) || rewardList(view)) return engine::Size{size.width / kIconsInView, size.height};
    if ((tower_.reward && &view == tower_.reward->list.get()) ||
        (tower_.ranking && &view == tower_.ranking->list.get())) {
        return engine::Size{size.width, size.height / kRowsInView};
    }
    return std::nullopt;
}

engine::TableViewCell* UIInstanceLogic::towerCellAtIndex(engine::TableView& view, unsigned index) {
    if (tower_.screen && &view == tower_.screen->map.get()) {
        auto* cell = rowCell<UITowerScrollView>(view, UITowerScrollView::kLayout, this);
        if (cell->row) fillTowerPage(cell->row, static_cast<int>(index));
        return cell;
    }
    if (const std::vector<int>* teams = enemyList(view)) {
        auto* cell = rowCell<UICharacterClickSlider>(view, UICharacterClickSlider::kPath, this);
        if (index < teams->size()) setUIInstanceBarScrollView1BarInfo(cell->row, (*teams)[index]);
        return cell;
    }
    if (const std::vector<int>* goods = rewardList(view)) {
        auto* cell = rowCell<UIItemClickSlider>(view, UIItemClickSlider::kPath, this);
        if (index < goods->size()) setUIInstanceBarScrollView2BarInfo(cell->row, (*goods)[index]);
        return cell;
    }
    if (tower_.reward && &view == tower_.reward->list.get()) {
        auto* cell = rowCell<UITowerRewardScrollView>(view, UITowerRewardScrollView::kLayout, this);
        if (cell->row) fillTowerRewardRow(cell->row, index);
        return cell;
    }
    if (tower_.ranking && &view == tower_.ranking->list.get()) {
        auto* cell = rowCell<UITowerRankingScrollView>(view, UITowerRankingScrollView::kLayout, this);
        if (cell->row) fillTowerRankingRow(cell->row, index);
        return cell;
    }
    return nullptr;
}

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
    icon->initView(goodsId, 0, this, &UIInstanceLogic::lookGoods, engine::box(goodsId));
}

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
