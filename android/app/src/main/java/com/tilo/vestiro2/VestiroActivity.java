package com.tilo.vestiro2;

import android.app.Activity;
import android.opengl.GLSurfaceView;
import android.os.Bundle;
import android.util.Log;
import android.view.KeyEvent;
import android.view.MotionEvent;
import android.view.View;
import android.view.Window;
import android.view.WindowManager;

import java.io.File;

/**
 * The host activity: a full-screen GLSurfaceView whose renderer calls the game library on its
 * drawing thread. Touches, the back key, pause and resume are queued onto that thread, so that the
 * game only ever runs on one. The packaged assets are unpacked once per version of the
 * application (AndroidAssets.cpp) before the first surface.
 */
public final class VestiroActivity extends Activity {
    private static final String TAG = "Vestiro";

    static {
        // SDL2 and its companions first: the game library links against them.
        System.loadLibrary("SDL2");
        System.loadLibrary("SDL2_image");
        System.loadLibrary("SDL2_ttf");
        System.loadLibrary("SDL2_mixer");
        System.loadLibrary("vestiro");
    }

    private GLSurfaceView view;

    @Override
    protected void onCreate(Bundle saved) {
        super.onCreate(saved);
        requestWindowFeature(Window.FEATURE_NO_TITLE);
        getWindow().addFlags(WindowManager.LayoutParams.FLAG_FULLSCREEN | WindowManager.LayoutParams.FLAG_KEEP_SCREEN_ON);
        LanLanAndroid.attach(this);

        view = new GLSurfaceView(this);
        view.setEGLContextClientVersion(2);
        view.setEGLConfigChooser(8, 8, 8, 8, 0, 0);
        // Keep the pictures on the graphics processor across a pause where the phone allows it;
        // when it does not, the next surface reloads them (nativeInit).
        view.setPreserveEGLContextOnPause(true);
        view.setRenderer(new VestiroRenderer());
        view.setRenderMode(GLSurfaceView.RENDERMODE_CONTINUOUSLY);
        view.setOnTouchListener(this::onTouch);
        setContentView(view);

        final File data = getFilesDir();
        final int version = versionCode();
        view.queueEvent(() -> {
            String assets = VestiroRenderer.nativeUnpackAssets(getAssets(), new File(data, "assets").getPath(), version);
            VestiroRenderer.nativeSetFolders(assets, new File(data, "game").getPath());
        });
    }

    private int versionCode() {
        try {
            return getPackageManager().getPackageInfo(getPackageName(), 0).versionCode;
        } catch (android.content.pm.PackageManager.NameNotFoundException e) {
            return 0;
        }
    }

    private boolean onTouch(View touched, MotionEvent event) {
        final int count = event.getPointerCount();
        final int[] ids = new int[count];
        final float[] xs = new float[count];
        final float[] ys = new float[count];
        for (int i = 0; i < count; i++) {
            ids[i] = event.getPointerId(i);
            xs[i] = event.getX(i);
            ys[i] = event.getY(i);
        }
        final int action = event.getActionMasked();
        final int index = event.getActionIndex();
        view.queueEvent(() -> TouchForwarder.forward(action, index, ids, xs, ys, NATIVE_TOUCHES));
        return true;
    }

    private static final TouchForwarder.Sink NATIVE_TOUCHES = new TouchForwarder.Sink() {
        @Override public void began(int id, float x, float y) { VestiroRenderer.nativeTouchesBegin(id, x, y); }
        @Override public void moved(int id, float x, float y) { VestiroRenderer.nativeTouchesMove(id, x, y); }
        @Override public void ended(int id, float x, float y) { VestiroRenderer.nativeTouchesEnd(id, x, y); }
        @Override public void cancelled(int id, float x, float y) { VestiroRenderer.nativeTouchesCancel(id, x, y); }
    };

    @Override
    public boolean onKeyDown(int keyCode, KeyEvent event) {
        if (keyCode != KeyEvent.KEYCODE_BACK) {
            return super.onKeyDown(keyCode, event);
        }
        view.queueEvent(() -> {
            if (!VestiroRenderer.nativeKeyBack()) {
                // The game has no use for it: leave as a phone's back does, keeping the game alive.
                runOnUiThread(() -> moveTaskToBack(true));
            }
        });
        return true;
    }

    @Override
    protected void onPause() {
        view.queueEvent(VestiroRenderer::nativeOnPause);
        view.onPause();
        super.onPause();
    }

    @Override
    protected void onResume() {
        super.onResume();
        view.onResume();
        view.queueEvent(VestiroRenderer::nativeOnResume);
    }

    @Override
    protected void onDestroy() {
        LanLanAndroid.attach(null);
        Log.i(TAG, "the activity ends");
        super.onDestroy();
    }
}
