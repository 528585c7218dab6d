// Display names of the game's small enumerations, quality colours, line-up positions and the design metrics.
#pragma once

#include <string>

#include "engine/base/geometry.h"

namespace Utils {

std::string getQualityString(int quality);
std::string getArributeName(int attribute);
// The text id of a property's name (strength, intellect, agility, stamina, maximum HP or MP), 0 for another.
int getPropertyTextId(int property);
std::string getPropertyName(int property);
std::string getTypeName(int goodsType);
std::string getAchievementTypeForName(int type);
std::string getOccupationName(int occupation);
std::string getGenderName(int gender);
std::string getAttributeName(int element);

// White is the lowest tier's name; its names are drawn in a dark neutral tone, which reads on the parchment panels.
enum class QualityColour { Green, Red, White, Blue, Purple, Orange, Yellow };
engine::Color qualityColour(QualityColour entry);
// The colour of a label of that quality: 2 green, 3 blue, 4 purple, 5 orange, 6 yellow, 7 red, 0 and 1 white;
// nothing above 7.
bool qualityLabelColour(int quality, engine::Color& colour);
engine::Color getColorForID(int id);

// Hero indexes 0-4 stand on the even positions 0-8, 5-9 on the odd ones.
int IndexToUIPotion(int index);
int UIPotionToIndex(int position);
// 1-6 by level and step; a maximum level of 0 counts as 18 steps.
int getOrnamentQuality(int level, int step, int maxLevel);
// Asks event 27; 0 when nobody answers.
int getTargetItemNum(int itemId);
int conversionLocalFactionIdToServer(int faction);
bool isQunGongSkill(int skillId);
int getForJobForIndexToID(int job, int index);
int getSkillForIndex(int skillId);
int getWingLevel(int level);

// The icon picture of an id ("images/icon1/...png"); empty for -1.
std::string iconPath(int iconId);
// The transparent picture of one pixel: the picture of a missing or emptied icon, and of a blank background.
inline constexpr const char* kTransparentPicture = "20130603/ResourcesNew/gap_transparent1x1.png";

inline constexpr float getGameLogicW() {
    return 1280;
}
inline constexpr float getGameLogicH() {
    return 720;
}
inline constexpr float getGameLogicHalfW() {
    return 640;
}
inline constexpr float getGameLogicHalfH() {
    return 360;
}
inline constexpr float getUIScaleLow() {
    return 1;
}
inline constexpr float getGameLogicScale() {
    return 4.f / 3.f;
}
inline constexpr float getDevicePPI() {
    return 320;
}
inline constexpr float getDirButtonW() {
    return 300;
}
inline constexpr float getDirButtonH() {
    return 300;
}
inline constexpr engine::Vec2 getDirButtonDefaultPosition() {
    return {200, 180};
}
inline constexpr engine::Vec2 getQuickLayerHeightPoint() {
    return {51, 22};
}
inline constexpr engine::Vec2 getUIGuideIcon() {
    return {392, 402};
}
inline constexpr float getQuickButtonX() {
    return 782;
}
inline constexpr bool isHD() {
    return true;
}
// min(w / 1280, h / 720) / max of the same two.
float getGameSC(engine::Size frame);

}  // namespace Utils
