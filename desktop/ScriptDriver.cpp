#include "desktop/ScriptDriver.h"

#include "platform/base/LocalClock.h"
#include "platform/host/Host.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

namespace desktop {

namespace {

// Longest wait or drag a line may ask for: an hour of game time is already 216000 frames.
constexpr double kMaxSeconds = 3600;

std::string trim(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

std::vector<std::string> words(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string word; in >> word;) {
        out.push_back(word);
    }
    return out;
}

bool parseNumber(const std::string& text, float& value)
{
    char* end = nullptr;
    errno = 0;
    const double parsed = std::strtod(text.c_str(), &end);
    if (text.empty() || errno != 0 || *end != '\0' || !std::isfinite(parsed) || std::fabs(parsed) > 1e7) {
        return false;
    }
    value = float(parsed);
    return true;
}

bool parseNumbers(const std::vector<std::string>& args, std::size_t first, std::size_t count, float* out,
                  std::string& reason)
{
    for (std::size_t i = 0; i < count; ++i) {
        if (!parseNumber(args[first + i], out[i])) {
            reason = "bad number \"" + args[first + i] + "\"";
            return false;
        }
    }
    return true;
}

int framesFor(float seconds)
{
    return int(std::lround(double(seconds) * 60.0));
}

bool parseSeconds(const std::string& text, float& seconds, std::string& reason)
{
    if (!parseNumber(text, seconds) || seconds < 0 || seconds > kMaxSeconds) {
        reason = "bad number of seconds \"" + text + "\" (0 to 3600)";
        return false;
    }
    return true;
}

} // namespace

void ScriptDriver::frames(int count)
{
    for (int i = 0; i < count; ++i) {
        target_.frame(kFrame);
    }
}

bool ScriptDriver::runLine(const std::string& rawLine, std::string& reason)
{
    const std::string line = trim(rawLine);
    if (line.empty() || line[0] == '#') {
        return true;
    }
    const std::vector<std::string> args = words(line);
    const std::string& command = args[0];
    const std::string rest = trim(line.substr(command.size()));
    auto expect = [&](std::size_t low, std::size_t high) {
        const std::size_t given = args.size() - 1;
        if (given < low || given > high) {
            reason =
                command + " takes " +
                (low == high ? std::to_string(low) : std::to_string(low) + " or " + std::to_string(high)) +
                (high == 1 ? " value" : " values") + ", " + std::to_string(given) + " given";
            return false;
        }
        return true;
    };

    if (command == "wait") {
        float seconds = 0;
        if (!expect(1, 1) || !parseSeconds(args[1], seconds, reason)) {
            return false;
        }
        frames(framesFor(seconds));
        return true;
    }
    if (command == "tap") {
        float p[2];
        if (!expect(2, 2) || !parseNumbers(args, 1, 2, p, reason)) {
            return false;
        }
        const int id = nextTouch_++;
        target_.touchBegan(id, p[0], p[1]);
        frames(1);
        target_.touchEnded(id, p[0], p[1]);
        return true;
    }
    if (command == "drag") {
        float p[4];
        float seconds = kDefaultDragSeconds;
        if (!expect(4, 5) || !parseNumbers(args, 1, 4, p, reason) ||
            (args.size() == 6 && !parseSeconds(args[5], seconds, reason))) {
            return false;
        }
        const int id = nextTouch_++;
        const int steps = std::max(1, framesFor(seconds));
        target_.touchBegan(id, p[0], p[1]);
        for (int step = 1; step <= steps; ++step) {
            frames(1);
            const float k = float(step) / float(steps);
            target_.touchMoved(id, p[0] + (p[2] - p[0]) * k, p[1] + (p[3] - p[1]) * k);
        }
        frames(1);
        target_.touchEnded(id, p[2], p[3]);
        return true;
    }
    if (command == "shot" || command == "tree" || command == "settings") {
        if (rest.empty()) {
            reason = command + " needs a file";
            return false;
        }
        std::string error;
        const bool ok = command == "shot"   ? target_.writeShot(rest, error)
                        : command == "tree" ? target_.writeTree(rest, error)
                                            : target_.writeSettings(rest, error);
        if (!ok) {
            reason = "cannot write " + rest + (error.empty() ? "" : ": " + error);
        }
        return ok;
    }
    if (command == "time") {
        const auto moment = engine::LocalClock::parse(rest);
        if (!moment) {
            reason = "time needs YYYY-MM-DD HH:MM, not \"" + rest + "\"";
            return false;
        }
        engine::LocalClock::shared().startAt(*moment);
        return true;
    }
    if (command == "coins") {
        if (!expect(1, 1)) {
            return false;
        }
        char* end = nullptr;
        errno = 0;
        const long coins = std::strtol(args[1].c_str(), &end, 10);
        if (*end != '\0' || errno != 0 || coins < INT_MIN || coins > INT_MAX) {
            reason = "bad number of coins \"" + args[1] + "\"";
            return false;
        }
        // The phone host calls back on a thread of its own; so does this one.
        std::thread([coins] { engine::Host::shared().reportCoins(int(coins)); }).join();
        return true;
    }
    if (command == "background" || command == "foreground") {
        if (!expect(0, 0)) {
            return false;
        }
        command == "background" ? target_.enterBackground() : target_.enterForeground();
        return true;
    }
    if (command == "reset-context") {
        if (!expect(0, 0)) {
            return false;
        }
        std::string error;
        if (!target_.resetContext(error)) {
            reason = "the drawing context could not be made again" + (error.empty() ? "" : ": " + error);
            return false;
        }
        return true;
    }
    if (command == "echo") {
        std::fprintf(out_, "%s\n", rest.c_str());
        std::fflush(out_);
        return true;
    }
    reason = "unknown command \"" + command + "\"";
    return false;
}

bool ScriptDriver::run(const std::string& script, std::string& failure)
{
    std::istringstream lines(script);
    std::string line;
    for (int number = 1; !target_.stopped() && std::getline(lines, line); ++number) {
        std::string reason;
        if (!runLine(line, reason)) {
            failure = "script:" + std::to_string(number) + ": " + reason;
            return false;
        }
    }
    return true;
}

bool ScriptDriver::runFile(const std::string& path, std::string& failure)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    // Not `text << in.rdbuf()` alone: it fails on a file with nothing in it, and an empty script
    // is a script that does nothing.
    if (!in || (in.peek() != std::ifstream::traits_type::eof() && !(text << in.rdbuf())) || in.bad()) {
        failure = "script:0: cannot read " + path;
        return false;
    }
    return run(text.str(), failure);
}

} // namespace desktop
