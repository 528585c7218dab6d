/*
 * Builds the text of a prompt and raises it as an event. A constructor stores an id or a key,
 * operator<< collects arguments as strings, and the marker at the end of the chain calls Show().
 * The template is looked up only when the text is asked for, so arguments have to come before the
 * marker. Input over the limits is reported and left out, and the chain goes on.
 */
#include "game/ui/screen/show_msg.h"

#include "game/core/diagnostics/assert.h"
#include "game/core/events/event_payloads.h"
#include "game/core/events/event_system.h"
#include "game/data/tables/db_manager.h"

UIShowMsg::UIShowMsg(int id) {
    Clear();
    id_ = id;
}

UIShowMsg::UIShowMsg(std::string_view key) {
    Clear();
    // A key of 64 bytes or more is not stored, so no template is found and the first argument, if
    // there is one, becomes the text.
    if (key.size() < kKeyBytes) {
        key_ = key;
    } else {
        MyAssert(__FILE__, __LINE__, "UIShowMsg", "nLen < sizeof(m_szKey)", "%s", std::string(key));
    }
}

void UIShowMsg::Clear() {
    id_ = -1;
    key_.clear();
    count_ = 0;
    total_ = 0;
    for (std::string& arg : args_) arg.clear();
    type = -1;
    colour = kDefaultColour;
}

UIShowMsg& UIShowMsg::operator<<(std::string_view text) {
    // The 19th argument goes into slot 18; the 20th meets 19 + 1 >= 20 and is refused.
    if (count_ + 1 >= ARG_COUNT) {
        MyAssert(__FILE__, __LINE__, "operator<<", "m_uArg + 1 < ARG_COUNT", "%s", std::string(text));
        return *this;
    }
    // A refused argument takes no slot, so the next one moves up into its placeholder.
    if (text.size() >= kArgBytes) {
        MyAssert(__FILE__, __LINE__, "operator<<", "nLen < sizeof(m_szArg[0])", "%d >= %d",
                 static_cast<int>(text.size()), static_cast<int>(kArgBytes));
        return *this;
    }
    args_[count_++] = text;
    total_ += text.size();
    return *this;
}

UIShowMsg& UIShowMsg::operator<<(UISHOWMSG marker) {
    if (marker == UISHOWMSG_SHOW) {
        Show();
    } else {
        MyAssert(__FILE__, __LINE__, "operator<<", "FALSE", "an unknown end marker %d", static_cast<int>(marker));
    }
    return *this;
}

std::string GetFormat(int id, std::string_view key) {
    if (id == -1 && key.empty()) return {};
    DBManager* database = DBManager::getInstance();
    if (!database) return {};
    if (id != -1) return database->queryShowMsg(id);
    if (!key.empty()) return database->queryShowMsg(key);
    return {};
}

std::string TransitionFormat(std::string text) {
    for (std::size_t at = text.find('$'); at != std::string::npos; at = text.find('$', at + 2)) {
        // Only one digit belongs to the placeholder: "$1" becomes "%s", but "$12" becomes "%s2".
        if (at + 1 < text.size() && text[at + 1] >= '0' && text[at + 1] <= '9') {
            text[at] = '%';
            text[at + 1] = 's';
        }
    }
    return text;
}

std::string substituteInOrder(std::string_view text, const std::string* args, std::size_t count) {
    std::string out;
    out.reserve(text.size());
    std::size_t next = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // A "%" at the very end has no conversion after it and is copied as it is.
        if (text[at] != '%' || at + 1 == text.size()) {
            out += text[at];
            continue;
        }
        const char conversion = text[at + 1];
        if (conversion == 's' || conversion == 'd') {
            if (next < count) out += args[next++];
            ++at;
        } else if (conversion == '%') {
            out += '%';
            ++at;
        } else {
            // Only the "%" is written; the character after it is copied by the next turn of the
            // loop.
            out += '%';
        }
    }
    return out;
}

std::string UIShowMsg::GetShowText() const {
    std::string text = TransitionFormat(GetFormat(id_, key_));
    if (count_ > 0) {
        text = substituteInOrder(text, args_.data(), count_);
    } else {
        // With no arguments nothing is substituted: the placeholders stay in the text, each "%d"
        // reading "%s".
        for (std::size_t at = text.find("%d"); at != std::string::npos; at = text.find("%d", at + 2))
            text[at + 1] = 's';
    }
    // With no template text the first argument stands alone, so UIShowMsg() << "Saved" prompts
    // "Saved".
    if (text.empty() && count_ > 0) text = args_[0];
    return text;
}

bool UIShowMsg::Show() const {
    const std::string text = GetShowText();
    if (text.empty()) return true;
    // The event points at the local string, which ends with this call, so a listener that keeps
    // the text has to copy it.
    Events::raise(
        Events::ShowPrompt{.kind = type, .red = colour.r, .green = colour.g, .blue = colour.b, .text = &text});
    return true;
}
