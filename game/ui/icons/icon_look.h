// What the icons share in how they look: quality pictures, the occupation and attribute marks with their display
// mode, and setters that leave a missing member alone, so that an icon short of a member shows blank there.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/base/object.h"
#include "engine/scene/node.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "game/data/tables/db_manager.h"

class Binder;
namespace Events {
struct EventInfo;
}

// A hero's attribute, as its mark shows it; -1 is none.
enum UI_TYPE_ATTRIBUTE_RESTRAINT : int {
    UI_ATTRIBUTE_NONE = -1,
    UI_ATTRIBUTE_LIGHT = 1,
    UI_ATTRIBUTE_DARK = 2,
    UI_ATTRIBUTE_FIRE = 3,
    UI_ATTRIBUTE_WATER = 4,
    UI_ATTRIBUTE_TREE = 5,
};
// A hero's occupation, 1 and up; 0 or less is none.
using DB_TPYE_FOLLOWER_OCCUPATION = int;

namespace Icons {

// Grades 0 to 7.
inline constexpr int kQualities = 8;
using QualityFrames = std::array<std::string_view, kQualities>;

inline constexpr QualityFrames kPlates = {"UI_pd1.png", "UI_bd.png",  "UI_lvd.png", "UI_ld1.png",
                                          "zd1.png",    "UI_cd1.png", "UI_jd1.png", "UI_hd1.png"};
inline constexpr QualityFrames kHeroFrames = {"UI_p1.png", "UI_b1.png", "UI_lv1.png", "UI_l1.png",
                                              "UI_z1.png", "UI_c1.png", "UI_j1.png",  "UI_h1.png"};
inline constexpr QualityFrames kItemFrames = {"UI_p2.png", "UI_b3.png", "UI_lv3.png", "UI_l3.png",
                                              "UI_z3.png", "UI_c3.png", "UI_j3.png",  "UI_h3.png"};
inline constexpr QualityFrames kEquipEvenFrames = {"UI_p2.png", "UI_b2.png", "UI_lv2.png", "UI_l2.png",
                                                   "UI_z2.png", "UI_c2.png", "UI_j2.png",  "UI_h2.png"};
inline constexpr QualityFrames kSkillEdges = {"UI_p3.png", "UI_b4.png", "UI_lv4.png", "UI_l4.png",
                                              "UI_z4.png", "UI_c4.png", "UI_j4.png",  "UI_h4.png"};
inline constexpr std::array<std::string_view, 5> kAttributeFrames = {"UI_Attribute_Light.png", "UI_Attribute_Dark.png",
                                                                     "UI_Attribute_Fire.png", "UI_Attribute_Water.png",
                                                                     "UI_Attribute_Tree.png"};

inline bool isQuality(int q) {
    return q >= 0 && q < kQualities;
}

// Each does nothing for a null node.
void show(engine::Node* node, bool shown);
bool shown(const engine::Node* node);
// A frame of a loaded sheet on a sprite or a nine-slice sprite; false, leaving the picture, when it is missing.
bool setFrame(engine::Node* node, std::string_view frame);
void setText(engine::Label* label, std::string_view text);
// The whole icon picture of the icon id.
void setIcon(engine::Node* sprite, int iconId);
// The transparent picture: an emptied portrait or item.
void setTransparent(engine::Sprite* sprite);

// The occupation and attribute marks of the hero icons. In display mode 1 the occupation mark may show and the
// attribute mark is hidden; in any other mode the reverse; a hero with only one of them shows it in both. Values
// handed in with `store` are kept for re-showing.
struct HeroMarks {
    engine::Ref<engine::Node> occupationMark;
    engine::Ref<engine::Node> attributeMark;
    int displayMode = 1;
    int occupation = 0;
    int attribute = -1;

    void setOccupation(int value, bool store);
    void setAttribute(int value, bool store);
    // The game scene's every-3-seconds refresh: i0 of 1 shows the occupation, 2 the attribute, when both are known.
    // Every card keeps the phase, also while it shows no hero.
    void flip(int phase);
};

// A row of the static database, or null when the row or the whole database is missing.
template <class Row, class Query, class... Args>
const Row* row(Query query, Args... args) {
    DBManager* database = DBManager::getInstance();
    return database ? (database->*query)(args...) : nullptr;
}

// The answer to the refresh event, shared by every hero icon: acts only while the icon has a parent.
int onCharacterRefresh(engine::Node& icon, HeroMarks& marks, const Events::EventInfo& info);

}  // namespace Icons
