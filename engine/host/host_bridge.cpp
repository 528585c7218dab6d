#include "engine/host/host_bridge.h"

#include <map>
#include <mutex>

#include "engine/base/log.h"
#include "engine/base/main_thread.h"

namespace engine::Host {

namespace {

struct Registered {
    Signature parameters;
    Entry entry;
};

struct State {
    std::mutex mutex;
    std::shared_ptr<Bridge> bridge;
    std::map<std::string, Registered, std::less<>> entries;
};

State& state() {
    static auto& instance = *new State;
    return instance;
}

std::string entryKey(std::string_view className, std::string_view name) {
    return std::string(className) + '.' + std::string(name);
}

std::string describe(const Method& method) {
    return fmt::format("{}.{}{}", method.className, method.name, method.signature);
}

std::string describe(std::span<const Value> arguments) {
    std::string text;
    for (const auto& argument : arguments) text += (text.empty() ? "" : ", ") + std::string(typeName(typeOf(argument)));
    return "(" + text + ")";
}

}  // namespace

void install(std::shared_ptr<Bridge> bridge) {
    const std::lock_guard lock(state().mutex);
    state().bridge = std::move(bridge);
}

std::shared_ptr<Bridge> installed() {
    const std::lock_guard lock(state().mutex);
    return state().bridge;
}

bool has(const Method& method) {
    const auto signature = Signature::parse(method.signature);
    if (!signature) {
        Log::error("host method {}: the signature cannot be read", describe(method));
        return false;
    }
    const auto bridge = installed();
    return bridge && bridge->has(method, *signature);
}

std::optional<Value> call(const Method& method, std::vector<Value> arguments) {
    const auto signature = Signature::parse(method.signature);
    if (!signature) {
        Log::error("host method {}: the signature cannot be read", describe(method));
        return std::nullopt;
    }
    if (!signature->accepts(arguments)) {
        Log::error("host method {} called with {}", describe(method), describe(arguments));
        return std::nullopt;
    }
    const auto bridge = installed();
    if (!bridge) return std::nullopt;
    auto result = bridge->call(method, *signature, arguments);
    if (result && typeOf(*result) != signature->result) {
        Log::error("host method {} answered a {}", describe(method), typeName(typeOf(*result)));
        return std::nullopt;
    }
    return result;
}

void registerEntry(std::string_view className, std::string_view name, Signature parameters, Entry entry) {
    const std::lock_guard lock(state().mutex);
    state().entries[entryKey(className, name)] = Registered{std::move(parameters), std::move(entry)};
}

void unregisterEntry(std::string_view className, std::string_view name) {
    const std::lock_guard lock(state().mutex);
    state().entries.erase(entryKey(className, name));
}

void post(std::string_view className, std::string_view name, std::vector<Value> arguments) {
    MainThread::post([key = entryKey(className, name), arguments = std::move(arguments)] {
        Entry entry;
        {
            const std::lock_guard lock(state().mutex);
            const auto found = state().entries.find(key);
            if (found == state().entries.end()) {
                Log::warn("host called {}, which the game does not offer", key);
                return;
            }
            if (!found->second.parameters.accepts(arguments)) {
                Log::error("host called {} with {}", key, describe(arguments));
                return;
            }
            // A copy, so that the entry may unregister itself while it runs.
            entry = found->second.entry;
        }
        entry(arguments);
    });
}

}  // namespace engine::Host
