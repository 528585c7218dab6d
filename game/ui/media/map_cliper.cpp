/*
 * Reads the object group names from a tiled map's XML and checks that a picture file exists for
 * each of them, stopping at the first one missing. It also runs lists of asset names through the
 * shared asset manager.
 */
#include "game/ui/media/map_cliper.h"

#include <tinyxml2.h>

#include <fmt/format.h>

#include "engine/assets/files.h"
#include "engine/base/log.h"
#include "game/ui/media/custom_asset_manager.h"

std::string CMapCliper::groupPicture(int sceneId, std::string_view group) {
    return fmt::format("tmap/{}/{}.jpg", sceneId, group);
}

std::vector<std::string> CMapCliper::objectGroups(std::string_view path) {
    std::vector<std::string> groups;
    const std::optional<std::string> text = engine::Files::tryRead(path);
    if (!text) return groups;
    tinyxml2::XMLDocument document;
    if (document.Parse(text->data(), text->size()) != tinyxml2::XML_SUCCESS) return groups;
    const tinyxml2::XMLElement* map = document.FirstChildElement("map");
    if (!map) return groups;
    // Only groups directly under the map element are visited; one nested deeper is not listed.
    for (const auto* group = map->FirstChildElement("objectgroup"); group;
         group = group->NextSiblingElement("objectgroup")) {
        const char* name = group->Attribute("name");
        // Attribute() returns null when there is no name, and a string cannot be built from null.
        // A nameless group still counts, as an empty name.
        groups.emplace_back(name ? name : "");
    }
    return groups;
}

bool CMapCliper::fileIsExit(std::string_view path, int sceneId) {
    // Tested first because objectGroups() returns an empty list for a missing file, and an empty
    // list would skip the loop and give true.
    if (!engine::Files::exists(path)) {
        engine::Log::warn("no map {} to check the ground pictures of", path);
        return false;
    }
    for (const std::string& group : objectGroups(path)) {
        const std::string picture = groupPicture(sceneId, group);
        if (!engine::Files::exists(picture)) {
            engine::Log::warn("map {} lacks its ground picture {}", path, picture);
            return false;
        }
    }
    return true;
}

void CMapCliper::prepareAssetCount(const std::vector<std::string>& names, std::size_t count, int assetType) {
    CustomAssetManager* assets = CustomAssetManager::sharedAssetManager();
    // Both bounds are needed: a count of 5 with 3 names loads 3, and a count of 2 loads the first
    // two.
    for (std::size_t i = 0; i < count && i < names.size(); ++i) assets->loadAsset(names[i], assetType);
}
