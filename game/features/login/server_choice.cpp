// The server list, the choice of a server and the game login on the new connection.
#include <fmt/format.h>

#include <algorithm>

#include "game/core/config/config_data.h"
#include "game/core/host/device.h"
#include "game/core/host/util_jni.h"
#include "game/core/storage/res_config.h"
#include "game/core/text/language.h"
#include "game/data/model/data_manager.h"
#include "game/data/model/player_data.h"
#include "game/data/model/server_list_data.h"
#include "game/features/login/gateway.h"
#include "game/features/login/login_logic.h"
#include "game/features/login/login_screens.h"
#include "game/net/net_manager.h"
#include "game/net/socket.h"
#include "game/protocol/login.h"
#include "game/protocol/net_io.h"
#include "game/protocol/session.h"
#include "game/ui/screen/tips.h"
#include "game/ui/widgets/list_binding.h"
#include "game/ui/widgets/scroll_bar.h"

namespace {

// Reads the list through DataManager at each use, so the lambdas bound in bindServerLists see the
// current data and no pointer is stored.
ServerListData* servers() {
    return DataManager::getInstance()->getServerListData();
}

// A state below 20 marks a new server.
constexpr int kNewServerBelow = 20;
constexpr float kRowsInView = 6;

}  // namespace

// With the list switched off, the first server of the first page is chosen at once. Passing false
// for report skips the statistics call, which is kept for a choice the player made.
Events::EVENT_EXE UILoginLogic::onServerList(Events::EventInfo&) {
    if (servers()->getIsShowServerList()) {
        showUIServerList();
    } else {
        chooseServer(0, 0, false);
    }
    return Events::EVENT_EXE_DONE;
}

void UILoginLogic::showUIServerList() {
    // Read before openScreen, which fills serverList_. Centring and binding belong to a newly
    // loaded window and are skipped when it was already there.
    const bool shown = serverList_;
    if (!openScreen(serverList_)) return;
    if (!shown) {
        serverList_->centerToParentWindow();
        bindServerLists();
    }
    createAndInitScrollBar();
    // UIServerListEnterBtn sets keepServerChoice_, and the flag serves one showing. After entering
    // page 1, index 3, the list reopens there if it still has at least 2 pages and page 1 at least
    // 4 servers; otherwise it starts at page 0, index 0.
    const bool keep = keepServerChoice_ && serverPage_ < servers()->getEachNameLen() &&
                      serverIndex_ < servers()->getEachServerLen(serverPage_);
    keepServerChoice_ = false;
    if (!keep) {
        serverPage_ = 0;
        serverIndex_ = 0;
    }
    // Must be cleared before the tables are refilled: the fill of the row whose index equals
    // serverIndex_ sets it again through selectServer.
    selectedRow_ = nullptr;
    if (serverList_->pages) serverList_->pages->updateViewContent(true);
    if (serverList_->servers) serverList_->servers->updateViewContent(true);
    DataManager* data = DataManager::getInstance();
    // The flag is lowered before the call, so one login success is reported once however often the
    // list is shown.
    if (data->getShowMsgLoginSuc()) {
        data->setShowMsgLoginSuc(false);
        UtilJNI::showLoginSuc();
    }
}

void UILoginLogic::hideUIServerList() {
    // Both pointers refer to parts of the window about to close. A scrollBar_ left set would also
    // make createAndInitScrollBar return early, and the next window would get no bar.
    scrollBar_ = nullptr;
    selectedRow_ = nullptr;
    closeScreen(serverList_);
}

// The layout's track and thumb become the server table's scroll bar, once for each window.
void UILoginLogic::createAndInitScrollBar() {
    if (scrollBar_ || !serverList_ || !serverList_->servers || !serverList_->track || !serverList_->thumb) return;
    // These references hold the two sprites while they have no parent, between leaving the layout
    // and being handed to the scroll bar.
    engine::Ref<engine::NineSliceSprite> track = serverList_->track;
    engine::Ref<engine::NineSliceSprite> thumb = serverList_->thumb;
    track->removeFromParent(false);
    thumb->removeFromParent(false);
    scrollBar_ = CustomScrollBar::create(track, thumb, serverList_->servers, SclBarVertical);
    if (scrollBar_) serverList_->addChild(scrollBar_, 2);
}

// Six cells fill a table's height.
engine::Size UILoginLogic::serverCellSize(const engine::TableView& table) {
    const engine::Size size = table.contentSize();
    return {size.width, size.height / kRowsInView};
}

// The page tabs, and the servers of the page shown.
void UILoginLogic::bindServerLists() {
    // A negative length would turn into a huge unsigned count (-1 becomes 4294967295), so both
    // lists clamp it to 0.
    bindList<UIServerListButton>(
        serverList_->pages, this,
        {.count = [] { return static_cast<unsigned>(std::max(servers()->getEachNameLen(), 0)); },
         .fill = [this](UIServerListButton& tab, unsigned index) { setUIServerListButtonInfo(&tab, int(index)); },
         .size = [table = serverList_->pages.get()](unsigned) { return serverCellSize(*table); }});
    // serverPage_ is read when the table asks, not when the list is bound. Changing the page
    // therefore needs just a new serverPage_ and an updateViewContent, with no second binding.
    bindList<UIServerListScroll>(
        serverList_->servers, this,
        {.count = [this] { return static_cast<unsigned>(std::max(servers()->getEachServerLen(serverPage_), 0)); },
         .fill =
             [this](UIServerListScroll& row, unsigned index) {
                 if (&row == selectedRow_) selectedRow_ = nullptr;  // the row now shows another server
                 setUIServerListScrollInfo(&row, int(index));
             },
         .size = [table = serverList_->servers.get()](unsigned) { return serverCellSize(*table); }});
}

void UILoginLogic::setUIServerListButtonInfo(UIServerListButton* tab, int index) {
    if (!tab || !tab->button || index >= servers()->getEachNameLen()) return;
    setTitleForAllStates(tab->button, servers()->getEachName(index));
    // The tab of the page on show is disabled, so it can't be tapped again. The tag carries the
    // page number to UIServerListButtonBtn.
    tab->button->setEnabled(index != serverPage_);
    tab->button->setTag(index);
    tab->button->setTouchPriority(windowTouchPriority());
}

// Cells come after the window was shown: their buttons take the window's place among the touches.
int UILoginLogic::windowTouchPriority() const {
    return serverList_ && serverList_->enter ? serverList_->enter->touchPriority() : 0;
}

void UILoginLogic::setUIServerListScrollInfo(UIServerListScroll* row, int index) {
    if (!row) return;
    ServerItemData* entry = servers()->getEachServerItemData(serverPage_, index);
    // Rows are reused, so one hidden for lack of an entry has to be made visible again when it
    // gets one.
    row->setVisible(entry != nullptr);
    if (!entry) return;
    // State 13 shows the new mark and picture 3. State 20 shows no mark and, since it ends in 0,
    // picture 1.
    if (row->newMark) row->newMark->setVisible(entry->getState() < kNewServerBelow);
    if (row->condition) {
        // The state's last digit picks the picture; 0 draws as the first.
        row->condition->setSpriteFrame(fmt::format("UI_Server_Condition_{}.png", std::max(entry->getState() % 10, 1)));
    }
    if (row->number) row->number->setVisible(false);
    if (row->name) row->name->setString(entry->getServerName());
    // A head id above 0 means there is a role to show for this server. The three role parts are
    // switched together, so a reused row doesn't keep the role of the server it showed before.
    const bool hasRole = entry->getRoleHeadId() > 0;
    for (engine::Node* part :
         {static_cast<engine::Node*>(row->roleIcon.get()), static_cast<engine::Node*>(row->roleName.get()),
          static_cast<engine::Node*>(row->occupation.get())}) {
        if (part) part->setVisible(hasRole);
    }
    if (hasRole) {
        if (row->roleIcon)
            row->roleIcon->initViewToAI(entry->getRoleHeadId(), entry->getRoleGrade(), 0, nullptr, {}, nullptr, false);
        if (row->roleName) row->roleName->setString(entry->getRoleName());
        if (row->occupation) {
            const int occupation = entry->getOccupation();
            // Overrules the loop above: a role without an occupation hides this icon, and no
            // picture numbered 0 is asked for.
            row->occupation->setVisible(occupation > 0);
            if (occupation > 0)
                row->occupation->setSpriteFrame(fmt::format("UI_Character_Icon_Occupation_{}.png", occupation));
        }
    }
    // Turned off for each filled row; the selectServer call at the end turns it on again for the
    // chosen one.
    if (row->selected) row->selected->setVisible(false);
    if (row->button) {
        // The tag has to be set before selectServer runs below, because that method reads
        // serverIndex_ back from it. In the other order a reused row would write its old index.
        row->button->setTag(index);
        row->button->setTouchPriority(windowTouchPriority());
    }
    if (index == serverIndex_) selectServer(row);
}

// Moves the highlight and records the choice. The old row is switched off first, so choosing the
// same row twice leaves it lit. A null row drops the highlight but keeps serverIndex_.
void UILoginLogic::selectServer(UIServerListScroll* row) {
    if (selectedRow_ && selectedRow_->selected) selectedRow_->selected->setVisible(false);
    selectedRow_ = row;
    if (!row) return;
    if (row->selected) row->selected->setVisible(true);
    if (row->button) serverIndex_ = row->button->tag();
}

ON_CLICK(UILoginLogic, UIServerListButtonBtn) {
    auto* tab = dynamic_cast<Node*>(sender);
    if (!tab || !serverList_) return;
    serverPage_ = tab->tag();
    // An index means something only within its page, so a new page starts at its first server.
    // Refilling the tabs moves the disabled state, and refilling the servers selects row 0.
    serverIndex_ = 0;
    selectedRow_ = nullptr;
    if (serverList_->pages) serverList_->pages->updateViewContent(true);
    if (serverList_->servers) serverList_->servers->updateViewContent(true);
}

ON_CLICK(UILoginLogic, UIServerListScrollBtn) {
    // The sender is the button inside a row, so the search climbs the parents until it meets the
    // row. If there is none, the choice stays as it was.
    for (auto* node = dynamic_cast<Node*>(sender); node; node = node->parent()) {
        if (auto* row = dynamic_cast<UIServerListScroll*>(node)) return selectServer(row);
    }
}

ON_CLICK(UILoginLogic, UIServerListEnterBtn) {
    hideUIServerList();
    // Hiding the window leaves serverPage_ and serverIndex_ alone, so they are still valid for
    // chooseServer here and for the next showing of the list.
    keepServerChoice_ = true;
    chooseServer(serverPage_, serverIndex_, true);
}

// Goes back to the login screen: the enter buttons work again, the platform account is logged out
// and the connection is dropped.
ON_CLICK(UILoginLogic, UIServerListCancelBtn) {
    hideUIServerList();
    showLoginEnter(true);
    UtilJNI::gameLogout();
    NetManager::getInstance()->disconnect();
}

ON_CLICK(UILoginLogic, UIActivityCloseBtn) {
    onClickButtonCallBack_UIServerListCancelBtn(sender, event);
}

// Stores the chosen server for the player data, the login packet and the connection, and starts
// connecting last, when all of them are filled. Without an entry nothing is stored and no
// connection is started.
void UILoginLogic::chooseServer(int page, int index, bool report) {
    ServerItemData* entry = servers()->getEachServerItemData(page, index);
    if (!entry) return;
    PlayerData* player = DataManager::getInstance()->getPlayerData(false);
    player->setSeverId(entry->getServerId());
    player->setSeverName(entry->getServerName());
    my_serverid = entry->getServerId();
    g_ConnectInfo.host = entry->getServerIP();
    // The port is narrowed to 16 bits, so the entry's value has to lie between 0 and 65535.
    g_ConnectInfo.port = static_cast<std::uint16_t>(entry->getServerPort());
    if (report) UtilJNI::setStatisticsChoiceServerId(my_serverid);
    // Platform type 8 gets this submission for an automatic choice too, since report is not asked
    // here.
    if (ConfigData::getInstance()->getPlatformType() == 8) {
        UtilJNI::RAVSdkSubmitData(1, 0, "", "", "", my_serverid, entry->getServerName(), "", "", "");
    }
    connectGame();
}

// The login is not sent from here. It waits for the event handled by onConnected, which calls
// sendLogin.
void UILoginLogic::connectGame() {
    NetManager::getInstance()->startConnServerThread();
}

Events::EVENT_EXE UILoginLogic::onConnected(Events::EventInfo&) {
    sendLogin();
    return Events::EVENT_EXE_DONE;
}

// The server id comes from chooseServer. The account id, token and session id are just read here,
// so they must be set before the connection is made.
void UILoginLogic::sendLogin() {
    Packets::CGLogin login;
    login.version = Utils::getVersion();
    login.accountId = my_accountid;
    login.channelId = UtilJNI::getChannelId();
    login.token = my_token;
    login.serverId = my_serverid;
    login.sessionId = my_sessionid;
    login.rechargeChannelId = Utils::getRechargeChannelId();
    Packets::send(login);
}

void UILoginLogic::showLoginEnter(bool enabled) {
    if (!login_) return;
    for (ControlButton* button :
         {login_->enter.get(), login_->messengerEnter.get(), login_->visitorEnter.get(), login_->chatEnter.get()}) {
        if (button) button->setEnabled(enabled);
    }
    const int type = ConfigData::getInstance()->getPlatformType();
    // Types 2, 3 and 4 have a further login part that follows the enter buttons: shown when they
    // are enabled, hidden when they are not.
    if (type >= 2 && type <= 4) enabled ? showUILoginKR() : hideUILoginKR();
}
