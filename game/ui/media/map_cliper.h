// Checks that a map's ground pictures are all in place, and loads lists of assets ahead of their use.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class CMapCliper {
public:
    // The ground picture of an object group of a scene's map: "tmap/<scene>/<group>.jpg".
    static std::string groupPicture(int sceneId, std::string_view group);
    // The names of the object groups of a tiled map file, in file order; empty when the file is missing or not a map.
    static std::vector<std::string> objectGroups(std::string_view path);
    // True when every object group of the map at `path` has its ground picture; a map without groups has nothing
    // to miss. The first missing picture is logged and gives false, as does a map file that cannot be read.
    static bool fileIsExit(std::string_view path, int sceneId);
    // Loads the first `count` names through the asset cache as assets of `assetType`.
    static void prepareAssetCount(const std::vector<std::string>& names, std::size_t count, int assetType);

    bool init() { return true; }
    // Nothing is ever saved.
    bool save(std::string_view) { return false; }
};
