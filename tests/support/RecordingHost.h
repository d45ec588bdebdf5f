#pragma once
// RecordingHost: the host application as tests play it. It answers the parameters of the map it
// is given, read when asked (so a test may change them as it goes), the empty text for the
// others, and records every call as "callMethod NAME", "getParam NAME", "shareWithJpg PATH".
// The map and the record belong to the test. Header-only; main thread only.
#include "platform/host/Host.h"

#include <map>
#include <string>
#include <vector>

namespace testsupport {

class RecordingHost : public engine::HostServices {
public:
    RecordingHost(const std::map<std::string, std::string>& params, std::vector<std::string>& calls)
        : params_(params), calls_(calls)
    {}

    bool callMethod(const std::string& command) override
    {
        calls_.push_back("callMethod " + command);
        return true;
    }
    std::optional<std::string> getParam(const std::string& name) override
    {
        calls_.push_back("getParam " + name);
        const auto found = params_.find(name);
        return found == params_.end() ? std::string() : found->second;
    }
    bool shareWithJpg(const std::string& path) override
    {
        calls_.push_back("shareWithJpg " + path);
        return true;
    }

private:
    const std::map<std::string, std::string>& params_;
    std::vector<std::string>& calls_;
};

} // namespace testsupport
