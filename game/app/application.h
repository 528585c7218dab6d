// The application object that the host's renderer start creates: launch order, background, foreground, shutdown.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/object.h"

class GameApplication : public engine::Object {
public:
    // What later parts of the game add to the launch, each through one function; a step not yet plugged in is
    // skipped. The director's part is installed with the engine's director.
    struct Plugins {
        std::function<void(float width, float height)> setFrameSize;
        std::function<void()> setupDirector;  // 32-bit textures, 2D projection, 1/30 s frames, no statistics
        std::function<void()> preloadMusic;
        std::function<void()> installKeypad;
        // Runs the start scene and answers its logo layer.
        std::function<engine::Object*()> runStartScene;
        // Mounts a package file; the engine's packages unless replaced.
        std::function<bool(const std::string& package)> mountPackage;
        std::function<bool(const std::string& name)> copyResource;
        std::function<void(engine::Object* logoLayer)> initLoginScene;
        std::function<void()> pause;   // the director and the music
        std::function<void()> resume;  // the director and the music
        std::function<void()> startAnimation;
        // One frame of the director, for hosts that drive the frames themselves.
        std::function<void()> frame;
        // Run in reverse order of installation by the destructor, before the core services go.
        std::vector<std::function<void()>> shutdown;
    };
    static Plugins& plugins();

    // The renderer start: the first creates the application and runs the launch; a later one (a re-created GL
    // context) changes nothing.
    static void startRenderer(int width, int height);
    static GameApplication* running();
    // Destroys the running application.
    static void stop();

    bool applicationDidFinishLaunching();
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();
    // Mounts the logo package and starts the login scene; login result 1 calls it.
    static void initScene();

    ~GameApplication() override;
};
