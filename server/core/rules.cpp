#include "server/core/rules.h"

#include "game/protocol/catalogue.h"

namespace server {

Bytes showMsgFrame(std::int32_t msgId, const std::vector<std::string>& arguments) {
    Packets::GCShowMsg message;
    message.tipKind = 5;  // a plain prompt
    message.showMsgId = msgId;
    message.arguments.assign(arguments.begin(), arguments.end());
    return Codec::frameOf(message);
}

std::optional<std::string_view> requestName(std::int32_t id) {
    static const auto names = [] {
        std::unordered_map<std::int32_t, std::string_view> table;
        Packets::AllMessages::forEach([&]<class M>() {
            if constexpr (M::kFromClient) table.emplace(M::kId, Packets::typeName<M>());
        });
        return table;
    }();
    const auto found = names.find(id);
    if (found == names.end()) return std::nullopt;
    return found->second;
}

void Context::showMsg(std::int32_t msgId, const std::vector<std::string>& arguments) {
    out.push_back({0, 0, showMsgFrame(msgId, arguments), false});
}

}  // namespace server
