// The paged mail controller: the mail window that pages through the data model's mail list five rows at a time,
// asks the server for the next page when the held ones run out, and the popup of a read mail with its goods.
#pragma once

#include <array>
#include <vector>

#include "game/features/social/social_screens.h"
#include "game/protocol/mail.h"
#include "game/ui/screen/base_logic.h"

class UIMailLogic : public Controller<UIMailLogic> {
public:
    static constexpr int kRowsPerPage = 5;
    static constexpr int kCloseSound = 1005;
    // The select buttons' tags are 1-5, the delete buttons' 6-10.
    static constexpr int kDeleteTagOffset = 5;

    void showUIMail();
    void hideUIMail();
    void deleteUI();
    void refreshEmailList();
    void initEmailBar();
    void setEmailList(int page);
    void initEmailBarInfo(UIMailBar& row, const Packets::CEamilList::CEamilBar& entry);
    void nextPage();
    void previousPage();
    void showUIMailPopup(const Packets::CEamil& mail);
    void hideUIMailPopup();
    void callBackEmailItem(engine::Object* userObject);

    // The x of the shown icon `index` (0-based) of `shown` icons, around w, half the popup's width, with d the first
    // icon's width: the icons fill out from the middle, one on each side in turn.
    static float iconX(int shown, int index, float w, float d);

    void onClickButtonCallBack_UIMailCloseButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIMailPreviousBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIMailNextBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIMailBarSelectBtn(engine::Object* sender, engine::ControlEvent);
    void onClickButtonCallBack_UIMailBarDeleteBtn(engine::Object* sender, engine::ControlEvent);
    void onClickButtonCallBack_UIMailPopupCloseButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIMailPopupGetButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIMailPopupDeleteButton(engine::Object*, engine::ControlEvent);

    UIMail* window() const { return window_; }
    UIMailPopup* popup() const { return popup_; }
    UIMailBar* row(int k) const { return rows_[static_cast<std::size_t>(k)]; }
    int page() const { return page_; }
    int pageCount() const { return pageCount_; }
    int nextRequest() const { return nextRequest_; }

private:
    // The id of the shown entry of row k (1-5) of the current page, or 0.
    int entryIdOfRow(int k) const;
    void closeRows();

    engine::Ref<UIMail> window_;
    engine::Ref<UIMailPopup> popup_;
    std::array<engine::Ref<UIMailBar>, kRowsPerPage> rows_;
    int page_ = 0;
    int pageCount_ = 0;
    std::vector<Packets::CEamilList::CEamilBar> shown_;
    Packets::CEamil mail_;
    int nextRequest_ = 2;
};
