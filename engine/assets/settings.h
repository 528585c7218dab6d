// The key/value settings store: typed values kept in one property list of the writable folder.
#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/assets/plist.h"

namespace engine {

// Changes stay in memory until flush(), which replaces the file atomically; the host flushes the shared store when the
// application goes to the background and when it ends. Any thread may use a store.
class Settings {
public:
    // The store in "settings.plist" of the writable folder as it is at the first call. It lives for the process.
    static Settings& shared();

    // Reads the file when it is there. A damaged file gives an empty store and one log line.
    explicit Settings(std::filesystem::path file);
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;
    ~Settings();

    const std::filesystem::path& file() const { return file_; }

    // A missing key, or a value that does not read as the type, gives the fallback. Numbers stored as text read as
    // numbers.
    bool getBool(std::string_view key, bool fallback = false) const;
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    double getDouble(std::string_view key, double fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    bool contains(std::string_view key) const;

    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setDouble(std::string_view key, double value);
    void setString(std::string_view key, std::string_view value);
    void remove(std::string_view key);

    // Writes the file when something changed since the last flush. False, with a log line, when that fails.
    bool flush();

private:
    template <class T>
    T get(std::string_view key, T fallback, T (*convert)(const Plist::Value&, T)) const;
    void set(std::string_view key, Plist::Value value);

    std::filesystem::path file_;
    Plist::Value values_{Plist::Dict{}};
    bool changed_ = false;
    mutable std::mutex mutex_;
};

}  // namespace engine
