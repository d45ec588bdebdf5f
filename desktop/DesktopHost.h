#pragma once
// DesktopHost: the host services of the desktop program, standing in for the phone's host
// application. Every call is printed on standard output as one line ("host: callMethod
// showBanner", "host: getParam JFQ -> 0,0,0,0", "host: shareWithJpg PATH"), parameters are
// answered from the defaults below or the command line's --param, sharing copies the picture
// into a pictures folder under a time-stamped name (or nowhere: headless runs keep to their data
// folder unless told otherwise), and "showBanner" fills the band under the design with the
// desktop's own strip (DesktopBanner) for the rest of the run. Main thread only.
#include "platform/host/Host.h"

#include <map>
#include <string>

namespace desktop {

class DesktopHost : public engine::HostServices {
public:
    // Shared pictures go to the player's pictures folder (picturesDir()) unless told otherwise.
    explicit DesktopHost(const std::map<std::string, std::string>& overrides = {});
    ~DesktopHost() override;

    bool callMethod(const std::string& command) override;
    std::optional<std::string> getParam(const std::string& name) override;
    bool shareWithJpg(const std::string& path) override;

    // The parameters a phone host answers when nothing is configured: no offer wall, no
    // cross-promotion, sharing available.
    static std::map<std::string, std::string> defaultParams();
    // The XDG pictures folder: $XDG_PICTURES_DIR when set, else the one user-dirs.dirs names,
    // else ~/Pictures.
    static std::string picturesDir();

    // Where sharing copies pictures; empty keeps them where the game saved them.
    void setPicturesFolder(std::string folder) { picturesFolder_ = std::move(folder); }

private:
    void showBanner();

    std::map<std::string, std::string> params_;
    std::string picturesFolder_;
    bool bannerShown_ = false;
};

} // namespace desktop
