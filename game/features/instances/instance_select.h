// The instance screen: a tab for each group of instance types, and a card for each type with its opening times.
#pragma once

#include "engine/controls/control_button.h"
#include "engine/scene/nine_slice_sprite.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "game/features/instances/type_card.h"
#include "game/ui/screen/screen.h"
#include "game/ui/widgets/buttons.h"
#include "game/ui/widgets/custom_scroll_view.h"

class UIInstanceLogic;

class UIInstance : public Screen<UIInstance, UIInstanceLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Instance/UIInstance.ccbi";

    Member<engine::Label> name{this, "UIInstanceName"};
    Member<engine::ControlButton> closeBtn{this, "UIInstanceCloseBtn"};
    Member<CCSpriteButton> previousBtn{this, "UIInstancePreviousBtn"};
    Member<CCSpriteButton> nextBtn{this, "UIInstanceNextBtn"};
    Member<CCSpriteButton> itemBtn{this, "UIInstanceItemBtn"};
    Member<CCSpriteButton> activityBtn{this, "UIInstanceActivityBtn"};
    Member<CCSpriteButton> heroBtn{this, "UIInstanceHeroBtn"};
    Member<CustomScrollView> list{this, "UIInstanceSelectScrollView"};
    Member<engine::NineSliceSprite> track{this, "UIInstanceProgressBarBack"};
    Member<engine::NineSliceSprite> thumb{this, "UIInstanceProgressBar"};

    // Also titles the tabs, even when the controller is null.
    void setUILogic(engine::Object* logic) override;
};

// One type of the list; its button's tag is the type id.
class UIInstanceSelect : public TypeCard<UIInstanceSelect, UIInstanceLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Instance/UIInstanceSelect.ccbi";

    void bind(Binder& layout);
    // A locked type ignores the touch.
    void onClickButtonCallBack_UIInstanceBarButton(engine::Object* sender, engine::ControlEvent event);
};
