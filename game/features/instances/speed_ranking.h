// The fastest clears of an instance, a chapter, a treasure instance or a tower floor, with the player's own best;
// the tower's floor panel shows the same block.
#pragma once

#include "engine/controls/control_button.h"
#include "engine/scene/nine_slice_sprite.h"
#include "engine/text/label.h"
#include "game/data/model/instance_records.h"
#include "game/ui/screen/screen.h"
#include "game/ui/widgets/custom_scroll_view.h"

class UIInstanceLogic;

class UIInstanceRanking : public Screen<UIInstanceRanking, UIInstanceLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Instance/UIInstanceRanking.ccbi";

    engine::Ref<engine::ControlButton> closeBtn;
    engine::Ref<engine::Label> title, desc, myTime;
    engine::Ref<CustomScrollView> list;
    engine::Ref<engine::NineSliceSprite> track, thumb;

    void bind(Binder& layout);
    void onEnter() override;
};

class UIInstanceRankingScrollView : public Screen<UIInstanceRankingScrollView, UIInstanceLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Instance/UIInstanceRankingScrollView.ccbi";
    static constexpr float kRowHeight = 60;

    engine::Ref<engine::Label> num, name, time;

    void bind(Binder& layout);
};

class CustomScrollBar;
// A vertical scroll bar over the view from the layout's track and thumb, once: the holder keeps it.
void attachScrollBar(engine::Ref<CustomScrollBar>& holder, UIBaseLayer* screen, engine::NineSliceSprite* track,
                     engine::NineSliceSprite* thumb, engine::ScrollView* view);

// The own best ("mm:ss", or the no-clear text) and one row per entry from the top, a page per row.
void fillSpeedRanking(engine::Label* myTime, CustomScrollView* list, const InstanceSpeedData* data);
