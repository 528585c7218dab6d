/*
 * Binds the names a layout may use to the widget types they stand for, in the loader passed in.
 * The name is text, separate from the type, so renaming a C++ class must leave the string as it
 * is, or layouts that use it lose their class. A new widget needs its own line here.
 */
#include "game/ui/widgets/widget_classes.h"

#include "game/ui/screen/ccb_loader.h"
#include "game/ui/widgets/buttons.h"
#include "game/ui/widgets/custom_scroll_view.h"
#include "game/ui/widgets/custom_table_view.h"
#include "game/ui/widgets/edit_box.h"
#include "game/ui/widgets/menus.h"
#include "game/ui/widgets/rich_text.h"
#include "game/ui/widgets/scroll_variants.h"

void registerWidgetClasses(CCBLoader& classes) {
    classes.add<CCSpriteButton>("CCSpriteButton");
    classes.add<CustomSpriteButton>("CustomSpriteButton");
    classes.add<CustomControlButton>("CustomControlButton");
    classes.add<CustomBlockButton>("CustomBlockButton");
    classes.add<CustomScrollControlButton>("CustomScrollControlButton");
    classes.add<CustomVerticalTextControlButton>("CustomVerticalTextControlButton");
    classes.add<CustomScrollView>("CustomScrollView");
    classes.add<CustomScrollView2>("CustomScrollView2");
    classes.add<CustomScrollView21>("CustomScrollView21");
    classes.add<CustomScrollView3>("CustomScrollView3");
    classes.add<CustomTableView>("CustomTableView");
    classes.add<CustomTableViewGroup>("CustomTableViewGroup");
    classes.add<CustomEditBox>("CustomEditBox");
    classes.add<CustomMenuView>("CustomMenuView");
    classes.add<CustomLabelTTFLink>("CustomLabelTTFLink");
    // Every menu of a layout is the game's.
    classes.add<CustomMenu>("Menu");
    // Both names lead to one type, so a layout gets a CustomMenu whichever of them it asks for.
    classes.add<CustomMenu>("CustomMenu");
}
