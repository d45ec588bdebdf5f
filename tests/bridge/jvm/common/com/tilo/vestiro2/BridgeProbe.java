package com.tilo.vestiro2;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Comparator;
import java.util.List;
import java.util.stream.Stream;

/**
 * The game's side of the bridge tests: the natives of the probe library (the phone library's
 * code plus tests/bridge/jvm/BridgeProbe.cpp). Texts cross as UTF-8 bytes so that the tests see
 * exactly what the game holds.
 */
final class BridgeProbe {
    private BridgeProbe() {}

    // Points the data store at `dataDir` and the pristine files in `assetDir`, starts it as the
    // title screen does, and has the host's coins delivered at every frame from now on. The
    // calling thread becomes the game thread.
    static native void startGame(byte[] dataDir, byte[] assetDir);
    static native boolean callMethod(byte[] command);
    static native boolean callMethodFromNativeThread(byte[] command);
    static native byte[] getParam(byte[] name);
    static native void shareWithJpg(byte[] path);
    static native void runFrames(int frames);
    static native byte[] money();
    static native byte[][] takeLog();                      // the lines logged since the last call
    static native int coinLinesOffTheGameThread();

    // For a game the host started through VestiroRenderer.
    static native void captureLog();                       // keeps the log from now on
    static native byte[] runningScreen();                  // its class; empty during a transition
    static native long runningScene();                     // identities
    static native long application();
    static native double gameTime();                       // seconds of game time run
    static native long[] lastFrame();                      // a digest and the painted pixels

    // The host's drawing surface: an OpenGL ES context and its pbuffer, current on this thread.
    static native boolean makeHostSurface(int width, int height);
    static native void loseHostSurface();                  // gone, and none current
    static native long[] hostSurface();                    // what it shows: digest, painted pixels
    static native boolean drawsWithHostContext();

    private static Path dataDir;

    // Loads the probe library and starts the game in a fresh writable directory.
    static void start(String library, String assetDir) throws IOException {
        System.load(library);
        startGame(utf8(makeDataDir() + "/"), utf8(assetDir));
    }

    // A fresh writable directory, removed by removeDataDir.
    static Path makeDataDir() throws IOException {
        dataDir = Files.createTempDirectory("vestiro-jvm-");
        return dataDir;
    }

    static void removeDataDir() throws IOException {
        if (dataDir == null) {
            return;
        }
        try (Stream<Path> paths = Files.walk(dataDir)) {
            for (Path path : paths.sorted(Comparator.reverseOrder()).toList()) {
                Files.delete(path);
            }
        }
    }

    static byte[] utf8(String text) {
        return text.getBytes(StandardCharsets.UTF_8);
    }

    static String text(byte[] bytes) {
        return new String(bytes, StandardCharsets.UTF_8);
    }

    static List<String> log() {
        List<String> lines = new ArrayList<>();
        for (byte[] line : takeLog()) {
            lines.add(text(line));
        }
        return lines;
    }

    static int balance() {
        return Integer.parseInt(text(money()));
    }
}
