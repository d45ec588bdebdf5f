#pragma once
// ScratchData: what every benchmark of the real game starts from: the game's diagnostics kept
// out of the timed output, a data folder of its own, "vestiro-bench-NAME-PID" (so that two
// programs run at once keep apart), the generated assets, the settings read from that folder, a
// fixed clock and a host that answers every parameter with the empty text. All of it is undone
// when it goes, the folder removed. Header-only; main thread only.
#include "platform/base/LocalClock.h"
#include "platform/base/Log.h"
#include "platform/host/Host.h"
#include "platform/io/FileUtils.h"
#include "platform/store/SettingsStore.h"

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace benchsupport {

class QuietHost : public engine::HostServices {
public:
    bool callMethod(const std::string&) override { return true; }
    std::optional<std::string> getParam(const std::string&) override { return ""; }
    bool shareWithJpg(const std::string&) override { return true; }
};

struct ScratchData {
    std::filesystem::path folder;
    engine::LogSink previousSink;

    explicit ScratchData(const std::string& name)
    {
        using namespace engine;
        previousSink = setLogSink([](const std::string&) {});
        folder = std::filesystem::temp_directory_path() / ("vestiro-bench-" + name + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        FileUtils::shared().setWritablePath(folder.string());
        FileUtils::shared().setSearchPaths({VESTIRO_ASSET_DIR});
        SettingsStore::shared().reload();
        LocalClock::shared().startAt(*LocalClock::parse("2026-03-10 10:00"));
        Host::shared().setServices(std::make_unique<QuietHost>());
    }
    ~ScratchData()
    {
        engine::Host::shared().setServices(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        engine::setLogSink(previousSink);
    }
    ScratchData(const ScratchData&) = delete;
    ScratchData& operator=(const ScratchData&) = delete;
};

} // namespace benchsupport
