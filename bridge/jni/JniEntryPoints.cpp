// The functions of the phone library that the Java host calls by name: the library load, which
// keeps the VM for the host binding, and the offer wall's coin report.
#include "bridge/AndroidHelper.h"
#include "bridge/jni/JniSupport.h"

#include <jni.h>

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/)
{
    JniSupport::setJavaVM(vm);
    return JNI_VERSION_1_4;
}

// The host calls this on whatever thread its offer wall reports on; AndroidHelper queues it.
extern "C" JNIEXPORT void JNICALL Java_com_tilo_vestiro2_LanLanAndroid_onJFQConsumeOver(JNIEnv* /*env*/,
                                                                                     jclass /*hostClass*/,
                                                                                     jint coins)
{
    AndroidHelper::onJFQConsumeOver(static_cast<int>(coins));
}
