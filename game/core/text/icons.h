// Item and hero icons by icon id, with a fallback picture and a registry for releasing them, and small node effects.
#pragma once

#include <map>
#include <string>

#include "engine/render/texture.h"

namespace engine {
class Label;
class NineSliceSprite;
class Node;
class Sprite;
}  // namespace engine

namespace Utils {

// Icon picture path -> icon id, of every icon of a positive id loaded since the last clearUIIcon.
extern std::map<std::string, int> m_pVectUIIcon;

// Null for -1; the transparent picture when the icon's own is missing.
engine::Texture* getTexture2DByIconID(int iconId);
// The sprite shows the whole icon, as a frame of the atlas that the icons' folder shares when it is shared; false
// without sprite or texture.
bool setTexture2DByIconID(engine::Sprite* sprite, int iconId);
bool setTexture2DByIconID(engine::NineSliceSprite* sprite, int iconId);
engine::NineSliceSprite* getScale9SpriteByIconID(int iconId);
void clearTexture2DByIconID(int iconId);
void clearTexture2DByIconID(const std::string& path);
// Every recorded icon leaves the texture cache and its atlas; the screens call it when one is hidden.
void clearUIIcon();

void setTTFQualityColour(engine::Label* label, int quality);
// Restarts every particle system below the node and shows the node.
void resetParticleSystem(engine::Node* node);
void resetParticleWithEnd(engine::Node* node);
// True when the node is free for reuse: hidden, or with no visible particle system.
bool isParticleUsed(engine::Node* node);
void setParticleUseState(engine::Node* node, bool visible);
void setParticleAutoRelese(engine::Node* node);
void setFadeInOrOut(engine::Node* node, bool fadeIn, float seconds);

}  // namespace Utils
