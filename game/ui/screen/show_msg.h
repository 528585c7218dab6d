// Floating prompts: a message template by id or key, its arguments in order, shown through the prompt event.
#pragma once

#include <array>
#include <concepts>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/base/geometry.h"

// UIShowMsg(1203) << heroName << gold << UIShowMsg::UISHOWMSG_SHOW;
// "$1", "$2" ... of the template take the arguments in the order given, whatever their digit.
class UIShowMsg {
public:
    enum UISHOWMSG { UISHOWMSG_SHOW = 0 };
    static constexpr std::size_t ARG_COUNT = 20;  // slots; one fewer can be used
    static constexpr std::size_t kArgBytes = 512;
    static constexpr std::size_t kKeyBytes = 64;
    static constexpr engine::Color kDefaultColour{243, 252, 144};

    UIShowMsg() { Clear(); }
    explicit UIShowMsg(int id);
    explicit UIShowMsg(std::string_view key);
    explicit UIShowMsg(const char* key) : UIShowMsg(std::string_view(key ? key : "")) {}

    void Clear();

    UIShowMsg& operator<<(std::string_view text);
    UIShowMsg& operator<<(const char* text) { return *this << std::string_view(text ? text : ""); }
    UIShowMsg& operator<<(const std::string& text) { return *this << std::string_view(text); }
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) UIShowMsg& operator<<(T value) {
        return *this << std::string_view(fmt::format("{}", value));
    }
    template <std::floating_point T>
    UIShowMsg& operator<<(T value) {
        return *this << std::string_view(fmt::format("{:f}", value));
    }
    // The end marker: UISHOWMSG_SHOW shows the prompt; any other value is reported and shows nothing.
    UIShowMsg& operator<<(UISHOWMSG marker);

    std::string GetShowText() const;
    void operator>>(std::string& text) const { text = GetShowText(); }
    // Raises the prompt event with the text, unless it is empty; true either way.
    bool Show() const;

    int argumentCount() const { return static_cast<int>(count_); }

    int type = -1;  // travels with the prompt; the server's own message type when it sent one
    engine::Color colour = kDefaultColour;

private:
    int id_ = -1;
    std::string key_;
    std::size_t count_ = 0;
    std::size_t total_ = 0;
    std::array<std::string, ARG_COUNT> args_;
};

// The template: the text of the id, else of the key, else empty.
std::string GetFormat(int id, std::string_view key);
// "$" and a digit become "%s"; the search goes on after the pair, so "$$1" stays.
std::string TransitionFormat(std::string text);
// Each "%s" (or "%d") takes the next argument, "%%" is one "%", anything else stays as written; an argument is never
// read as a template itself. Placeholders beyond the arguments are left out.
std::string substituteInOrder(std::string_view text, const std::string* args, std::size_t count);
