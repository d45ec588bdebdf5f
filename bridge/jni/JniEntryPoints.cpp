// The functions of the phone library that the Java host calls by name: the library load, which
// keeps the VM and installs the Java host as the game's host services; the natives of the host's renderer class
// "com/tilo/vestiro2/VestiroRenderer" (its drawing thread: folders, surfaces, frames, touches,
// pause and resume, all handed to HostRenderer); and the offer wall's coin report.
//
// The renderer class as the host declares it:
//     static native void nativeSetFolders(String assetFolder, String dataFolder);
//     static native boolean nativeInit(int width, int height);     // each new drawing surface
//     static native void nativeRender(long frameTimeNanos);        // each frame
//     static native void nativeTouchesBegin(int id, float x, float y);   // view points, y down
//     static native void nativeTouchesMove(int id, float x, float y);
//     static native void nativeTouchesEnd(int id, float x, float y);
//     static native void nativeTouchesCancel(int id, float x, float y);
//     static native boolean nativeKeyBack();                       // true: the game used it
//     static native void nativeOnPause();
//     static native void nativeOnResume();
#include "bridge/AndroidHelper.h"
#include "bridge/jni/HostRenderer.h"
#include "bridge/jni/JniHostServices.h"
#include "bridge/jni/JniSupport.h"

#include <jni.h>

#include <memory>

namespace {

std::string textOf(JNIEnv* env, jstring text)
{
    return jstringTostring(env, text).value_or(std::string());
}

void touch(HostRenderer::TouchPhase phase, jint id, jfloat x, jfloat y)
{
    HostRenderer::shared().touch(phase, static_cast<int>(id), static_cast<float>(x), static_cast<float>(y));
}

} // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/)
{
    JniSupport::setJavaVM(vm);
    engine::Host::shared().setServices(std::make_unique<JniHostServices>());
    return JNI_VERSION_1_4;
}

JNIEXPORT void JNICALL Java_com_tilo_vestiro2_VestiroRenderer_nativeSetFolders(JNIEnv* env, jclass,
                                                                               jstring assetFolder,
                                                                               jstring dataFolder)
{
    HostRenderer::shared().setFolders(textOf(env, assetFolder), textOf(env, dataFolder));
}

JNIEXPORT jboolean JNICALL Java_com_tilo_vestiro2_VestiroRenderer_nativeInit(JNIEnv*, jclass, jint width,
                                                                             jint height)
{
    return HostRenderer::shared().surfaceCreated(static_cast<int>(width), static_cast<int>(height))
               ? JNI_TRUE
               : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_com_tilo_vestiro2_VestiroRenderer_nativeRender(JNIEnv*, jclass,
                                                                           jlong frameTimeNanos)
{
    HostRenderer::shared().drawFrame(static_cast<std::int64_t>(frameTimeNanos));
}

JNIEXPORT void JNICALL Java_com_tilo_vestiro2_VestiroRenderer_nativeTouchesBegin(JNIEnv*, jclass, jint id,
                                                                                 jfloat x, jfloat y)
{
    touch(HostRenderer::TouchPhase::Began, id, x, y);
}

JNIEXPORT void JNICALL Java_com_tilo_vestiro2_VestiroRenderer_nativeTouchesMove(JNIEnv*, jclass, jint id,
                                                                                jfloat x, jfloat y)
{
    touch(HostRenderer::TouchPhase::Moved, id, x, y);
}

JNIEXPORT void JNICALL Java_com_tilo_vestiro2_VestiroRenderer_nativeTouchesEnd(JNIEnv*, jclass, jint id,
                                                                               jfloat x, jfloat y)
{
    touch(HostRenderer::TouchPhase::Ended, id, x, y);
}

JNIEXPORT void JNICALL Java_com_tilo_vestiro2_VestiroRenderer_nativeTouchesCancel(JNIEnv*, jclass, jint id,
                                                                                  jfloat x, jfloat y)
{
    touch(HostRenderer::TouchPhase::Cancelled, id, x, y);
}

JNIEXPORT jboolean JNICALL Java_com_tilo_vestiro2_VestiroRenderer_nativeKeyBack(JNIEnv*, jclass)
{
    return HostRenderer::shared().backKey() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_com_tilo_vestiro2_VestiroRenderer_nativeOnPause(JNIEnv*, jclass)
{
    HostRenderer::shared().pause();
}

JNIEXPORT void JNICALL Java_com_tilo_vestiro2_VestiroRenderer_nativeOnResume(JNIEnv*, jclass)
{
    HostRenderer::shared().resume();
}

// The host calls this on whatever thread its offer wall reports on; AndroidHelper queues it.
JNIEXPORT void JNICALL Java_com_tilo_vestiro2_LanLanAndroid_onJFQConsumeOver(JNIEnv* /*env*/,
                                                                             jclass /*hostClass*/, jint coins)
{
    AndroidHelper::onJFQConsumeOver(static_cast<int>(coins));
}

} // extern "C"
