package com.tilo.vestiro2;

import android.app.Activity;
import android.content.Intent;
import android.net.Uri;
import android.util.Log;

import java.util.HashMap;
import java.util.Map;

/**
 * The host class the game library calls by name ("com/tilo/vestiro2/LanLanAndroid"), on the
 * game's thread:
 *   callMethod   (Ljava/lang/String;)V                    a command: advertisements and offer
 *                walls are logged and do nothing in this host; "showMoregames" too;
 *   getParam     (Ljava/lang/String;)Ljava/lang/String;   the parameters below (null: unknown);
 *   shareWithJpg (Ljava/lang/String;)V                    the snapshot through the share sheet.
 * And the one call into the game: onJFQConsumeOver, coins an offer wall paid, from any thread.
 */
public final class LanLanAndroid {
    private static final String TAG = "Vestiro";

    // No offer wall, no cross-promotion list, sharing on: what this host really offers.
    private static final Map<String, String> PARAMS = new HashMap<>();
    static {
        PARAMS.put("JFQ", "0,0,0,0");
        PARAMS.put("JFQ2", "0");
        PARAMS.put("JFQ3", "0");
        PARAMS.put("JFQ4", "0");
        PARAMS.put("moregames", "0");
        PARAMS.put("Wechat", "1");
    }

    private static volatile Activity activity;

    private LanLanAndroid() {}

    static void attach(Activity running) {
        activity = running;
    }

    public static void callMethod(String command) {
        Log.i(TAG, "host command " + command + ": nothing to show in this host");
    }

    public static String getParam(String name) {
        return PARAMS.get(name);
    }

    public static void shareWithJpg(String path) {
        final Activity running = activity;
        if (running == null) {
            Log.w(TAG, "nothing to share with: no activity");
            return;
        }
        final Uri uri = SnapshotProvider.uriFor(path);
        if (uri == null) {
            Log.w(TAG, "not the game's snapshot, not shared: " + path);
            return;
        }
        final Intent send = new Intent(Intent.ACTION_SEND)
                .setType("image/jpeg")
                .putExtra(Intent.EXTRA_STREAM, uri)
                .addFlags(Intent.FLAG_GRANT_READ_URI_PERMISSION);
        running.runOnUiThread(() ->
                running.startActivity(Intent.createChooser(send, running.getString(R.string.share_title))));
    }

    public static native void onJFQConsumeOver(int coins);
}
