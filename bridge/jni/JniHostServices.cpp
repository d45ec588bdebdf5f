// An exception thrown by the host is logged and cleared; the method was found, so the command
// counts as sent.
#include "bridge/jni/JniHostServices.h"

#include "bridge/jni/JniSupport.h"

namespace {

constexpr const char* kHostClass = "com/tilo/vestiro2/LanLanAndroid";
constexpr const char* kTextToNothing = "(Ljava/lang/String;)V";
constexpr const char* kTextToText = "(Ljava/lang/String;)Ljava/lang/String;";

// Calls a host method taking one text and returning nothing; false when it is missing.
bool callWithText(const char* methodName, const std::string& argument)
{
    JniStaticMethod method;
    if (!JniSupport::getStaticMethodInfo(method, kHostClass, methodName, kTextToNothing)) {
        return false;
    }
    jstring text = JniSupport::newStringUtf8(method.env, argument);
    if (text) {
        method.env->CallStaticVoidMethod(method.classID, method.methodID, text);
        JniSupport::clearException(method.env, methodName);
        method.env->DeleteLocalRef(text);
    }
    return true;
}

} // namespace

bool JniHostServices::callMethod(const std::string& command)
{
    return callWithText("callMethod", command);
}

bool JniHostServices::shareWithJpg(const std::string& path)
{
    return callWithText("shareWithJpg", path);
}

std::optional<std::string> JniHostServices::getParam(const std::string& name)
{
    JniStaticMethod method;
    if (!JniSupport::getStaticMethodInfo(method, kHostClass, "getParam", kTextToText)) {
        return std::nullopt;
    }
    JNIEnv* env = method.env;
    jstring text = JniSupport::newStringUtf8(env, name);
    if (!text) {
        return std::string();
    }
    auto value = static_cast<jstring>(env->CallStaticObjectMethod(method.classID, method.methodID, text));
    env->DeleteLocalRef(text);
    if (JniSupport::clearException(env, "getParam")) {
        return std::string();
    }
    // A null answer, like an empty one, reads as the empty text: callers compare it directly.
    std::string bytes = jstringTostring(env, value).value_or(std::string());
    env->DeleteLocalRef(value);
    return bytes;
}
