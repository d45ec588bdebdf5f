package com.tilo.vestiro2;

import android.opengl.GLSurfaceView;

import javax.microedition.khronos.egl.EGLConfig;
import javax.microedition.khronos.opengles.GL10;

/**
 * The GLSurfaceView's renderer: its drawing thread is the game's thread, and every native call
 * into the game library is made on it, with the view's OpenGL ES 2 context current. A new
 * surface (the first, or one made after the context was lost) goes to nativeInit with its size
 * in pixels; each frame to nativeRender with the frame's time; touches, the back key and the
 * lifecycle come through the activity, queued onto this thread.
 */
final class VestiroRenderer implements GLSurfaceView.Renderer {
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
    // Android only (AndroidAssets.cpp): the packaged assets, read through the asset manager.
    static native String nativeUnpackAssets(android.content.res.AssetManager assets, String folder, int version);

    private boolean surfaceMade = false;

    @Override
    public void onSurfaceCreated(GL10 unused, EGLConfig config) {
        // The size comes with onSurfaceChanged, which always follows.
        surfaceMade = true;
    }

    @Override
    public void onSurfaceChanged(GL10 unused, int width, int height) {
        // A portrait game sees one size; a change of size alone (a split screen) is no new surface.
        if (surfaceMade) {
            surfaceMade = false;
            nativeInit(width, height);
        }
    }

    @Override
    public void onDrawFrame(GL10 unused) {
        nativeRender(System.nanoTime());
    }
}
