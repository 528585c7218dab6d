#include "server/core/rules.h"

namespace server {

Bytes showMsgFrame(std::int32_t msgId, const std::vector<std::string>& arguments) {
    Writer body;
    body.i32(5).i32(msgId).u8(static_cast<std::uint8_t>(arguments.size()));  // tip kind 5: a plain prompt
    for (const auto& argument : arguments) body.str(argument);
    return frame(kShowMsgId, body.bytes());
}

void Context::showMsg(std::int32_t msgId, const std::vector<std::string>& arguments) {
    out.push_back({0, 0, showMsgFrame(msgId, arguments), false});
}

}  // namespace server
