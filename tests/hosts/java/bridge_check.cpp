// The native half of BridgeCheck: it watches events and makes the game call its host, through libgame.so.

#include <jni.h>

#include <map>
#include <string>

#include "engine/scene/director.h"
#include "game/core/host/login_results.h"
#include "game/core/events/event_system.h"
#include "game/core/host/device.h"
#include "game/core/host/util_jni.h"
#include "hosts/java/native/jni_bridge.h"

namespace {

// Counts the events by id and keeps the last text each one carried. An event without a parameter,
// or whose obj180 holds no string, is counted but leaves the earlier text in place.
struct Watcher : engine::Object {
    std::map<int, int> counts;
    std::map<int, std::string> texts;
    Events::EVENT_EXE onEvent(Events::EventInfo& info) {
        ++counts[info.id];
        if (info.param) {
            if (const std::string* text = engine::unbox<std::string>(info.param->obj180)) texts[info.id] = *text;
        }
        return Events::EVENT_EXE_DONE;
    }
};

// Created on first use and never deleted, so the pointer handed to the event system stays valid
// until the process ends.
Watcher& watcher() {
    static Watcher* instance = new Watcher;
    return *instance;
}

}  // namespace

extern "C" {

// The JVM finds this function by its name, so it must match the class BridgeCheck and its static
// method watch. Events raised before this call are not counted. The number is cast unchecked and
// has to be a CallbackEventID.
JNIEXPORT void JNICALL Java_BridgeCheck_watch(JNIEnv*, jclass, jint event) {
    Events::EventInterface::PushCallbackEvent(static_cast<Events::CallbackEventID>(event), &watcher(),
                                              &Watcher::onEvent);
}

JNIEXPORT jint JNICALL Java_BridgeCheck_seen(JNIEnv*, jclass, jint event) {
    // An event not seen so far gives 0, since the map inserts a zero count for a new key; lastText
    // gives an empty string in the same way.
    return watcher().counts[event];
}

JNIEXPORT jstring JNICALL Java_BridgeCheck_lastText(JNIEnv* env, jclass, jint event) {
    return JavaHost::toJava(env, watcher().texts[event]);
}

// Converts the Java strings in array order, so value i of the list is element i of the array, and
// hands them with the format to getVsnprintf.
JNIEXPORT jstring JNICALL Java_BridgeCheck_format(JNIEnv* env, jclass, jstring format, jobjectArray texts) {
    std::vector<std::string> values;
    for (jsize i = 0; i < env->GetArrayLength(texts); ++i) {
        values.push_back(JavaHost::fromJava(env, static_cast<jstring>(env->GetObjectArrayElement(texts, i))));
    }
    return JavaHost::toJava(env, UtilJNI::getVsnprintf(JavaHost::fromJava(env, format), values));
}

// Methods the Java host does not have: each gives its default and leaves nothing pending.
JNIEXPORT jstring JNICALL Java_BridgeCheck_defaultsOfMissingMethods(JNIEnv* env, jclass) {
    const std::string text = std::to_string(Utils::getPlaformID()) + "|" + UtilJNI::getBaseChannelId() + "|" +
                             Utils::getModelName() + "|" + (env->ExceptionCheck() ? "false" : "true");
    return JavaHost::toJava(env, text);
}

JNIEXPORT jstring JNICALL Java_BridgeCheck_openId(JNIEnv* env, jclass) {
    return JavaHost::toJava(env, qv_openid);
}

JNIEXPORT void JNICALL Java_BridgeCheck_pay(JNIEnv* env, jclass, jint value, jstring order, jstring name) {
    UtilJNI::rechargePlaform(value, JavaHost::fromJava(env, order), JavaHost::fromJava(env, name));
}

// Returns -1 while the director has no surface, so that the caller can tell this from a surface
// with 0 frames drawn.
JNIEXPORT jlong JNICALL Java_BridgeCheck_framesDrawn(JNIEnv*, jclass) {
    const engine::Director& director = engine::Director::instance();
    return director.surface() ? static_cast<jlong>(director.frames()) : -1;
}

}  // extern "C"
