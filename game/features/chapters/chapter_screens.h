// The chapter map window, its section entries and the table cell that carries one entry.
#pragma once

#include "engine/controls/control_button.h"
#include "engine/controls/table_view.h"
#include "engine/scene/nine_slice_sprite.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "game/ui/icons/small_icons.h"
#include "game/ui/screen/screen.h"
#include "game/ui/widgets/buttons.h"
#include "game/ui/widgets/custom_table_view.h"
#include "game/ui/widgets/selector.h"

class UIChapterLogic;

// Cleared-chapter counts of one difficulty of a section, and the way the entry shows them.
struct SectionProgress {
    int chapters = 0;
    int entered = 0;  // chapters with a progress entry
    int cleared = 0;  // of those, the ones with a score above 0

    static SectionProgress of(int sectionId, int difficulty);
    // "not yet" (no entry), "cleared/total", or "all cleared".
    std::string text() const;
    engine::Color color() const;
};

// The map's buttons go straight to the controller, which also fills the section table.
class UIChapter : public Screen<UIChapter, UIChapterLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Chapter/UIChapter.ccbi";

    Member<CCSpriteButton> devilBtn{this, "UIChapterDevilBtn"};
    Member<CCSpriteButton> angelBtn{this, "UIChapterAngelBtn"};
    Member<CCSpriteButton> previousBtn{this, "UIChapterPreviousBtn"};
    Member<CCSpriteButton> nextBtn{this, "UIChapterNextBtn"};
    Member<engine::ControlButton> closeBtn{this, "UIChapterCloseBtn"};  // the window's own
    Member<engine::Sprite> background{this, "UIChapterBackgroundImage"};
    Member<engine::Sprite> power01{this, "UIChapterPower01"};
    Member<engine::Label> num{this, "UIChapterNum"};
    Member<engine::Label> name{this, "UIChapterName"};
    Member<engine::Label> spCount{this, "UIChapterSPCount"};
    Member<engine::Label> power02{this, "UIChapterPower02"};
    Member<engine::ControlButton> normalBtn{this, "UIChapterNormalBtn"};
    Member<engine::ControlButton> hardBtn{this, "UIChapterHardBtn"};
    Member<CustomTableView> table{this, "UIChapterScrollView"};
    Member<engine::NineSliceSprite> barTrack{this, "UIChapterProgressBarBack"};
    Member<engine::NineSliceSprite> barThumb{this, "UIChapterProgressBar"};
};

class UIChapterBar : public Screen<UIChapterBar, UIChapterLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Chapter/UIChapterBar.ccbi";

    Member<CustomControlButton> button{this, "UIChapterBarButton"};
    Member<engine::NineSliceSprite> selected{this, "UIChapterBarSelected"};
    Member<engine::Label> num{this, "UIChapterBarNum"};
    Member<engine::Label> name{this, "UIChapterBarName"};
    Member<engine::Label> desc01{this, "UIChapterBarDescLabel01"};
    Member<engine::Label> normalCount{this, "UIChapterBarNormalCount"};
    Member<engine::Label> desc02{this, "UIChapterBarDescLabel02"};
    Member<engine::Label> hardCount{this, "UIChapterBarHardCount"};
    Member<engine::Label> requirePower{this, "UIChapterBarRequirePower"};
    Member<UIChapterClickSlider> icon{this, "UIChapterBarIcon"};
    Member<engine::Sprite> battleFlag{this, "UIChapterBarBattleFlag"};
    Member<engine::Sprite> requireForce{this, "UIChapterBarRequirePlayerForce"};
    Members<engine::Sprite, 3> stars{this, "UIChapterBarStar{}"};
    Members<engine::Sprite, 3> starBacks{this, "UIChapterBarStar{}Back"};
    Member<engine::Node> notOpen{this, "UIChapterBarNotOpen"};

    void bind(Binder& layout);

    // Fills the entry from the section's row and progress; it starts locked, the map sets the real lock.
    void initData(int sectionId, engine::Object* target, Selector selector, engine::Object* userObject);
    void setStar(int count);
    void setBattle(bool shown);
    void setIsSelected(bool shown);
    void setLocked(bool locked);
    void setVisibleRequirePower(bool shown);
    int getOpenPower() const { return openPower_; }
    void setOpenPower(int power) { openPower_ = power; }

    // The lock on the icon keeps the entry from answering.
    void onClickButtonCallBack_UIChapterBarButton(engine::Object* sender, engine::ControlEvent event);

private:
    int openPower_ = 0;
};
