#include "game/data/model/pay_order.h"

#include "game/data/model/data_manager.h"
#include "game/data/model/player_data.h"
#include "game/net/net_manager.h"
#include "game/protocol/session.h"

void sendPayOrder(const std::string& productCode, int priceInTenths, const std::string& productName) {
    DataManager* data = DataManager::getInstance();
    const PlayerData* me = data->getPlayerData(true);
    NetManager::Payer payer;
    payer.accountId = my_accountid;
    payer.serverId = me->getSeverId();
    payer.serverName = me->getSeverName();
    payer.characterId = me->getCharacterId();
    payer.gold = me->getGold();
    payer.grade = me->getGrade();
    payer.name = me->getName();
    payer.vipGrade = me->getVipGrade();
    payer.paymentRoute = data->getRechargeData()->kind;
    NetManager::getInstance()->sendPalyOrder(productCode, priceInTenths, productName, payer);
}
