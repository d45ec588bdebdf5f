#pragma once
// Options: the desktop program's command line. parseOptions() reads argv into Options, or
// says in one line what is wrong (the program prints it and exits with status 2), or asks for
// the usage text. Main thread, before anything starts.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace desktop {

struct Options {
    int width = 640; // points the game sees: the tall phone, which the design fills
    int height = 1136;
    float zoom = 0;                            // 0: fit the screen
    std::string dataDir;                       // empty: the per-user default
    std::string picturesDir;                   // empty: the user's pictures folder, none headless
    std::map<std::string, std::string> params; // host parameters given on the command line
    std::optional<std::string> now;            // "YYYY-MM-DD HH:MM"
    std::optional<std::uint64_t> seed;
    bool mute = false;
    bool headless = false;
    bool verbose = false; // every diagnostic, the game's traces too; else warnings and errors
    std::string script;   // empty: no script; "-": standard input
    // Headless frames are drawn only when a shot needs one, unless every frame is asked for
    // (to compare: a script gives the same tree and shots either way).
    bool drawEveryFrame = false;
    // "gles2" or "sdl"; empty: OpenGL ES 2 in a window when it starts, else SDL's renderer
    // (always SDL's headless, unless asked).
    std::string renderer;
};

struct HelpRequested {};
struct OptionError {
    std::string message;
};

using ParseResult = std::variant<Options, HelpRequested, OptionError>;

ParseResult parseOptions(const std::vector<std::string>& arguments); // without the program name
std::string usageText();

// $XDG_DATA_HOME/vestiro, else ~/.local/share/vestiro.
std::string defaultDataDir();

} // namespace desktop
