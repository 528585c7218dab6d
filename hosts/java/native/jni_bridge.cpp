/*
 * Carries engine calls to static Java methods and converts arguments and results between engine
 * values and JNI types. call() gets the thread's JNIEnv, resolves the class through a cache shared
 * by all threads, looks up the method, fills a jvalue array and calls the JNI function that fits
 * the result type. An empty optional means that the call did not succeed, whether the class or
 * method was missing or Java threw. Local references made during a call live in a frame that is
 * popped at its end.
 */
#include "hosts/java/native/jni_bridge.h"

#include "engine/base/log.h"

namespace JavaHost {

namespace {

using engine::Host::Type;
using engine::Host::Value;

// Whatever the JVM raised is logged and cleared: a failed call never leaves an exception pending.
bool cleared(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

}  // namespace

// Goes through a byte array and String's constructor because NewStringUTF expects modified UTF-8,
// which writes a character outside the basic plane as two three-byte surrogates instead of four
// bytes, and needs a terminating zero that a string_view may lack. The result is a local
// reference, or null when the constructor threw.
jstring toJava(JNIEnv* env, std::string_view text) {
    jbyteArray bytes = env->NewByteArray(static_cast<jsize>(text.size()));
    env->SetByteArrayRegion(bytes, 0, static_cast<jsize>(text.size()), reinterpret_cast<const jbyte*>(text.data()));
    jclass stringClass = env->FindClass("java/lang/String");
    jmethodID construct = env->GetMethodID(stringClass, "<init>", "([BLjava/lang/String;)V");
    jstring charset = env->NewStringUTF("utf-8");
    auto result = static_cast<jstring>(env->NewObject(stringClass, construct, bytes, charset));
    if (cleared(env)) result = nullptr;
    env->DeleteLocalRef(charset);
    env->DeleteLocalRef(stringClass);
    env->DeleteLocalRef(bytes);
    return result;
}

// Asks Java for getBytes("utf-8") because GetStringUTFChars would give modified UTF-8.
std::string fromJava(JNIEnv* env, jstring text) {
    if (!text) return "";
    jclass stringClass = env->GetObjectClass(text);
    jmethodID length = env->GetMethodID(stringClass, "length", "()I");
    jmethodID getBytes = env->GetMethodID(stringClass, "getBytes", "(Ljava/lang/String;)[B");
    std::string result;
    const jint characters = env->CallIntMethod(text, length);
    if (!cleared(env) && characters >= 1) {
        jstring charset = env->NewStringUTF("utf-8");
        auto bytes = static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, charset));
        if (bytes && !cleared(env)) {
            // Sized by the bytes, not by length(), which counts UTF-16 units: one emoji has length
            // 2 but takes 4 bytes.
            result.resize(static_cast<std::size_t>(env->GetArrayLength(bytes)));
            env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(result.size()),
                                    reinterpret_cast<jbyte*>(result.data()));
            env->DeleteLocalRef(bytes);
        }
        env->DeleteLocalRef(charset);
    }
    env->DeleteLocalRef(stringClass);
    cleared(env);
    return result;
}

// A JNIEnv belongs to one thread, so it is asked for anew each time and never stored. A thread
// that the JVM does not know yet is attached first; null means that this failed.
JNIEnv* JniBridge::env() {
    JNIEnv* env = nullptr;
    if (vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK) return env;
    if (vm_->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) return nullptr;
    return env;
}

void JniBridge::remember(JNIEnv* env, std::string_view className) {
    // Called for its effect on the cache. On a native thread with no Java code below it, FindClass
    // uses the system class loader, which may not see the application's classes; a cached class is
    // found from any thread.
    findClass(env, className);
}

jclass JniBridge::findClass(JNIEnv* env, std::string_view className) {
    std::lock_guard lock(mutex_);
    if (auto found = classes_.find(className); found != classes_.end()) return found->second;
    jclass local = env->FindClass(std::string(className).c_str());
    // A failure is not cached, so a later call looks again.
    if (cleared(env) || !local) return nullptr;
    // A local reference dies with the current native call and is valid on one thread only; the
    // cache outlives both, so it needs a global one.
    auto global = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    classes_.emplace(std::string(className), global);
    return global;
}

// Accepts the null that findClass() gives for an unknown class, so callers can chain the two
// without a check.
jmethodID JniBridge::findMethod(JNIEnv* env, jclass type, const engine::Host::Method& method) {
    if (!type) return nullptr;
    jmethodID id =
        env->GetStaticMethodID(type, std::string(method.name).c_str(), std::string(method.signature).c_str());
    return cleared(env) ? nullptr : id;
}

// The lookup uses the JNI signature text inside `method`; the parsed signature is not needed.
bool JniBridge::has(const engine::Host::Method& method, const engine::Host::Signature&) {
    JNIEnv* e = env();
    return e && findMethod(e, findClass(e, method.className), method);
}

std::optional<Value> JniBridge::call(const engine::Host::Method& method, const engine::Host::Signature& signature,
                                     std::span<const Value> arguments) {
    JNIEnv* e = env();
    if (!e) return std::nullopt;
    jclass type = findClass(e, method.className);
    jmethodID id = findMethod(e, type, method);
    if (!id) return std::nullopt;
    // Room for two references per argument and 16 more: 22 for three arguments. The returns above
    // come before the push and none follows until the pop, so the two stay paired.
    if (e->PushLocalFrame(static_cast<jint>(arguments.size()) * 2 + 16) != 0) return std::nullopt;
    std::vector<jvalue> values(arguments.size());
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const Value& argument = arguments[i];
        jvalue& value = values[i];
        // jvalue is a union and JNI reads the member that the method's signature names, so the
        // argument types must agree with that signature.
        switch (engine::Host::typeOf(argument)) {
            case Type::Boolean: value.z = std::get<bool>(argument) ? JNI_TRUE : JNI_FALSE; break;
            case Type::Int: value.i = std::get<std::int32_t>(argument); break;
            case Type::Long: value.j = std::get<std::int64_t>(argument); break;
            case Type::Float: value.f = std::get<float>(argument); break;
            case Type::Double: value.d = std::get<double>(argument); break;
            case Type::String: value.l = toJava(e, std::get<std::string>(argument)); break;
            case Type::StringArray: {
                const auto& texts = std::get<engine::Host::StringArray>(argument);
                jclass stringClass = e->FindClass("java/lang/String");
                jobjectArray array = e->NewObjectArray(static_cast<jsize>(texts.size()), stringClass, nullptr);
                for (std::size_t k = 0; k < texts.size(); ++k) {
                    jstring text = toJava(e, texts[k]);
                    e->SetObjectArrayElement(array, static_cast<jsize>(k), text);
                    cleared(e);
                    // Freed at once, so that a long array does not fill the local frame.
                    e->DeleteLocalRef(text);
                }
                value.l = array;
                break;
            }
            case Type::Void: value.j = 0; break;
        }
    }
    std::optional<Value> result;
    switch (signature.result) {
        case Type::Void:
            e->CallStaticVoidMethodA(type, id, values.data());
            // An empty Value, unlike an empty optional, says that the call went through.
            result = Value();
            break;
        case Type::Boolean: result = Value(e->CallStaticBooleanMethodA(type, id, values.data()) == JNI_TRUE); break;
        case Type::Int:
            result = Value(static_cast<std::int32_t>(e->CallStaticIntMethodA(type, id, values.data())));
            break;
        case Type::Long:
            result = Value(static_cast<std::int64_t>(e->CallStaticLongMethodA(type, id, values.data())));
            break;
        case Type::Float: result = Value(e->CallStaticFloatMethodA(type, id, values.data())); break;
        case Type::Double: result = Value(e->CallStaticDoubleMethodA(type, id, values.data())); break;
        case Type::String: {
            auto text = static_cast<jstring>(e->CallStaticObjectMethodA(type, id, values.data()));
            // With an exception pending most JNI functions must not be called, so the conversion
            // is skipped and the exception is left for the check below.
            if (!e->ExceptionCheck()) result = Value(fromJava(e, text));
            break;
        }
        case Type::StringArray: {
            auto array = static_cast<jobjectArray>(e->CallStaticObjectMethodA(type, id, values.data()));
            if (e->ExceptionCheck()) break;
            engine::Host::StringArray texts;
            // A null array from Java becomes an empty list, and a null element an empty string.
            const jsize count = array ? e->GetArrayLength(array) : 0;
            for (jsize k = 0; k < count; ++k) {
                auto text = static_cast<jstring>(e->GetObjectArrayElement(array, k));
                cleared(e);
                texts.push_back(fromJava(e, text));
            }
            result = Value(std::move(texts));
            break;
        }
    }
    // After a throw, a primitive result holds nothing meaningful, so whatever the switch stored is
    // dropped.
    if (cleared(e)) {
        engine::Log::warn("host method {}.{} threw; its default is used", method.className, method.name);
        result.reset();
    }
    e->PopLocalFrame(nullptr);
    return result;
}

}  // namespace JavaHost
