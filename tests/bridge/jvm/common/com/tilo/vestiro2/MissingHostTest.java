package com.tilo.vestiro2;

import java.lang.reflect.Field;
import java.lang.reflect.Method;
import java.util.List;

/**
 * The phone library against a host that lacks the methods the game calls (run with a class path
 * whose LanLanAndroid has other shapes) or lacks the class altogether (run without one): every
 * call finds nothing and says so, without a crash and without an exception left for Java, and
 * the game goes on. Where the class exists, its coin callback still works.
 * Arguments: the probe library, the folder of the pristine data files.
 */
public final class MissingHostTest {
    private static final Check check = new Check("MissingHostTest");

    public static void main(String[] args) throws Exception {
        BridgeProbe.start(args[0], args[1]);
        try {
            BridgeProbe.log();
            everyCallFindsNothing();
            coinsStillArrive();
        } finally {
            BridgeProbe.removeDataDir();
        }
        System.exit(check.finish());
    }

    private static Class<?> hostClass() {
        try {
            return Class.forName("com.tilo.vestiro2.LanLanAndroid");
        } catch (ClassNotFoundException e) {
            return null;
        }
    }

    private static void everyCallFindsNothing() throws ReflectiveOperationException {
        check.that(!BridgeProbe.callMethod(BridgeProbe.utf8("showBanner")), "callMethod reports the host lacks it");
        byte[] value = BridgeProbe.getParam(BridgeProbe.utf8("JFQ"));
        check.that(value != null && value.length == 0, "getParam gives the empty text");
        BridgeProbe.shareWithJpg(BridgeProbe.utf8("/data/screenshot.jpg"));
        BridgeProbe.runFrames(2);

        check.equal(List.of("找不到callMethod", "找不到参数", "找不到shareWithJpg"), BridgeProbe.log(),
                "the lines logged");
        check.equal(200, BridgeProbe.balance(), "the balance of a new player");
        Class<?> host = hostClass();
        if (host != null) {
            Field calls = host.getDeclaredField("calls");
            check.equal(List.of(), List.copyOf((List<?>) calls.get(null)), "methods of other shapes were called");
        }
    }

    private static void coinsStillArrive() throws ReflectiveOperationException, InterruptedException {
        Class<?> host = hostClass();
        if (host == null) {
            return;
        }
        Method report = host.getMethod("onJFQConsumeOver", int.class);
        Thread reporter = new Thread(() -> {
            try {
                report.invoke(null, 35);
            } catch (ReflectiveOperationException e) {
                throw new IllegalStateException(e);
            }
        });
        reporter.start();
        reporter.join();
        BridgeProbe.runFrames(1);
        check.equal(235, BridgeProbe.balance(), "the balance after a report");
    }
}
