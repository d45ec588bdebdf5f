/*
 * Plays a text script against a running program, one line at a time. Text in memory, a file and
 * standard input all feed the same loop, which cuts a line of bounded length, has it carried out,
 * and flushes the output before it reads on. A command acts through the target, the shared clock
 * or the host, and hands back a reason when it fails; the loop adds the line number and stops.
 * Game time advances only through the frames that waiting, tapping and dragging ask for. Touch
 * ids, the output stream and the mark for a closed output are shared by all lines of one driver.
 */
#include "desktop/ScriptDriver.h"

#include "desktop/ShownText.h"
#include "platform/base/LocalClock.h"
#include "platform/host/Host.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <istream>
#include <streambuf>
#include <sstream>
#include <system_error>
#include <thread>
#include <vector>

#include <poll.h>
#include <unistd.h>

namespace desktop {

namespace {

// Longest wait or drag a line may ask for: an hour of game time is already 216000 frames.
constexpr double kMaxSeconds = 3600;

// Carriage returns are stripped too, so a script with CRLF line ends runs the same.
std::string trim(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Splits at white space and gives quotes no meaning, so commands whose argument may hold spaces
// work on the rest of the line instead.
std::vector<std::string> words(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string word; in >> word;) {
        out.push_back(word);
    }
    return out;
}

// Plain decimal only: [+-]digits[.digits][e[+-]digits]. strtod alone would also take
// hexadecimal, "inf" and "nan", which no script means.
bool isDecimal(const std::string& text)
{
    // Steps over one leading sign; from here on `i` is the first character not yet accepted.
    std::size_t i = text.empty() || (text[0] != '+' && text[0] != '-') ? 0 : 1;
    auto digits = [&] {
        const std::size_t from = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            ++i;
        }
        return i - from;
    };
    // Digits on either side of the point count together, so "5." and ".5" pass and "." alone does
    // not.
    std::size_t mantissa = digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0) {
        return false;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            ++i;
        }
        // An exponent needs digits of its own: "1e" and "1e+" are refused.
        if (digits() == 0) {
            return false;
        }
    }
    // Anything left over, as in "12px", makes the text no number.
    return i == text.size();
}

std::string inQuotes(const std::string& text)
{
    return "\"" + shownText(text) + "\"";
}

// Leaves `value` untouched on failure. Sizes beyond ten million are refused, which keeps the later
// conversions to float and to frame counts well within range.
bool parseNumber(const std::string& text, float& value)
{
    if (!isDecimal(text)) {
        return false;
    }
    char* end = nullptr;
    errno = 0;
    const double parsed = std::strtod(text.c_str(), &end);
    if (text.empty() || errno != 0 || *end != '\0' || !std::isfinite(parsed) || std::fabs(parsed) > 1e7) {
        return false;
    }
    value = float(parsed);
    return true;
}

// The caller must already have checked that args holds first + count entries, as nothing here
// looks at its size. On failure, `out` may be partly filled.
bool parseNumbers(const std::vector<std::string>& args, std::size_t first, std::size_t count, float* out,
                  std::string& reason)
{
    for (std::size_t i = 0; i < count; ++i) {
        if (!parseNumber(args[first + i], out[i])) {
            reason = "bad number " + inQuotes(args[first + i]);
            return false;
        }
    }
    return true;
}

// Rounds to the nearest frame: 0.2 s gives 12 frames, 0.01 s (0.6 of a frame) gives 1, and 0.005 s
// (0.3) gives none. The 3600 s limit keeps the result at 216000 or less.
int framesFor(float seconds)
{
    return int(std::lround(double(seconds) * 60.0));
}

bool parseSeconds(const std::string& text, float& seconds, std::string& reason)
{
    if (!parseNumber(text, seconds) || seconds < 0 || seconds > kMaxSeconds) {
        reason = "bad number of seconds " + inQuotes(text) + " (0 to 3600)";
        return false;
    }
    return true;
}

// tap-node's KEY=VALUE pairs into a query. A value is a word, or a text in double quotes that
// may hold spaces and the escapes \" \\ and \n (a label of two lines).
bool parseQuery(const std::string& text, NodeQuery& query, std::string& reason)
{
    std::size_t i = 0;
    bool any = false;
    while (true) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) {
            ++i;
        }
        if (i == text.size()) {
            break;
        }
        const std::size_t start = i;
        // The key ends at "=" or at a blank, so "tag =3" is refused: the blank comes before the
        // "=".
        while (i < text.size() && text[i] != '=' && text[i] != ' ' && text[i] != '\t') {
            ++i;
        }
        if (i == text.size() || text[i] != '=') {
            reason = "tap-node takes KEY=VALUE, not " + inQuotes(text.substr(start, i - start));
            return false;
        }
        const std::string key = text.substr(start, i - start);
        ++i;
        std::string value;
        if (i < text.size() && text[i] == '"') {
            bool closed = false;
            // Starts past the opening quote. On success `i` is left just behind the closing one,
            // where the check below expects it.
            for (++i; i < text.size(); ++i) {
                if (text[i] == '"') {
                    closed = true;
                    ++i;
                    break;
                }
                // A backslash followed by "n" gives a newline, and before another character it
                // gives that character, so \" does not end the value. A backslash that ends the
                // line is kept as text, and the value then fails for want of a closing quote.
                if (text[i] == '\\' && i + 1 < text.size()) {
                    const char next = text[++i];
                    value += next == 'n' ? '\n' : next;
                } else {
                    value += text[i];
                }
            }
            if (!closed) {
                reason = "the value of " + shownText(key) + " has no closing quote";
                return false;
            }
            // Without this, text="a"tag=3 would be read as two pairs run together.
            if (i < text.size() && text[i] != ' ' && text[i] != '\t') {
                reason = "a space must follow the closing quote of " + shownText(key);
                return false;
            }
        } else {
            // A bare value runs to the next blank and may be empty: "text=" asks for an empty
            // text.
            const std::size_t from = i;
            while (i < text.size() && text[i] != ' ' && text[i] != '\t') {
                ++i;
            }
            value = text.substr(from, i - from);
        }
        // Null stands both for "tag", which is a number and handled apart, and for an unknown key;
        // the next check tells them apart.
        std::optional<std::string>* field = key == "type"    ? &query.type
                                            : key == "image" ? &query.image
                                            : key == "text"  ? &query.text
                                                             : nullptr;
        if (!field && key != "tag") {
            reason = "unknown key " + shownText(key);
            return false;
        }
        // Looks at the optional, not at the text in it, so a key first given with an empty value
        // still counts as given.
        if (field ? field->has_value() : query.tag.has_value()) {
            reason = "key " + key + " given twice";
            return false;
        }
        if (field) {
            *field = value;
        } else {
            char* end = nullptr;
            errno = 0;
            const long tag = std::strtol(value.c_str(), &end, 10);
            // The range is tested on the long, because the query keeps an int and the cast below
            // would otherwise change the number.
            if (value.empty() || *end != '\0' || errno != 0 || tag < INT_MIN || tag > INT_MAX) {
                reason = "bad tag " + inQuotes(value);
                return false;
            }
            query.tag = int(tag);
        }
        any = true;
    }
    if (!any) {
        reason = "tap-node needs KEY=VALUE (type, tag, image or text)";
        return false;
    }
    return true;
}

// Standard input read straight from its descriptor: a read hands over what has come so far, so
// a line is carried out as soon as it is whole, however the input is buffered upstream. A read
// that fails marks the stream bad (the stream turns the exception into its badbit).
// While nothing comes, the target is told now and then, and a target that stopped ends the input.
class DescriptorBuffer : public std::streambuf {
public:
    // Borrows both the descriptor and the target: it does not close the first, and the second must
    // outlive it.
    DescriptorBuffer(int fd, DriverTarget& target) : fd_(fd), target_(target) {}

protected:
    // The stream calls this when its buffer is used up. It waits in short steps until there is
    // something to read, then takes what one read gives, up to 4096 bytes.
    int_type underflow() override
    {
        if (gptr() < egptr()) {
            return traits_type::to_int_type(*gptr());
        }
        while (true) {
            pollfd ready{fd_, POLLIN, 0};
            const int polled = ::poll(&ready, 1, kWaitMilliseconds);
            if (polled > 0 || (polled < 0 && errno != EINTR)) {
                break; // input, its end or an error: the read says which
            }
            // Reached when the wait timed out or a signal broke it off; neither is an error, so
            // the loop polls again unless the target has stopped.
            target_.waitingForInput();
            if (target_.stopped()) {
                return traits_type::eof();
            }
        }
        ssize_t n = 0;
        do {
            n = ::read(fd_, buffer_, sizeof buffer_);
        } while (n < 0 && errno == EINTR);
        if (n < 0) {
            // errno is passed on at once, before another call can change it.
            throw std::system_error(errno, std::generic_category());
        }
        if (n == 0) {
            return traits_type::eof();
        }
        // Only the `n` bytes just read become readable; the rest of the buffer may hold older
        // input.
        setg(buffer_, buffer_, buffer_ + n);
        return traits_type::to_int_type(*gptr());
    }

private:
    static constexpr int kWaitMilliseconds = 50;

    int fd_;
    DriverTarget& target_;
    char buffer_[4096];
};

} // namespace

void ScriptDriver::frames(int count)
{
    for (int i = 0; i < count; ++i) {
        target_.frame(kFrame);
    }
}

// One frame runs between press and lift, so the target lives through a frame with the finger down.
// None runs after the lift: a script that wants time to pass must wait. Each touch gets a fresh
// id.
void ScriptDriver::tap(float x, float y)
{
    const int id = nextTouch_++;
    target_.touchBegan(id, x, y);
    frames(1);
    target_.touchEnded(id, x, y);
}

// Finds the node's centre first and then taps that point like any other, so the touch goes to
// whatever the target has there.
bool ScriptDriver::tapNode(const std::string& pairs, std::string& reason)
{
    NodeQuery query;
    if (!parseQuery(pairs, query, reason)) {
        return false;
    }
    const std::optional<engine::Vec2> centre = target_.shownNodeCentre(query);
    if (!centre) {
        reason = "no shown node matches";
        return false;
    }
    tap(centre->x, centre->y);
    return true;
}

bool ScriptDriver::flushOutput(std::string& reason)
{
    // Cleared so that a value left by an earlier call is not taken for the reason of this failure.
    errno = 0;
    if (std::fflush(out_) == 0 && !std::ferror(out_)) {
        return true;
    }
    // The error may have come from an earlier write (the host's lines are flushed as they are
    // printed) and errno be long gone: a pipe or socket whose reader left says so when polled.
    const int error = errno != 0 ? errno : EIO;
    // The stream's error mark stays set until cleared, and would make every later flush fail as
    // well. The error number was saved above because this call and the poll may change errno.
    std::clearerr(out_);
    pollfd output{::fileno(out_), POLLOUT, 0};
    // A timeout of 0 only asks for the present state and does not wait.
    const bool readerGone = ::poll(&output, 1, 0) == 1 && (output.revents & (POLLERR | POLLHUP)) != 0;
    // A closed output leaves `reason` empty and sets the mark instead; runLines turns that into a
    // normal end.
    if (error == EPIPE || readerGone) {
        outputClosed_ = true;
    } else {
        reason = std::string("cannot write the output: ") + std::strerror(error);
    }
    return false;
}

bool ScriptDriver::runLine(const std::string& rawLine, std::string& reason)
{
    const std::string line = trim(rawLine);
    if (line.empty() || line[0] == '#') {
        return true;
    }
    const std::vector<std::string> args = words(line);
    const std::string& command = args[0];
    // Keeps the blanks inside the argument, which `args` loses; file names, echoed text, moments
    // and quoted values depend on it.
    const std::string rest = trim(line.substr(command.size()));
    // Counts the values without the command itself. It must come first in each condition below,
    // since the code after it indexes `args` without looking at its size.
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
        tap(p[0], p[1]);
        return true;
    }
    if (command == "tap-node") {
        return tapNode(rest, reason);
    }
    if (command == "drag") {
        float p[4];
        float seconds = kDefaultDragSeconds;
        // Six words mean the command, four coordinates and a duration; with five the default
        // duration stays.
        if (!expect(4, 5) || !parseNumbers(args, 1, 4, p, reason) ||
            (args.size() == 6 && !parseSeconds(args[5], seconds, reason))) {
            return false;
        }
        const int id = nextTouch_++;
        // At least one step, so a drag of 0 s still moves and the division below is never by zero.
        const int steps = std::max(1, framesFor(seconds));
        target_.touchBegan(id, p[0], p[1]);
        for (int step = 1; step <= steps; ++step) {
            frames(1);
            // `k` reaches 1 on the last step. Over the default 0.2 s there are 12 steps, so a drag
            // from x 0 to x 120 moves 10 points after each frame.
            const float k = float(step) / float(steps);
            target_.touchMoved(id, p[0] + (p[2] - p[0]) * k, p[1] + (p[3] - p[1]) * k);
        }
        // One more frame with the finger resting at the end point before it lifts, so a drag takes
        // steps + 1 frames: 13 by default.
        frames(1);
        target_.touchEnded(id, p[2], p[3]);
        return true;
    }
    if (command == "shot" || command == "tree" || command == "settings") {
        if (rest.empty()) {
            reason = command + " needs a file";
            return false;
        }
        if (rest == "-") {
            // A picture is no line of text: it would break the conversation on standard output.
            if (command == "shot") {
                reason = "shot needs a file: a picture cannot go to standard output";
                return false;
            }
            std::fputs((command == "tree" ? target_.treeText() : target_.settingsText()).c_str(), out_);
            return true;
        }
        // The file name is the whole rest of the line, so it may hold spaces without quotes.
        std::string error;
        const bool ok = command == "shot"   ? target_.writeShot(rest, error)
                        : command == "tree" ? target_.writeTree(rest, error)
                                            : target_.writeSettings(rest, error);
        if (!ok) {
            reason = "cannot write " + shownText(rest, kShownPath) + (error.empty() ? "" : ": " + error);
        }
        return ok;
    }
    if (command == "time") {
        // Uses `rest` because a moment has a space between date and time.
        const auto moment = engine::LocalClock::parse(rest);
        if (!moment) {
            reason = "time needs YYYY-MM-DD HH:MM, not " + inQuotes(rest);
            return false;
        }
        // Sets the clock shared by the whole program, not something that belongs to the target.
        engine::LocalClock::shared().startAt(*moment);
        return true;
    }
    if (command == "coins") {
        if (!expect(1, 1)) {
            return false;
        }
        char* end = nullptr;
        errno = 0;
        // An argument cut out by words() is never empty, so no test for that is needed here. The
        // limits are those of the int that the host is given.
        const long coins = std::strtol(args[1].c_str(), &end, 10);
        if (*end != '\0' || errno != 0 || coins < INT_MIN || coins > INT_MAX) {
            reason = "bad number of coins " + inQuotes(args[1]);
            return false;
        }
        // The phone host calls back on a thread of its own; so does this one.
        std::thread([coins] { engine::Host::shared().reportCoins(int(coins)); }).join();
        // The thread has been joined, so reportCoins has returned before the next line starts.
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
        // Only written here; runLines does the flushing, so a direct caller of runLine may find
        // the text still in the buffer.
        std::fprintf(out_, "%s\n", rest.c_str());
        return true;
    }
    reason = "unknown command " + inQuotes(command);
    return false;
}

bool ScriptDriver::run(const std::string& script, std::string& failure)
{
    std::istringstream lines(script);
    return runLines(lines, failure);
}

bool ScriptDriver::runLines(std::istream& in, std::string& failure)
{
    // Read a line at a time into a buffer of the longest line allowed, so that no script (not
    // even /dev/zero) can make the driver hold more than that.
    std::vector<char> buffer(kMaxLineBytes + 2);
    // Lines count from 1, and blank lines and comments count too, so the number in a message
    // matches the script. A stopped target ends the run as a success.
    for (int number = 1; !target_.stopped(); ++number) {
        in.getline(buffer.data(), std::streamsize(buffer.size()));
        // gcount includes the newline, which is taken from the stream but not stored. An empty
        // line therefore counts 1, and 0 at the end of input means that nothing was left.
        const auto extracted = static_cast<std::size_t>(in.gcount());
        if (in.bad()) {
            return fail(number, "the script cannot be read further", failure);
        }
        if (in.eof() && extracted == 0) {
            return true;
        }
        // getline fails without reaching the end when the buffer fills before a newline comes.
        const bool tooLong = in.fail() && !in.eof();
        // "wait 1" with its newline counts 7 and has length 6; as a last line without one it
        // counts 6, and nothing is taken off.
        const std::size_t length = tooLong || in.eof() ? extracted : extracted - 1; // without the '\n'
        // The length comes from the count, not from the first NUL, so the test below sees NUL
        // bytes instead of a line cut short at one.
        const std::string_view line(buffer.data(), length);
        if (line.find('\0') != std::string_view::npos) {
            return fail(number, "a NUL byte: a script is plain text", failure);
        }
        // The buffer has room for one character more than allowed, so a line just over the limit
        // can be read whole; the length test catches that one.
        if (tooLong || length > kMaxLineBytes) {
            return fail(number, "line too long", failure);
        }
        std::string reason;
        if (!runLine(std::string(line), reason)) {
            // Pushes out what the earlier part of the line may have written; the command's own
            // reason is reported whatever this flush returns.
            std::fflush(out_);
            return fail(number, reason, failure);
        }
        // Whoever reads the output sees the answer before the driver waits for the next line.
        if (!flushOutput(reason)) {
            // When nobody reads the output any more, the run counts as a success and `failure` is
            // left alone.
            return outputClosed_ || fail(number, reason, failure);
        }
        // A last line without a newline has been carried out by now, and there is nothing after
        // it.
        if (in.eof()) {
            return true;
        }
    }
    return true;
}

// Returns false every time, so callers can build the message and leave in one statement.
bool ScriptDriver::fail(int number, const std::string& reason, std::string& failure)
{
    failure = "script:" + std::to_string(number) + ": " + reason;
    return false;
}

bool ScriptDriver::runFile(const std::string& path, std::string& failure)
{
    if (path == "-") {
        // Declared before the stream that points to it, so it is destroyed after that stream.
        DescriptorBuffer input(STDIN_FILENO, target_);
        std::istream in(&input);
        return runLines(in, failure);
    }
    std::ifstream in(path, std::ios::binary);
    std::error_code error;
    if (!in || std::filesystem::is_directory(path, error)) {
        failure = "script:0: cannot read " + shownText(path, kShownPath);
        return false;
    }
    return runLines(in, failure);
}

} // namespace desktop
