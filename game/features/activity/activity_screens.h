// The activity centre's window and the row of its list of activities. The pages of each family have a header of
// their own beside this one.
#pragma once

#include "engine/controls/control_button.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "game/ui/icons/small_icons.h"
#include "game/ui/screen/screen.h"
#include "game/ui/widgets/buttons.h"
#include "game/ui/widgets/custom_table_view.h"

class UIActivityLogic;

// The window: the list of activities on the left, the chosen activity's page on the right.
class UIActivity : public Screen<UIActivity, UIActivityLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Activity/UIActivity.ccbi";
    Member<engine::ControlButton> downBtn{this, "UIActivityDownBtn"};
    Member<engine::Node> effect{this, "UIActivityEffect"};  // the page area
    Member<engine::ControlButton> closeBtn{this, "UIActivityCloseBtn"};
    Member<engine::Label> title{this, "UIActivityTitle"};
    Member<CustomTableView> list{this, "UIActivityScrollView"};
};

// One activity of the list: its name on the button, whose tag is the activity's id, the marks of the chosen row
// and the count badge.
class UIActivityButton : public Screen<UIActivityButton, UIActivityLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Activity/UIActivityButton.ccbi";

    Member<CustomControlButton> button{this, "UIActivityButtonBtn"};
    Member<engine::Node> pattern1{this, "UIActivityButtonPattern1"};
    Member<engine::Node> pattern2{this, "UIActivityButtonPattern2"};
    Member<UINumTip> tip{this, "UIActivityButtonTip"};
};
