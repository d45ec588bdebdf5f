#pragma once
// JniHostServices: the host services of the phone library, the static methods of the Java class
// "com/tilo/vestiro2/LanLanAndroid". JNI_OnLoad installs them in engine::Host, the same seam
// the desktop program fills with its own host, so the game reaches either through one path.
// Class and method are looked up by name on every call, so no reference to the host is held
// between calls. Game thread.
#include "platform/host/Host.h"

class JniHostServices : public engine::HostServices {
public:
    bool callMethod(const std::string& command) override;
    std::optional<std::string> getParam(const std::string& name) override;
    bool shareWithJpg(const std::string& path) override;
};
