// The shake sensor's handler: a shake is handed to the game.
package com.korvastel.tool;

public final class ShakeHandler {
    private ShakeHandler() {}

    public static native void shake();
}
