#pragma once
// JniSupport: what the phone library needs to call its Java host: the Java VM kept from
// JNI_OnLoad, the JNIEnv of the calling thread (a thread the VM does not know is attached on its
// first call and detached when it ends), the look-up of a static method by class name, method
// name and type descriptor, Java exceptions cleared and logged instead of left pending, and
// text in both directions as standard UTF-8. Any thread; each JNIEnv only on its own thread.
#include <jni.h>

#include <optional>
#include <string>

// A static Java method found by JniSupport::getStaticMethodInfo. Holds a local reference to the
// class, deleted with it, so that calls made from a long native loop do not fill the thread's
// local reference table.
struct JniStaticMethod {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;
    jmethodID methodID = nullptr;

    JniStaticMethod() = default;
    JniStaticMethod(const JniStaticMethod&) = delete;
    JniStaticMethod& operator=(const JniStaticMethod&) = delete;
    ~JniStaticMethod();
};

class JniSupport {
public:
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();
    // The calling thread's JNIEnv; none (logged) before JNI_OnLoad or when attaching fails.
    static JNIEnv* getEnv();

    // Looks the class up by name and its static method by name and descriptor. False when either
    // is missing; the Java exception the failed look-up raised is cleared, not left pending.
    static bool getStaticMethodInfo(JniStaticMethod& method, const char* className, const char* methodName,
                                    const char* descriptor);

    // A Java string of the UTF-8 text; malformed bytes become U+FFFD. (The VM's own NewStringUTF
    // takes its modified UTF-8, which mangles characters beyond the BMP such as emoji.)
    // None only when the VM is out of memory, with the exception cleared.
    static jstring newStringUtf8(JNIEnv* env, const std::string& text);

    // When a Java exception is pending: logs it with `what`, clears it and answers true.
    static bool clearException(JNIEnv* env, const char* what);
    // The same without the log line, for the exceptions a failed look-up raises: the caller
    // reports the missing method itself.
    static bool discardException(JNIEnv* env);
};

// The UTF-8 bytes of a Java string, asked of the string itself ("getBytes" in "utf-8"); none for
// a null string or one without bytes.
std::optional<std::string> jstringTostring(JNIEnv* env, jstring text);

// The UTF-16 units of UTF-8 text, as newStringUtf8 hands them to the VM.
std::u16string utf8ToUtf16(const std::string& text);
