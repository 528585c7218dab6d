/*
 * Keeps typed settings in one in-memory dictionary, loaded from a property list when the store is
 * built and written back by flush(). Reads look up the key under the mutex and convert what they
 * find. The typed setters go through set(), which, like remove(), raises changed_ only on a real
 * change. That flag decides whether flush() touches the disk.
 */
#include "engine/assets/settings.h"

#include <limits>

#include "engine/assets/files.h"
#include "engine/base/log.h"

namespace engine {

Settings& Settings::shared() {
    // Never deleted, so the flush in the destructor does not run for this store: changes made
    // after the last flush() are lost.
    static auto& store = *new Settings(Files::writablePath() / "settings.plist");
    return store;
}

Settings::Settings(std::filesystem::path file) : file_(std::move(file)) {
    std::error_code error;
    // No file is the normal first start, so it is not logged. A failed check also returns false
    // here instead of throwing.
    if (!std::filesystem::exists(file_, error)) return;
    auto text = Files::tryRead(file_.string());
    auto stored = text ? Plist::parse(*text, file_.string()) : std::nullopt;
    // A failed parse has already logged its line, so no branch repeats it. On each failure values_
    // stays the empty dictionary.
    if (stored && stored->kind() == Plist::Kind::Dict)
        values_ = std::move(*stored);
    else if (stored)
        Log::error("damaged settings \"{}\": the root is no dictionary", file_.string());
    else if (!text)
        Log::error("cannot read settings \"{}\"", file_.string());
}

Settings::~Settings() {
    flush();
}

template <class T>
T Settings::get(std::string_view key, T fallback, T (*convert)(const Plist::Value&, T)) const {
    // Held through convert as well, because value points into values_ and another thread's set()
    // could move or replace it.
    const std::lock_guard lock(mutex_);
    const auto* value = values_.find(key);
    return value ? convert(*value, fallback) : fallback;
}

bool Settings::getBool(std::string_view key, bool fallback) const {
    return get<bool>(key, fallback, [](const Plist::Value& value, bool otherwise) { return value.asBool(otherwise); });
}

int Settings::getInt(std::string_view key, int fallback) const {
    return get<int>(key, fallback, [](const Plist::Value& value, int otherwise) {
        const auto wide = value.asInt(otherwise);
        // A stored 3000000000 does not fit a 32-bit int and gives the fallback, not a wrapped
        // negative number.
        if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) return otherwise;
        return static_cast<int>(wide);
    });
}

float Settings::getFloat(std::string_view key, float fallback) const {
    return get<float>(key, fallback, [](const Plist::Value& value, float otherwise) {
        return static_cast<float>(value.asDouble(otherwise));
    });
}

double Settings::getDouble(std::string_view key, double fallback) const {
    return get<double>(key, fallback,
                       [](const Plist::Value& value, double otherwise) { return value.asDouble(otherwise); });
}

std::string Settings::getString(std::string_view key, std::string_view fallback) const {
    const std::lock_guard lock(mutex_);
    const auto* value = values_.find(key);
    return value ? value->asString(fallback) : std::string(fallback);
}

bool Settings::contains(std::string_view key) const {
    const std::lock_guard lock(mutex_);
    return values_.find(key) != nullptr;
}

void Settings::set(std::string_view key, Plist::Value value) {
    const std::lock_guard lock(mutex_);
    const auto* old = values_.find(key);
    if (old && *old == value) return;
    values_.set(key, std::move(value));
    changed_ = true;
}

void Settings::setBool(std::string_view key, bool value) {
    set(key, value);
}

void Settings::setInt(std::string_view key, int value) {
    set(key, value);
}

void Settings::setFloat(std::string_view key, float value) {
    set(key, static_cast<double>(value));
}

void Settings::setDouble(std::string_view key, double value) {
    set(key, value);
}

void Settings::setString(std::string_view key, std::string_view value) {
    set(key, value);
}

void Settings::remove(std::string_view key) {
    const std::lock_guard lock(mutex_);
    if (values_.erase(key)) changed_ = true;
}

bool Settings::flush() {
    const std::lock_guard lock(mutex_);
    if (!changed_) return true;
    // On failure changed_ stays true, so the next flush() tries again.
    if (!Plist::save(values_, file_)) return false;
    changed_ = false;
    return true;
}

}  // namespace engine
