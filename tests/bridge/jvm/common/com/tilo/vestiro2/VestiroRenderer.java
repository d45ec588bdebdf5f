package com.tilo.vestiro2;

/**
 * The host's renderer class as a phone host declares it: the natives its drawing thread calls
 * into the game library. A phone host calls nativeSetFolders once, nativeInit each time its
 * drawing surface is made, nativeRender each frame with the frame's time, the touch natives with
 * view points (origin top-left, y down), the back key, and the pause and resume natives with
 * its lifecycle.
 */
final class VestiroRenderer {
    private VestiroRenderer() {}

    static native void nativeSetFolders(String assetFolder, String dataFolder);
    static native boolean nativeInit(int width, int height);
    static native void nativeRender(long frameTimeNanos);
    static native void nativeTouchesBegin(int id, float x, float y);
    static native void nativeTouchesMove(int id, float x, float y);
    static native void nativeTouchesEnd(int id, float x, float y);
    static native void nativeTouchesCancel(int id, float x, float y);
    static native boolean nativeKeyBack();
    static native void nativeOnPause();
    static native void nativeOnResume();
}
