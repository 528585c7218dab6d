// The story chapter map's controller: which storyline, page and difficulty it shows, and the road from a section
// pick to the instance controller's section panel.
#pragma once

#include <vector>

#include "game/core/events/event_ids.h"
#include "game/features/chapters/chapter_screens.h"
#include "game/ui/screen/base_logic.h"
#include "game/ui/widgets/scroll_bar.h"

class UIChapterLogic : public Controller<UIChapterLogic>,
                       public engine::TableViewDataSource,
                       public engine::TableViewDelegate {
public:
    static constexpr int kDevilPlot = 301;
    static constexpr int kAngelPlot = 302;
    static constexpr int kNormal = 1;
    static constexpr int kHard = 2;

    static constexpr auto events() {
        using L = UIChapterLogic;
        return eventTable(
            onEvent(Events::CE_UI_DELETE_ALL, &L::onDeleteAll), onEvent(Events::CE_CHAPTER_SHOW_AT, &L::onShowAt),
            onEvent(Events::CE_CHAPTER_SHOW, &L::onShow), onEvent(Events::CE_CHAPTER_SHOW_NEXT, &L::onShowNext),
            onEvent(Events::CE_CHAPTER_HIDE, &L::onHide), onEvent(Events::CE_CHAPTER_REQUEST, &L::onRequest),
            onEvent(Events::CE_CHAPTER_REFRESH, &L::onRefresh), onEvent(Events::CE_CHAPTER_SP_REFRESH, &L::onSpRefresh),
            onEvent(Events::CE_CHAPTER_DIALOG_SHOW, &L::onDialogShow));
    }

    Events::EVENT_EXE onDeleteAll(Events::EventInfo&);
    Events::EVENT_EXE onShowAt(Events::EventInfo& info);
    Events::EVENT_EXE onShow(Events::EventInfo& info);
    Events::EVENT_EXE onShowNext(Events::EventInfo&);
    Events::EVENT_EXE onHide(Events::EventInfo&);
    Events::EVENT_EXE onRequest(Events::EventInfo& info);
    Events::EVENT_EXE onRefresh(Events::EventInfo&);
    Events::EVENT_EXE onSpRefresh(Events::EventInfo&);
    Events::EVENT_EXE onDialogShow(Events::EventInfo& info);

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

    unsigned numberOfCellsInTableView(engine::TableView& view) override;
    engine::Size tableCellSizeForIndex(engine::TableView& view, unsigned index) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView& view, unsigned index) override;

    void onClickButtonCallBack_UIChapterDevilBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIChapterAngelBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIChapterNormalBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIChapterHardBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIChapterNextBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIChapterPreviousBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIChapterCloseBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIChapterBarButton(engine::Object* sender, engine::ControlEvent);

private:
    void openAtTarget();
    void openFocusSection();
    // Sends the section's chapter-task ids; the reply comes back as event 135.
    void requestSectionTasks(int sectionId);
    bool holdsSectionTasks(int sectionId) const;
    UIChapterBar* getChapterBar();
    void setUIChapterScrollViewInfo(UIChapterBar* bar, unsigned index);

    engine::Ref<UIChapter> map_;
    int difficulty_ = kNormal;
    int page_ = 1;
    std::vector<int> sectionIds_;
    engine::Ref<CustomScrollBar> scrollBar_;
    int plot_ = kDevilPlot;
    int focusChapter_ = 0;
};
