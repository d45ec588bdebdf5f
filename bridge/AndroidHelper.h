#pragma once
// AndroidHelper: every request the game makes of its host application (commands, text
// parameters, sharing a JPEG) and the one call the host makes into the game, the coins earned
// on an offer wall. The requests go to the host services the program installed in engine::Host:
// the phone library's are the Java class "com/tilo/vestiro2/LanLanAndroid" (JniHostServices),
// the desktop program's its desktop host, a test's a recording host.
//
// callMethod, getParam and shareWithJpg are made on the game thread. onJFQConsumeOver may
// arrive on any thread: the amount waits in the coin queue (the game's one lock) and is added to
// the balance on the game thread by applyQueuedCoins, which the frame loop runs once a frame
// after startCoinDelivery. Owns nothing but that queue.
#include <string>

class AndroidHelper {
public:
    // Host commands ("showInterstitial", "showBanner", "showMoregames", "showJFQ1" ...).
    // Fire and forget: false only when the host lacks its "callMethod".
    static bool callMethod(const std::string& command);
    // A host parameter ("JFQ", "JFQ2" ... "JFQ4", "moregames", "Wechat"); the empty text when the
    // host lacks "getParam" or has no value, so callers can compare the result directly.
    static std::string getParam(const std::string& name);
    // Hands the full path of a JPEG just saved in the writable directory to the host to share.
    static void shareWithJpg(const std::string& path);

    // The host reports coins earned on an offer wall. Any thread; the amount is queued and added
    // at the next frame, each report exactly once.
    static void onJFQConsumeOver(int coins);

    // Game thread. Adds every queued amount to the balance (DicManager::addMoney), in the
    // order they arrived; amounts that arrive meanwhile wait for the next call.
    static void applyQueuedCoins();
    // Game thread, once at start-up (the application's finished-launching handler): runs
    // applyQueuedCoins in every frame through the scheduler, from the first frame on, and takes
    // the desktop host's coin reports (kept by the host until now). The first frame enters the
    // title screen, which starts the data store, before any schedule runs, so no coins reach a
    // store that has not yet set the starting balance. Frames of a paused director (the game in
    // the background) run no schedule: the coins wait for the game to come back.
    static void startCoinDelivery();
    // Game thread: the opposite of startCoinDelivery; queued amounts stay queued.
    static void stopCoinDelivery();
};
