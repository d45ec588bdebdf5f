// The test-only natives of com.tilo.vestiro2.BridgeProbe, built into the probe library together
// with the phone library's own code: they start the data store and the coin delivery, make the
// game's host calls as a screen would, run game frames, and read back the balance and the log.
// Texts cross as UTF-8 byte arrays, so that what the test compares is exactly what the game
// holds, not what another conversion made of it.
#include "bridge/AndroidHelper.h"
#include "data/DicManager.h"
#include "platform/base/Log.h"
#include "platform/director/Director.h"
#include "platform/io/FileUtils.h"

#include <jni.h>

#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// Every line logged since the last look, and how many coin lines came from a thread other than
// the one that runs the frames.
struct ProbeLog {
    std::mutex mutex;
    std::vector<std::string> lines;
    std::thread::id gameThread;
    int coinLinesElsewhere = 0;
};

ProbeLog& probeLog()
{
    static ProbeLog log;
    return log;
}

std::string bytesOf(JNIEnv* env, jbyteArray array)
{
    std::string bytes(static_cast<std::size_t>(env->GetArrayLength(array)), '\0');
    env->GetByteArrayRegion(array, 0, static_cast<jsize>(bytes.size()), reinterpret_cast<jbyte*>(bytes.data()));
    return bytes;
}

jbyteArray arrayOf(JNIEnv* env, const std::string& bytes)
{
    jbyteArray array = env->NewByteArray(static_cast<jsize>(bytes.size()));
    env->SetByteArrayRegion(array, 0, static_cast<jsize>(bytes.size()), reinterpret_cast<const jbyte*>(bytes.data()));
    return array;
}

} // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_tilo_vestiro2_BridgeProbe_startGame(JNIEnv* env, jclass, jbyteArray dataDir,
                                                                    jbyteArray assetDir)
{
    {
        ProbeLog& log = probeLog();
        const std::lock_guard<std::mutex> lock(log.mutex);
        log.gameThread = std::this_thread::get_id();
    }
    engine::setLogSink([](const std::string& line) {
        ProbeLog& log = probeLog();
        int coins = 0;
        const bool coinLine = std::sscanf(line.c_str(), "积分墙返回增加%d金币了", &coins) == 1;
        const std::lock_guard<std::mutex> lock(log.mutex);
        log.lines.push_back(line);
        if (coinLine && std::this_thread::get_id() != log.gameThread) {
            ++log.coinLinesElsewhere;
        }
    });
    engine::FileUtils::shared().setSearchPaths({bytesOf(env, assetDir)});
    engine::FileUtils::shared().setWritablePath(bytesOf(env, dataDir));
    DicManager::shareDicManager()->manageData();
    AndroidHelper::startCoinDelivery();
}

JNIEXPORT jboolean JNICALL Java_com_tilo_vestiro2_BridgeProbe_callMethod(JNIEnv* env, jclass, jbyteArray command)
{
    return AndroidHelper::callMethod(bytesOf(env, command)) ? JNI_TRUE : JNI_FALSE;
}

// The same call from a thread the VM did not start, as a host whose game loop runs on a thread
// of its own would make it: the binding attaches the thread and detaches it when it ends.
JNIEXPORT jboolean JNICALL Java_com_tilo_vestiro2_BridgeProbe_callMethodFromNativeThread(JNIEnv* env, jclass,
                                                                                     jbyteArray command)
{
    const std::string text = bytesOf(env, command);
    bool found = false;
    std::thread([&] { found = AndroidHelper::callMethod(text); }).join();
    return found ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jbyteArray JNICALL Java_com_tilo_vestiro2_BridgeProbe_getParam(JNIEnv* env, jclass, jbyteArray name)
{
    return arrayOf(env, AndroidHelper::getParam(bytesOf(env, name)));
}

JNIEXPORT void JNICALL Java_com_tilo_vestiro2_BridgeProbe_shareWithJpg(JNIEnv* env, jclass, jbyteArray path)
{
    AndroidHelper::shareWithJpg(bytesOf(env, path));
}

JNIEXPORT void JNICALL Java_com_tilo_vestiro2_BridgeProbe_runFrames(JNIEnv*, jclass, jint frames)
{
    for (jint i = 0; i < frames; ++i) {
        engine::Director::shared().mainLoop();
    }
}

JNIEXPORT jbyteArray JNICALL Java_com_tilo_vestiro2_BridgeProbe_money(JNIEnv* env, jclass)
{
    return arrayOf(env, DicManager::shareDicManager()->getMoney()->getString());
}

JNIEXPORT jobjectArray JNICALL Java_com_tilo_vestiro2_BridgeProbe_takeLog(JNIEnv* env, jclass)
{
    std::vector<std::string> lines;
    {
        ProbeLog& log = probeLog();
        const std::lock_guard<std::mutex> lock(log.mutex);
        lines.swap(log.lines);
    }
    jclass bytesClass = env->FindClass("[B");
    jobjectArray array = env->NewObjectArray(static_cast<jsize>(lines.size()), bytesClass, nullptr);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        jbyteArray line = arrayOf(env, lines[i]);
        env->SetObjectArrayElement(array, static_cast<jsize>(i), line);
        env->DeleteLocalRef(line);
    }
    env->DeleteLocalRef(bytesClass);
    return array;
}

JNIEXPORT jint JNICALL Java_com_tilo_vestiro2_BridgeProbe_coinLinesOffTheGameThread(JNIEnv*, jclass)
{
    ProbeLog& log = probeLog();
    const std::lock_guard<std::mutex> lock(log.mutex);
    return log.coinLinesElsewhere;
}

} // extern "C"
