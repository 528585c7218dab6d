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

    engine::Ref<CCSpriteButton> devilBtn, angelBtn, previousBtn, nextBtn;
    engine::Ref<engine::ControlButton> closeBtn;  // the window's own
    engine::Ref<engine::Sprite> background, power01;
    engine::Ref<engine::Label> num, name, spCount, power02;
    engine::Ref<engine::ControlButton> normalBtn, hardBtn;
    engine::Ref<CustomTableView> table;
    engine::Ref<engine::NineSliceSprite> barTrack, barThumb;

    void bind(Binder& layout);
    void onEnter() override;
};

class UIChapterBar : public Screen<UIChapterBar, UIChapterLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Chapter/UIChapterBar.ccbi";

    engine::Ref<CustomControlButton> button;
    engine::Ref<engine::NineSliceSprite> selected;
    engine::Ref<engine::Label> num, name, desc01, normalCount, desc02, hardCount, requirePower;
    engine::Ref<UIChapterClickSlider> icon;
    engine::Ref<engine::Sprite> battleFlag, requireForce;
    std::array<engine::Ref<engine::Sprite>, 3> stars, starBacks;
    engine::Ref<engine::Node> notOpen;

    void bind(Binder& layout);
    void onEnter() override;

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

// A cell of the section table, holding one entry as its content.
class UIChapterScrollViewCell : public engine::TableViewCell {
public:
    static UIChapterScrollViewCell* create() { return engine::create<UIChapterScrollViewCell>(); }
    engine::Ref<UIChapterBar> bar;
};
