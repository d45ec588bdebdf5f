#pragma once
// DesktopHost: the host services of the desktop program, standing in for the phone's host
// application. Every call is printed on standard output as one line ("host: callMethod
// showBanner", "host: getParam JFQ -> 0,0,0,0", "host: shareWithJpg PATH"), parameters are
// answered from the defaults below or the command line's --param, and sharing copies the
// picture into the user's pictures folder under a time-stamped name. Main thread only.
#include "platform/host/Host.h"

#include <map>
#include <string>

namespace desktop {

class DesktopHost : public engine::HostServices {
public:
    explicit DesktopHost(const std::map<std::string, std::string>& overrides = {});

    bool callMethod(const std::string& command) override;
    std::optional<std::string> getParam(const std::string& name) override;
    bool shareWithJpg(const std::string& path) override;

    // The parameters a phone host answers when nothing is configured: no offer wall, no
    // cross-promotion, sharing available.
    static std::map<std::string, std::string> defaultParams();
    // The XDG pictures folder (from user-dirs.dirs), else ~/Pictures.
    static std::string picturesDir();

private:
    std::map<std::string, std::string> params_;
};

} // namespace desktop
