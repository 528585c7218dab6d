// The game's kinds that the client and the server both name, so that each is said once.
#pragma once

#include <cstdint>

// DB_SCENE_TYPE: the kind of scene the player is in. The model keeps it, the battle screens and the results follow
// it, and the speed ranking is asked by it.
enum DB_SCENE_TYPE : std::uint8_t {
    SCENE_TOWN = 0,
    SCENE_INSTANCE = 1,
    SCENE_CHAPTER = 2,
    SCENE_ARENA = 3,
    SCENE_CAMP = 4,
    SCENE_TREASURE = 5,
    SCENE_TOWER = 6,
    SCENE_PVP = 7,
};

// The kind of instance the player is in after login, as the scene message names it.
enum GAME_SCENE_KIND : std::uint8_t { KIND_TREASURE = 1, KIND_INSTANCE = 2, KIND_CHAPTER = 3 };

// The kinds of story dialog ("t_instance_dialog" f_dialog_type): a battle's opening, its closing (in the first
// instance, the word to the leader as it first stands), and the first instance's end.
enum DB_INSTANCE_DIALOG : int {
    INSTANCE_DIALOG_OPENING = 1,
    INSTANCE_DIALOG_CLOSING = 2,
    INSTANCE_DIALOG_PROLOGUE_END = 3
};
