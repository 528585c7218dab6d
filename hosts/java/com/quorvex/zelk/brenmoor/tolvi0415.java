// The game's activity class: the device services that the game asks of its host.
package com.quorvex.zelk.brenmoor;

import java.io.File;

public final class tolvi0415 {
    private tolvi0415() {}

    private static String folder(String name) {
        File file = new File(System.getProperty("brenmoor.state", System.getProperty("java.io.tmpdir")), name);
        file.mkdirs();
        return file.getPath();
    }

    public static String getSDpath() {
        return folder("storage");
    }

    public static String getAppPath() {
        return folder("app");
    }

    public static String getJNIPackageName() {
        return "com.quorvex.zelk.brenmoor";
    }

    public static String getIMEI() {
        return "java-device";
    }

    public static String getDeviceInfo() {
        return System.getProperty("os.name") + " " + System.getProperty("os.arch");
    }

    public static void onNativeCrashed(int characterId, int level) {
        System.err.println("crashed: character " + characterId + " level " + level);
    }
}
