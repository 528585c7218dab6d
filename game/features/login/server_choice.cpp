// The server list, the choice of a server and the game login on the new connection.
#include <fmt/format.h>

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

namespace {

ServerListData* servers() {
    return DataManager::getInstance()->getServerListData();
}

// A state below 20 marks a new server.
constexpr int kNewServerBelow = 20;

}  // namespace

Events::EVENT_EXE UILoginLogic::onServerList(Events::EventInfo&) {
    if (servers()->getIsShowServerList()) {
        showUIServerList();
    } else {
        chooseServer(0, 0, false);
    }
    return Events::EVENT_EXE_DONE;
}

void UILoginLogic::showUIServerList() {
    serverPage_ = 0;
    serverIndex_ = 0;
    openScreen(serverList_, UIServerList::kLayout);
    refreshServerList();
}

void UILoginLogic::hideUIServerList() {
    closeScreen(serverList_);
}

void UILoginLogic::refreshServerList() {
    if (!serverList_) return;
    ServerListData* list = servers();
    for (std::size_t i = 0; i < serverList_->pages.size(); ++i) {
        ControlButton* tab = serverList_->pages[i];
        if (!tab) continue;
        const bool exists = static_cast<int>(i) < list->getEachNameLen();
        tab->setVisible(exists);
        if (!exists) continue;
        setTitleForAllStates(tab, list->getEachName(static_cast<int>(i)));
        tab->setEnabled(static_cast<int>(i) != serverPage_);
        tab->setTag(static_cast<int>(i));
    }
    // Rows past the page's own servers stay empty: the list answers its first server for any index beyond them.
    const int onPage = list->getEachServerLen(serverPage_);
    for (std::size_t i = 0; i < serverList_->rows.size(); ++i) {
        ControlButton* row = serverList_->rows[i];
        if (!row) continue;
        ServerItemData* entry =
            static_cast<int>(i) < onPage ? list->getEachServerItemData(serverPage_, static_cast<int>(i)) : nullptr;
        if (Node* line = row->parent()) line->setVisible(entry != nullptr);
        row->setTag(static_cast<int>(i));
        if (!entry) continue;
        if (Label* name = serverList_->rowNames[i]) name->setString(entry->getServerName());
        if (Label* role = serverList_->rowRoles[i]) {
            role->setString(entry->getRoleHeadId() > 0
                                ? fmt::format("{}, level {}", entry->getRoleName(), entry->getRoleGrade())
                                : Language::GetText(910417));
        }
        if (Node* mark = serverList_->rowNew[i]) mark->setVisible(entry->getState() < kNewServerBelow);
        if (Sprite* mark = serverList_->rowSelected[i]) mark->setVisible(static_cast<int>(i) == serverIndex_);
    }
}

void UILoginLogic::onClickButtonCallBack_UIServerListButtonBtn(engine::Object* sender, engine::ControlEvent) {
    auto* tab = dynamic_cast<Node*>(sender);
    if (!tab) return;
    serverPage_ = tab->tag();
    serverIndex_ = 0;
    refreshServerList();
}

void UILoginLogic::onClickButtonCallBack_UIServerListScrollBtn(engine::Object* sender, engine::ControlEvent) {
    auto* row = dynamic_cast<Node*>(sender);
    if (!row) return;
    serverIndex_ = row->tag();
    refreshServerList();
}

void UILoginLogic::onClickButtonCallBack_UIServerListEnterBtn(engine::Object*, engine::ControlEvent) {
    hideUIServerList();
    chooseServer(serverPage_, serverIndex_, true);
}

void UILoginLogic::onClickButtonCallBack_UIServerListCancelBtn(engine::Object*, engine::ControlEvent) {
    hideUIServerList();
    showLoginEnter(true);
    UtilJNI::gameLogout();
    NetManager::getInstance()->disconnect();
}

void UILoginLogic::chooseServer(int page, int index, bool report) {
    ServerItemData* entry = servers()->getEachServerItemData(page, index);
    if (!entry) return;
    PlayerData* player = DataManager::getInstance()->getPlayerData(false);
    player->setSeverId(entry->getServerId());
    player->setSeverName(entry->getServerName());
    my_serverid = entry->getServerId();
    g_ConnectInfo.host = entry->getServerIP();
    g_ConnectInfo.port = static_cast<std::uint16_t>(entry->getServerPort());
    if (report) UtilJNI::setStatisticsChoiceServerId(my_serverid);
    if (ConfigData::getInstance()->getPlatformType() == 8) {
        UtilJNI::RAVSdkSubmitData(1, 0, "", "", "", my_serverid, entry->getServerName(), "", "", "");
    }
    connectGame();
}

void UILoginLogic::connectGame() {
    NetManager::getInstance()->startConnServerThread();
}

Events::EVENT_EXE UILoginLogic::onConnected(Events::EventInfo&) {
    sendLogin();
    return Events::EVENT_EXE_DONE;
}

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
    if (type >= 2 && type <= 4) enabled ? showUILoginKR() : hideUILoginKR();
}
