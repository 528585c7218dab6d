/*
 * Copies the player's identity, gold and grades into a payer record and hands it with the product
 * to the net manager. Separately it keeps one order id, in memory and, when a save folder is
 * known, in a file there. sent stores the id and arms a flag, kept reads it back, and answered
 * clears both copies only while that flag is armed.
 */
#include "game/data/model/pay_order.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "game/core/storage/files.h"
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

namespace UnsettledOrder {
namespace {

// Order ids are the gateway's short texts; anything longer in the file is not one.
constexpr std::size_t kLongestOrder = 128;

// Without a save folder (no storage named yet) the order is kept for this run only.
std::string memory;
// Lives for this run only: after a restart the file may still hold an order, but answered leaves
// it alone until sent runs again.
bool awaiting = false;

std::string file() {
    const std::string save = Utils::getSaveFilePath();
    return save.empty() ? std::string() : save + "unsettled_order";
}

}  // namespace

// An empty id or one over 128 bytes is ignored and leaves an order kept earlier in place.
void sent(const std::string& order) {
    if (order.empty() || order.size() > kLongestOrder) return;
    memory = order;
    awaiting = true;
    const std::string path = file();
    if (path.empty()) return;
    Utils::createFolder(path);
    // Writing to a second file and renaming it keeps the earlier order intact when the write fails
    // midway.
    const std::string temporary = path + ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << order;
        if (!out.flush()) return;
    }
    std::error_code ignored;
    std::filesystem::rename(temporary, path, ignored);
}

std::string kept() {
    const std::string path = file();
    // The copy in memory counts only without a save folder; otherwise the file alone decides.
    if (path.empty()) return memory;
    std::ifstream in(path, std::ios::binary);
    std::string order;
    if (!in || !std::getline(in, order) || order.size() > kLongestOrder) return {};
    return order;
}

void answered() {
    if (!awaiting) return;
    awaiting = false;
    memory.clear();
    if (const std::string path = file(); !path.empty()) {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
}

}  // namespace UnsettledOrder
