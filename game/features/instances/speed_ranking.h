// The fastest clears of an instance, a chapter, a treasure instance or a tower floor, with the player's own best;
// the tower's floor panel shows the same block.
#pragma once

#include <functional>

#include "engine/controls/control_button.h"
#include "engine/scene/nine_slice_sprite.h"
#include "engine/text/label.h"
#include "game/data/model/instance_records.h"
#include "game/ui/screen/screen.h"
#include "game/ui/widgets/custom_table_view.h"
#include "game/ui/widgets/list_binding.h"

class UIInstanceLogic;

class UIInstanceRanking : public Screen<UIInstanceRanking, UIInstanceLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Instance/UIInstanceRanking.ccbi";

    Member<engine::ControlButton> closeBtn{this, "UIInstanceRankingCloseBtn"};
    Member<engine::Label> title{this, "UIInstanceRankingTitle"};
    Member<engine::Label> desc{this, "UIInstanceRankingDescLabel01"};
    Member<engine::Label> myTime{this, "UIInstanceRankingMyTime"};
    Member<CustomTableView> list{this, "UIInstanceRankingScrollView"};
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

// The own best: "mm:ss", or the no-clear text.
void showSpeedTime(engine::Label* myTime, const InstanceSpeedData* data);
// One entry of the ranking on its row: rank, name and "mm:ss"; a row past the entries shows nothing.
void fillSpeedRow(UIInstanceRankingScrollView& row, const InstanceSpeedData* data, unsigned index);
// The list of the entries from the top, a row each; only the rows in view are built. `data` is read at each fill.
void bindSpeedRanking(CustomTableView* list, engine::Object* owner, const ListScrollBar& bar,
                      std::function<const InstanceSpeedData*()> data);
