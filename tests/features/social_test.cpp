// The older social screens, which the game itself never opens: each controller is made here, its window opened the
// way the controller offers, filled from the data model, and its buttons tapped.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/core/events/event_payloads.h"
#include "game/data/model/data_manager.h"
#include "game/features/social/chat_logic.h"
#include "game/features/social/friend_logic.h"
#include "game/features/social/paged_mail_logic.h"
#include "game/features/social/social_feature.h"
#include "game/protocol/mail.h"
#include "game/ui/widgets/click_label.h"
#include "game/ui/widgets/link_router.h"
#include "game/ui/widgets/rich_text.h"
#include "tests/features/controller_fixture.h"
#include "tests/features/event_probe.h"
#include "tests/features/feature_fixture.h"
#include "tests/features/prompt_probe.h"

namespace {

// Passed to ControllerTest as a template argument, so it is the fixture's registration step. The
// paged mail controller is added by its own line under the name "UIMailLogic", after the social
// feature has registered itself.
void registerPagedMail() {
    registerSocialFeature();
    UIManager::addLogic<UIMailLogic>("UIMailLogic");
}
void registerChat() {
    registerSocialFeature();
    UIManager::addLogic<UIChatLogic>("UIChatLogic");
}
void registerFriends() {
    registerSocialFeature();
    UIManager::addLogic<UIFriendLogic>("UIFriendLogic");
}

// A null node counts as not shown. EXPECT_FALSE(shown(x)) therefore also passes for a member the
// layout never bound, which is why the tests check unbound() as well.
bool shown(const engine::Node* node) {
    return node && node->isVisible();
}

// Mails with ids 101, 102, ... of which the model holds `held` of `total`.
void holdMails(int held, int total) {
    DataManager* data = DataManager::getInstance();
    // Cleared first, so a second call in the same test replaces the held mails instead of adding
    // to them.
    data->mailBars.clear();
    for (int i = 0; i < held; ++i) {
        Packets::CEamilList::CEamilBar bar;
        bar.id = 101 + i;
        // Reading alternates from unread: i = 0 gives mail 101 with read 0, i = 1 gives mail 102
        // with read 1. Only mail 101 has attachments, so the first two rows differ in both marks.
        bar.read = i % 2;
        bar.hasAttachments = i == 0 ? 1 : 0;
        bar.secondText = "Old Maren";
        bar.firstText = "2026-01-01";
        // In spite of its name this text is shown: the row's descLabel02 is expected to read "Mail
        // 1", while secondText appears as the row's name.
        bar.unusedText = "Mail " + std::to_string(i + 1);
        data->mailBars.push_back(bar);
    }
    // The total is the server's count and may be larger than the number held. That gap is what
    // makes the last page ask for more.
    data->setEmailTotalNum(total);
}

// Opens the paged mail window or its popup through the controller, taps the buttons, and reads the
// outcome from three places: the controller, the recorded frames and the two event probes.
class PagedMailTest : public ControllerTest<UIMailLogic, registerPagedMail> {
public:
    void SetUp() override {
        ControllerTest::SetUp();
        for (auto id : {Events::CE_ITEM_INFO_SHOW, Events::CE_ITEM_INFO_HIDE})
            Events::EventInterface::PushCallbackEvent(id, probes[id == Events::CE_ITEM_INFO_SHOW].get(),
                                                      &EventProbe::onEvent);
    }
    void TearDown() override {
        for (auto& probe : probes) Events::EventInterface::DelCallbackEventByObject(probe.get());
        ControllerTest::TearDown();
    }
    // Taps the screen at the button's anchor point instead of calling its handler, so the touch
    // path is tested too. The assertion turns a hidden or null button into a failure, but it
    // returns only from this helper and the calling test runs on.
    void press(engine::Node* button) {
        ASSERT_TRUE(shown(button));
        tap(button->convertToWorldSpaceAR({}));
    }
    int rowsShown() const {
        int count = 0;
        for (int k = 0; k < UIMailLogic::kRowsPerPage; ++k) count += shown(logic->row(k)) ? 1 : 0;
        return count;
    }

    // Collects frames over the whole test, and of<T>() picks out those of one packet type. The
    // sizes checked are therefore running totals, not counts since the last press.
    SentFrames sent;
    // [0] hears the item popup's hiding, [1] its showing.
    engine::Ref<EventProbe> probes[2] = {engine::makeRef<EventProbe>(), engine::makeRef<EventProbe>()};
};

TEST_F(PagedMailTest, ElevenMailsGiveThreePagesAndTheLastAsksTheServerForMore) {
    holdMails(11, 13);
    logic->showUIMail();
    frame();
    UIMail* window = logic->window();
    ASSERT_NE(window, nullptr);
    // The text after the macro is evaluated only when the check fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(window->unbound().empty()) << window->unbound().front();
    EXPECT_FALSE(shown(window->emptyTip));
    EXPECT_EQ(window->count->string(), "13");
    // Five rows a page split the eleven held mails into 5 + 5 + 1. The count label above shows the
    // server's total of 13 instead.
    EXPECT_EQ(logic->pageCount(), 3);
    EXPECT_EQ(rowsShown(), 5);
    UIMailBar* first = logic->row(0);
    EXPECT_TRUE(first->unbound().empty()) << first->unbound().front();
    EXPECT_EQ(first->name->string(), "Old Maren");
    EXPECT_EQ(first->descLabel02->string(), "Mail 1");
    EXPECT_TRUE(shown(first->attachment));
    EXPECT_TRUE(shown(first->unreadBack));
    EXPECT_FALSE(shown(first->readBack));
    EXPECT_FALSE(shown(logic->row(1)->attachment));
    EXPECT_TRUE(shown(logic->row(1)->readBack));
    EXPECT_GT(first->position().y, logic->row(1)->position().y) << "the first mail on top";

    // Pages count from zero, so two presses lead from page 0 to page 2, whose first row is the
    // mail at index 10.
    press(window->nextBtn);
    press(window->nextBtn);
    EXPECT_EQ(logic->page(), 2);
    EXPECT_EQ(rowsShown(), 1) << "the third page holds the eleventh mail only";
    EXPECT_EQ(logic->row(0)->descLabel02->string(), "Mail 11");
    // Turning between pages already held must not cost a request.
    EXPECT_TRUE(sent.of<Packets::CGEmailList>().empty());

    // The rows' buttons name the mail of their place on this page.
    press(logic->row(0)->selectBtn);
    press(logic->row(0)->deleteBtn);
    ASSERT_EQ(sent.of<Packets::CGEmailRead>().size(), 1u);
    // Row 0 of page 2 is the mail at index 2 * 5 + 0 = 10, and its id is 101 + 10 = 111. A button
    // that used only its row number would name mail 101.
    EXPECT_EQ(sent.of<Packets::CGEmailRead>()[0].mailId, 111);
    ASSERT_EQ(sent.of<Packets::CGEmailOperate>().size(), 1u);
    EXPECT_EQ(sent.of<Packets::CGEmailOperate>()[0].mailId, 111);
    EXPECT_EQ(sent.of<Packets::CGEmailOperate>()[0].operation, Packets::MAIL_DELETE);

    // On the last page with mails still on the server, the next page is asked for, each time the next number.
    press(window->nextBtn);
    ASSERT_EQ(sent.of<Packets::CGEmailList>().size(), 1u);
    // The server's page numbers run apart from the page on screen: the first request asks for 2,
    // and the controller then keeps 3 for the one after it.
    EXPECT_EQ(sent.of<Packets::CGEmailList>()[0].page, 2);
    EXPECT_EQ(logic->nextRequest(), 3);

    for (int i = 0; i < 3; ++i) press(window->previousBtn);
    EXPECT_EQ(logic->page(), 0);
    press(window->previousBtn);
    EXPECT_EQ(logic->page(), 0) << "no page before the first";

    press(window->closeButton);
    // The window is asked for again through the controller, because the local pointer must not be
    // used once the window has closed.
    EXPECT_EQ(logic->window(), nullptr);
    EXPECT_TRUE(DataManager::getInstance()->mailBars.empty()) << "closing forgets the held mails";
}

TEST_F(PagedMailTest, AllMailsHeldStopsAtTheLastPageAndNoMailsShowTheTipOnly) {
    // Held equals total, so nothing is left on the server: stepping on from the only page must
    // neither move the page nor send a request.
    holdMails(5, 5);
    logic->showUIMail();
    frame();
    EXPECT_EQ(logic->pageCount(), 1);
    logic->nextPage();
    EXPECT_EQ(logic->page(), 0);
    EXPECT_TRUE(sent.of<Packets::CGEmailList>().empty());
    // Closes the first window, so that the next showUIMail opens a new one on the emptied model.
    logic->deleteUI();

    holdMails(0, 0);
    logic->showUIMail();
    frame();
    EXPECT_TRUE(shown(logic->window()->emptyTip));
    EXPECT_EQ(rowsShown(), 0);
}

// Checks iconX on its own, with no popup open. Its arguments are the number of icons, the index of
// one, w and d. Read as left edges of icons 10 wide, each row is centred on 100: one icon covers
// 95 to 105, two cover 90 to 110. Later icons go alternately right and left of those before.
TEST_F(PagedMailTest, TheIconsOfAPopupFillOutFromItsMiddle) {
    // The popup's table of places, with w = 100 and d = 10.
    const std::vector<std::vector<float>> places = {
        {95}, {90, 100}, {95, 105, 85}, {90, 100, 80, 110}, {95, 105, 85, 115, 75}};
    // The entry at n lists the places for n + 1 icons, hence the n + 1 passed as the count while k
    // stays zero-based.
    for (std::size_t n = 0; n < places.size(); ++n)
        for (std::size_t k = 0; k < places[n].size(); ++k)
            EXPECT_FLOAT_EQ(UIMailLogic::iconX(int(n + 1), int(k), 100, 10), places[n][k]) << n + 1 << " icons";
}

TEST_F(PagedMailTest, APopupShowsFiveOfSevenGoodsAndItsButtonsTakeDeleteAndClose) {
    Packets::CEamil mail;
    mail.id = 77;
    mail.heading = "Welcome to Brenmoor";
    mail.body = "A gift for the road.";
    // Even places get goods 330001 and odd ones 320002, so the first icon must report 330001 when
    // it is pressed. Seven goods are two more than the popup shows.
    for (int i = 0; i < 7; ++i) mail.goods.goods.push_back({i % 2 ? 320002 : 330001, i + 1});
    logic->showUIMailPopup(mail);
    frame();
    UIMailPopup* popup = logic->popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->unbound().empty()) << popup->unbound().front();
    EXPECT_EQ(popup->name->string(), "Welcome to Brenmoor");
    int icons = 0;
    for (UIItemClick* icon : popup->icons) icons += shown(icon) ? 1 : 0;
    EXPECT_EQ(icons, 5);
    // Five icons: the first in the middle, the fifth furthest left.
    const float middle = popup->icons[0]->parent()->contentSize().width / 2;
    // boundingBox() is measured in the parent's units, so the icon's content width has to be
    // scaled before the two can be compared.
    const float width = popup->icons[0]->contentSize().width * popup->icons[0]->scaleX();
    EXPECT_NEAR(popup->icons[0]->boundingBox().center().x, middle, 0.5f);
    // With five icons the order is middle, right, left, right, left, so the fifth lies two widths
    // left of the middle. This matches 95 - 2 * 10 = 75 in the table of places.
    EXPECT_NEAR(popup->icons[4]->boundingBox().center().x, middle - 2 * width, 0.5f);
    EXPECT_TRUE(shown(popup->getButton)) << "nothing taken yet";

    press(popup->icons[0]);
    ASSERT_EQ(probes[1]->seen.size(), 1u);
    // The showing event carries the goods id in i4.
    EXPECT_EQ(probes[1]->seen[0].i4, 330001);
    press(popup->getButton);
    press(popup->deleteButton);
    const auto operations = sent.of<Packets::CGEmailOperate>();
    // Both presses send the same packet type and differ only in the operation. The list keeps the
    // order of the presses, so taking comes before deleting.
    ASSERT_EQ(operations.size(), 2u);
    EXPECT_EQ(operations[0].mailId, 77);
    EXPECT_EQ(operations[0].operation, Packets::MAIL_TAKE_ATTACHMENTS);
    EXPECT_EQ(operations[1].operation, Packets::MAIL_DELETE);
    EXPECT_EQ(probes[0]->seen.size(), 1u) << "the delete closes the item popup";
    press(popup->closeButton);
    EXPECT_EQ(logic->popup(), nullptr);
    // Closing the popup raises the hiding event once more, on top of the one from the delete.
    EXPECT_EQ(probes[0]->seen.size(), 2u);

    mail.attachmentsTaken = 1;
    logic->showUIMailPopup(mail);
    EXPECT_FALSE(shown(logic->popup()->getButton)) << "taken already";
}

// Uses the base fixture's set-up unchanged. The window is opened and closed inside the test,
// because that is what it checks.
class FriendTest : public ControllerTest<UIFriendLogic, registerFriends> {
public:
    void press(engine::Node* button) {
        ASSERT_TRUE(shown(button));
        tap(button->convertToWorldSpaceAR({}));
    }
};

TEST_F(FriendTest, TheWindowOpensOnItsEventAndItsTabsShowTheirHalf) {
    Events::raise(Events::CE_FRIEND_SHOW);
    frame();
    UIFriend* window = logic->window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->unbound().empty()) << window->unbound().front();
    // One row of expectations for a tab. The chosen tab's button is the disabled one, so
    // listEnabled is false exactly when listShown is true, and the add pair follows the same rule.
    struct Expect {
        UI_TYPE_FRIEND tab;
        bool listEnabled, addEnabled, listShown, addShown;
    };
    // Reads the window through the local pointer, so it may be called only until the hide event
    // below.
    const auto check = [&](const Expect& e) {
        EXPECT_EQ(logic->tab(), e.tab);
        EXPECT_EQ(window->listButton->isEnabled(), e.listEnabled) << e.tab;
        EXPECT_EQ(window->addButton->isEnabled(), e.addEnabled) << e.tab;
        EXPECT_EQ(shown(window->list), e.listShown) << e.tab;
        EXPECT_EQ(shown(window->addTab), e.addShown) << e.tab;
    };
    check({UI_FRIEND_LIST, false, true, true, false});
    press(window->addButton);
    check({UI_FRIEND_ADD, true, false, false, true});
    press(window->searchButton);
    press(window->listButton);
    check({UI_FRIEND_LIST, false, true, true, false});
    SentFrames sent;
    Events::raise(Events::CE_FRIEND_HIDE);
    EXPECT_EQ(logic->window(), nullptr);
    EXPECT_TRUE(sent.frames.empty()) << "the friend window asks the server nothing";

    // Each further way of closing starts from a freshly opened window: first the event that
    // deletes all UI, then the close button. Opening again after each close also shows that the
    // controller can be reused.
    Events::raise(Events::CE_FRIEND_SHOW);
    ASSERT_NE(logic->window(), nullptr);
    Events::raise(Events::CE_UI_DELETE_ALL);
    EXPECT_EQ(logic->window(), nullptr);
    Events::raise(Events::CE_FRIEND_SHOW);
    press(logic->window()->closeButton);
    EXPECT_EQ(logic->window(), nullptr);
}

// Opens the chat window before each test, with a named player and a probe on the prompts. Tests
// compare two things: the history in the data model, read by lines() and newest(), and the rows
// the controller built from it.
class ChatTest : public ControllerTest<UIChatLogic, registerChat> {
public:
    void SetUp() override {
        ControllerTest::SetUp();
        Events::EventInterface::PushCallbackEvent(Events::CE_SHOW_PROMPT, prompts.get(), &PromptProbe::onEvent);
        // The player's name and head are set before anything is said, since a row for the player's
        // own line shows both.
        PlayerData* own = DataManager::getInstance()->getPlayerData(true);
        own->setName("Aldric");
        own->setHeadId(100005);
        Events::raise(Events::CE_CHAT_SHOW);
        frame();
        window = logic->window();
        // A fatal failure here keeps the test body from running, so the tests may use window
        // without checking it.
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override {
        Events::EventInterface::DelCallbackEventByObject(prompts.get());
        ControllerTest::TearDown();
    }
    void press(engine::Node* button) {
        ASSERT_TRUE(shown(button));
        tap(button->convertToWorldSpaceAR({}));
    }
    // Types into the window found in SetUp and taps its send button. It must not be called after
    // that window has closed, even if another has been opened.
    void send(const std::string& text) {
        window->input->setText(text.c_str());
        press(window->sendButton);
    }
    static std::size_t lines(int channel) {
        return DataManager::getInstance()->getChatData()->getChatInfoArray(channel)->size();
    }
    // The history is appended to, so its last entry is the newest, whereas rowsOf() puts the
    // newest row at index 0. The channel must already hold a line, because back() on an empty
    // array is undefined.
    static std::string newest(int channel) {
        return DataManager::getInstance()->getChatData()->getChatInfoArray(channel)->back()->getChatInfoText();
    }
    // Looks only at the row's direct children and returns null when no rich label is among them.
    static CustomLabelTTFLink* richTalkOf(engine::Node& row) {
        for (const auto& child : row.children())
            if (auto* talk = dynamic_cast<CustomLabelTTFLink*>(child.get())) return talk;
        return nullptr;
    }
    // The words a row shows, piece by piece, as a player reads them.
    static std::string talkOf(engine::Node& row) {
        const CustomLabelTTFLink* talk = richTalkOf(row);
        // The dash tells a row without a rich label from one whose label is empty.
        if (!talk) return "-";
        std::string words;
        for (const auto& child : talk->children())
            if (auto* piece = dynamic_cast<engine::Label*>(child.get())) words += piece->string();
        return words;
    }

    // Not owned and set only in SetUp. A test that closes and reopens the window asks the
    // controller for the new one.
    UIChat* window = nullptr;
    engine::Ref<PromptProbe> prompts = engine::makeRef<PromptProbe>();
};

TEST_F(ChatTest, ALineOfSeventyFiveBytesIsSentAndALongerOneRefused) {
    EXPECT_TRUE(window->unbound().empty()) << window->unbound().front();
    EXPECT_FALSE(window->worldButton->isEnabled()) << "the world channel is chosen";
    EXPECT_TRUE(window->legionButton->isEnabled());
    // The input holds 25 characters: a line of them runs past 75 bytes only with characters of four.
    std::string longer;
    // Nineteen characters of four bytes make 76 bytes, one over the limit, and still fit the
    // input's 25 characters.
    for (int i = 0; i < 19; ++i) longer += "\xF0\x9F\x8D\x80";
    send(longer);
    EXPECT_EQ(lines(CHAT_WORLD), 0u);
    ASSERT_EQ(prompts->texts.size(), 1u);
    EXPECT_EQ(prompts->texts[0], "A message is at most 75 letters long.");

    std::string fits;
    // Twenty-five characters of three bytes make exactly 75 bytes, so both the byte limit and the
    // input are just full and the line must pass.
    for (int i = 0; i < 25; ++i) fits += "\xE2\x82\xAC";
    send(fits);
    ASSERT_EQ(lines(CHAT_WORLD), 1u);
    EXPECT_EQ(newest(CHAT_WORLD), fits);
    EXPECT_EQ(window->input->getText(), "") << "the input is emptied";
    const auto& rows = logic->rowsOf(CHAT_WORLD);
    ASSERT_EQ(rows.size(), 1u);
    // The row's class tells who spoke: UIChatBar2 is the player's own line and UIChatBar1 someone
    // else's.
    auto* own = dynamic_cast<UIChatBar2*>(rows[0].get());
    ASSERT_NE(own, nullptr) << "one's own line";
    EXPECT_TRUE(own->unbound().empty()) << own->unbound().front();
    EXPECT_EQ(own->name->string(), "Aldric");
    EXPECT_TRUE(shown(own->icon)) << "with the player's head";
    send("");
    EXPECT_EQ(lines(CHAT_WORLD), 1u) << "nothing to send";
}

// Follows a legion line into both histories, then checks that the list is rebuilt for the chosen
// channel when a button or the reset event changes it.
TEST_F(ChatTest, ALegionLineIsKeptInTheLegionAndTheWorldAndEachChannelShowsItsOwn) {
    logic->receiveChatInfo(0, CHAT_LEGION, 7, "Brynna", "To the mill!");
    EXPECT_EQ(lines(CHAT_LEGION), 1u);
    EXPECT_EQ(lines(CHAT_WORLD), 1u);
    logic->receiveChatInfo(0, CHAT_WORLD, 8, "Corwin", "Anyone for the trials?");
    // The first of the two rows is the copy of Brynna's legion line, the second is Corwin's own.
    ASSERT_EQ(logic->rowsOf(CHAT_WORLD).size(), 2u) << "the shown channel takes each new line";
    auto* newestRow = dynamic_cast<UIChatBar1*>(logic->rowsOf(CHAT_WORLD)[0].get());
    ASSERT_NE(newestRow, nullptr) << "another player's line";
    EXPECT_TRUE(newestRow->unbound().empty()) << newestRow->unbound().front();
    EXPECT_EQ(newestRow->name->string(), "Corwin");
    EXPECT_EQ(talkOf(*newestRow), "Anyone for the trials?");
    // receiveChatInfo is given no head here, so the row hides its icon rather than show a wrong
    // one.
    EXPECT_FALSE(shown(newestRow->icon)) << "a head the line does not name";
    EXPECT_EQ(newestRow->position().y, 0) << "the newest lowest";
    EXPECT_GT(logic->rowsOf(CHAT_WORLD)[1]->position().y, 0);

    press(window->legionButton);
    EXPECT_EQ(logic->shownChannel(), CHAT_LEGION);
    EXPECT_EQ(logic->sendChannel(), CHAT_LEGION);
    EXPECT_FALSE(window->legionButton->isEnabled());
    EXPECT_TRUE(window->worldButton->isEnabled());
    ASSERT_EQ(logic->rowsOf(CHAT_LEGION).size(), 1u);
    // The list holds the chosen channel's rows alone: the world's two are not left under the legion's.
    const auto onlyRowsOf = [&](int channel) {
        const auto& rows = logic->rowsOf(channel);
        std::size_t listed = 0;
        for (const auto& child : window->messages->container()->children()) {
            // The list's container may hold other nodes too; only UIBaseLayer children count as
            // rows.
            if (!dynamic_cast<UIBaseLayer*>(child.get())) continue;
            ++listed;
            if (std::none_of(rows.begin(), rows.end(), [&](const auto& row) { return row.get() == child.get(); }))
                return false;
        }
        // Every listed row was found among the channel's rows, so equal counts mean that none of
        // them is absent from the list either.
        return listed == rows.size();
    };
    EXPECT_TRUE(onlyRowsOf(CHAT_LEGION));
    // Choosing a channel to view also chose it for sending, so this line goes to the legion.
    send("On my way");
    EXPECT_EQ(newest(CHAT_LEGION), "On my way");
    EXPECT_EQ(newest(CHAT_WORLD), "On my way") << "copied into the world channel";
    EXPECT_EQ(logic->rowsOf(CHAT_LEGION).size(), 2u);

    Events::raise(Events::CE_CHAT_CHANNEL_RESET);
    EXPECT_EQ(logic->shownChannel(), CHAT_WORLD);
    EXPECT_FALSE(window->worldButton->isEnabled());
    EXPECT_EQ(logic->rowsOf(CHAT_WORLD).size(), 3u) << "its own line and the copies of the legion's two";
    EXPECT_TRUE(onlyRowsOf(CHAT_WORLD));
}

// Another player's line shows its mark-up as pieces: a name in its colour, and a link that walks the team there.
TEST_F(ChatTest, AnotherPlayersLineShowsItsNamesAndLinksAndALinkWalks) {
    std::vector<engine::Vec2> walks;
    // The hooks are static, so they hold for the whole program until replaced. The first reports
    // scene 1001, the scene named in the link, and the second records the cell to walk to.
    CustomLabelLinkManage::setMapHooks({[] { return 1001; }, [&](engine::Vec2 cell) { walks.push_back(cell); },
                                        [](std::function<void()>) {}, [](int) {}});
    logic->receiveChatInfo(0, CHAT_WORLD, 8, "Corwin",
                           "Meet &head{Brynna,7}{/head} at &{link#scene:1001,x:12,y:30,npc:0}the well{/link}");
    auto* row = dynamic_cast<UIChatBar1*>(logic->rowsOf(CHAT_WORLD)[0].get());
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->talk->isVisible()) << "the layout's plain label gives way";
    const CustomLabelTTFLink* talk = richTalkOf(*row);
    ASSERT_NE(talk, nullptr);
    std::vector<std::string> clickable;
    CustomClickLabelTTF* link = nullptr;
    for (const auto& child : talk->children()) {
        if (auto* piece = dynamic_cast<CustomClickLabelTTF*>(child.get())) {
            clickable.push_back(piece->string());
            // Overwritten by each clickable piece in turn, so after the loop it is the last one,
            // "the well", and not the name before it.
            link = piece;
        }
    }
    EXPECT_EQ(clickable, (std::vector<std::string>{"Brynna", "the well"}));
    EXPECT_EQ(talkOf(*row), "Meet Brynna at the well") << "no mark-up shows";
    ASSERT_NE(link, nullptr);
    frame();
    const engine::Vec2 middle = link->convertToWorldSpace(link->contentSize().center());
    dispatcher.began(1, middle);
    // Began and ended at one point with one touch id make a tap. The link's x:12 and y:30 arrive
    // as the cell (12, 30).
    dispatcher.ended(1, middle);
    EXPECT_EQ(walks, std::vector<engine::Vec2>{engine::Vec2(12, 30)});
    // Puts empty hooks back, because the recording one refers to the local vector walks, which
    // ends with this test.
    CustomLabelLinkManage::setMapHooks({});
}

TEST_F(ChatTest, TheInsertPanelAddsFacesAndAtMostThreeItemLinksWhichAreSentApart) {
    press(window->insertButton);
    UIChatInsert* panel = logic->insertPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->unbound().empty()) << panel->unbound().front();
    EXPECT_TRUE(shown(panel->emotions)) << "the faces' tab first";
    EXPECT_FALSE(panel->emotionButton->isEnabled());
    EXPECT_EQ(logic->emotionPages(), 1);
    const auto& faces = panel->emotions->collectedButtons();
    ASSERT_FALSE(faces.empty());
    press(faces[0]);
    EXPECT_EQ(window->input->getText(), "&1") << "a face without a meaning goes in as its code";
    window->input->setText("");

    press(panel->itemButton);
    EXPECT_FALSE(shown(panel->emotions));
    ASSERT_TRUE(shown(panel->items));
    const auto& items = panel->items->collectedButtons();
    ASSERT_EQ(items.size(), 1u);
    // Three presses put in three texts of eight characters, 24 in all, which still fits the
    // input's 25.
    for (int i = 0; i < 3; ++i) press(items[0]);
    EXPECT_EQ(window->input->getText(), "[brenmo][brenmo][brenmo]");
    // Asks for a fourth link by the event instead of the button, so the limit of three has to hold
    // on that path as well.
    Events::raise(Events::CE_CHAT_ITEM_SELECT);
    EXPECT_EQ(window->input->getText(), "[brenmo][brenmo][brenmo]") << "no fourth link";

    press(panel->closeButton);
    EXPECT_EQ(logic->insertPanel(), nullptr);
    // Links outlive the panel that added them and are spent by the send.
    press(window->sendButton);
    const std::string link = "&equip{353101,1,2,3,2}{/equip}";
    // Each shown name is replaced by its link, joined with commas: 3 * 30 + 2 = 92 bytes. That is
    // more than 75, so the limit on a line does not cut the expanded links.
    EXPECT_EQ(newest(CHAT_WORLD), link + "," + link + "," + link);
    EXPECT_TRUE(logic->links().empty());
}

TEST_F(ChatTest, TheWindowClosesOnItsEventsAndKeepsItsHistory) {
    send("Hello");
    Events::raise(Events::CE_CHAT_HIDE);
    EXPECT_EQ(logic->window(), nullptr);
    Events::raise(Events::CE_CHAT_SHOW);
    ASSERT_NE(logic->window(), nullptr);
    // The history lives in the data model and survives the window; the rows are built from it
    // again on each opening.
    EXPECT_EQ(logic->rowsOf(CHAT_WORLD).size(), 1u) << "the history shows again";
    press(logic->window()->privateButton);
    EXPECT_EQ(logic->shownChannel(), CHAT_PRIVATE);
    EXPECT_TRUE(logic->rowsOf(CHAT_PRIVATE).empty()) << "nothing said in private";
    press(logic->window()->closeButton);
    EXPECT_EQ(logic->window(), nullptr);
    Events::raise(Events::CE_CHAT_SHOW);
    // The chosen channel is kept by the controller, so closing does not put it back to the world
    // channel as the reset event does.
    EXPECT_FALSE(logic->window()->privateButton->isEnabled()) << "opened again on the channel it showed";
    EXPECT_TRUE(logic->window()->worldButton->isEnabled());
    press(logic->window()->worldButton);
    EXPECT_EQ(logic->rowsOf(CHAT_WORLD).size(), 1u);
    Events::raise(Events::CE_UI_DELETE_ALL);
    EXPECT_EQ(logic->window(), nullptr);
    EXPECT_TRUE(logic->rowsOf(CHAT_WORLD).empty()) << "the rows go with the window";
}

}  // namespace
