// The platform bridge of the Java host: account, payment, analytics and text services that the game calls by name.
package com.kvsl.platform;

import java.util.ArrayList;
import java.util.List;

public final class KVPlatform {
    private KVPlatform() {}

    // The game's answers to the platform: "code;field;..." texts.
    public static native void LoginFinishedCallBack(String result);
    public static native void RechargeUiFinishedCallBack(String result);

    private static final List<String> calls = new ArrayList<>();
    private static String account = "";
    private static String firstLogin = "";
    private static String instanceProgress = "";

    // What the game asked of the platform, by method name; secrets are never recorded.
    public static synchronized List<String> calls() {
        return new ArrayList<>(calls);
    }

    private static synchronized void record(String call) {
        calls.add(call);
    }

    public static void setGameInto() {
        record("setGameInto");
        // The logo starts once the platform says it is ready.
        LoginFinishedCallBack("1");
    }

    public static String getChannelId() {
        return "11001";
    }

    public static int getPlatformType() {
        return Integer.getInteger("brenmoor.platform", 0);
    }

    public static boolean isNetworkAvailable() {
        return true;
    }

    // Fills each "%s" with the next text; anything else in the format stays as it is.
    public static String getVsnprintf(String format, String[] texts) {
        StringBuilder out = new StringBuilder();
        int next = 0;
        for (int i = 0; i < format.length(); i++) {
            char c = format.charAt(i);
            if (c == '%' && i + 1 < format.length()) {
                char kind = format.charAt(i + 1);
                if (kind == '%') {
                    out.append('%');
                    i++;
                    continue;
                }
                if ((kind == 's' || kind == 'd') && next < texts.length) {
                    out.append(texts[next++]);
                    i++;
                    continue;
                }
            }
            out.append(c);
        }
        return out.toString();
    }

    // The pair stays in this process only.
    public static synchronized void setUserMsg(String name, String password) {
        record("setUserMsg");
        account = name + "*" + password;
    }

    public static synchronized String getUserMsg() {
        return account;
    }

    public static synchronized String getIsFirstLogin() {
        return firstLogin;
    }

    public static synchronized void setIsFirstLogin(String text) {
        firstLogin = text;
    }

    public static synchronized String getInstanceMsg() {
        return instanceProgress;
    }

    public static synchronized void setInstanceMsg(String text) {
        instanceProgress = text;
    }

    public static void ptLogin(int kind) {
        record("ptLogin " + kind);
        LoginFinishedCallBack("100;java-player;java-session;java;0;java;java-pf;java-pay");
    }

    public static void RechargePlaform(int value, String order, String name) {
        record("RechargePlaform " + value + " " + order + " " + name);
        RechargeUiFinishedCallBack("0;" + order);
    }

    public static void onBegin(String stage) {
        record("onBegin " + stage);
    }
}
