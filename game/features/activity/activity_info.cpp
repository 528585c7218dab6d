// The pages that inform: the town crier's announcement, the messengers' circle and the gift-code page, the gift-code
// popup of the settings, and the answer book with its daily asks and the time to the next. A gift code goes to the
// server as typed; whether it is good, and what it pays, is the server's.
#include "game/features/activity/activity_logic.h"
#include "game/ui/screen/named_buttons.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/base/scheduler.h"
#include "game/core/config/config_data.h"
#include "game/core/events/event_payloads.h"
#include "game/core/host/util_jni.h"
#include "game/core/switches/static_variable.h"
#include "game/data/model/data_manager.h"
#include "game/data/tables/db_manager.h"
#include "game/data/tables/rows_tasks.h"
#include "game/protocol/packet.h"
#include "game/protocol/scene.h"
#include "game/protocol/signin.h"
#include "game/ui/icons/reward_icons.h"
#include "game/ui/media/custom_audio.h"
#include "game/ui/screen/ccb_loader.h"
#include "game/ui/screen/tips.h"
#include "game/ui/screen/view_helpers.h"
#include "game/ui/widgets/list_binding.h"

namespace {

using namespace Views;

enum : LanguageID { TEXT_NEXT_ASK = 900450, TEXT_SHARE_REWARD = 900548 };
// Silver and gold as goods of a reward.
constexpr int kSilverItem = 30001, kGoldItem = 30002;
// Names the answer book's timer. initUIAnswerBook sets it, while updateAskTime and
// hideUIAnswerBook remove it, so they must share the key.
constexpr std::string_view kAskTimerKey = "updateAskTime";
constexpr int kZBGroupRowsInView = 4;
// Room below a notice's text, in points, so that its end can be scrolled clear of the view's edge.
constexpr float kNoticeRoom = 300;

// Empties the box and sets its length limit. A layout without the box is accepted, so both code
// screens can call this unchecked.
void prepareCodeBox(CustomEditBox* box) {
    if (!box) return;
    box->setText("");
    box->initString(UIActivityInputKey::kCodeLength, "");
}

}  // namespace

void UIActivityInputKey::onLoaded() {
    prepareCodeBox(inputBox);
}

void UIInputKey::onLoaded() {
    // The popup takes the same code length as the page, from UIActivityInputKey, so the two cannot
    // come to differ.
    prepareCodeBox(inputBox);
}

// The town crier.

Events::EVENT_EXE UIActivityLogic::onNoticeReceived(Events::EventInfo& info) {
    const auto notice = Events::payloadOf<Events::NoticeReceived>(info);
    // Title and content are pointers, and a notice lacking either is dropped. The event still
    // counts as handled.
    if (!notice || !notice->title || !notice->content) return Events::EVENT_EXE_DONE;
    initAnnouncementActivity(*notice->title, *notice->content);
    return Events::EVENT_EXE_DONE;
}

void UIActivityLogic::showUIActivityAnnouncement() {
    UIActivityAnnouncement* page = showPage(info_.announcement);
    if (!page) return;
    attachScrollBar({page->track, page->thumb}, page->scroll);
    // The server is asked when title or text is missing. The page is filled at once with what is
    // stored, and onNoticeReceived fills it again when the notice arrives.
    if (info_.noticeTitle.empty() || info_.noticeText.empty()) Packets::send(Packets::CGNotice{});
    initAnnouncementActivity(info_.noticeTitle, info_.noticeText);
}

void UIActivityLogic::initAnnouncementActivity(const std::string& title, const std::string& text) {
    // Stored before the page is looked for, so a notice that arrives with the page closed is kept
    // for the next opening. The arguments may be these very fields, as when
    // showUIActivityAnnouncement calls; assigning a string to itself is harmless.
    info_.noticeTitle = title;
    info_.noticeText = text;
    UIActivityAnnouncement* page = info_.announcement;
    if (!page) return;
    page->setVisible(true);
    setText(page->name, title);
    if (!page->scroll || !page->body) return;
    const engine::Size view = page->scroll->viewSize();
    // The width is fixed and the height left open, so the text wraps to the view. The height can
    // be measured only after the text is set.
    page->body->setDimensions({view.width, 0});
    page->body->setString(text);
    const float height = page->body->contentSize().height;
    // The content is the text plus its room, but never less than the view. In a view 400 high, a
    // text of 250 gives 550, while a text of 50 gives 350 and is raised to 400.
    const float content = height + kNoticeRoom > view.height ? height + kNoticeRoom : view.height;
    // The anchor is the label's top left corner and y grows upwards, so placing it at the
    // content's height puts the first line at the very top.
    page->body->setAnchorPoint({0, 1});
    page->body->setPosition({0, content});
    engine::Node* container = page->scroll->container();
    if (!container) return;
    container->setContentSize({view.width, content});
    // The text's own layer fills the container, so the text hangs from the content's top.
    if (engine::Node* holder = page->body->parent(); holder && holder != container) {
        holder->setAnchorPoint({0, 0});
        holder->setPosition({0, 0});
        holder->setContentSize({view.width, content});
    }
    // Comes last, because the top position depends on the container size set above.
    page->scroll->topContent();
}

// The server's notice.

Events::EVENT_EXE UIActivityLogic::onAfficheShow(Events::EventInfo& info) {
    const auto notice = Events::payloadOf<Events::AfficheShow>(info);
    // An incomplete notice neither opens the popup nor sets the shown flag.
    if (!notice || !notice->title || !notice->content) return Events::EVENT_EXE_DONE;
    DataManager::getInstance()->setIsGongGaoShow20084(true);
    showUIAffiche(*notice->title, *notice->content);
    return Events::EVENT_EXE_DONE;
}

void UIActivityLogic::showUIAffiche(const std::string& title, const std::string& text) {
    UIAffiche* popup = showPopup(info_.notice);
    if (!popup) return;
    setText(popup->titleLabel, title);
    CustomScrollView* list = popup->list;
    engine::Node* container = list ? list->container() : nullptr;
    if (container) {
        // A later notice takes the place of the one shown.
        container->removeAllChildren();
        // The reference keeps the row alive until the container takes it as a child. If the layout
        // yields another class, the cast gives null and the list stays empty.
        engine::Ref<UIAfficheScrollView> row(
            dynamic_cast<UIAfficheScrollView*>(CCBLoader::GetMe()->GetNode(UIAfficheScrollView::kLayout, nullptr)));
        if (row && row->content) {
            const engine::Size view = list->viewSize();
            row->content->setDimensions({view.width, 0});
            row->content->setString(text);
            // Measured after the width and the text are set; the row then takes exactly the
            // label's size.
            const engine::Size label = row->content->contentSize();
            row->setContentSize(label);
            row->content->setAnchorPoint({0, 1});
            row->content->setPosition({0, label.height});
            // A short notice must still begin at the top. With a view 400 high and a label of 120,
            // the content is 400 and the row hangs from y = 400; a label of 900 makes the content
            // 900.
            const float content = label.height < view.height ? view.height : label.height;
            container->setContentSize({view.width, content});
            row->setAnchorPoint({0, 1});
            row->setPosition({0, content});
            container->addChild(row);
        }
        list->topContent();
    }
    attachScrollBar({popup->track, popup->thumb}, list);
    popup->setIsClickAndVisible(true, true);
    // The notice comes by itself, often over the login's word on a lost account: that question stays on top.
    raiseOpenTips();
}

void UIActivityLogic::hideUIAffiche(bool followUp) {
    closeScreen(info_.notice);
    // Raised after the popup has closed, and just for callers that want the login to go on. A
    // plain hide passes false and leaves the login flow alone.
    if (followUp) Events::raise(Events::CE_CHANNEL_LOGIN_AFTER_AFFICHE);
}

ON_CLICK(UIActivityLogic, UIAfficheCloseBtn) {
    CustomAudio::getInstance()->playMusicEffect(kCloseSound);
    hideUIAffiche(true);
    // The platform that signs in by itself waited for the notice to close.
    DataManager* data = DataManager::getInstance();
    if (ConfigData::getInstance()->getPlatformType() == 7 && data->getIsAutoLogin()) {
        // Cleared before the login event is raised, so closing another notice later does not start
        // the login a second time.
        data->setIsAutoLogin(false);
        data->setShowMsgLoginSuc(true);
        Events::raise(Events::CE_PLATFORM_LOGIN_START);
    }
}

// A confirm that closes the notice as its X does; the popup's layout has no button for it.
void UIActivityLogic::onClickButtonCallBack_UIAfficheConfirmBtn(engine::Object*, engine::ControlEvent) {
    engine::Log::debug("onClickButtonCallBack_onClickButtonCallBack_UIAfficheConfirmBtn");
    hideUIAffiche(true);
}

// The messengers' circle.

void UIActivityLogic::showUIActivityZBGroup() {
    // Read before showPage sets the pointer, so the list is bound once for a created page. The
    // binding fetches the entries at each call, so it need not be renewed when they change.
    const bool first = !info_.messengers;
    UIActivityZBGroup* page = showPage(info_.messengers);
    if (!page) return;
    if (first)
        bindList<UIZBGroupScrollView>(
            page->list, this,
            {.count = [] { return static_cast<unsigned>(countOf(ladderTiers(UI_TYPE_ACTIVITY_ZB_GROUP))); },
             .fill =
                 [this](UIZBGroupScrollView& row, unsigned i) {
                     const RefList<ActivityItemData>* entries = ladderTiers(UI_TYPE_ACTIVITY_ZB_GROUP);
                     // The list may be absent or shorter than when it was counted, and an entry
                     // may be null; in each case the row is left as it was.
                     if (!entries || i >= entries->size() || !(*entries)[i]) return;
                     setText(row.desc, (*entries)[i]->getDesc());
                     fillRewardIcons(row.icons, (*entries)[i]->getGoodsStr(), this, &UIActivityLogic::callBack7DayItem);
                 },
             .perView = kZBGroupRowsInView,
             .bar = {page->track, page->thumb}});
    page->setVisible(true);
    setText(page->timeDesc, activities()->getActivityTime(frame_.selectedId));
    setText(page->desc, activities()->getActivityDesc(frame_.selectedId));
    if (page->list) page->list->updateViewContent(true);
}

// Gift codes.

void UIActivityLogic::showUIActivityInputKey() {
    // Nothing needs filling here: the code box is prepared in UIActivityInputKey::onLoaded.
    showPage(info_.codePage);
}

void UIActivityLogic::showUIInputKey() {
    if (UIInputKey* popup = showPopup(info_.codePopup)) popup->setIsClickAndVisible(true, true);
}

void UIActivityLogic::hideUIInputKey() {
    closeScreen(info_.codePopup);
}

ON_CLICK(UIActivityLogic, UIInputKeyConfirmBtn) {
    engine::Log::debug("onClickButtonCallBack_onClickButtonCallBack_UIInputKeyConfirmBtn");
    std::string code;
    // Page and popup share this handler, and the page goes first: while it exists, the popup's box
    // is not read, even if the page has no box.
    if (info_.codePage) {
        if (info_.codePage->inputBox) {
            // The text is copied out before the box is emptied. The popup's box, in the other
            // branch, keeps what was typed.
            code = info_.codePage->inputBox->getText();
            info_.codePage->inputBox->setText("");
        }
    } else if (info_.codePopup && info_.codePopup->inputBox) {
        code = info_.codePopup->inputBox->getText();
    }
    // An empty code goes no further, so a tap on confirm with nothing typed costs no request.
    if (code.empty()) return;
    Packets::CGSendCDKey request;
    request.code = code;
    Packets::send(request);
}

ON_CLICK(UIActivityLogic, UIInputKeyCloseBtn) {
    CustomAudio::getInstance()->playMusicEffect(kCloseSound);
    hideUIInputKey();
}

// The answer book.

Events::EVENT_EXE UIActivityLogic::onAnswerBookShow(Events::EventInfo&) {
    showUIAnswerBook();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIActivityLogic::onAnswerBookRefresh(Events::EventInfo&) {
    // A refresh with the book closed changes nothing on screen and does not open it.
    if (!info_.answerBook) return Events::EVENT_EXE_DONE;
    initUIAnswerBook();
    // This has to follow initUIAnswerBook, which hides the result; the other way round, the answer
    // would vanish at once. An id of zero or less means there is no answer to show.
    if (player()->getAnswerId() > 0) question();
    return Events::EVENT_EXE_DONE;
}

void UIActivityLogic::showUIAnswerBook() {
    if (!showPopup(info_.answerBook)) return;
    // Opening the book clears its tip flag, after showPopup has succeeded, so a failed opening
    // leaves the flag as it was.
    player()->setShowBookTip(false);
    initUIAnswerBook();
    info_.answerBook->setIsClickAndVisible(true, true);
}

// Brings the book to its resting state: result hidden, asks counted, timer running and button set.
// It runs on opening and again on each refresh, so it must bear repetition.
void UIActivityLogic::initUIAnswerBook() {
    UIAnswerBook* book = info_.answerBook;
    if (!book) return;
    const PlayerData* p = player();
    setVisible(book->resultNode, false);
    setVisible(book->ani, false);
    setText(book->count, fmt::format("{}/{}", p->getTodayAskNum(), p->getAskTotalNum()));
    // Called directly so that the label is right at once, not after the first tick.
    updateAskTime(0);
    engine::Scheduler& scheduler = engine::Scheduler::instance();
    // Removing the old timer first keeps repeated refreshes from leaving more than one. With no
    // wait left, the first tick of the new timer removes it again.
    scheduler.unschedule(this, kAskTimerKey);
    scheduler.schedule(this, kAskTimerKey, kTimerSeconds, [this](float seconds) { updateAskTime(seconds); });
    // Asking needs both an ask left today and no wait. With 2 of 5 asked and no seconds left the
    // button works; with 5 of 5, or with 30 seconds to go, it does not.
    setEnabled(book->questionBtn, p->getTodayAskNum() < p->getAskTotalNum() && p->getAskTime() < 1);
}

void UIActivityLogic::updateAskTime(float) {
    UIAnswerBook* book = info_.answerBook;
    if (!book) return;
    const int left = player()->getAskTime();
    // The wait is shown as minutes and seconds, so 125 seconds read 02:05. Minutes are not carried
    // into hours: 3700 seconds read 61:40.
    setText(book->timeCount,
            Language::GetText(TEXT_NEXT_ASK, "%s", fmt::format("{:02}:{:02}", left / 60, left % 60).c_str()));
    setVisible(book->timeCount, left > 0);
    // At zero the label is hidden and the timer has no more to do; the next initUIAnswerBook sets
    // it anew.
    if (left <= 0) engine::Scheduler::instance().unschedule(this, kAskTimerKey);
}

// The book's spell, then its answer.
void UIActivityLogic::question() {
    UIAnswerBook* book = info_.answerBook;
    if (!book) return;
    setVisible(book->ani, true);
    magicCallBackDown();
}

void UIActivityLogic::magicCallBackDown() {
    UIAnswerBook* book = info_.answerBook;
    const int answer = player()->getAnswerId();
    // Without an answer id the book is left as it is, so an empty result is not uncovered.
    if (!book || answer <= 0) return;
    setVisible(book->ani, false);
    setVisible(book->resultNode, true);
    DBManager* database = DBManager::getInstance();
    setText(book->result, database ? database->queryAnswerbook(answer) : std::string());
}

void UIActivityLogic::hideUIAnswerBook() {
    // Stopped before the book is checked, so the timer goes even if the popup is already gone. The
    // event below is raised only when there was a book to close.
    engine::Scheduler::instance().unschedule(this, kAskTimerKey);
    if (!info_.answerBook) return;
    closeScreen(info_.answerBook);
    Events::raise(Events::CE_ASK_NUM_REFRESH);
}

ON_CLICK(UIActivityLogic, UIAnswerBookQuestionBtn) {
    // Disabled before the request goes out, so a second tap cannot send another. initUIAnswerBook
    // decides again when the refresh arrives.
    if (info_.answerBook) setEnabled(info_.answerBook->questionBtn, false);
    Packets::send(Packets::CGQuestion{});
}

ON_CLICK(UIActivityLogic, UIAnswerBookCloseBtn) {
    CustomAudio::getInstance()->playMusicEffect(kCloseSound);
    hideUIAnswerBook();
}

// Sharing.

Events::EVENT_EXE UIActivityLogic::onShareShow(Events::EventInfo&) {
    showUIShare();
    return Events::EVENT_EXE_DONE;
}

void UIActivityLogic::showUIShare() {
    // showPopup fills info_.share, on which the two lines below rely; if it fails, nothing more is
    // done.
    if (!showPopup(info_.share)) return;
    initUIShare();
    info_.share->setIsClickAndVisible(true, true);
}

// The reward of sharing is the first goods of its reward row; silver and gold read count first.
void UIActivityLogic::initUIShare() {
    UIShare* popup = info_.share;
    DBManager* database = DBManager::getInstance();
    if (!popup || !database) return;
    T_GAMEREWARD reward;
    // The reward id goes in first, and the query fills the goods of the same object.
    reward.rewardId = StaticVariable::s_nShareReward;
    database->queryGameReward(reward);
    const auto goods = rewardGoods(reward.goods);
    // Two cases end here: a reward with no goods, and a first goods that could not be read. Icon
    // and text then stay as the layout has them. The copy below depends on both checks.
    if (goods.empty() || !goods.front()) return;
    const RewardGoods first = *goods.front();
    // The item id is boxed along with the icon, so that the shared goods callback can tell which
    // item was tapped.
    if (popup->rewardIcon)
        popup->rewardIcon->initView(first.itemId, first.count, this, &UIActivityLogic::callBackGoodItem,
                                    engine::box(first.itemId));
    const std::string name = database->queryGoodName(first.itemId);
    // Decides the order of count and name. For a name N, money with a count of 500 reads 500N,
    // while two of another item read N*2.
    const bool money = first.itemId == kSilverItem || first.itemId == kGoldItem;
    const std::string rewardText =
        money ? fmt::format("{}{}", first.count, name) : fmt::format("{}*{}", name, first.count);
    setText(popup->desc, Language::GetText(TEXT_SHARE_REWARD, "%s", rewardText.c_str()));
}

void UIActivityLogic::hideUIShare() {
    closeScreen(info_.share);
}

ON_CLICK(UIActivityLogic, UIShareBtn) {
    // The popup closes before the platform's share is called, so it does not stay open whatever
    // comes of the share.
    hideUIShare();
    UtilJNI::shareMsg(StaticVariable::s_sShareContent, StaticVariable::s_sShareUrl, StaticVariable::s_sSharePicConnect);
}

ON_CLICK(UIActivityLogic, UIShareCloseBtn) {
    hideUIShare();
}
