package com.tilo.vestiro2;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collections;
import java.util.List;
import java.util.Map;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.atomic.AtomicBoolean;

/**
 * The phone library against a host that has every method: commands and shared paths reach
 * Java unchanged, parameters come back unchanged, a host that throws does not break the game,
 * and coins reported from several Java threads at once reach the balance exactly once each, on
 * the game thread, at the next frame.
 * Arguments: the probe library, the folder of the pristine data files.
 */
public final class HostBridgeTest {
    private static final Check check = new Check("HostBridgeTest");

    public static void main(String[] args) throws Exception {
        BridgeProbe.start(args[0], args[1]);
        try {
            BridgeProbe.runFrames(1);
            BridgeProbe.log();
            commandsAndSharedPathsReachTheHost();
            malformedTextReachesTheHostReplaced();
            parametersComeBackUnchanged();
            aHostThatThrowsDoesNotBreakTheNextCall();
            aThreadTheVmDidNotStartReachesTheHost();
            coinsFromManyThreadsArriveOnceEachAtTheNextFrame();
            coinsReportedWhileFramesRunArriveOnceEach();
        } finally {
            BridgeProbe.removeDataDir();
        }
        System.exit(check.finish());
    }

    private static void commandsAndSharedPathsReachTheHost() {
        List<String> sent = List.of("showInterstitial", "showBanner", "showMoregames", "showJFQ1", "showJFQ4",
                "打开礼包🎁");
        for (String command : sent) {
            check.that(BridgeProbe.callMethod(BridgeProbe.utf8(command)), "callMethod " + command + " found");
        }
        String path = "/data/data/com.tilo.vestiro2/files/截图/screenshot.jpg";
        BridgeProbe.shareWithJpg(BridgeProbe.utf8(path));

        check.equal(sent, List.copyOf(LanLanAndroid.commands), "commands received");
        check.equal(List.of(path), List.copyOf(LanLanAndroid.sharedPaths), "shared paths received");
        List<String> log = BridgeProbe.log();
        check.that(log.contains("jni运行callMethod:showBanner"), "command logged: " + log);
        check.that(log.contains("jni运行callMethod:打开礼包🎁"), "Chinese command logged: " + log);
        check.that(log.contains("分享" + path), "shared path logged: " + log);
        LanLanAndroid.commands.clear();
    }

    // Bytes that are not UTF-8 reach the host as U+FFFD instead of upsetting the VM.
    private static void malformedTextReachesTheHostReplaced() {
        Map<String, byte[]> cases = Map.of(
                "a\uFFFDb", new byte[] {'a', (byte) 0xC3, 'b'},                   // cut in the middle
                "x\uFFFD", new byte[] {'x', (byte) 0xF0, (byte) 0x9F, (byte) 0x8E},   // cut at the end
                "\uFFFDy", new byte[] {(byte) 0x80, 'y'},                            // stray continuation
                "\uFFFD", new byte[] {(byte) 0xED, (byte) 0xA0, (byte) 0x80});      // a lone surrogate
        for (Map.Entry<String, byte[]> c : cases.entrySet()) {
            LanLanAndroid.commands.clear();
            BridgeProbe.callMethod(c.getValue());
            check.equal(List.of(c.getKey()), List.copyOf(LanLanAndroid.commands),
                    "malformed " + Arrays.toString(c.getValue()));
        }
        LanLanAndroid.commands.clear();
        BridgeProbe.log();
    }

    private static void parametersComeBackUnchanged() {
        for (Map.Entry<String, String> param : LanLanAndroid.params.entrySet()) {
            byte[] value = BridgeProbe.getParam(BridgeProbe.utf8(param.getKey()));
            check.that(Arrays.equals(BridgeProbe.utf8(param.getValue()), value),
                    "parameter " + param.getKey() + ": expected <" + param.getValue() + "> but was <"
                            + BridgeProbe.text(value) + ">");
        }
        check.equal(0, BridgeProbe.getParam(BridgeProbe.utf8("unknown")).length, "a null answer reads as empty");
        List<String> log = BridgeProbe.log();
        check.that(log.contains("返回参数JFQ,1,1,0,0"), "parameter logged: " + log);
        check.that(log.contains("返回参数title,神秘礼包，今天！"), "Chinese parameter logged: " + log);
    }

    private static void aHostThatThrowsDoesNotBreakTheNextCall() {
        LanLanAndroid.commands.clear();
        check.that(BridgeProbe.callMethod(BridgeProbe.utf8(LanLanAndroid.FAILING_COMMAND)),
                "a method that throws was still found");
        check.that(BridgeProbe.callMethod(BridgeProbe.utf8("showBanner")), "the call after it");
        check.equal(List.of(LanLanAndroid.FAILING_COMMAND, "showBanner"), List.copyOf(LanLanAndroid.commands),
                "both commands received");
        List<String> log = BridgeProbe.log();
        check.that(log.contains("JNI: callMethod: java.lang.IllegalStateException: the host could not show it"),
                "the exception logged: " + log);
        LanLanAndroid.commands.clear();
    }

    private static void aThreadTheVmDidNotStartReachesTheHost() {
        LanLanAndroid.commands.clear();
        for (String command : List.of("showJFQ2", "showJFQ3")) {
            check.that(BridgeProbe.callMethodFromNativeThread(BridgeProbe.utf8(command)),
                    "callMethod " + command + " from a native thread found");
        }
        check.equal(List.of("showJFQ2", "showJFQ3"), List.copyOf(LanLanAndroid.commands),
                "commands received from native threads");
        LanLanAndroid.commands.clear();
        BridgeProbe.log();
    }

    // Amounts no other report uses, so a lost or doubled one shows in the list and not only the sum.
    private static int amount(int thread, int report) {
        return 1000 * (thread + 1) + report;
    }

    private static List<Thread> reporters(int threads, int reports, CountDownLatch go, List<Integer> sent) {
        List<Thread> started = new ArrayList<>();
        for (int t = 0; t < threads; t++) {
            final int thread = t;
            for (int r = 0; r < reports; r++) {
                sent.add(amount(thread, r));
            }
            Thread reporter = new Thread(() -> {
                try {
                    go.await();
                } catch (InterruptedException e) {
                    Thread.currentThread().interrupt();
                    return;
                }
                for (int r = 0; r < reports; r++) {
                    LanLanAndroid.onJFQConsumeOver(amount(thread, r));
                }
            });
            reporter.start();
            started.add(reporter);
        }
        return started;
    }

    private static List<Integer> coinLinesIn(List<String> log) {
        List<Integer> amounts = new ArrayList<>();
        for (String line : log) {
            if (line.startsWith("积分墙返回增加") && line.endsWith("金币了")) {
                amounts.add(Integer.parseInt(line.substring("积分墙返回增加".length(), line.length() - "金币了".length())));
            }
        }
        Collections.sort(amounts);
        return amounts;
    }

    private static int sum(List<Integer> amounts) {
        return amounts.stream().mapToInt(Integer::intValue).sum();
    }

    private static void coinsFromManyThreadsArriveOnceEachAtTheNextFrame() throws InterruptedException {
        int before = BridgeProbe.balance();
        check.equal(200, before, "the balance of a new player");
        List<Integer> sent = new ArrayList<>();
        CountDownLatch go = new CountDownLatch(1);
        List<Thread> threads = reporters(8, 40, go, sent);
        go.countDown();
        for (Thread thread : threads) {
            thread.join();
        }
        check.equal(before, BridgeProbe.balance(), "nothing added before a frame");

        BridgeProbe.runFrames(1);
        check.equal(before + sum(sent), BridgeProbe.balance(), "the balance after the next frame");
        Collections.sort(sent);
        check.equal(sent, coinLinesIn(BridgeProbe.log()), "each amount added once");
        check.equal(0, BridgeProbe.coinLinesOffTheGameThread(), "coin lines logged off the game thread");

        BridgeProbe.runFrames(3);
        check.equal(before + sum(sent), BridgeProbe.balance(), "the balance after more frames");
        check.equal(List.of(), coinLinesIn(BridgeProbe.log()), "nothing added twice");
    }

    private static void coinsReportedWhileFramesRunArriveOnceEach() throws InterruptedException {
        int before = BridgeProbe.balance();
        List<Integer> sent = new ArrayList<>();
        CountDownLatch go = new CountDownLatch(1);
        List<Thread> threads = reporters(4, 200, go, sent);
        AtomicBoolean done = new AtomicBoolean(false);
        Thread watcher = new Thread(() -> {
            for (Thread thread : threads) {
                try {
                    thread.join();
                } catch (InterruptedException e) {
                    Thread.currentThread().interrupt();
                }
            }
            done.set(true);
        });
        watcher.start();
        go.countDown();
        while (!done.get()) {
            BridgeProbe.runFrames(1);
        }
        watcher.join();
        BridgeProbe.runFrames(1);

        check.equal(before + sum(sent), BridgeProbe.balance(), "the balance after reports during frames");
        Collections.sort(sent);
        check.equal(sent, coinLinesIn(BridgeProbe.log()), "each amount added once");
        check.equal(0, BridgeProbe.coinLinesOffTheGameThread(), "coin lines logged off the game thread");
    }
}
