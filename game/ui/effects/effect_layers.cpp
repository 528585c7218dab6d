/*
 * Registers every concrete effect layer class with the layout loader under a string equal to its
 * C++ name.
 */
#include "game/ui/effects/effect_layers.h"

#include "game/ui/screen/ccb_loader.h"

void registerEffectClasses(CCBLoader& classes) {
    classes.add<EFFNBBlueLine>("EFFNBBlueLine");
    classes.add<EFFNBWhiteLine>("EFFNBWhiteLine");
    classes.add<EFFNBWord>("EFFNBWord");
    // The base EFFNBSplash is a template, so only its three concrete splashes are registered; each
    // string equals the class's kName, which also prefixes its member names, as in
    // EFFNB01BlueLine.
    classes.add<EFFNB01>("EFFNB01");
    classes.add<EFFNB02>("EFFNB02");
    classes.add<EFFNB03>("EFFNB03");
    classes.add<EFFMainButton>("EFFMainButton");
    classes.add<EFFMainButtonBack>("EFFMainButtonBack");
    classes.add<EFFStarLevelUp>("EFFStarLevelUp");
    classes.add<EFFCircle>("EFFCircle");
    classes.add<EFFCircle3>("EFFCircle3");
    classes.add<Emoji023>("Emoji023");
    classes.add<EFFArrow1Left>("EFFArrow1Left");
    classes.add<EFFArrow1Right>("EFFArrow1Right");
}
