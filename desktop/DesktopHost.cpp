/*
 * Answers the game's host calls from a parameter table, a folder name and a banner flag. The
 * constructor fills the table and looks up the pictures folder once; setPicturesFolder can replace
 * that folder before a picture is shared. showBanner hands a DesktopBanner to the director, and
 * the destructor takes it away again.
 */
#include "desktop/DesktopHost.h"

#include "desktop/DesktopBanner.h"

#include "platform/base/LocalClock.h"
#include "platform/base/Log.h"
#include "platform/director/Director.h"
#include "platform/io/FileUtils.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace desktop {

namespace {

std::string home()
{
    const char* home = std::getenv("HOME");
    // With HOME unset or empty, paths become relative to the working directory, and picturesDir()
    // ends up with "./Pictures".
    return home && *home ? home : ".";
}

void printLine(const std::string& line)
{
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
    // Flushed per line, as standard output sent to a pipe or file is otherwise held back in a
    // buffer.
    std::fflush(stdout);
}

} // namespace

std::map<std::string, std::string> DesktopHost::defaultParams()
{
    return {{"JFQ", "0,0,0,0"}, {"JFQ2", "0"},      {"JFQ3", "0"},
            {"JFQ4", "0"},      {"moregames", "0"}, {"Wechat", "1"}};
}

DesktopHost::DesktopHost(const std::map<std::string, std::string>& overrides)
    : params_(defaultParams()), picturesFolder_(picturesDir())
{
    // An override replaces the default of the same name or adds a new one; {"JFQ2", "5"} changes
    // that entry alone.
    for (const auto& [name, value] : overrides) {
        params_[name] = value;
    }
}

DesktopHost::~DesktopHost()
{
    engine::Director& director = engine::Director::shared();
    // The flag alone is not enough: it is also set when no banner could be made, and the overlay
    // may since have been replaced by something else.
    if (bannerShown_ && dynamic_cast<DesktopBanner*>(director.getHostOverlay())) {
        director.setHostOverlay(nullptr);
    }
}

bool DesktopHost::callMethod(const std::string& command)
{
    printLine("host: callMethod " + command);
    if (command == "showBanner") {
        showBanner();
    }
    return true;
}

void DesktopHost::showBanner()
{
    // A phone's banner, once asked for, stays; every later entry of the main screen asks again.
    if (bannerShown_) {
        return;
    }
    // Set before the attempt, so a window without a band or a missing picture is not tried again
    // at each request.
    bannerShown_ = true;
    if (DesktopBanner* banner = DesktopBanner::create(engine::Director::shared().getWinSize())) {
        engine::Director::shared().setHostOverlay(banner);
    }
}

std::optional<std::string> DesktopHost::getParam(const std::string& name)
{
    auto found = params_.find(name);
    // An unknown name is answered with an empty text, never with none.
    const std::string value = found == params_.end() ? std::string() : found->second;
    printLine("host: getParam " + name + " -> " + value);
    return value;
}

std::string DesktopHost::picturesDir()
{
    if (const char* set = std::getenv("XDG_PICTURES_DIR"); set && *set == '/') {
        return set;
    }
    // user-dirs.dirs holds lines such as XDG_PICTURES_DIR="$HOME/Bilder".
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const std::string configDir = config && *config == '/' ? std::string(config) : home() + "/.config";
    std::ifstream dirs(configDir + "/user-dirs.dirs");
    std::string line;
    // If the file cannot be opened, the loop does not run and the default at the end applies.
    while (std::getline(dirs, line)) {
        const std::string key = "XDG_PICTURES_DIR=";
        if (line.rfind(key, 0) != 0) {
            continue;
        }
        std::string value = line.substr(key.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
            value = value.substr(1, value.size() - 2);
        }
        // Only a leading $HOME is expanded: with HOME=/home/me, "$HOME/Bilder" loses its first
        // five characters and becomes "/home/me/Bilder".
        if (value.rfind("$HOME", 0) == 0) {
            value = home() + value.substr(5);
        }
        // A pictures folder equal to the home folder means "not configured" to XDG.
        if (!value.empty() && value.front() == '/' && value != home() && value != home() + "/") {
            // The first acceptable line wins; a rejected one only moves the search on to the next.
            return value;
        }
    }
    return home() + "/Pictures";
}

bool DesktopHost::shareWithJpg(const std::string& path)
{
    printLine("host: shareWithJpg " + path);
    if (picturesFolder_.empty()) {
        engine::logInfo("HOST: the shared picture stays at %s (no pictures folder: --pictures-dir DIR)",
                        path.c_str());
        return true;
    }
    namespace fs = std::filesystem;
    const std::string& folder = picturesFolder_;
    std::error_code error;
    // A failure here does not throw; it shows up when copy_file below cannot write into the
    // folder.
    fs::create_directories(folder, error);
    const std::tm now = engine::LocalClock::shared().now();
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &now);
    std::string target = folder + "/vestiro-" + stamp + ".jpg";
    // The stamp counts whole seconds, so a second picture within the same second gets "-2", a
    // third "-3". This matters because copy_file, called without options, refuses an existing
    // target.
    for (int n = 2; fs::exists(target, error); ++n) {
        target = folder + "/vestiro-" + stamp + "-" + std::to_string(n) + ".jpg";
    }
    if (!fs::copy_file(path, target, error)) {
        engine::log("HOST: the shared picture %s could not be copied to %s: %s", path.c_str(), folder.c_str(),
                    error.message().c_str());
        return true; // the host has the method; what it did with the picture is its own affair
    }
    engine::logInfo("HOST: shared picture saved as %s", target.c_str());
    return true;
}

} // namespace desktop
