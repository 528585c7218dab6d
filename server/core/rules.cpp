/*
 * Builds the frame that shows a client a numbered message, and translates between packet names and
 * ids. Both lookups walk the protocol's list of messages once, on first use, and keep the table.
 */
#include "server/core/rules.h"

#include "game/protocol/catalogue.h"

namespace server {

Bytes showMsgFrame(std::int32_t msgId, const std::vector<std::string>& arguments) {
    Packets::GCShowMsg message;
    message.tipKind = 5;  // a plain prompt
    message.showMsgId = msgId;
    message.arguments.assign(arguments.begin(), arguments.end());
    return frameOf(message);
}

std::optional<std::string_view> requestName(std::int32_t id) {
    // A static's initialiser runs once even when several threads arrive together, and the table is
    // only read afterwards.
    static const auto names = [] {
        std::unordered_map<std::int32_t, std::string_view> table;
        Packets::AllMessages::forEach([&]<class M>() {
            // Leaves out messages that clients do not send, so their ids give nothing.
            if constexpr (M::kFromClient) table.emplace(M::kId, Packets::typeName<M>());
        });
        return table;
    }();
    const auto found = names.find(id);
    if (found == names.end()) return std::nullopt;
    return found->second;
}

void Context::showMsg(std::int32_t msgId, const std::vector<std::string>& arguments) {
    out.push_back({0, showMsgFrame(msgId, arguments)});
}

std::optional<std::int32_t> messageId(std::string_view name) {
    // Unlike requestName, this covers messages of both directions.
    static const auto ids = [] {
        std::unordered_map<std::string_view, std::int32_t> table;
        Packets::AllMessages::forEach([&]<class M>() { table.emplace(Packets::typeName<M>(), M::kId); });
        return table;
    }();
    const auto found = ids.find(name);
    if (found == ids.end()) return std::nullopt;
    return found->second;
}

}  // namespace server
