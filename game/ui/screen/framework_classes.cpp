#include "game/ui/effects/effect_layers.h"
#include "game/ui/icons/icon_classes.h"
#include "game/ui/screen/ccb_loader.h"
#include "game/ui/screen/tips.h"
#include "game/ui/widgets/widget_classes.h"

// Each folder of the framework registers its layout classes here, before the names without code and the features.
const std::vector<CCBLoader::Feature>& frameworkParts() {
    static const std::vector<CCBLoader::Feature> parts{registerWidgetClasses, registerIconClasses, registerTipClasses,
                                                       registerEffectClasses};
    return parts;
}

void registerFrameworkClasses(CCBLoader& classes) {
    for (CCBLoader::Feature part : frameworkParts()) part(classes);
}
