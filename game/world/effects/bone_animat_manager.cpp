#include "game/world/effects/bone_animat_manager.h"

#include <fmt/format.h>

#include "engine/layout/timeline_player.h"
#include "game/data/tables/db_manager.h"
#include "game/ui/media/custom_asset_manager.h"
#include "game/ui/screen/base_layer.h"
#include "game/ui/screen/ccb_loader.h"

namespace world {
namespace {

void rememberSheet(const engine::layout::Value& value, CustomAssetManager& assets) {
    if (const auto* picture = std::get_if<engine::layout::Picture>(&value); picture && !picture->sheet.empty())
        assets.remember(picture->sheet, CUSTOM_ASSET_SCENE);
}

void rememberSheets(const engine::layout::Node& node, CustomAssetManager& assets) {
    for (const engine::layout::Property& property : node.properties) rememberSheet(property.value, assets);
    for (const engine::layout::Node& child : node.children) rememberSheets(child, assets);
}

// The sheets an animation's pictures come from, at once or as its timelines play, join the scene's assets, so that
// leaving the scene gives them back: the layout brings them into the frame cache itself, and nothing else would
// ever take them out again.
void keepSheetsForScene(const engine::Node& node, CustomAssetManager& assets) {
    if (const engine::layout::TimelinePlayer* player = engine::layout::TimelinePlayer::of(&node)) {
        const engine::layout::Document& document = player->document();
        rememberSheets(document.root, assets);
        for (const engine::layout::Timeline& timeline : document.timelines) {
            for (const engine::layout::Track& track : timeline.tracks) {
                for (const engine::layout::Keyframe& key : track.keys) rememberSheet(key.value, assets);
            }
        }
    }
    for (const auto& child : node.children()) keepSheetsForScene(*child, assets);
}

}  // namespace

void CBoneAnimatManager::registerAnimationClasses(const std::map<int, T_RESOURCE>& table) {
    // An animation's layout is a panel without code of its own but its sprite, its root class named as its file.
    CCBLoader* classes = CCBLoader::GetMe();
    for (const auto& [id, row] : table) {
        const std::string_view name = std::string_view(row.name).substr(0, row.name.rfind(".ccbi"));
        if (!name.empty() && !classes->find(name)) classes->add<UIAnimationPanel>(name);
    }
}

const T_RESOURCE* CBoneAnimatManager::row(int id) {
    DBManager* db = DBManager::opened();
    if (!db) return nullptr;
    const auto& table = db->getAnimatTable();
    const auto found = table.find(id);
    return found == table.end() ? nullptr : &found->second;
}

CBoneAnimatManager& CBoneAnimatManager::getInstance() {
    static CBoneAnimatManager manager;
    return manager;
}

bool CBoneAnimatManager::freshKeepsRow(const T_RESOURCE& row) {
    return row.pooled > 0 || row.offsetMode > 0 || row.repeat > 1;
}

engine::Node* CBoneAnimatManager::getBoneAnimat(int id, bool pooled) {
    if (!pooled) return initCCBIAnimat(id, false);
    std::vector<Pooled>& pool = pools_[id];
    for (const Pooled& entry : pool) {
        if (entry.node->tag() == 0) return entry.node.get();
    }
    if (pool.size() >= kPoolSize) return nullptr;
    return initCCBIAnimat(id, true);
}

engine::Node* CBoneAnimatManager::initCCBIAnimat(int id, bool pooled) {
    const auto pool = pools_.find(id);
    if (pooled && pool == pools_.end()) return nullptr;
    DBManager* db = DBManager::getInstance();
    if (!db) return nullptr;
    const auto& table = db->getAnimatTable();
    const auto row = table.find(id);
    if (row == table.end()) return nullptr;
    registerAnimationClasses(table);
    const std::string path = row->second.folder + row->second.name;
    engine::Node* node = CCBLoader::GetMe()->GetNode(path.c_str(), nullptr);
    if (!node) return nullptr;
    if (CustomAssetManager* assets = CustomAssetManager::sharedAssetManager()) keepSheetsForScene(*node, *assets);
    node->setTag(0);
    if (pooled) pool->second.push_back({engine::Ref<engine::Node>(node), &row->second});
    return node;
}

void CBoneAnimatManager::reSet() {
    for (auto& [id, pool] : pools_) {
        for (Pooled& entry : pool) {
            if (!entry.node->parent()) continue;
            entry.node->stopAllActions();
            entry.node->setTag(0);
            entry.node->removeFromParent(true);
        }
        pool.clear();
    }
}

const T_RESOURCE* CBoneAnimatManager::userData(const engine::Node* node) const {
    for (const auto& [id, pool] : pools_) {
        for (const Pooled& entry : pool) {
            if (entry.node.get() == node) return entry.row;
        }
    }
    return nullptr;
}

std::size_t CBoneAnimatManager::poolSize(int id) const {
    const auto pool = pools_.find(id);
    return pool == pools_.end() ? 0 : pool->second.size();
}

}  // namespace world
