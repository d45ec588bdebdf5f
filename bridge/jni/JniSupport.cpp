/*
 * Bridges native threads to the Java host: getEnv turns the stored VM into the calling thread's
 * JNIEnv, attaching the thread if needed, and getStaticMethodInfo builds on it to find a class and
 * method. Text crosses as UTF-16 on the way to Java and as a UTF-8 byte array on the way back.
 * Each look-up or call that may throw is followed by a check that clears the exception, because
 * most JNI functions must not be called while one is pending. setJavaVM has to run first; until
 * then getEnv returns null and look-ups fail.
 */
#include "bridge/jni/JniSupport.h"

#include "platform/base/Log.h"

#include <atomic>

namespace {

// Atomic because the thread that stores the VM need not be one of those that later read it in
// getEnv.
std::atomic<JavaVM*> javaVM{nullptr};

// Detaches, when its thread ends, a thread that getEnv attached: a thread that dies attached
// keeps the VM from shutting down.
struct AttachedThread {
    // Stays null on threads that Java started or that other code attached, so the destructor
    // leaves their attachment alone.
    JavaVM* vm = nullptr;
    ~AttachedThread()
    {
        if (vm) {
            vm->DetachCurrentThread();
        }
    }
};
thread_local AttachedThread attachedThread;

constexpr char16_t kReplacement = 0xFFFD;

} // namespace

// Must run on the thread that did the look-up, since both env and the local reference belong to
// it. After a failed look-up both fields are still null and nothing is deleted.
JniStaticMethod::~JniStaticMethod()
{
    if (env && classID) {
        env->DeleteLocalRef(classID);
    }
}

void JniSupport::setJavaVM(JavaVM* vm)
{
    javaVM = vm;
}

JavaVM* JniSupport::getJavaVM()
{
    return javaVM;
}

JNIEnv* JniSupport::getEnv()
{
    JavaVM* vm = javaVM;
    if (!vm) {
        engine::log("JNI: no Java VM, the library was not loaded by one");
        return nullptr;
    }
    void* env = nullptr;
    // Succeeds at once for a thread that is already attached, so the attach below happens once per
    // thread and not on each call.
    const jint status = vm->GetEnv(&env, JNI_VERSION_1_4);
    if (status == JNI_OK) {
        return static_cast<JNIEnv*>(env);
    }
    if (status == JNI_EDETACHED) {
        if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) == JNI_OK) {
            attachedThread.vm = vm;
            return static_cast<JNIEnv*>(env);
        }
        engine::log("JNI: this thread could not be attached to the Java VM");
        return nullptr;
    }
    engine::log("JNI: the Java VM does not offer version 1.4 (status %d)", static_cast<int>(status));
    return nullptr;
}

// Expects an empty method: its fields are written only after both look-ups succeed, and a class
// reference it already held would be overwritten without being deleted.
bool JniSupport::getStaticMethodInfo(JniStaticMethod& method, const char* className, const char* methodName,
                                     const char* descriptor)
{
    JNIEnv* env = getEnv();
    if (!env) {
        return false;
    }
    jclass classID = env->FindClass(className);
    if (discardException(env) || !classID) {
        return false;
    }
    jmethodID methodID = env->GetStaticMethodID(classID, methodName, descriptor);
    // From here on the class reference has no owner yet, so this failure path has to delete it by
    // hand.
    if (discardException(env) || !methodID) {
        env->DeleteLocalRef(classID);
        return false;
    }
    method.env = env;
    method.classID = classID;
    method.methodID = methodID;
    return true;
}

bool JniSupport::discardException(JNIEnv* env)
{
    if (!env->ExceptionCheck()) {
        return false;
    }
    env->ExceptionClear();
    return true;
}

bool JniSupport::clearException(JNIEnv* env, const char* what)
{
    if (!env->ExceptionCheck()) {
        return false;
    }
    jthrowable exception = env->ExceptionOccurred();
    // Cleared before toString is looked up and called, as neither is allowed with an exception
    // pending; the local reference keeps the throwable alive.
    env->ExceptionClear();
    std::string description = "a Java exception";
    if (exception) {
        jclass throwableClass = env->FindClass("java/lang/Throwable");
        jmethodID toString =
            throwableClass ? env->GetMethodID(throwableClass, "toString", "()Ljava/lang/String;") : nullptr;
        jstring text = toString ? static_cast<jstring>(env->CallObjectMethod(exception, toString)) : nullptr;
        // Describing the exception can itself throw. That second exception is dropped and the
        // general description stands.
        if (env->ExceptionCheck()) {
            env->ExceptionClear();
        } else if (const std::optional<std::string> bytes = jstringTostring(env, text)) {
            description = *bytes;
        }
        env->DeleteLocalRef(text);
        env->DeleteLocalRef(throwableClass);
        env->DeleteLocalRef(exception);
    }
    engine::log("JNI: %s: %s", what, description.c_str());
    return true;
}

// Decodes one sequence per turn. E2 82 41 breaks off after two bytes, giving one U+FFFD, and 41 is
// then read as "A". C0 80 decodes to 0, below the least value 0x80, so it also gives one U+FFFD.
std::u16string utf8ToUtf16(const std::string& text)
{
    std::u16string units;
    // Enough for the whole result: no sequence yields more units than it has bytes, four bytes
    // giving two.
    units.reserve(text.size());
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size) {
        const unsigned char lead = bytes[i];
        if (lead < 0x80) {
            units.push_back(lead);
            ++i;
            continue;
        }
        int length = 0;
        char32_t code = 0;
        char32_t least = 0; // the smallest code point of this length: shorter forms are overlong
        if ((lead & 0xE0) == 0xC0) {
            length = 2;
            code = lead & 0x1F;
            least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            code = lead & 0x0F;
            least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            code = lead & 0x07;
            least = 0x10000;
        }
        // Counts the lead byte, so even a stray continuation byte, whose length stays 0, moves the
        // reading on by one and the loop ends.
        int taken = 1;
        while (length > 0 && taken < length && i + taken < size && (bytes[i + taken] & 0xC0) == 0x80) {
            code = (code << 6) | (bytes[i + taken] & 0x3F);
            ++taken;
        }
        const bool valid = length > 0 && taken == length && code >= least && code <= 0x10FFFF &&
                           !(code >= 0xD800 && code <= 0xDFFF);
        if (!valid) {
            units.push_back(kReplacement);
            i += taken; // a broken sequence is replaced once, then reading goes on after it
            continue;
        }
        // Beyond 16 bits a surrogate pair is needed: U+1F600 less 0x10000 is 0xF600, whose upper
        // bits 0x3D give D83D and lower ten bits 0x200 give DE00.
        if (code >= 0x10000) {
            code -= 0x10000;
            units.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            units.push_back(static_cast<char16_t>(code));
        }
        i += taken;
    }
    return units;
}

// The result is a local reference that the caller deletes.
jstring JniSupport::newStringUtf8(JNIEnv* env, const std::string& text)
{
    const std::u16string units = utf8ToUtf16(text);
    jstring string =
        env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
    if (clearException(env, "new string")) {
        return nullptr;
    }
    return string;
}

std::optional<std::string> jstringTostring(JNIEnv* env, jstring text)
{
    if (!text) {
        return std::nullopt;
    }
    jclass stringClass = env->FindClass("java/lang/String");
    if (JniSupport::clearException(env, "java/lang/String") || !stringClass) {
        return std::nullopt;
    }
    jmethodID getBytes = env->GetMethodID(stringClass, "getBytes", "(Ljava/lang/String;)[B");
    // The method ID stays usable without this reference, because the VM does not unload
    // java.lang.String.
    env->DeleteLocalRef(stringClass);
    if (JniSupport::clearException(env, "getBytes") || !getBytes) {
        return std::nullopt;
    }
    jstring charset = env->NewStringUTF("utf-8");
    if (JniSupport::clearException(env, "utf-8") || !charset) {
        return std::nullopt;
    }
    auto array = static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, charset));
    env->DeleteLocalRef(charset);
    if (JniSupport::clearException(env, "getBytes") || !array) {
        return std::nullopt;
    }
    const jsize length = env->GetArrayLength(array);
    std::optional<std::string> bytes;
    if (length > 0) {
        // Sized before the copy, since GetByteArrayRegion writes straight into the string's
        // buffer. Zero bytes inside the text survive, as the length comes from the array.
        bytes.emplace(static_cast<std::size_t>(length), '\0');
        env->GetByteArrayRegion(array, 0, length, reinterpret_cast<jbyte*>(bytes->data()));
    }
    env->DeleteLocalRef(array);
    return bytes;
}
