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

    Member<engine::ControlButton> closeBtn{this, "UIInstanceRankingCloseBtn"};
    Member<engine::Label> title{this, "UIInstanceRankingTitle"};
    Member<engine::Label> desc{this, "UIInstanceRankingDescLabel01"};
    Member<engine::Label> myTime{this, "UIInstanceRankingMyTime"};
    Member<CustomScrollView> list{this, "UIInstanceRankingScrollView"};
    Member<engine::NineSliceSprite> track{this, "UIInstanceRankingProgressBarBack"};
    Member<engine::NineSliceSprite> thumb{this, "UIInstanceRankingProgressBar"};

    void onEnter() override;
};

class UIInstanceRankingScrollView : public Screen<UIInstanceRankingScrollView, UIInstanceLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Instance/UIInstanceRankingScrollView.ccbi";
    static constexpr float kRowHeight = 60;

    Member<engine::Label> num{this, "UIInstanceRankingScrollViewNum"};
    Member<engine::Label> name{this, "UIInstanceRankingScrollViewName"};
    Member<engine::Label> time{this, "UIInstanceRankingScrollViewTime"};
};

// The own best ("mm:ss", or the no-clear text) and one row per entry from the top, a page per row.
void fillSpeedRanking(engine::Label* myTime, CustomScrollView* list, const InstanceSpeedData* data);
