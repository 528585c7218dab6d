// Animated layouts of the world (skill effects, hit sparks, portal glows, emotes) by animation id, with a small pool
// for each id so that effects that repeat in every fight are loaded once.
#pragma once

#include <map>
#include <vector>

#include "engine/scene/node.h"

struct T_RESOURCE;

namespace world {

// A pooled node is free while its tag is 0. Its user takes it, sets a non-zero tag, adds it under a parent and plays
// the timeline named by the id; at the end it sets the tag back to 0 and takes it off its parent.
class CBoneAnimatManager {
public:
    static constexpr int kPoolSize = 10;

    static CBoneAnimatManager& getInstance();

    // Pooled: the first free node of the id, a new one while the pool has room, else null. Not pooled: a new node
    // that nothing keeps. Null without a row or a loadable layout.
    engine::Node* getBoneAnimat(int id, bool pooled);
    engine::Node* initCCBIAnimat(int id, bool pooled);
    // Takes every pooled node off the screen and empties the pools.
    void reSet();
    // The game scene hands over the animations its figures will use, while it loads: the sheets they show come in
    // now, as the scene's assets, so that a fight decodes no picture the first time an effect plays.
    void preLoading(const std::map<int, int>& counts);

    // The animation row of an id, or null; quietly null while the game has no database (a fight run bare).
    static const T_RESOURCE* row(int id);
    // The row a pooled node was loaded from, or null.
    const T_RESOURCE* userData(const engine::Node* node) const;
    // Whether a fresh, unpooled node keeps its row: columns 5 or 6 above 0, or column 9 above 1.
    static bool freshKeepsRow(const T_RESOURCE& row);
    std::size_t poolSize(int id) const;

private:
    static void registerAnimationClasses(const std::map<int, T_RESOURCE>& table);

    struct Pooled {
        engine::Ref<engine::Node> node;
        const T_RESOURCE* row = nullptr;
    };
    std::map<int, std::vector<Pooled>> pools_;
};

}  // namespace world
