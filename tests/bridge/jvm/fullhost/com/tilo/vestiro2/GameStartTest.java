package com.tilo.vestiro2;

import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.List;

/**
 * The game started by a phone host through its renderer class, headless, the way the host's
 * drawing thread runs it: the first surface launches the title screen and its data store, frames
 * follow the host's clock, a surface made anew keeps the running title and its timeline, a touch
 * after the title's delay leads to the main screen, whose host calls reach Java, coins reported by
 * the host reach the balance, and the background stops game time.
 * Arguments: the probe library, the folder of the game's assets.
 */
public final class GameStartTest {
    private static final Check check = new Check("GameStartTest");
    private static final long FRAME = 16_666_667L;          // nanoseconds: 60 frames a second
    private static final int WIDTH = 640;
    private static final int HEIGHT = 960;
    private static long hostClock = 7_000_000_000L;          // the host's steady clock, any start

    public static void main(String[] args) throws Exception {
        System.load(args[0]);
        BridgeProbe.captureLog();
        Path data = BridgeProbe.makeDataDir();
        VestiroRenderer.nativeSetFolders(args[1], data.toString());
        try {
            theFirstSurfaceLaunchesTheTitle(data);
            aSurfaceMadeAnewKeepsTheTitleAndItsTimeline();
            aTouchAfterTheDelayLeadsToTheMainScreen();
            coinsFromTheHostReachTheBalance();
            framesFollowTheHostsClockAndStopInTheBackground();
        } finally {
            BridgeProbe.removeDataDir();
        }
        System.exit(check.finish());
    }

    private static void render(int frames) {
        for (int i = 0; i < frames; i++) {
            hostClock += FRAME;
            VestiroRenderer.nativeRender(hostClock);
        }
    }

    private static void renderUntil(double gameSeconds) {
        while (BridgeProbe.gameTime() < gameSeconds) {
            render(1);
        }
    }

    private static String screen() {
        return BridgeProbe.text(BridgeProbe.runningScreen());
    }

    private static void tap(float x, float y) {
        VestiroRenderer.nativeTouchesBegin(1, x, y);
        render(1);
        VestiroRenderer.nativeTouchesEnd(1, x, y);
        render(1);
    }

    private static void theFirstSurfaceLaunchesTheTitle(Path data) {
        check.equal(0L, BridgeProbe.application(), "no application before the first surface");
        check.that(VestiroRenderer.nativeInit(WIDTH, HEIGHT), "the first surface is drawn on");
        render(1);
        check.that(BridgeProbe.application() != 0, "the first surface made the application");
        check.equal("TitleLayer", screen(), "the first scene");
        check.that(Files.exists(data.resolve("clothes.plist")), "the title started the data store in the data folder");
        check.equal(200, BridgeProbe.balance(), "the balance of a new player");
        check.that(BridgeProbe.lastFrame()[1] > WIDTH * HEIGHT / 2, "the frame shows the title's pictures");
        renderUntil(1.0);
        check.that(!LanLanAndroid.commands.contains("showInterstitial"), "no advertisement before 3 s");
    }

    private static void aSurfaceMadeAnewKeepsTheTitleAndItsTimeline() {
        long scene = BridgeProbe.runningScene();
        long application = BridgeProbe.application();
        double time = BridgeProbe.gameTime();
        long[] before = BridgeProbe.lastFrame();
        BridgeProbe.log();

        check.that(VestiroRenderer.nativeInit(WIDTH, HEIGHT), "every picture was drawn again");
        // A frame at the same host time: no game time passes, so it must look as the last one did.
        VestiroRenderer.nativeRender(hostClock);
        check.equal(scene, BridgeProbe.runningScene(), "the same scene runs");
        check.equal(application, BridgeProbe.application(), "no second application");
        check.equal(time, BridgeProbe.gameTime(), "no game time passed");
        check.that(Arrays.equals(before, BridgeProbe.lastFrame()), "the frame after the new surface is the one before it");
        List<String> log = BridgeProbe.log();
        check.that(log.stream().noneMatch(line -> line.contains("could not")), "nothing failed to reload: " + log);

        // The title's timeline goes on from its entry, not from the new surface.
        renderUntil(3.1);
        check.equal("TitleLayer", screen(), "still the title");
        check.that(LanLanAndroid.commands.contains("showInterstitial"), "the advertisement asked for at 3 s, through the host");
    }

    private static void aTouchAfterTheDelayLeadsToTheMainScreen() {
        renderUntil(4.7);
        tap(320, 480);
        render(70);
        check.equal("TitleLayer", screen(), "a touch before 5 s does nothing");

        renderUntil(5.2);
        LanLanAndroid.commands.clear();
        tap(320, 480);
        renderUntil(BridgeProbe.gameTime() + 1.1);
        check.equal("MainLayer", screen(), "the main screen after the fade");
        check.that(LanLanAndroid.commands.contains("showBanner"), "the main screen asked the host for its banner");
        List<String> log = BridgeProbe.log();
        check.that(log.contains("返回参数JFQ,1,1,0,0"), "the offer-wall parameter came from the host: " + log);
    }

    private static void coinsFromTheHostReachTheBalance() throws InterruptedException {
        int before = BridgeProbe.balance();
        Thread reporter = new Thread(() -> LanLanAndroid.onJFQConsumeOver(35));
        reporter.start();
        reporter.join();
        render(1);
        check.equal(before + 35, BridgeProbe.balance(), "the balance after the host's report");
    }

    private static void framesFollowTheHostsClockAndStopInTheBackground() {
        double time = BridgeProbe.gameTime();
        hostClock += 10_000_000_000L;                          // a host that stalled for 10 s
        VestiroRenderer.nativeRender(hostClock);
        check.that(Math.abs(BridgeProbe.gameTime() - time - 0.1) < 1e-6,
                "a stalled frame advances the game by 0.1 s only, not " + (BridgeProbe.gameTime() - time));

        VestiroRenderer.nativeOnPause();
        time = BridgeProbe.gameTime();
        render(60);
        check.equal(time, BridgeProbe.gameTime(), "no game time in the background");
        hostClock += 5_000_000_000L;
        VestiroRenderer.nativeOnResume();
        render(1);
        check.that(Math.abs(BridgeProbe.gameTime() - time - 1.0 / 60) < 1e-6,
                "the first frame after coming back is one frame long, not " + (BridgeProbe.gameTime() - time));
        check.equal("MainLayer", screen(), "the main screen after coming back");
    }
}
