// The native functions that the Java host calls: library load, the renderer, the platform's results and the shake.

#include <jni.h>

#include "engine/base/log.h"
#include "engine/base/main_thread.h"
#include "engine/base/object.h"
#include "engine/host/host_bridge.h"
#include "engine/render/surface.h"
#include "engine/scene/director.h"
#include "game/app/application.h"
#include "game/core/host/login_results.h"
#include "game/core/config/config_data.h"
#include "game/core/events/event_system.h"
#include "game/ui/screen/layout_animation.h"
#include "hosts/java/native/jni_bridge.h"

namespace {

// The JVM host draws off screen into a surface of its own; without GL the game runs on without drawing.
std::unique_ptr<engine::Surface>& surface() {
    // Allocated and never deleted, so the surface is not torn down by static destructors at exit.
    static auto* held = new std::unique_ptr<engine::Surface>;
    return *held;
}

// The string is converted here, on the calling thread, because both `env` and `result` are good
// only on this thread and during this native call. What is posted is a plain engine value.
void postResult(JNIEnv* env, const char* entry, jstring result) {
    engine::Host::post(LoginResults::kBridgeClass, entry, {engine::Host::Value(JavaHost::fromJava(env, result))});
}

}  // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    auto bridge = std::make_shared<JavaHost::JniBridge>(vm);
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4) == JNI_OK) {
        // Done before the bridge is installed, so these classes are already cached when the engine
        // first uses it. A class that is not there is no error: the lookup clears the exception
        // and loading goes on.
        bridge->remember(env, LoginResults::kBridgeClass);
        bridge->remember(env, ConfigData::kDefaultActivityClass);
    }
    engine::Host::install(bridge);
    // The class and method strings must match those that the native shake function below posts, or
    // the shake finds no entry.
    engine::Host::registerEntry("com/korvastel/tool/ShakeHandler", "shake", [] {
        engine::Log::info("shake\t\tcallback");
        CCShakeInterface::hostShook();
    });
    return JNI_VERSION_1_4;
}

JNIEXPORT void JNICALL Java_com_kvsl_platform_GameRenderer_nativeInit(JNIEnv*, jclass, jint width, jint height) {
    // May run more than once: a surface that is already open is kept, and none is opened while an
    // application runs. If opening fails, the director gets no surface, but the renderer is still
    // started.
    if (!GameApplication::running() && !surface()) {
        surface() = engine::Surface::open({.width = width, .height = height, .resizable = false, .hidden = true});
        if (surface()) engine::Director::instance().setSurface(surface().get());
    }
    GameApplication::startRenderer(width, height);
}

JNIEXPORT void JNICALL Java_com_kvsl_platform_GameRenderer_nativeRender(JNIEnv*, jclass) {
    if (GameApplication::plugins().frame) {
        GameApplication::plugins().frame();
    } else {
        // Without a frame hook, posted work still runs and pooled objects are still released on
        // each render call, so neither piles up.
        engine::MainThread::runPosted();
        engine::drainPool();
    }
}

JNIEXPORT void JNICALL Java_com_kvsl_platform_GameRenderer_nativeOnPause(JNIEnv*, jclass) {
    // The host may pause before the application exists; the call then does nothing.
    if (GameApplication* application = GameApplication::running()) application->applicationDidEnterBackground();
}

JNIEXPORT void JNICALL Java_com_kvsl_platform_GameRenderer_nativeOnResume(JNIEnv*, jclass) {
    if (GameApplication* application = GameApplication::running()) application->applicationWillEnterForeground();
}

// Any Java thread may call these: the results reach the game on the rendering thread, at its next frame.
JNIEXPORT void JNICALL Java_com_kvsl_platform_KVPlatform_LoginFinishedCallBack(JNIEnv* env, jclass, jstring result) {
    postResult(env, "LoginFinishedCallBack", result);
}

JNIEXPORT void JNICALL Java_com_kvsl_platform_KVPlatform_RechargeUiFinishedCallBack(JNIEnv* env, jclass,
                                                                                    jstring result) {
    postResult(env, "RechargeUiFinishedCallBack", result);
}

JNIEXPORT void JNICALL Java_com_korvastel_tool_ShakeHandler_shake(JNIEnv*, jclass) {
    // Only posts: the handler registered in JNI_OnLoad does the work, not the Java thread that
    // noticed the shake.
    engine::Host::post("com/korvastel/tool/ShakeHandler", "shake", {});
}

}  // extern "C"
