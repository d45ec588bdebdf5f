package com.tilo.vestiro2;

import java.util.ArrayList;
import java.util.Collections;
import java.util.List;
import java.util.Map;

/**
 * A host for the bridge tests with the static methods the game calls: it records the commands
 * and shared paths it receives and answers a few parameters, Chinese and empty ones among them;
 * a parameter it does not know is null.
 */
public class LanLanAndroid {
    static final List<String> commands = Collections.synchronizedList(new ArrayList<>());
    static final List<String> sharedPaths = Collections.synchronizedList(new ArrayList<>());
    static final Map<String, String> params = Map.of(
            "JFQ", "1,1,0,0",
            "JFQ2", "0",
            "JFQ3", "1",
            "JFQ4", "",
            "moregames", "1",
            "Wechat", "1",
            "title", "神秘礼包，今天！",
            "gift", "礼物🎁");

    // The command that makes this host throw, as a broken host would.
    static final String FAILING_COMMAND = "showBroken";

    public static void callMethod(String command) {
        commands.add(command);
        if (command.equals(FAILING_COMMAND)) {
            throw new IllegalStateException("the host could not show it");
        }
    }

    public static String getParam(String name) {
        return params.get(name);
    }

    public static void shareWithJpg(String path) {
        sharedPaths.add(path);
    }

    public static native void onJFQConsumeOver(int coins);
}
