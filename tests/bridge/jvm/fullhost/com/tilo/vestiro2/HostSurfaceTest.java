package com.tilo.vestiro2;

import java.nio.file.Path;
import java.util.Arrays;
import java.util.List;

/**
 * The game drawn into a phone host's surface, as a GLSurfaceView's renderer has it: an OpenGL ES
 * context current on the host's drawing thread (a pbuffer here). Calls before the first surface
 * and touches of fingers that never began are ignored with a line each; the first surface starts
 * the title, drawn into the host's surface; a touch leads to the dressing room, which the surface
 * shows; the surface and its context lost and made anew keep the dressing room; the back key is
 * left to the host.
 * Arguments: the probe library, the folder of the game's assets.
 */
public final class HostSurfaceTest {
    private static final Check check = new Check("HostSurfaceTest");
    private static final long FRAME = 16_666_667L;
    private static final int WIDTH = 640;
    private static final int HEIGHT = 960;
    private static long hostClock = 3_000_000_000L;

    public static void main(String[] args) throws Exception {
        System.load(args[0]);
        BridgeProbe.captureLog();
        Path data = BridgeProbe.makeDataDir();
        VestiroRenderer.nativeSetFolders(args[1], data.toString());
        try {
            callsBeforeTheFirstSurfaceAreIgnored();
            theTitleIsDrawnIntoTheHostsSurface();
            strayFingersAreIgnoredWithOneLine();
            theSurfaceShowsTheDressingRoom();
            aLostContextSkipsFramesAndANewOneKeepsTheScene();
            theBackKeyIsLeftToTheHost();
        } finally {
            BridgeProbe.loseHostSurface();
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

    private static void tap(float x, float y) {
        VestiroRenderer.nativeTouchesBegin(1, x, y);
        render(1);
        VestiroRenderer.nativeTouchesEnd(1, x, y);
        render(1);
    }

    private static String screen() {
        return BridgeProbe.text(BridgeProbe.runningScreen());
    }

    private static long count(List<String> log, String fragment) {
        return log.stream().filter(line -> line.contains(fragment)).count();
    }

    private static void callsBeforeTheFirstSurfaceAreIgnored() {
        BridgeProbe.log();
        render(3);
        VestiroRenderer.nativeTouchesBegin(1, 10, 10);
        VestiroRenderer.nativeTouchesEnd(1, 10, 10);
        List<String> log = BridgeProbe.log();
        check.equal(1L, count(log, "a frame before the first drawing surface"), "one line for early frames: " + log);
        check.equal(1L, count(log, "a touch before the first drawing surface"), "one line for early touches: " + log);
        check.equal(0L, BridgeProbe.application(), "nothing started");
        check.equal(0.0, BridgeProbe.gameTime(), "no game time ran");
    }

    private static void theTitleIsDrawnIntoTheHostsSurface() {
        check.that(BridgeProbe.makeHostSurface(WIDTH, HEIGHT), "a pbuffer context stands in for the host's");
        check.that(VestiroRenderer.nativeInit(WIDTH, HEIGHT), "the first surface is drawn on");
        check.that(BridgeProbe.drawsWithHostContext(), "drawing with the host's context");
        renderUntil(4.5);
        check.equal("TitleLayer", screen(), "the title");
        long[] surface = BridgeProbe.hostSurface();
        check.that(surface[1] > WIDTH * HEIGHT / 2, "the surface shows the title's pictures: " + surface[1]);
        check.that(Arrays.equals(surface, BridgeProbe.lastFrame()), "the surface shows the frame the game drew");
    }

    private static void strayFingersAreIgnoredWithOneLine() {
        BridgeProbe.log();
        VestiroRenderer.nativeTouchesMove(7, 100, 100);
        VestiroRenderer.nativeTouchesEnd(7, 100, 100);
        VestiroRenderer.nativeTouchesCancel(7, 100, 100);
        render(1);
        List<String> log = BridgeProbe.log();
        check.equal(1L, count(log, "finger 7 moved or ended without having begun"), "one line for finger 7: " + log);
    }

    private static void theSurfaceShowsTheDressingRoom() {
        long[] title = BridgeProbe.hostSurface();
        renderUntil(5.2);
        tap(320, 480);                                    // leaves the title
        renderUntil(BridgeProbe.gameTime() + 3);
        tap(320, 480);                                    // the first visit's help goes
        render(30);
        check.equal("MainLayer", screen(), "the dressing room");
        long[] surface = BridgeProbe.hostSurface();
        check.that(surface[1] > WIDTH * HEIGHT / 2, "the surface is painted: " + surface[1]);
        check.that(surface[0] != title[0], "the surface no longer shows the title");
        check.that(Arrays.equals(surface, BridgeProbe.lastFrame()), "the surface shows the dressing room as drawn");
    }

    private static void aLostContextSkipsFramesAndANewOneKeepsTheScene() {
        long scene = BridgeProbe.runningScene();
        long[] before = BridgeProbe.hostSurface();
        double time = BridgeProbe.gameTime();
        BridgeProbe.log();
        BridgeProbe.loseHostSurface();                    // the surface and its context gone
        render(5);
        List<String> log = BridgeProbe.log();
        check.equal(1L, count(log, "the drawing context is not current"), "one line for the lost context: " + log);
        check.that(BridgeProbe.gameTime() > time, "the game's time goes on without a surface");

        check.that(BridgeProbe.makeHostSurface(WIDTH, HEIGHT), "a new surface and context");
        check.that(VestiroRenderer.nativeInit(WIDTH, HEIGHT), "every picture drawn again");
        render(1);
        check.equal(scene, BridgeProbe.runningScene(), "the same scene runs");
        long[] after = BridgeProbe.hostSurface();
        check.that(Arrays.equals(after, BridgeProbe.lastFrame()), "the new surface shows the frame drawn");
        check.that(Math.abs(after[1] - before[1]) < WIDTH * HEIGHT / 100,
                "as much of it painted as before: " + after[1] + " and " + before[1]);
        log = BridgeProbe.log();
        check.that(log.stream().noneMatch(line -> line.contains("could not")), "nothing failed to reload: " + log);
    }

    private static void theBackKeyIsLeftToTheHost() {
        check.that(!VestiroRenderer.nativeKeyBack(), "the game does not use the back key");
        check.equal("MainLayer", screen(), "and stays where it was");
    }
}
