// The renderer glue of the Java host: it starts the game on its surface and drives its frames.
package com.kvsl.platform;

public final class GameRenderer {
    private GameRenderer() {}

    // The surface is ready: the first call starts the game, a later one (a re-created context) changes nothing.
    public static native void nativeInit(int width, int height);
    // One frame.
    public static native void nativeRender();
    public static native void nativeOnPause();
    public static native void nativeOnResume();
}
