#pragma once
// ScriptDriver: runs the driver's script, one command a line, against a DriverTarget (the
// running program; tests give it a fake). Blank lines and lines starting with "#" are skipped.
// Coordinates are window points, origin at the top-left, y down. Game time moves only in
// frames of exactly 1/60 s, so a script gives the same result on every run.
// A command that cannot be carried out stops the script with "script:LINE: reason"; so does a
// line longer than kMaxLineBytes or holding a NUL byte. Scripts are read a line at a time, so
// they may come from a pipe, or from standard input ("-") as another program writes them: each
// command is carried out, and the output flushed, before the next line is read. Output that
// nobody reads any more (a closed pipe) ends the script as its end would. What a message quotes
// of a line is cut short and escaped. Main thread only.
#include "desktop/TreeDump.h"

#include <cstddef>
#include <cstdio>
#include <istream>
#include <optional>
#include <string>

namespace desktop {

// What a script can do to the running program.
class DriverTarget {
public:
    virtual ~DriverTarget() = default;
    virtual void frame(float dt) = 0;                      // one frame of game time
    virtual void touchBegan(int id, float x, float y) = 0; // view coordinates
    virtual void touchMoved(int id, float x, float y) = 0;
    virtual void touchEnded(int id, float x, float y) = 0;
    // Each false return says why in `error`.
    virtual bool writeShot(const std::string& path, std::string& error) = 0;     // PNG of the frame
    virtual bool writeTree(const std::string& path, std::string& error) = 0;     // node tree JSON
    virtual bool writeSettings(const std::string& path, std::string& error) = 0; // settings JSON
    // The same JSON as text of one line, for "tree -" and "settings -".
    virtual std::string treeText() = 0;
    virtual std::string settingsText() = 0;
    // The centre, in window points, of the first shown node that matches; none when none does.
    virtual std::optional<engine::Vec2> shownNodeCentre(const NodeQuery& query) = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
    virtual bool resetContext(std::string& error) = 0;
    // True once the player closed the window of a script shown in one: the script ends there.
    virtual bool stopped() const { return false; }
    // Called now and then while the driver waits for the next line from standard input: a
    // window goes on answering its events meanwhile (game time stands still).
    virtual void waitingForInput() {}
};

class ScriptDriver {
public:
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr float kDefaultDragSeconds = 0.2f;
    static constexpr std::size_t kMaxLineBytes = 64 * 1024;
    static constexpr std::size_t kShownPath = 200; // characters of a file name in a message

    explicit ScriptDriver(DriverTarget& target, std::FILE* out = stdout) : target_(target), out_(out) {}

    // Runs every line of the script; true when all were carried out, or when the output was
    // closed (outputClosed() says so). On failure `failure` holds "script:LINE: reason".
    bool run(const std::string& script, std::string& failure);
    bool runFile(const std::string& path, std::string& failure); // "-": standard input
    bool runLines(std::istream& in, std::string& failure);
    // True once a write to the output found that nobody reads it any more; the script ended there.
    bool outputClosed() const { return outputClosed_; }

    // One line; false with the reason when it cannot be carried out.
    bool runLine(const std::string& line, std::string& reason);

private:
    void frames(int count);
    void tap(float x, float y);
    bool tapNode(const std::string& pairs, std::string& reason);
    // Flushes the output; false when it cannot be written, with outputClosed_ set when nobody
    // reads it and `reason` otherwise.
    bool flushOutput(std::string& reason);
    static bool fail(int number, const std::string& reason, std::string& failure);

    DriverTarget& target_;
    std::FILE* out_;
    int nextTouch_ = 1;
    bool outputClosed_ = false;
};

} // namespace desktop
