// The login scene's controller: the login flow of each platform type, the server choice, the game login and the
// naming and creation of a new role.
#pragma once

#include <json/value.h>

#include <functional>
#include <string>

#include "engine/controls/table_view.h"
#include "game/ui/screen/base_logic.h"

class UILogin;
class UIServerList;
class UIServerListScroll;
class UIServerListButton;
class CustomScrollBar;
namespace engine {
class ControlButton;
}
class UIPlayerInputName;
class UICreateRole;
class UIMovie01_07;
class UIMovieCloseBtn;
class UIAgreementKR;
class UILoginKRBind;

class UILoginLogic : public Controller<UILoginLogic> {
public:
    static constexpr int kTownScene = 400000;
    static constexpr int kFirstHero = 10001;
    // A role name's length in bytes.
    static constexpr std::size_t kNameMin = 6;
    static constexpr std::size_t kNameMax = 30;
    // The most characters the server takes in a name.
    static constexpr int kNameCharacters = 6;

    static constexpr auto events() {
        using L = UILoginLogic;
        return eventTable(
            onEvent(Events::CE_UI_DELETE_ALL, &L::onDeleteAll), onEvent(Events::CE_LOGIN_UI_INIT, &L::onInit),
            onEvent(Events::CE_NET_CONNECTED, &L::onConnected), onEvent(Events::CE_LOGIN_SUCCEEDED, &L::onLoggedIn),
            onEvent(Events::CE_ROLE_DATA_READY, &L::onRoleReady),
            onEvent(Events::CE_RANDOM_NAME_RECEIVED, &L::onRandomName),
            onEvent(Events::CE_CHECK_NAME_RESULT, &L::onCheckName),
            onEvent(Events::CE_LOGIN_HEAD_SELECTED, &L::onHeadSelected),
            onEvent(Events::CE_PLATFORM_LOGIN_READY, &L::onPlatformReady),
            onEvent(Events::CE_OTHER_LOGIN, &L::onOtherLogin),
            onEvent(Events::CE_SERVER_LIST_RECEIVED, &L::onServerList),
            onEvent(Events::CE_PLATFORM_REGION_LOGIN, &L::onRegionLogin),
            onEvent(Events::CE_PLATFORM_BIND_SHOW, &L::onBindShow),
            onEvent(Events::CE_PLATFORM_SDK_LOGIN, &L::onSdkLogin),
            onEvent(Events::CE_CHANNEL_LOGIN, &L::onChannelLoginNamed),
            onEvent(Events::CE_CHANNEL_LOGIN_NEW, &L::onChannelLogin),
            onEvent(Events::CE_CHANNEL_LOGIN_AFTER_AFFICHE, &L::onAfficheClosed),
            onEvent(Events::CE_SHOW_PROMPT, &L::onShowPrompt),
            onEvent(Events::CE_PLATFORM_LOGIN_START, &L::onPlatformReady),
            onEvent(Events::CE_PLATFORM_LOGIN_SUCCEEDED, &L::onPmqzLogin),
            onEvent(Events::CE_PLATFORM_SWITCH_ACCOUNT_PMQZ, &L::onPmqzSwitchAccount));
    }
    UILoginLogic();
    ~UILoginLogic() override;

    void setUILogin(UILogin* layer);
    UILogin* loginLayer() const;

    Events::EVENT_EXE onDeleteAll(Events::EventInfo&);
    Events::EVENT_EXE onInit(Events::EventInfo&);
    void initUILogin();
    Events::EVENT_EXE onConnected(Events::EventInfo&);
    Events::EVENT_EXE onLoggedIn(Events::EventInfo&);
    Events::EVENT_EXE onRoleReady(Events::EventInfo&);
    Events::EVENT_EXE onRandomName(Events::EventInfo&);
    Events::EVENT_EXE onCheckName(Events::EventInfo&);
    Events::EVENT_EXE onHeadSelected(Events::EventInfo&);
    Events::EVENT_EXE onPlatformReady(Events::EventInfo&);
    Events::EVENT_EXE onOtherLogin(Events::EventInfo&);
    Events::EVENT_EXE onServerList(Events::EventInfo&);
    Events::EVENT_EXE onRegionLogin(Events::EventInfo&);
    Events::EVENT_EXE onBindShow(Events::EventInfo&);
    Events::EVENT_EXE onSdkLogin(Events::EventInfo&);
    Events::EVENT_EXE onChannelLogin(Events::EventInfo&);
    Events::EVENT_EXE onChannelLoginNamed(Events::EventInfo&);
    // The announcement's first close on the channels that log in by an SDK presses enter for the player.
    Events::EVENT_EXE onAfficheClosed(Events::EventInfo&);
    Events::EVENT_EXE onShowPrompt(Events::EventInfo&);
    // A server's prompt while the login scene runs: in the one-button box; the game scene has its own.
    void showPrompt(int id, const std::string& text);
    Events::EVENT_EXE onPmqzLogin(Events::EventInfo&);
    // The distribution SDK switched accounts: the game goes back to the login, out of a running battle too.
    Events::EVENT_EXE onPmqzSwitchAccount(Events::EventInfo&);
    void pmqzSwitchAccount();

    // The login flows (login_flows.cpp).
    void youKe();
    void myRegister();
    void myLogin(const std::string& name, const std::string& password);
    void qvLogin();
    void vantoLogin(const std::string& username);
    void pmqzLogin(const std::string& accountId, const std::string& token);
    void jqLogin();
    void yijieLogin();
    void otherLogin();
    // The login layer's buttons for the platform type: the enter button, the publisher's two, or the regional panel.
    void showPlatformButtons();
    // Shortly after the layer shows, on the channels that log in at once: the enter button, then the notice.
    void autoEnterBtn();
    // A player who logged in before on the publisher's platform goes in again without a tap, unless the server's
    // announcement is on screen; its closing starts the login then.
    void autoLogin();
    // After an account switch the distribution SDK's login opens by itself.
    void autoLoginPMQZ();
    // The login notice: fetched once the login layer shows, opened by itself the first time.
    void sendGongGao();
    void onReply(const std::string& tag, bool ok, const Json::Value& body);
    void onClickButtonCallBack_UILoginEnterBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UILoginZBEnterBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UILoginChirPaEnterBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UILoginYouKeEnterBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UILoginAnnouncementBtn(engine::Object*, engine::ControlEvent);

    // The regional edition of platform types 2-4 (regional_login.cpp): the panel with the two platform logins and
    // the visitor's own account, the binding of a visitor's account, and the agreements of the first start.
    static bool regionalPlatform();
    void jqLoginBingDing();
    void showUILoginKR();
    void hideUILoginKR();
    void showUILoginKRBind();
    static void dressSecondPlatform(engine::ControlButton* button);
    void hideUILoginKRBind();
    void showUIAgreementKR();
    void hideUIAgreementKR();
    void refreshUIAgreementKR();
    void oncallback_KRVisitor(engine::Object*);
    void oncallback_KRBangDing(engine::Object*);
    void onClickButtonCallBack_UILoginKRFBBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UILoginKRGoogleBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UILoginKRVisitorBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UILoginKRFBBindBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UILoginKRGoogleBindBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UILoginKRBindReturnBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIAgreementKRAgreeBtn1(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIAgreementKRAgreeBtn2(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIAgreementKREnterBtn(engine::Object*, engine::ControlEvent);
    bool bindPending() const { return bindPending_; }

    // The server choice and the game login (server_choice.cpp). The window's two tables are bound to the page tabs
    // and the servers of the page shown.
    void showUIServerList();
    void hideUIServerList();
    void createAndInitScrollBar();
    void bindServerLists();
    static engine::Size serverCellSize(const engine::TableView& table);
    void setUIServerListButtonInfo(UIServerListButton* tab, int index);
    void setUIServerListScrollInfo(UIServerListScroll* row, int index);
    void selectServer(UIServerListScroll* row);
    int windowTouchPriority() const;
    void chooseServer(int page, int index, bool report);
    void connectGame();
    void sendLogin();
    void showLoginEnter(bool enabled);
    void onClickButtonCallBack_UIServerListButtonBtn(engine::Object* sender, engine::ControlEvent);
    void onClickButtonCallBack_UIServerListScrollBtn(engine::Object* sender, engine::ControlEvent);
    void onClickButtonCallBack_UIServerListEnterBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIServerListCancelBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIActivityCloseBtn(engine::Object*, engine::ControlEvent);
    int serverPage() const { return serverPage_; }
    int serverIndex() const { return serverIndex_; }

    // The opening movie (role_creation.cpp): once a run, before the first name page.
    void showUIMovie0107();
    void hideUIMovie0107();
    void showUIMovieCloseBtn();
    void hideUIMovieCloseBtn();
    void movieEnded();
    void onClickButtonCallBack_UIMovieCloseBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIMovieCloseBtn2(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIInstanceLoseNewBtn(engine::Object*, engine::ControlEvent);

    // Naming and creating the role (role_creation.cpp).
    void showUIPlayerInputName();
    void hideUIPlayerInputName();
    void setCheckName(int result);
    // The head chooser answers with the head the new role wears.
    void showUIplayerChooseIcon(int headId);
    void callBackChooseIcon(engine::Object*);
    void onClickButtonCallBack_UIPlayerInputNameChangeIconBtn(engine::Object*, engine::ControlEvent);
    void showUICreateRole();
    void hideUICreateRole();
    void setHostId(int id);
    void toNextScene();
    // After the login: back into the instance the role was in, from the progress saved on the device, or the town
    // (and the server is told) when there is none to go back to.
    void joinInstance(int instanceId);
    void joinMainScene();
    void onClickButtonCallBack_UIPlayerInputNameDice(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIPlayerInputNameConfirmBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIPlayerInputNameReturnBtn(engine::Object*, engine::ControlEvent);
    // A starting hero's icon hands over itself, holding its hero id; a skill's icon hands over its skill.
    void callBackPlayerButton(engine::Object* icon);
    void callBackUIKillInfo(engine::Object* skill);
    void onClickButtonCallBack_UICreateRoleEnterBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UICreateRoleReturnBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UICreateRolePreviousBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UICreateRoleNextBtn(engine::Object*, engine::ControlEvent);

    // Leaves the login scene for the world scene of the given id; the application installs it.
    using EnterWorld = std::function<void(int scene)>;
    static EnterWorld& enterWorld();

    const std::string& roleName() const { return roleName_; }
    int chosenHero() const { return chosenHero_; }
    int shownHero() const { return shownHero_; }
    int headId() const { return headId_; }

private:
    void request(const std::string& url, const char* tag, bool wait);

    engine::Ref<UILogin> login_;
    engine::Ref<UIServerList> serverList_;
    engine::Ref<UIPlayerInputName> namePage_;
    engine::Ref<UICreateRole> rolePage_;
    engine::Ref<UIMovie01_07> movie_;
    engine::Ref<UIMovieCloseBtn> movieButtons_;
    engine::Ref<UIAgreementKR> agreement_;
    engine::Ref<UILoginKRBind> bindPage_;
    bool tick1_ = false;
    bool tick2_ = false;
    bool movieEnded_ = false;
    int chosenHero_ = kFirstHero;
    int shownHero_ = kFirstHero;
    int headId_ = 0;
    std::string roleName_;
    int serverPage_ = 0;
    int serverIndex_ = 0;
    // The player entered the server chosen: a list that comes back under the server's refusal keeps that choice.
    bool keepServerChoice_ = false;
    UIServerListScroll* selectedRow_ = nullptr;  // a row of the open window, whose mark is shown
    engine::Ref<CustomScrollBar> scrollBar_;
    bool bindPending_ = false;
    bool afficheOnce_ = true;
    std::string noticeTitle_, noticeContent_;
    bool leaving_ = false;
};
