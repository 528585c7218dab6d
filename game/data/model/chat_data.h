// The recent chat lines of every channel (at most fifty each), and one line with its sender, addressee and the units
// it is drawn from.
#pragma once

#include <deque>
#include <map>
#include <string>

#include "game/data/model/chat_units.h"
#include "game/data/model/record.h"

class ChatInfo : public engine::Object {
    DATA_VALUE(bool, Voice, false)
    DATA_VALUE(std::string, Voice_id, {})
    DATA_VALUE(std::string, Voice_time, {})
    DATA_VALUE(int, VIPLevel, 0)
    DATA_VALUE(bool, InfoProcessed, false)
    DATA_VALUE(bool, WordWarp, false)
    DATA_VALUE(int, RoleId, 0)
    DATA_VALUE(int, HeadId, 0)
    DATA_VALUE(std::string, RoleName, {})
    DATA_VALUE(std::string, ChatInfoText, {})
    DATA_VALUE(int, ChatChannel, 0)
    DATA_VALUE(int, LineNum, 0)
    DATA_VALUE(int, DesRoleId, 0)
    DATA_VALUE(std::string, DesRoleName, {})
    DATA_VALUE(int, RoleSchool, 0)
    DATA_VALUE(int, RoleGrade, 0)

public:
    static ChatInfo* create() { return engine::create<ChatInfo>(); }

    const RefList<BaseChatUnit>& getAllChatUnit() const { return units_; }
    void addChatUnit(BaseChatUnit* unit) {
        if (unit) units_.emplace_back(unit);
    }
    void removeAllChatUnit() { units_.clear(); }
    // The units' widths summed, as a whole number of points.
    int getAllChatUnitWidth() const {
        float width = 0;
        for (const auto& unit : units_) width += unit->contentSize().width;
        return static_cast<int>(width);
    }

private:
    RefList<BaseChatUnit> units_;
};

class ChatData : public engine::Object {
public:
    static constexpr std::size_t kLinesPerChannel = 50;
    static ChatData* create() { return engine::create<ChatData>(); }
    ChatData() {
        for (int channel : {0, 6, 1, 4, 2, 3, 7}) channels_[channel];
    }

    std::deque<Ref<ChatInfo>>* getChatInfoArray(int channel) {
        auto found = channels_.find(channel);
        return found == channels_.end() ? nullptr : &found->second;
    }
    // Appends the line; past fifty lines the oldest goes.
    void addChatInfo(int channel, ChatInfo* line) {
        auto* lines = getChatInfoArray(channel);
        if (!lines || !line) return;
        lines->emplace_back(line);
        if (lines->size() > kLinesPerChannel) lines->pop_front();
    }
    void removeChatInfo(int channel) {
        auto* lines = getChatInfoArray(channel);
        if (lines && !lines->empty()) lines->pop_front();
    }

private:
    std::map<int, std::deque<Ref<ChatInfo>>> channels_;
};
