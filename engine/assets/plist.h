// XML property lists: a small tree of values, read from and written to text.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine::Plist {

class Value;

using Array = std::vector<Value>;
// A dictionary keeps the order of its keys, so a file written back reads like the one that was read.
using Dict = std::vector<std::pair<std::string, Value>>;
using Date = std::chrono::sys_seconds;

struct Data {
    std::string bytes;
    bool operator==(const Data&) const = default;
};

enum class Kind { None, Dict, Array, String, Integer, Real, Boolean, Data, Date };

class Value {
public:
    Value() = default;
    Value(Dict dict) : storage_(std::move(dict)) {}
    Value(Array array) : storage_(std::move(array)) {}
    Value(std::string text) : storage_(std::move(text)) {}
    Value(std::string_view text) : storage_(std::string(text)) {}
    Value(const char* text) : storage_(std::string(text)) {}
    Value(std::int64_t number) : storage_(number) {}
    Value(int number) : storage_(std::int64_t{number}) {}
    Value(double number) : storage_(number) {}
    Value(bool flag) : storage_(flag) {}
    Value(Data data) : storage_(std::move(data)) {}
    Value(Date date) : storage_(date) {}

    Kind kind() const { return static_cast<Kind>(storage_.index()); }
    bool isNone() const { return kind() == Kind::None; }

    // The value itself when it is of that kind, or null.
    template <class T>
    const T* get() const {
        return std::get_if<T>(&storage_);
    }
    template <class T>
    T* get() {
        return std::get_if<T>(&storage_);
    }

    // Lenient reads, because stored files often keep numbers as text: "12" reads as 12, 3 as "3", "true" as true.
    // A value that cannot be read that way gives the fallback.
    std::string asString(std::string_view fallback = {}) const;
    std::int64_t asInt(std::int64_t fallback = 0) const;
    double asDouble(double fallback = 0) const;
    bool asBool(bool fallback = false) const;

    // Dictionary access. A missing key, or a value that is no dictionary, finds nothing.
    const Value* find(std::string_view key) const;
    Value* find(std::string_view key);
    const Value& operator[](std::string_view key) const;
    // Turns a None value into a dictionary; a key that is already there keeps its place.
    void set(std::string_view key, Value value);
    bool erase(std::string_view key);

    // Array access; out of range gives a None value.
    const Value& operator[](std::size_t index) const;
    void append(Value value);

    // Entries of a dictionary or an array, 0 for anything else.
    std::size_t size() const;

    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, Dict, Array, std::string, std::int64_t, double, bool, Data, Date> storage_;
};

// Damaged text gives nothing and one log line that names `source`.
std::optional<Value> parse(std::string_view text, std::string_view source);

// Reads a file found through the search paths (or an absolute path). Missing or damaged: nothing and one log line.
std::optional<Value> read(std::string_view name);

// The text of a whole file: the root element holds `root`.
std::string write(const Value& root);

// Writes atomically: a reader sees the old file or the new one, never half of one. False, with a log line, on failure.
bool save(const Value& root, const std::filesystem::path& path);

}  // namespace engine::Plist
