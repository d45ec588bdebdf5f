// The Android-only seam of the phone library: the game's assets are packaged in the application
// and read through the asset manager. The engine reads files by path (pictures, fonts, sounds,
// property lists), so the packaged files are unpacked once per version of the application into
// a folder of the application's own, listed by "assets.index" (written by the Gradle build),
// and the search path points there. Also the phone's log and sound: log lines go to logcat,
// and SDL_mixer plays the music and effects through OpenSL ES. Compiled only for Android (see
// ../../../CMakeLists.txt); called on the renderer's drawing thread before the first surface.
#include "platform/audio/Audio.h"
#include "platform/audio/MixerAudio.h"
#include "platform/base/Log.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/FileUtils.h"

#include <SDL.h>
#include <android/asset_manager.h>
#include <android/asset_manager_jni.h>
#include <android/log.h>
#include <jni.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string textOf(JNIEnv* env, jstring text)
{
    const char* chars = env->GetStringUTFChars(text, nullptr);
    std::string copy = chars ? chars : "";
    env->ReleaseStringUTFChars(text, chars);
    return copy;
}

bool readAsset(AAssetManager* manager, const std::string& name, std::string& bytes)
{
    AAsset* asset = AAssetManager_open(manager, name.c_str(), AASSET_MODE_STREAMING);
    if (!asset) {
        return false;
    }
    bytes.clear();
    char buffer[64 * 1024];
    for (int got = AAsset_read(asset, buffer, sizeof buffer); got > 0;
         got = AAsset_read(asset, buffer, sizeof buffer)) {
        bytes.append(buffer, std::size_t(got));
    }
    AAsset_close(asset);
    return true;
}

// A name from the index that stays inside the folder: relative, without "..".
bool safeName(const std::string& name)
{
    if (name.empty() || name.front() == '/') {
        return false;
    }
    for (const auto& part : std::filesystem::path(name)) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}

bool unpack(AAssetManager* manager, const std::filesystem::path& folder, int version)
{
    const std::filesystem::path stamp = folder / ".unpacked";
    std::ifstream stampIn(stamp);
    int unpacked = -1;
    if (stampIn >> unpacked && unpacked == version) {
        return true;
    }
    std::string index;
    if (!readAsset(manager, "assets.index", index)) {
        engine::log("ASSETS: the application has no assets.index; it was built without its assets");
        return false;
    }
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    std::istringstream lines(index);
    std::string bytes;
    int count = 0;
    for (std::string name; std::getline(lines, name);) {
        if (name.empty()) {
            continue;
        }
        if (!safeName(name) || !readAsset(manager, name, bytes)) {
            engine::log("ASSETS: %s is listed but cannot be read", name.c_str());
            continue;
        }
        const std::filesystem::path target = folder / name;
        std::filesystem::create_directories(target.parent_path(), error);
        // Plain writes: a thousand synced files would take seconds, and the stamp below tells a
        // finished copy from a cut one.
        std::ofstream out(target, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), std::streamsize(bytes.size()));
        if (!out.flush()) {
            engine::log("ASSETS: %s cannot be unpacked (is the phone full?)", name.c_str());
            return false;
        }
        ++count;
    }
    engine::log("ASSETS: %d files unpacked for version %d", count, version);
    // The stamp last: a copy cut short by the phone is made again at the next start.
    return engine::writeFileAtomically(stamp.string(), std::to_string(version), nullptr);
}

} // namespace

extern "C" JNIEXPORT jstring JNICALL Java_com_tilo_vestiro2_VestiroRenderer_nativeUnpackAssets(
    JNIEnv* env, jclass, jobject assets, jstring folder, jint version)
{
    engine::setLogSink(
        [](const std::string& line) { __android_log_write(ANDROID_LOG_INFO, "Vestiro", line.c_str()); });
    const std::filesystem::path where = textOf(env, folder);
    AAssetManager* manager = AAssetManager_fromJava(env, assets);
    if (!manager || !unpack(manager, where, int(version))) {
        engine::log("ASSETS: the game's pictures and sounds are not there; it will show little");
    }
    // SDL's own Android audio needs its Java activity, which this host does not have; OpenSL ES
    // is native. The application's background and foreground pause and resume the music.
    SDL_setenv("SDL_AUDIODRIVER", "openslES", 1);
    engine::Audio::shared().setBackend(std::make_unique<engine::MixerAudio>(false));
    return env->NewStringUTF(where.string().c_str());
}
