#pragma once
// HostBinding: the three static host methods as AndroidHelper reaches them, one binding per
// program, chosen when the program is linked:
//   bridge/DesktopHostBinding.cpp  the desktop host (engine::Host); in the game library, so the
//                                  desktop program and every test get it;
//   bridge/jni/JniHostBinding.cpp  the Java class through JNI; linked into the phone library
//                                  ahead of the game library, so the desktop binding's object is
//                                  never taken from the archive (were it taken, the link would
//                                  fail on the duplicate definitions rather than pick one).
// Each answer says whether the host has the method; the logging is AndroidHelper's.
// Game thread.
#include <optional>
#include <string>

class HostBinding {
public:
    static bool callMethod(const std::string& command);                  // false: no such method
    static std::optional<std::string> getParam(const std::string& name); // none: no such method
    static bool shareWithJpg(const std::string& path);                   // false: no such method
};
