// The engine's host bridge over JNI: static Java methods called by class, name and signature.
#pragma once

#include <jni.h>

#include <map>
#include <mutex>
#include <string>

#include "engine/host/host_bridge.h"

namespace JavaHost {

class JniBridge final : public engine::Host::Bridge {
public:
    explicit JniBridge(JavaVM* vm) : vm_(vm) {}

    bool has(const engine::Host::Method& method, const engine::Host::Signature& signature) override;
    std::optional<engine::Host::Value> call(const engine::Host::Method& method,
                                            const engine::Host::Signature& signature,
                                            std::span<const engine::Host::Value> arguments) override;

    // Looks the class up now, while the loader that loaded the library is at hand.
    void remember(JNIEnv* env, std::string_view className);

private:
    JNIEnv* env();
    jclass findClass(JNIEnv* env, std::string_view className);
    jmethodID findMethod(JNIEnv* env, jclass type, const engine::Host::Method& method);

    JavaVM* vm_;
    std::mutex mutex_;
    std::map<std::string, jclass, std::less<>> classes_;
};

// Text across the seam is UTF-8 on both sides, characters outside the basic plane included.
jstring toJava(JNIEnv* env, std::string_view text);
// Empty for a null string or one shorter than one character.
std::string fromJava(JNIEnv* env, jstring text);

}  // namespace JavaHost
