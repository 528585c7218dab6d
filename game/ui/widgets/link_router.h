// Answers clicks on the walk-to links of rich texts: reads the link's scene, cell and townsfolk, and walks the
// player's team to the cell through the map, which calls it back when the walk ends.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/object.h"

// What the router needs of the map, which app/ installs once the world exists.
struct LinkMapHooks {
    // The scene the player stands in.
    std::function<int()> currentScene;
    // Walks the team to a cell (y counted from the top).
    std::function<void(engine::Vec2 cell)> movePlayerTo;
    // The map calls this when a walk ends; empty clears it.
    std::function<void(std::function<void()> walkEnded)> setWalkEnded;
    // Looks a townsfolk up on the map, once the walk has ended there.
    std::function<void(int npcId)> findNpc;
};

// The values of a link token: "&{link#scene:S,x:X,y:Y,npc:N}text{/link}", each read from the digits after a colon.
struct LinkTarget {
    int scene = 0;
    int x = 0;
    int y = 0;
    int npc = 0;
};
LinkTarget parseLink(std::string_view token);

class CustomLabelLinkManage : public engine::Object {
public:
    static constexpr int kNoNpc = 2147483647;

    struct Step {
        int x = 0;
        int y = 0;
        int targetScene = 0;
        int stepScene = 0;
    };

    static CustomLabelLinkManage* getInstance();
    static void setMapHooks(LinkMapHooks hooks);

    // The selector of link pieces: the argument is a boxed std::string of the link token.
    void linkHandler(engine::Object* content);
    void linkHandler(std::string_view content);
    void linkHandler(int x, int y, int sceneId, int npcId);
    void mapMoveHandler();
    void moveListClear() { route_.clear(); }
    int getMoveListNum() const { return static_cast<int>(route_.size()); }
    void resetRoute(bool resume) {
        if (!route_.empty()) resume_ = resume;
    }
    int targetNpc() const { return targetNpc_; }

private:
    std::vector<Step> route_;
    int targetNpc_ = kNoNpc;
    bool resume_ = false;
};
