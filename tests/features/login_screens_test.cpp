// The login scene's screens from the built pack: the server list's two tables, the name page's head and box, the
// role page's heroes and skills, and the back key's question.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "engine/host/method_table.h"
#include "game/core/config/config_data.h"
#include "game/core/events/event_payloads.h"
#include "game/core/events/event_system.h"
#include "game/core/host/util_jni.h"
#include "game/core/storage/files.h"
#include "game/core/text/language.h"
#include "game/data/model/data_manager.h"
#include "game/data/model/server_list_data.h"
#include "game/features/login/login_scene.h"
#include "game/features/login/login_screens.h"
#include "game/features/login/passport_logic.h"
#include "game/net/socket.h"
#include "game/protocol/login.h"
#include "game/protocol/session.h"
#include "game/ui/screen/tips.h"
#include "game/ui/widgets/list_binding.h"
#include "tests/features/event_probe.h"
#include "tests/features/feature_fixture.h"
#include "tests/ui/pack_fixture.h"

namespace {

class LoginScreensTest : public PackTest {
public:
    void SetUp() override {
        PackTest::SetUp();
        DataManager::purgeSharedDataManager();
        registerLoginFeature();
        logic = UILoginLogic::create();
        layer = dynamic_cast<UILogin*>(CCBLoader::GetMe()->GetNode(UILogin::kLayout, logic));
        ASSERT_NE(layer, nullptr);
        layer->setUILogic(logic);
        logic->setUILogin(layer);
        scene->addChild(layer);
        frame();
    }
    void TearDown() override {
        Utils::setGameOffHandler(nullptr);
        UITips2::hideUI();
        logic->hideUIServerList();
        Events::EventInterface::DelCallbackEventByObject(&heard);
        logic = nullptr;
        scene->removeAllChildren();
        frame();
        engine::Host::install(nullptr);
        DataManager::purgeSharedDataManager();
        PackTest::TearDown();
    }

    // Twelve servers, ten to a page; the third, played last, holds a role.
    static void twelveServers() {
        ServerListData* list = DataManager::getInstance()->getServerListData();
        list->clearData();
        for (int id = 1; id <= 12; ++id) {
            ServerItemData* item = ServerItemData::create();
            item->setServerId(id);
            item->setServerName("Server " + std::to_string(id));
            item->setServerIP("127.0.0.1");
            item->setServerPort(40000 + id);
            item->setState(id % 2 ? 21 : 12);
            if (id == 3) {
                item->setRoleHeadId(100001);
                item->setRoleGrade(5);
                item->setRoleName("Brenna");
                item->setOccupation(2);
            }
            list->addServerListDataItem(item);
        }
        list->addLastServerId(3);
        list->setEachNumber(10);
        list->refreshData();
    }

    // What a table shows, in the order of its cells.
    template <class Row>
    static std::vector<Row*> shown(CustomTableView* table) {
        std::vector<engine::TableViewCell*> cells;
        for (const auto& child : table->container()->children()) {
            auto* cell = dynamic_cast<engine::TableViewCell*>(child.get());
            Row* row = rowOf<Row>(cell);
            if (row && cell->index() != engine::TableViewCell::kNoIndex && row->isVisible()) cells.push_back(cell);
        }
        std::sort(cells.begin(), cells.end(), [](auto* a, auto* b) { return a->index() < b->index(); });
        std::vector<Row*> contents;
        for (engine::TableViewCell* cell : cells) contents.push_back(rowOf<Row>(cell));
        return contents;
    }
    std::vector<UIServerListButton*> tabs() { return shown<UIServerListButton>(window()->pages); }
    std::vector<UIServerListScroll*> rows() { return shown<UIServerListScroll>(window()->servers); }
    UIServerList* window() { return findScreen<UIServerList>(); }

    // The screen of the class that shows in the running scene, or null.
    template <class T>
    T* findScreen(engine::Node* from = nullptr) {
        if (!from) from = scene;
        for (const auto& child : from->children()) {
            auto* found = dynamic_cast<T*>(child.get());
            if (found && found->isVisible()) return found;
            if (T* deeper = findScreen<T>(child.get())) return deeper;
        }
        return nullptr;
    }

    void listen(Events::CallbackEventID id) { Events::EventInterface::PushCallbackEvent(id, &heard, &EventProbe::onEvent); }

    engine::Ref<UILoginLogic> logic;
    UILogin* layer = nullptr;
    EventProbe heard;
};

TEST_F(LoginScreensTest, TheServerListShowsPagesAndTheServersOfThePageChosen) {
    twelveServers();
    logic->showUIServerList();
    frame(2);
    ASSERT_NE(window(), nullptr);

    // The last played page, then two pages of servers; the page shown cannot be pressed.
    std::vector<UIServerListButton*> pages = tabs();
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_FALSE(pages[0]->button->isEnabled());
    EXPECT_TRUE(pages[1]->button->isEnabled());
    EXPECT_EQ(pages[2]->button->titleForState(engine::ControlState::Normal),
              DataManager::getInstance()->getServerListData()->getEachName(2));

    // The last played server, its role and the mark of the one chosen.
    std::vector<UIServerListScroll*> last = rows();
    ASSERT_EQ(last.size(), 1u);
    EXPECT_EQ(last[0]->name->string(), "Server 3");
    EXPECT_TRUE(last[0]->roleIcon->isVisible());
    EXPECT_EQ(last[0]->roleName->string(), "Brenna");
    EXPECT_TRUE(last[0]->occupation->isVisible());
    EXPECT_FALSE(last[0]->newMark->isVisible());
    EXPECT_TRUE(last[0]->selected->isVisible());
    EXPECT_FALSE(last[0]->number->isVisible());

    // The second page of servers: two rows, the first chosen, new servers marked, no roles.
    logic->onClickButtonCallBack_UIServerListButtonBtn(tabs()[2]->button, {});
    frame();
    std::vector<UIServerListScroll*> second = rows();
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0]->name->string(), "Server 11");
    EXPECT_EQ(second[1]->name->string(), "Server 12");
    EXPECT_FALSE(second[0]->newMark->isVisible());
    EXPECT_TRUE(second[1]->newMark->isVisible());
    EXPECT_FALSE(second[1]->roleName->isVisible());
    EXPECT_TRUE(second[0]->selected->isVisible());
    EXPECT_FALSE(tabs()[2]->button->isEnabled());
    EXPECT_TRUE(tabs()[0]->button->isEnabled());

    // A row is chosen by its own button, and the mark moves with it.
    logic->onClickButtonCallBack_UIServerListScrollBtn(second[1]->button, {});
    EXPECT_FALSE(second[0]->selected->isVisible());
    EXPECT_TRUE(second[1]->selected->isVisible());
    EXPECT_EQ(logic->serverPage(), 2);
    EXPECT_EQ(logic->serverIndex(), 1);
}

TEST_F(LoginScreensTest, EnteringConnectsToTheServerOfTheRowChosen) {
    twelveServers();
    logic->showUIServerList();
    frame(2);
    logic->onClickButtonCallBack_UIServerListButtonBtn(tabs()[1]->button, {});
    frame();
    logic->onClickButtonCallBack_UIServerListScrollBtn(rows()[4]->button, {});
    logic->onClickButtonCallBack_UIServerListEnterBtn(nullptr, {});
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(my_serverid, 5);
    EXPECT_EQ(g_ConnectInfo.port, 40005);
    EXPECT_EQ(DataManager::getInstance()->getPlayerData(false)->getSeverName(), "Server 5");
}

TEST_F(LoginScreensTest, TheNamePageKeepsItsNameAndWearsTheHeadChosen) {
    logic->showUIPlayerInputName();
    frame();
    UIPlayerInputName* page = findScreen<UIPlayerInputName>();
    ASSERT_NE(page, nullptr);
    // Before any choice the page shows no head.
    EXPECT_FALSE(page->head->isVisible());
    EXPECT_EQ(logic->headId(), 0);

    // The change button asks the chooser for the new role's head, and its answer shows on the page.
    listen(Events::CE_PLAYER_HEAD_CHOOSE_SHOW);
    logic->onClickButtonCallBack_UIPlayerInputNameChangeIconBtn(nullptr, {});
    ASSERT_EQ(heard.seen.size(), 1u);
    EXPECT_EQ(heard.seen[0].i4, 0);
    Events::EVENTPARAM chosen;
    chosen.i0 = 100002;
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_LOGIN_HEAD_SELECTED, &chosen);
    EXPECT_EQ(logic->headId(), 100002);
    EXPECT_TRUE(page->head->isVisible());

    // Leaving the box untouched keeps its name; return cuts an overlong one at a character's boundary.
    page->input->setText("Brenna");
    page->editBoxEditingDidBegin(*page->input);
    EXPECT_EQ(page->input->text(), "");
    page->editBoxEditingDidEnd(*page->input);
    EXPECT_EQ(page->input->text(), "Brenna");
    page->input->setMaxLength(64);
    std::string overlong = "Aldricaldri";  // 11 bytes, then seven two-byte letters: the 24th byte splits the last
    for (int i = 0; i < 7; ++i) overlong += "\xC3\xA9";
    page->input->setText(overlong);
    page->editBoxReturn(*page->input);
    EXPECT_EQ(page->input->text(), overlong.substr(0, 23));
}

// The refusal's tip stays until the next name is sent: neither the dice, nor typing, nor a name cut at the box's six
// characters changes the tips.
TEST_F(LoginScreensTest, ARefusedNameEmptiesTheBoxAndItsTipStaysUntilTheNextName) {
    logic->showUIPlayerInputName();
    frame();
    UIPlayerInputName* page = findScreen<UIPlayerInputName>();
    ASSERT_NE(page, nullptr);
    page->input->setText("Al");
    logic->setCheckName(2101);  // too short
    EXPECT_TRUE(page->errorTip->isVisible());
    EXPECT_FALSE(page->hintTip->isVisible());
    EXPECT_EQ(page->input->text(), "");

    const std::string refusal = page->errorTip->string();
    const std::string dice = "Kalena";
    Events::raise(Events::RandomNameReceived{.name = &dice});
    EXPECT_EQ(page->input->text(), "Kalena");
    page->input->beginEditing();
    page->input->onInsertText("Wrennaby");
    EXPECT_EQ(page->input->text(), "Wrenna");
    EXPECT_TRUE(page->errorTip->isVisible());
    EXPECT_EQ(page->errorTip->string(), refusal);
    EXPECT_FALSE(page->hintTip->isVisible());
    page->input->endEditing();
}

TEST_F(LoginScreensTest, TheRolePageShowsTheHeroChosenWithItsSkills) {
    logic->showUICreateRole();
    frame();
    UICreateRole* page = findScreen<UICreateRole>();
    ASSERT_NE(page, nullptr);

    // A hero's icon chooses it; its skills fill the icons from the left.
    page->heroes[1]->onClickButtonCallBack_UIPlayerActionClickBtn(nullptr, {});
    EXPECT_EQ(logic->chosenHero(), 10002);
    EXPECT_EQ(page->name->string(), DBManager::getInstance()->queryCharacter(10002)->name);
    const std::size_t skills = DBManager::getInstance()->queryCharacterForSkill(10002).size();
    ASSERT_GE(skills, 1u);
    for (std::size_t k = 0; k < page->skills.size(); ++k) EXPECT_EQ(page->skills[k]->isVisible(), k < skills) << k;

    // A skill's icon asks for its panel at the first level.
    listen(Events::CE_SKILL_INFO_SHOW);
    page->skills[0]->onClickButtonCallBack_UISkillClickWarBtn(nullptr, {});
    ASSERT_EQ(heard.seen.size(), 1u);
    EXPECT_EQ(heard.seen[0].i0, DBManager::getInstance()->queryCharacterForSkill(10002).front());
    EXPECT_EQ(heard.seen[0].i4, 1);

    // The arrows step through the hero's forms at other qualities and stop at either end; the hero chosen stays.
    DBManager* db = DBManager::getInstance();
    const int next = db->queryQualityUpNext(10002);
    ASSERT_GT(next, 0) << "a starting hero with no quality step";
    // An arrow with no form on its side is dimmed and its glow rests.
    const auto arrows = [&] {
        return std::tuple{page->previous->isEnabled(), page->arrowLeft->isVisible(), page->next->isEnabled(),
                          page->arrowRight->isVisible()};
    };
    EXPECT_EQ(arrows(), std::tuple(false, false, true, true));
    logic->onClickButtonCallBack_UICreateRolePreviousBtn(nullptr, {});
    EXPECT_EQ(page->name->string(), db->queryCharacter(10002)->name);
    logic->onClickButtonCallBack_UICreateRoleNextBtn(nullptr, {});
    EXPECT_EQ(page->name->string(), db->queryCharacter(next)->name);
    EXPECT_EQ(logic->chosenHero(), 10002);
    EXPECT_EQ(arrows(), std::tuple(true, true, db->queryQualityUpNext(next) > 0, db->queryQualityUpNext(next) > 0));
    int last = next;
    while (db->queryQualityUpNext(last) > 0) {
        logic->onClickButtonCallBack_UICreateRoleNextBtn(nullptr, {});
        last = db->queryQualityUpNext(last);
    }
    logic->onClickButtonCallBack_UICreateRoleNextBtn(nullptr, {});
    EXPECT_EQ(page->name->string(), db->queryCharacter(last)->name);
    EXPECT_EQ(arrows(), std::tuple(true, true, false, false));
    logic->onClickButtonCallBack_UICreateRolePreviousBtn(nullptr, {});
    EXPECT_EQ(page->name->string(), db->queryCharacter(db->queryQualityUpFront(last))->name);
}

TEST_F(LoginScreensTest, ARoleIsCreatedWithItsNameItsHeroAndThatHerosHead) {
    SentFrames sent;
    const auto named = [&](const std::string& name) {
        logic->showUIPlayerInputName();
        frame();
        UIPlayerInputName* page = findScreen<UIPlayerInputName>();
        page->input->setText(name);
        logic->setCheckName(0);  // the server took the name
        frame();
        return findScreen<UICreateRole>();
    };
    // Two bytes are too few for a role: nothing is sent.
    ASSERT_NE(named("Al"), nullptr);
    logic->onClickButtonCallBack_UICreateRoleEnterBtn(nullptr, {});
    EXPECT_TRUE(sent.of<Packets::CGCreateRole>().empty());

    // The role wears the head of the hero chosen, the last column of its row, whatever head the name page showed.
    UICreateRole* page = named("Aldric");
    page->heroes[2]->onClickButtonCallBack_UIPlayerActionClickBtn(nullptr, {});
    logic->onClickButtonCallBack_UICreateRoleEnterBtn(nullptr, {});
    logic->onClickButtonCallBack_UICreateRoleReturnBtn(nullptr, {});
    page = named("Aldric");
    page->heroes[1]->onClickButtonCallBack_UIPlayerActionClickBtn(nullptr, {});
    logic->showUIplayerChooseIcon(100004);
    logic->onClickButtonCallBack_UICreateRoleEnterBtn(nullptr, {});

    const auto created = sent.of<Packets::CGCreateRole>();
    ASSERT_EQ(created.size(), 2u);
    EXPECT_EQ(created[0].characterId, 10003);
    EXPECT_EQ(created[0].name, "Aldric");
    EXPECT_EQ(created[0].headId, DBManager::getInstance()->queryCharacter(10003)->headId);
    EXPECT_EQ(created[1].characterId, 10002);
    EXPECT_EQ(created[1].headId, DBManager::getInstance()->queryCharacter(10002)->headId);
    EXPECT_NE(created[0].headId, created[1].headId);
}

// The moor is the cover's, at the back of the login layer, under the buttons and the game's name.
TEST_F(LoginScreensTest, TheCoverLiesBehindEveryPartOfTheLoginLayer) {
    engine::Ref<LoginScene> login(LoginScene::create());
    ASSERT_NE(login, nullptr);
    UILogin* layer = login->logic()->loginLayer();
    ASSERT_NE(layer, nullptr);
    const auto& children = layer->children();
    const auto cover = std::find_if(children.begin(), children.end(), [](const engine::Ref<engine::Node>& child) {
        return dynamic_cast<UIDefaultPanel*>(child.get()) != nullptr;
    });
    ASSERT_NE(cover, children.end());
    EXPECT_EQ((*cover)->zOrder(), -999);
    EXPECT_GT((*cover)->childCount(), 0u) << "the moor";
    for (const auto& child : children) {
        if (child == *cover) continue;
        EXPECT_GT(child->zOrder(), (*cover)->zOrder());
    }
}

TEST_F(LoginScreensTest, TheBackKeyAsksBeforeTheGameEnds) {
    int ended = 0, recycled = 0;
    Utils::setGameOffHandler([&ended] { ++ended; });
    auto table = std::make_shared<engine::Host::MethodTable>();
    table->add(UtilJNI::kBridgeClass, "getPlatformType", "()I", [] { return std::int32_t{6}; });
    table->add(UtilJNI::kBridgeClass, "recycleSourceVanto", "()V", [&recycled] { ++recycled; });
    engine::Host::install(table);
    ConfigData::getInstance()->initData();
    engine::Ref<LoginScene> login(LoginScene::create());
    ASSERT_NE(login, nullptr);

    login->onKey(engine::Key::Back);
    ASSERT_NE(UITips2::shown(), nullptr);
    EXPECT_EQ(UITips2::shown()->text->string(), Language::GetText(900393));
    UITips2::shown()->onClickButtonCallBack_UITips2CancelBtn(nullptr, {});
    frame();
    EXPECT_EQ(UITips2::shown(), nullptr);
    EXPECT_EQ(ended, 0);

    // The channel's resources go back to it before the game ends.
    login->onKey(engine::Key::Back);
    ASSERT_NE(UITips2::shown(), nullptr);
    UITips2::shown()->onClickButtonCallBack_UITips2ConfirmBtn(nullptr, {});
    EXPECT_EQ(recycled, 1);
    EXPECT_EQ(ended, 1);
    engine::Host::install(nullptr);
    ConfigData::getInstance()->initData();
}

// The visitor's three-answer box calls back into the login controller, which it does not hold: the box goes with the
// controller, so no answer can reach a controller that is gone.
TEST_F(LoginScreensTest, TheVisitorsBoxGoesWithTheLoginController) {
    engine::Ref<UILoginLogic> own(UILoginLogic::create());
    own->onClickButtonCallBack_UILoginKRVisitorBtn(nullptr, {});
    ASSERT_NE(UITips4::shown(), nullptr);
    EXPECT_EQ(UITips4::shown()->text->string(), Language::GetText(911047));
    UITipsWaiting::showUI(15);
    ASSERT_NE(UITipsWaiting::shown(), nullptr);
    own = nullptr;
    engine::drainPool();
    EXPECT_EQ(UITips4::shown(), nullptr);
    EXPECT_EQ(UITipsWaiting::shown(), nullptr);
}

// The account window and the server list answer through controllers that do not hold them: each goes with its
// controller, so that no window stays on the screen whose buttons reach nobody.
TEST_F(LoginScreensTest, TheLoginWindowsGoWithTheirControllers) {
    twelveServers();
    engine::Ref<UIPassportLogic> passport(UIPassportLogic::create());
    engine::Ref<UILoginLogic> own(UILoginLogic::create());
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_PASSPORT_SHOW);
    own->showUIServerList();
    frame();
    ASSERT_NE(findScreen<UIPassport>(), nullptr);
    ASSERT_NE(findScreen<UIServerList>(), nullptr);
    passport = nullptr;
    own = nullptr;
    engine::drainPool();
    frame();
    EXPECT_EQ(findScreen<UIPassport>(), nullptr);
    EXPECT_EQ(findScreen<UIServerList>(), nullptr);
}

// A kept account that can no longer be read: the own-account window opens empty and says why, once a run; a visitor
// is told that a new account is made. With no account kept, neither says anything.
TEST_F(LoginScreensTest, AnUnreadableSavedAccountIsReportedAndTheLoginStartsAfresh) {
    struct Case {
        bool lost;
        const char* windowSays;
        const char* visitorHears;
    };
    for (const Case c : {Case{true, "The saved account could not be read; enter it again.",
                              "The saved account could not be read, so a new one is made."},
                         Case{false, "", ""}}) {
        SCOPED_TRACE(c.lost);
        auto table = std::make_shared<engine::Host::MethodTable>();
        table->add(UtilJNI::kBridgeClass, "getUserMsg", "()Ljava/lang/String;", [] { return std::string(); });
        table->add(UtilJNI::kBridgeClass, "isUserMsgLost", "()Z", [c] { return c.lost; });
        // Nobody answers there: the register request fails by itself.
        table->add(UtilJNI::kBridgeClass, "getGatewayBase", "()Ljava/lang/String;",
                   [] { return std::string("http://127.0.0.1:9"); });
        engine::Host::install(table);
        ConfigData::getInstance()->initData();
        auto said = [] { return UITips1::shown() ? UITips1::shown()->text->string() : std::string(); };

        engine::Ref<UIPassportLogic> passport(UIPassportLogic::create());
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_PASSPORT_SHOW);
        ASSERT_NE(passport->window(), nullptr);
        EXPECT_EQ(passport->window()->account->text(), "");
        EXPECT_TRUE(passport->window()->oneClick->isVisible());
        EXPECT_EQ(said(), c.windowSays);
        UITips1::hideUI();
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_PASSPORT_HIDE);
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_PASSPORT_SHOW);
        EXPECT_EQ(said(), "") << "told once";
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_PASSPORT_HIDE);
        passport = nullptr;

        logic->youKe();
        EXPECT_EQ(said(), c.visitorHears);
        // The register request's failure takes its waiting layer away.
        settleUntil([this] { frame(); }, [] { return UITipsWaiting::shown() == nullptr; });
        UITips1::hideUI();
        frame();
    }
}

// A refused registration's text stays until the page is shown again, whatever is typed; the new password's tip on
// the password page likewise, whose name box asks for the account's name as the registration's does; and the
// find-password button opens nothing.
TEST_F(LoginScreensTest, APagesRefusalStaysUntilThePageIsShownAgain) {
    engine::Ref<UIPassportLogic> passport(UIPassportLogic::create());
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_PASSPORT_SHOW);
    UIPassport* window = passport->window();
    ASSERT_NE(window, nullptr);
    passport->onClickButtonCallBack_PassportFindPasswordBtn(nullptr, {});
    EXPECT_EQ(UITips1::shown(), nullptr);

    passport->onClickButtonCallBack_PassportRegisterBtn(nullptr, {});
    const std::string hint = window->registerErrorTip->string();
    Json::Value refused;
    refused["ret"] = -3;
    passport->onReply("my_playerregister_url", true, refused);
    const std::string refusal = window->registerErrorTip->string();
    EXPECT_NE(refusal, hint);
    window->registerPassword()->beginEditing();
    window->registerPassword()->onInsertText("moorland");
    window->registerPassword()->endEditing();
    EXPECT_EQ(window->registerErrorTip->string(), refusal);
    passport->onClickButtonCallBack_RegisterReturnBtn(nullptr, {});
    passport->onClickButtonCallBack_PassportRegisterBtn(nullptr, {});
    EXPECT_EQ(window->registerErrorTip->string(), hint);

    passport->onClickButtonCallBack_PassportModifyBtn(nullptr, {});
    EXPECT_EQ(window->modifyAccount->placeholder(), Language::GetText(900018));
    refused["ret"] = -2;
    passport->onReply("my_playermodifypassword_url", true, refused);
    ASSERT_TRUE(window->modifyErrorTip->isVisible());
    EditBox* fresh = window->secrets[UIPassport::kNewSecret];
    fresh->beginEditing();
    fresh->onInsertText("bracken9");
    fresh->endEditing();
    EXPECT_TRUE(window->modifyErrorTip->isVisible());
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_PASSPORT_HIDE);
}

}  // namespace
