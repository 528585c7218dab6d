/*
 * Plays the server's part by raising events at the activity logic, presses buttons by calling its
 * handlers directly, and checks the widgets, the requests kept in `sent` and the events counted by
 * probes. Pages of the activity window exist once list() has named their activity, while popups
 * such as the notice and the answer book come and go by events of their own. Shared player and
 * game data is set before the event that makes the logic read it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/host/method_table.h"
#include "game/core/config/config_data.h"
#include "game/core/host/util_jni.h"
#include "game/features/activity/activity_logic.h"
#include "game/protocol/scene.h"
#include "game/protocol/signin.h"
#include "tests/features/activity_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using ActivityInfoTest = ActivityTest;

// The announcement stands first in the list, so its page opens with the list and asks for its text
// without a tap. The second entry is there but its page is not looked at.
TEST_F(ActivityInfoTest, TheNoticeIsAskedForOnceItHasArrivedAndFillsTheTownCrier) {
    list({{6, "Town Crier", UI_TYPE_ACTIVITY_ANNOUNCEMENT}, {104, "Messengers", UI_TYPE_ACTIVITY_ZB_GROUP}});
    ASSERT_NE(logic->announcementPage(), nullptr);
    // The message after << is evaluated when the expectation fails, so front() is never called on
    // an empty container.
    EXPECT_TRUE(logic->announcementPage()->unbound().empty()) << logic->announcementPage()->unbound().front();
    EXPECT_EQ(sent.of<Packets::CGNotice>().size(), 1u);
    const std::string title = "Roads open", text = "The bridge at Hollow Ford stands again.";
    // The event carries pointers, so title and text are named locals that outlive both the raise
    // and the frame in which the page is filled.
    Events::raise(Events::NoticeReceived{.title = &title, .content = &text});
    frame();
    EXPECT_EQ(logic->announcementPage()->name->string(), title);
    EXPECT_EQ(logic->announcementPage()->body->string(), text);
    // Shown again in the same run, the page reuses the notice it holds.
    logic->onClickButtonCallBack_UIActivityCloseBtn(nullptr, {});
    list({{6, "Town Crier", UI_TYPE_ACTIVITY_ANNOUNCEMENT}});
    EXPECT_EQ(sent.of<Packets::CGNotice>().size(), 1u);
    EXPECT_EQ(logic->announcementPage()->name->string(), title);
    // A push without its texts is reported and changes nothing.
    {
        // The capture lives in its own block, so errors logged by other steps are not counted with
        // the one this push must cause.
        LogCapture log;
        Events::raise(Events::NoticeReceived{.title = &title});
        frame();
        EXPECT_EQ(log.errors.size(), 1u);
    }
    EXPECT_EQ(logic->announcementPage()->body->string(), text);
}

TEST_F(ActivityInfoTest, TheNoticePopupShowsTheLastNoticeAndItsCloseLetsTheLoginGoOn) {
    // A reference, not a copy: its size follows the probe through the whole test.
    const auto& followUps = probes[Events::CE_CHANNEL_LOGIN_AFTER_AFFICHE]->seen;
    // Cleared first, so that finding it set further down proves the popup set it.
    DataManager::getInstance()->setIsGongGaoShow20084(false);
    const std::string title = "Roads open", text = "The bridge at Hollow Ford stands again.";
    Events::raise(Events::AfficheShow{.title = &title, .content = &text});
    UIAffiche* popup = logic->noticePopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->unbound().empty()) << popup->unbound().front();
    EXPECT_TRUE(DataManager::getInstance()->getIsGongGaoShow20084());
    EXPECT_EQ(popup->titleLabel->string(), title);
    // Looks the text rows up afresh at each call. A new notice replaces the row, so a pointer kept
    // from before the raise must not be used after it.
    auto rows = [&] {
        std::vector<UIAfficheScrollView*> found;
        for (const auto& child : popup->list->container()->children())
            if (auto* row = dynamic_cast<UIAfficheScrollView*>(child.get())) found.push_back(row);
        return found;
    };
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(rows()[0]->content->string(), text);
    // A short text keeps the view's height; a long one makes the list as long as itself, its top in view.
    EXPECT_EQ(popup->list->container()->contentSize().height, popup->list->viewSize().height);
    const std::string longText(3000, 'w');
    Events::raise(Events::AfficheShow{.title = &title, .content = &longText});
    ASSERT_EQ(rows().size(), 1u) << "a second notice replaces the first";
    EXPECT_EQ(rows()[0]->content->string(), longText);
    EXPECT_GT(popup->list->container()->contentSize().height, popup->list->viewSize().height);
    EXPECT_EQ(popup->list->container()->contentSize().height, rows()[0]->content->contentSize().height);
    // The follow-up count is traced from here: 0 while the popup is open, 1 after its close
    // button, 2 after the server's hide, and still 2 after the logout.
    EXPECT_TRUE(followUps.empty());
    logic->onClickButtonCallBack_UIAfficheCloseBtn(nullptr, {});
    EXPECT_EQ(logic->noticePopup(), nullptr);
    EXPECT_EQ(followUps.size(), 1u);
    // The server's hide lets the login go on even with nothing open; a logout closes it without that.
    Events::raise(Events::CE_AFFICHE_HIDE);
    EXPECT_EQ(followUps.size(), 2u);
    // Opened again so that the logout has a popup to close.
    Events::raise(Events::AfficheShow{.title = &title, .content = &text});
    Events::raise(Events::CE_UI_DELETE_ALL);
    EXPECT_EQ(logic->noticePopup(), nullptr);
    EXPECT_EQ(followUps.size(), 2u);
}

// The notice and the activity centre both open by themselves as the town comes back, in whichever order their
// answers come: the notice stays on top, so that its close is never covered.
TEST_F(ActivityInfoTest, TheNoticeStaysAboveTheActivityCentreThatOpensAfterIt) {
    const std::string title = "Roads open", text = "The bridge at Hollow Ford stands again.";
    Events::raise(Events::AfficheShow{.title = &title, .content = &text});
    ASSERT_NE(logic->noticePopup(), nullptr);
    logic->showUIActivity();
    ASSERT_NE(logic->window(), nullptr);
    // Strictly greater, because the window came second and equal orders would not prove that the
    // notice is on top.
    EXPECT_GT(logic->noticePopup()->zOrder(), logic->window()->zOrder());
    logic->onClickButtonCallBack_UIAfficheCloseBtn(nullptr, {});
    logic->hideUIActivity();
}

TEST_F(ActivityInfoTest, TheNoticeOfThePlatformThatSignsInByItselfStartsItsLoginWhenClosed) {
    EventProbe starts;
    Events::EventInterface::PushCallbackEvent(Events::CE_PLATFORM_LOGIN_START, &starts, &EventProbe::onEvent);
    auto table = std::make_shared<engine::Host::MethodTable>();
    table->add(UtilJNI::kBridgeClass, "getPlatformType", "()I", [] { return std::int32_t{7}; });
    // The config is set up again after the install, so that it sees the table that answers 7 for
    // the platform type. The end of the test repeats this with no table, or the 7 would stay in
    // the shared config for later tests.
    engine::Host::install(table);
    ConfigData::getInstance()->initData();
    DataManager* data = DataManager::getInstance();
    const std::string title = "Roads open", text = "The bridge stands.";
    // The probe is not emptied between the rounds, so false has to come first: it leaves 0 starts,
    // and the true round brings the total to 1.
    for (const bool autoLogin : {false, true}) {
        data->setIsAutoLogin(autoLogin);
        data->setShowMsgLoginSuc(false);
        Events::raise(Events::AfficheShow{.title = &title, .content = &text});
        logic->onClickButtonCallBack_UIAfficheCloseBtn(nullptr, {});
        EXPECT_EQ(starts.seen.size(), autoLogin ? 1u : 0u);
        EXPECT_EQ(data->getShowMsgLoginSuc(), autoLogin);
        // The automatic login is used up by the close: the flag is down after both rounds, also
        // when it was set before.
        EXPECT_FALSE(data->getIsAutoLogin());
    }
    engine::Host::install(nullptr);
    ConfigData::getInstance()->initData();
    // The probe is a local and was subscribed by its address, so it must be taken out before the
    // test returns.
    Events::EventInterface::DelCallbackEventByObject(&starts);
}

TEST_F(ActivityInfoTest, AGiftCodeGoesAsTypedAndAnEmptyOneNotAtAll) {
    list({{5, "Gift Code", UI_TYPE_ACTIVITY_INPUT_KEY}});
    UIActivityInputKey* page = logic->codePage();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->inputBox, nullptr);
    // The box is still empty here, so the press must send nothing. The code typed next keeps its
    // outer spaces in the request, which shows that it is not trimmed.
    logic->onClickButtonCallBack_UIInputKeyConfirmBtn(nullptr, {});
    EXPECT_TRUE(sent.of<Packets::CGSendCDKey>().empty());
    page->inputBox->setText(" Moor light ");
    logic->onClickButtonCallBack_UIInputKeyConfirmBtn(nullptr, {});
    const auto codes = sent.of<Packets::CGSendCDKey>();
    ASSERT_EQ(codes.size(), 1u);
    EXPECT_EQ(codes[0].code, " Moor light ");
    EXPECT_EQ(page->inputBox->getText(), "") << "the page's box is emptied";
    // The settings' popup comes and goes by its events.
    Events::raise(Events::CE_INPUT_KEY_SHOW);
    EXPECT_NE(logic->codePopup(), nullptr);
    Events::raise(Events::CE_INPUT_KEY_HIDE);
    EXPECT_EQ(logic->codePopup(), nullptr);
}

TEST_F(ActivityInfoTest, TheBookAsksOnlyWhileAsksAreLeftAndNoPauseRuns) {
    struct Case {
        int used, allowed, pause;
        bool enabled;
    };
    // Each obstacle is tried alone: 3 of 3 asks used with no pause, then 1 of 3 used with a pause
    // of 5. With 1 of 3 and no pause the button works. That case comes last because its figures
    // stay on the player for the question asked after the loop.
    for (const Case& c : {Case{3, 3, 0, false}, Case{1, 3, 5, false}, Case{1, 3, 0, true}}) {
        player()->setTodayAskNum(c.used);
        player()->setAskTotalNum(c.allowed);
        player()->setAskTime(c.pause);
        Events::raise(Events::CE_ANSWER_BOOK_SHOW);
        UIAnswerBook* book = logic->answerBook();
        ASSERT_NE(book, nullptr);
        EXPECT_EQ(book->questionBtn->isEnabled(), c.enabled) << c.used << "/" << c.allowed << " " << c.pause;
        EXPECT_EQ(book->count->string(), std::to_string(c.used) + "/" + std::to_string(c.allowed));
        EXPECT_EQ(book->timeCount->isVisible(), c.pause > 0);
        logic->onClickButtonCallBack_UIAnswerBookCloseBtn(nullptr, {});
    }
    Events::raise(Events::CE_ANSWER_BOOK_SHOW);
    logic->onClickButtonCallBack_UIAnswerBookQuestionBtn(nullptr, {});
    EXPECT_EQ(sent.of<Packets::CGQuestion>().size(), 1u);
    // One press locks the button at once, before any answer, so the same ask cannot be sent twice.
    EXPECT_FALSE(logic->answerBook()->questionBtn->isEnabled());
    // The answer's id is stored before the refresh is raised, as the event itself carries none.
    player()->setAnswerId(2);
    Events::raise(Events::CE_ANSWER_BOOK_REFRESH);
    EXPECT_TRUE(logic->answerBook()->resultNode->isVisible());
    EXPECT_FALSE(logic->answerBook()->result->string().empty());
    logic->onClickButtonCallBack_UIAnswerBookCloseBtn(nullptr, {});
    EXPECT_EQ(logic->answerBook(), nullptr);
    EXPECT_GE(heard(Events::CE_ASK_NUM_REFRESH), 1u);
}

}  // namespace
