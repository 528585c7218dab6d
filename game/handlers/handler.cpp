#include "game/handlers/handler.h"

#include <cstdlib>

#include "engine/base/log.h"
#include "game/core/diagnostics/assert.h"

namespace Handlers {

void raise(CallbackEventID id) { Events::EventInterface::ExecuteCallbackEvent(id); }

void raise(CallbackEventID id, EVENTPARAM param) { Events::EventInterface::ExecuteCallbackEvent(id, &param); }

EVENTPARAM withInt(int value) {
    EVENTPARAM param;
    param.i0 = value;
    return param;
}

Prompts& prompts() {
    static Prompts installed;
    return installed;
}

void showMsg(int showMsgId, const std::vector<std::string>& arguments, int kind) {
    if (prompts().showMsg) {
        prompts().showMsg(showMsgId, arguments, kind);
    } else {
        engine::Log::info("prompt {} of kind {}", showMsgId, kind);
    }
}

void showText(const std::string& text, int kind) {
    if (prompts().showText) {
        prompts().showText(text, kind);
    } else {
        engine::Log::info("prompt of kind {}: {}", kind, text);
    }
}

void showWaiting(int seconds) {
    if (prompts().showWaiting) prompts().showWaiting(seconds);
}

void hideWaiting() {
    if (prompts().hideWaiting) prompts().hideWaiting();
}

bool isRefusal(int result, Refusal rule) {
    switch (rule) {
        case Refusal::NonZero: return result != 0;
        case Refusal::AtLeastOne: return result >= 1;
        case Refusal::AboveZero: return result > 0;
    }
    return false;
}

bool refuse(int result, Refusal rule) {
    if (!isRefusal(result, rule)) return false;
    showMsg(result);
    return true;
}

void reportUnknown(const char* handler, const char* what, int id) {
    MyAssert(handler, 0, "ExecuteHandler", "FALSE", "unknown %s %d", what, id);
}

std::vector<SkillLevelItem> parseSkillLevels(const std::string& text) {
    std::vector<SkillLevelItem> items;
    std::size_t start = 0;
    while (start <= text.size()) {
        auto end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        auto item = text.substr(start, end - start);
        auto star = item.find('*');
        if (star != std::string::npos && star + 1 < item.size()) {
            items.push_back({std::atoi(item.substr(0, star).c_str()), std::atoi(item.c_str() + star + 1)});
        }
        start = end + 1;
    }
    return items;
}

}  // namespace Handlers
