// Runs the game library in a real JVM: start-up, text both ways in UTF-8, a login result and a payment result.

import com.kvsl.platform.GameRenderer;
import com.kvsl.platform.KVPlatform;
import com.korvastel.tool.ShakeHandler;
import java.util.Arrays;

public final class BridgeCheck {
    // Probes of the game's side, from libbridge_check.
    static native void watch(int event);
    static native int seen(int event);
    static native String lastText(int event);
    static native String format(String format, String[] texts);
    static native String defaultsOfMissingMethods();
    static native String openId();
    static native void pay(int value, String order, String name);
    static native long framesDrawn();

    static final int LOGIN_READY = 276;
    static final int RECHARGE_SEND = 277;
    static final int DEVICE_SHAKE = 24;

    static void check(boolean condition, String what) {
        if (!condition) throw new AssertionError(what);
    }

    public static void main(String[] arguments) throws InterruptedException {
        System.loadLibrary("game");
        System.loadLibrary("bridge_check");
        watch(LOGIN_READY);
        watch(RECHARGE_SEND);
        watch(DEVICE_SHAKE);

        GameRenderer.nativeInit(1280, 720);
        GameRenderer.nativeInit(1280, 720);
        check(KVPlatform.calls().stream().filter("setGameInto"::equals).count() == 1, "one start: " + KVPlatform.calls());
        GameRenderer.nativeRender();

        String formatted = format("%s \u2713 %s", new String[] {"\uD83D\uDE00", "\u00FC"});
        check(formatted.equals("\uD83D\uDE00 \u2713 \u00FC"), "formatted: " + formatted);
        String defaults = defaultsOfMissingMethods();
        check(defaults.equals("0|11001||true"), "defaults: " + defaults);

        KVPlatform.LoginFinishedCallBack("100;\u00FC\uD83D\uDE00;key;type;0;pf;pfkey;pay");
        check(seen(LOGIN_READY) == 0, "a result waits for the next frame");
        GameRenderer.nativeRender();
        check(seen(LOGIN_READY) == 1, "login result");
        check(openId().equals("\u00FC\uD83D\uDE00"), "open id: " + openId());

        pay(60, "\u8BA2\u5355-1", "gems");
        GameRenderer.nativeRender();
        check(seen(RECHARGE_SEND) == 1, "payment result");
        check(lastText(RECHARGE_SEND).equals("\u8BA2\u5355-1"), "order: " + lastText(RECHARGE_SEND));

        // Two shakes before the game's next checks make one shake event.
        ShakeHandler.shake();
        ShakeHandler.shake();
        check(seen(DEVICE_SHAKE) == 0, "a shake waits for the game's frames");
        for (int i = 0; i < 4; ++i) {
            Thread.sleep(50);
            GameRenderer.nativeRender();
        }
        check(seen(DEVICE_SHAKE) == 1, "shake events: " + seen(DEVICE_SHAKE));

        check(framesDrawn() >= 3, "frames drawn off screen: " + framesDrawn());
        GameRenderer.nativeOnPause();
        GameRenderer.nativeOnResume();
        System.out.println("bridge check passed: " + Arrays.toString(KVPlatform.calls().toArray()));
    }
}
