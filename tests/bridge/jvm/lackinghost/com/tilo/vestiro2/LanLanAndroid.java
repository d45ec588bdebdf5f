package com.tilo.vestiro2;

import java.util.ArrayList;
import java.util.Collections;
import java.util.List;

/**
 * A host whose methods do not have the shapes the game looks for: "callMethod" takes a number,
 * "getParam" is not static, "shareWithJpg" is absent. Only the coin callback is as usual.
 */
public class LanLanAndroid {
    static final List<String> calls = Collections.synchronizedList(new ArrayList<>());

    public static void callMethod(int command) {
        calls.add("callMethod " + command);
    }

    public String getParam(String name) {
        calls.add("getParam " + name);
        return "wrong";
    }

    public static native void onJFQConsumeOver(int coins);
}
