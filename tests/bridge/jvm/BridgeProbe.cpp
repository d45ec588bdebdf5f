// The test-only natives of com.tilo.vestiro2.BridgeProbe, built into the probe library together
// with the phone library's own code: they start the data store and the coin delivery, make the
// game's host calls as a screen would, run game frames, and read back the balance and the log;
// for a game the host started through its renderer class, they tell which screen runs and what
// the last frame looks like.
// Texts cross as UTF-8 byte arrays, so that what the test compares is exactly what the game
// holds, not what another conversion made of it.
#include "app/SceneFrame.h"
#include "bridge/AndroidHelper.h"
#include "bridge/jni/HostRenderer.h"
#include "data/DicManager.h"
#include "platform/app/Application.h"
#include "platform/base/Log.h"
#include "platform/director/Director.h"
#include "platform/io/FileUtils.h"
#include "platform/render/EglContext.h"

#include <jni.h>

#include <cstdint>
#include <cstdio>
#include <memory>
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

// Keeps every line logged from now on; the calling thread is the game thread.
void captureLog()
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
}

} // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_tilo_vestiro2_BridgeProbe_startGame(JNIEnv* env, jclass, jbyteArray dataDir,
                                                                    jbyteArray assetDir)
{
    captureLog();
    engine::FileUtils::shared().setSearchPaths({bytesOf(env, assetDir)});
    engine::FileUtils::shared().setWritablePath(bytesOf(env, dataDir));
    DicManager::shareDicManager()->manageData();
    AndroidHelper::startCoinDelivery();
}

JNIEXPORT void JNICALL Java_com_tilo_vestiro2_BridgeProbe_captureLog(JNIEnv*, jclass)
{
    captureLog();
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

// The class of the screen the running scene holds ("TitleLayer", "MainLayer"); the empty text
// while a transition runs or before there is a scene.
JNIEXPORT jbyteArray JNICALL Java_com_tilo_vestiro2_BridgeProbe_runningScreen(JNIEnv* env, jclass)
{
    const engine::Director& director = engine::Director::shared();
    engine::Scene* scene = director.getRunningScene();
    std::string name;
    if (scene && !director.isInTransition()) {
        for (const auto& child : scene->getChildren()) {
            if (child->getZOrder() == SceneFrame::kScreenZ) {
                name = child->typeName();
                break;
            }
        }
    }
    return arrayOf(env, name);
}

// Identities, to tell whether the running scene and the application are still the same objects.
JNIEXPORT jlong JNICALL Java_com_tilo_vestiro2_BridgeProbe_runningScene(JNIEnv*, jclass)
{
    return static_cast<jlong>(reinterpret_cast<std::uintptr_t>(engine::Director::shared().getRunningScene()));
}

JNIEXPORT jlong JNICALL Java_com_tilo_vestiro2_BridgeProbe_application(JNIEnv*, jclass)
{
    return static_cast<jlong>(reinterpret_cast<std::uintptr_t>(engine::Application::shared()));
}

JNIEXPORT jdouble JNICALL Java_com_tilo_vestiro2_BridgeProbe_gameTime(JNIEnv*, jclass)
{
    return engine::Director::shared().getTotalTime();
}

namespace {

// A digest of RGBA pixels (FNV-1a over their bytes), and how many are not black; 0 and 0 when
// there are none.
jlongArray digestOf(JNIEnv* env, const std::vector<std::uint8_t>& rgba)
{
    jlong result[2] = {0, 0};
    if (!rgba.empty()) {
        std::uint64_t digest = 14695981039346656037ull;
        for (const std::uint8_t byte : rgba) {
            digest = (digest ^ byte) * 1099511628211ull;
        }
        jlong painted = 0;
        for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
            painted += (rgba[i] | rgba[i + 1] | rgba[i + 2]) != 0;
        }
        result[0] = static_cast<jlong>(digest);
        result[1] = painted;
    }
    jlongArray array = env->NewLongArray(2);
    env->SetLongArrayRegion(array, 0, 2, result);
    return array;
}

// The phone host's drawing surface and its context, as a GLSurfaceView would make them: a pbuffer
// here, current on the calling thread (the host's drawing thread).
std::unique_ptr<engine::EglContext>& hostSurface()
{
    static auto* surface = new std::unique_ptr<engine::EglContext>;
    return *surface;
}

} // namespace

// The last frame the host's renderer drew, as it reads it back.
JNIEXPORT jlongArray JNICALL Java_com_tilo_vestiro2_BridgeProbe_lastFrame(JNIEnv* env, jclass)
{
    std::vector<std::uint8_t> rgba;
    engine::Renderer* renderer = HostRenderer::shared().renderer();
    if (!renderer || !renderer->readFrame(rgba)) {
        rgba.clear();
    }
    return digestOf(env, rgba);
}

JNIEXPORT jboolean JNICALL Java_com_tilo_vestiro2_BridgeProbe_makeHostSurface(JNIEnv*, jclass, jint width, jint height)
{
    std::string error;
    hostSurface() = engine::EglContext::create(width, height, &error);
    if (!hostSurface()) {
        std::fprintf(stderr, "no pbuffer for the host's surface: %s\n", error.c_str());
    }
    return hostSurface() ? JNI_TRUE : JNI_FALSE;
}

// The host's surface and context go away, as when a phone pauses the game: none is current.
JNIEXPORT void JNICALL Java_com_tilo_vestiro2_BridgeProbe_loseHostSurface(JNIEnv*, jclass)
{
    hostSurface().reset();
}

// What the host's surface shows: the pixels it would present.
JNIEXPORT jlongArray JNICALL Java_com_tilo_vestiro2_BridgeProbe_hostSurface(JNIEnv* env, jclass)
{
    std::vector<std::uint8_t> rgba;
    if (!hostSurface() || !hostSurface()->readSurface(rgba)) {
        rgba.clear();
    }
    return digestOf(env, rgba);
}

JNIEXPORT jboolean JNICALL Java_com_tilo_vestiro2_BridgeProbe_drawsWithHostContext(JNIEnv*, jclass)
{
    return HostRenderer::shared().drawsWithHostContext() ? JNI_TRUE : JNI_FALSE;
}

} // extern "C"
