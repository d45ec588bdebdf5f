#pragma once
// GameSession: the `vestiro` program run headless with its driver reading standard input, talked
// to line by line as a player's hands and eyes would be: a command goes in, an echo marker after
// it, and everything the program printed up to the marker comes back. The tree and the settings
// come back parsed. The program's standard error goes to a file in the session's folder, so a
// failure can quote what the program said before it stopped.
#include "desktop/MiniJson.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <sys/types.h>
#include <vector>

namespace playthrough {

// The program ended (crashed, refused a line, closed its output) while we waited for it.
struct ProgramEnded : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class GameSession {
public:
    GameSession(const std::filesystem::path& program, const std::filesystem::path& folder,
                const std::vector<std::string>& options);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Carries out one driver command; returns what the program printed meanwhile.
    std::vector<std::string> run(const std::string& command);
    minijson::Value tree();
    minijson::Value settings();

    // Ends the input and waits for the program; its exit status (or -signal).
    int finish();
    std::string errorText() const;
    long commands() const { return commands_; }

private:
    std::string readLine();

    pid_t pid_ = -1;
    int toGame_ = -1;
    int fromGame_ = -1;
    std::string pending_;
    std::filesystem::path errors_;
    long commands_ = 0;
    long markers_ = 0;
};

} // namespace playthrough
