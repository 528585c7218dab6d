// The timed treasure instances' screens: the list of instance types as cards, one type's panel with its instances,
// enemies and reward treasures, and one instance row of that panel.
#pragma once

#include <array>

#include "engine/controls/control_button.h"
#include "engine/controls/table_view.h"
#include "engine/scene/nine_slice_sprite.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "game/features/instances/type_card.h"
#include "game/ui/icons/small_icons.h"
#include "game/ui/screen/screen.h"
#include "game/ui/widgets/buttons.h"
#include "game/ui/widgets/custom_scroll_view.h"
#include "game/ui/widgets/custom_table_view.h"

class UIOrnamentBarLogic;

class UIOrnament : public Screen<UIOrnament, UIOrnamentBarLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Ornament/UIOrnament.ccbi";

    engine::Ref<engine::Label> name;
    engine::Ref<engine::ControlButton> closeBtn, previousBtn, nextBtn;
    engine::Ref<CustomScrollView> list;
    engine::Ref<engine::NineSliceSprite> track, thumb;

    void bind(Binder& layout);
    void onEnter() override;
};

class UIOrnamentSelect : public TypeCard<UIOrnamentSelect, UIOrnamentBarLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Ornament/UIOrnamentSelect.ccbi";

    void bind(Binder& layout);
};

class UIOrnamentBar : public Screen<UIOrnamentBar, UIOrnamentBarLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Ornament/UIOrnamentBar.ccbi";

    engine::Ref<engine::ControlButton> closeBtn;
    engine::Ref<CustomTableView> instances, enemies, rewards;
    engine::Ref<engine::NineSliceSprite> track, thumb;
    engine::Ref<engine::Label> title, desc, descLabel06, descLabel05, descLabel03, exp, descLabel04, gold, descLabel01,
        force;
    engine::Ref<engine::ControlButton> battleBtn, rankingBtn;

    void bind(Binder& layout);
    void onEnter() override;
};

class UIOrnamentBarScrollView : public Screen<UIOrnamentBarScrollView, UIOrnamentBarLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Ornament/UIOrnamentBarScrollView.ccbi";

    engine::Ref<CustomControlButton> button;
    std::array<engine::Ref<engine::NineSliceSprite>, 3> backs;
    engine::Ref<engine::Label> name, count, spCount, enterTip, enterDesc, enterPower;
    std::array<engine::Ref<engine::Sprite>, 3> starBacks, stars;
    engine::Ref<engine::NineSliceSprite> mask, select, select2;
    engine::Ref<engine::Node> enterNode;

    void bind(Binder& layout);
    void onEnter() override;
    void setSelect(bool selected);
};

// A table cell around one content layer of the panel's tables.
template <class Content>
class UIOrnamentCell : public engine::TableViewCell {
public:
    static UIOrnamentCell* create() { return engine::create<UIOrnamentCell>(); }
    engine::Ref<Content> content;
};
