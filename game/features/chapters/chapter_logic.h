// The story chapter map's controller: which storyline, page and difficulty it shows, and the road from a section
// pick to the instance controller's section panel.
#pragma once

#include <optional>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/render/sprite_frame_cache.h"
#include "game/core/events/event_ids.h"
#include "game/data/tables/rows_world.h"
#include "game/features/chapters/chapter_screens.h"
#include "game/features/chapters/chapter_story.h"
#include "game/ui/screen/base_logic.h"
#include "game/ui/widgets/list_binding.h"

class UIChapterLogic : public Controller<UIChapterLogic>, public engine::TableViewDelegate {
public:
    static constexpr int kDevilPlot = 301;
    static constexpr int kAngelPlot = 302;
    static constexpr int kNormal = 1;
    static constexpr int kHard = 2;
    static constexpr int kSectionsInView = 4;

    static constexpr auto events() {
        using L = UIChapterLogic;
        return eventTable(
            onEvent(Events::CE_UI_DELETE_ALL, &L::onDeleteAll), onEvent(Events::CE_CHAPTER_SHOW_AT, &L::onShowAt),
            onEvent(Events::CE_CHAPTER_SHOW, &L::onShow), onEvent(Events::CE_CHAPTER_SHOW_NEXT, &L::onShowNext),
            onEvent(Events::CE_CHAPTER_HIDE, &L::onHide), onEvent(Events::CE_CHAPTER_REQUEST, &L::onRequest),
            onEvent(Events::CE_CHAPTER_REFRESH, &L::onRefresh), onEvent(Events::CE_CHAPTER_SP_REFRESH, &L::onSpRefresh),
            onEvent(Events::CE_CHAPTER_DIALOG_SHOW, &L::onDialogShow),
            onEvent(Events::CE_LOGIN_FIRST_GAME_FLAG, &L::onFirstGame),
            onEvent(Events::CE_MAIN_UI_SHOWN, &L::onTownShown),
            onEvent(Events::CE_CHAPTER_DEVIL_START_HIDE, &L::onDevilStartHide));
    }

    Events::EVENT_EXE onDeleteAll(Events::EventInfo&);
    Events::EVENT_EXE onTownShown(Events::EventInfo&);
    Events::EVENT_EXE onShowAt(Events::EventInfo& info);
    Events::EVENT_EXE onShow(Events::EventInfo& info);
    Events::EVENT_EXE onShowNext(Events::EventInfo&);
    Events::EVENT_EXE onHide(Events::EventInfo&);
    Events::EVENT_EXE onRequest(Events::EventInfo& info);
    Events::EVENT_EXE onRefresh(Events::EventInfo&);
    Events::EVENT_EXE onSpRefresh(Events::EventInfo&);
    Events::EVENT_EXE onDialogShow(Events::EventInfo& info);
    Events::EVENT_EXE onFirstGame(Events::EventInfo& info);
    Events::EVENT_EXE onDevilStartHide(Events::EventInfo&);

    void deleteUI();

    void showUIChapter(int plot);
    void hideUIChapter();
    void refreshChapterData();
    void refreshDifficulty();
    void refreshSPData();
    void sendChapter(int plot);
    // Asks the instance controller for the section's panel, with the map's difficulty, plot and focus chapter.
    void showChapterDialog(int sectionId);
    void showChapterDialog(engine::Object* sectionId);
    bool isOpenSection(int sectionId, int difficulty) const;
    // The chapter that event 108 sends the map to: the one after the instance just won.
    static int nextChapterFor(int nextInstanceId);

    UIChapter* screen() const { return map_; }
    int plot() const { return plot_; }
    int page() const { return page_; }
    int difficulty() const { return difficulty_; }
    int focusChapter() const { return focusChapter_; }
    const std::vector<int>& sectionIds() const { return sectionIds_; }

    void onClickButtonCallBack_UIChapterDevilBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIChapterAngelBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIChapterNormalBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIChapterHardBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIChapterNextBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIChapterPreviousBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIChapterCloseBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIChapterBarButton(engine::Object* sender, engine::ControlEvent);

    // The introduction of a first game (chapter_story.cpp): its end opens the devil storyline's dialog.
    void showUIChapterGameStart();
    void hideUIChapterGameStart(bool backToTown);
    void magicCallBackDown(engine::Node*);
    UIChapterGameStart* intro() const { return intro_; }
    bool showsIntro() const { return showIntro_; }
    void onClickButtonCallBack_UIChapterGameStartSkipBtn(engine::Object*, engine::ControlEvent);

    // The two-speaker story dialog: initDialog reads the lines of an instance's dialog into the open layer.
    static constexpr int kOwnHero = 10001;  // a speaker that stands for the player's own leading hero
    void showUIChapterDevilStart();
    void hideUIChapterDevilStart(bool backToTown);
    void initDialog(int instanceId, int type);
    void showDialogIndex(int step);
    void emojimagicCallBackDown(engine::Node*);
    // The walk of a figure in one direction, three frames of 0.5 s, kept as the story's "walk" until it closes.
    engine::FiniteAction* createAnimate(int avatar, int direction);
    UIChapterDevilStart* story() const { return story_; }
    int dialogStep() const { return dialogStep_; }
    std::size_t dialogCount() const { return dialogs_.size(); }
    void onClickButtonCallBack_UIChapterDevilStartNextBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIChapterDevilStartSkipBtn(engine::Object*, engine::ControlEvent);

private:
    void openAtTarget();
    void openFocusSection();
    // Sends the section's chapter-task ids; the reply comes back as event 135.
    void requestSectionTasks(int sectionId);
    bool holdsSectionTasks(int sectionId) const;
    void setUIChapterScrollViewInfo(UIChapterBar* bar, unsigned index);

    engine::Ref<UIChapter> map_;
    int difficulty_ = kNormal;
    int page_ = 1;
    std::vector<int> sectionIds_;
    int plot_ = kDevilPlot;
    int focusChapter_ = 0;

    // The town view comes back after the intro or the story: the HUD, the notices, the own figure, the first guide.
    void backToTownView();
    // Asks for the activity list when any activity has a reward waiting.
    void remindActivities();

    engine::Ref<UIChapterGameStart> intro_;
    bool showIntro_ = false;
    engine::Ref<UIChapterDevilStart> story_;
    int dialogStep_ = 0;
    std::vector<T_INSTANCE_DIALOG> dialogs_;
    std::optional<engine::Animation> walk_;
    engine::OwnSheets walkSheets_;
};
