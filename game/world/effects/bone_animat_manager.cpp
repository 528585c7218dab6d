#include "game/world/effects/bone_animat_manager.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/layout/timeline_player.h"
#include "game/data/tables/db_manager.h"
#include "game/ui/media/custom_asset_manager.h"
#include "game/ui/screen/base_layer.h"
#include "game/ui/screen/ccb_loader.h"

namespace world {
namespace {

void addSheet(const engine::layout::Value& value, std::vector<std::string>& sheets) {
    const auto* picture = std::get_if<engine::layout::Picture>(&value);
    if (!picture || picture->sheet.empty()) return;
    if (std::find(sheets.begin(), sheets.end(), picture->sheet) == sheets.end()) sheets.push_back(picture->sheet);
}

void addSheets(const engine::layout::Node& node, std::vector<std::string>& sheets) {
    for (const engine::layout::Property& property : node.properties) addSheet(property.value, sheets);
    for (const engine::layout::Node& child : node.children) addSheets(child, sheets);
}

// The sheets an animation's pictures come from, at once or as its timelines play.
void sheetsOf(const engine::Node& node, std::vector<std::string>& sheets) {
    if (const engine::layout::TimelinePlayer* player = engine::layout::TimelinePlayer::of(&node)) {
        const engine::layout::Document& document = player->document();
        addSheets(document.root, sheets);
        for (const engine::layout::Timeline& timeline : document.timelines) {
            for (const engine::layout::Track& track : timeline.tracks) {
                for (const engine::layout::Keyframe& key : track.keys) addSheet(key.value, sheets);
            }
        }
    }
    for (const auto& child : node.children()) sheetsOf(*child, sheets);
}

// An animation's sheets join the scene's assets, so that leaving the scene gives them back: the layout brings them
// into the frame cache itself, and nothing else would ever take them out again.
void keepSheetsForScene(const engine::Node& node, CustomAssetManager& assets) {
    std::vector<std::string> sheets;
    sheetsOf(node, sheets);
    for (const std::string& sheet : sheets) assets.remember(sheet, CUSTOM_ASSET_SCENE);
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

void CBoneAnimatManager::preLoading(const std::map<int, int>& counts) {
    CustomAssetManager* assets = CustomAssetManager::sharedAssetManager();
    DBManager* db = DBManager::getInstance();
    if (!assets || !db) return;
    const auto& table = db->getAnimatTable();
    for (const auto& [id, count] : counts) {
        // Only layouts: a projectile's row names a frame of a sheet the scene holds already.
        const auto resource = table.find(id);
        if (resource == table.end() || !resource->second.name.ends_with(".ccbi")) continue;
        // A free node of the pool, made now if there is none, so that the first use builds nothing either; its
        // layout names every sheet the effect will show.
        engine::Node* node = getBoneAnimat(id, true);
        if (!node) continue;
        std::vector<std::string> sheets;
        sheetsOf(*node, sheets);
        for (const std::string& sheet : sheets) assets->loadAssetToSpriteFrameCache(sheet, CUSTOM_ASSET_SCENE);
    }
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
