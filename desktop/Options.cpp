/*
 * Turns the program's arguments into filled-in options, a request for the usage text, or a
 * one-line error. One pass goes through the arguments from left to right, and the first one that
 * is wrong or asks for help ends it, so what was collected before is dropped with the local
 * Options. Each value is checked before it is stored, and the one rule that joins two options
 * waits until the pass is over. The default data folder is worked out apart from this, from the
 * environment alone.
 */
#include "desktop/Options.h"

#include "desktop/ShownText.h"
#include "platform/base/LocalClock.h"

#include <cerrno>
#include <cstdlib>

namespace desktop {

namespace {

// The largest window side we accept: beyond it no texture of that size can be made.
constexpr int kMaxSide = 8192;
// Zoom factors: below a tenth a phone window is a few pixels; above 16 no screen shows it.
constexpr float kMinZoom = 0.1f;
constexpr float kMaxZoom = 16;

// Digits with at most one decimal point, nothing else: strtof alone also reads "1e-45",
// hexadecimal, "inf" and "nan".
bool isPlainDecimal(const std::string& text)
{
    // The comparisons add 0 or 1, so both counts grow without a branch.
    std::size_t digits = 0, points = 0;
    for (const char c : text) {
        digits += c >= '0' && c <= '9';
        points += c == '.';
        if ((c < '0' || c > '9') && c != '.') {
            return false;
        }
    }
    // "5." and ".5" pass, while "", "." and "1.2.3" do not.
    return digits > 0 && points <= 1;
}

// Accepts the text only when strtoll uses all of it: "12x" stops at the "x" and fails. A leading
// sign is allowed, so callers check the range themselves. `value` may be overwritten even on
// failure.
bool parseInt(const std::string& text, long long& value)
{
    // Without this an empty text would pass as 0, since strtoll then leaves `end` on the closing
    // NUL.
    if (text.empty()) {
        return false;
    }
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so an old error would
    // otherwise look like a new one.
    errno = 0;
    value = std::strtoll(text.c_str(), &end, 10);
    return errno == 0 && end && *end == '\0';
}

bool parseSize(const std::string& text, int& width, int& height)
{
    // The first "x" splits the text. "640x960x2" gives "640" and "960x2", and parseInt refuses the
    // second; "x960" fails on its empty width.
    const auto x = text.find('x');
    long long w = 0, h = 0;
    if (x == std::string::npos || !parseInt(text.substr(0, x), w) || !parseInt(text.substr(x + 1), h)) {
        return false;
    }
    // The sides are compared as long long, before they are narrowed to int, so a huge number
    // cannot wrap into the range.
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) {
        return false;
    }
    width = int(w);
    height = int(h);
    return true;
}

} // namespace

std::string usageText()
{
    return "Usage: vestiro [OPTION]...\n"
           "Vestiro, the dress-up game.\n"
           "\n"
           "  --size WxH          window size in points the game sees (default 640x1136)\n"
           "  --zoom F            show the window F times that size (default: fit the screen)\n"
           "  --data-dir DIR      where the player's data is kept\n"
           "                      (default $XDG_DATA_HOME/vestiro or ~/.local/share/vestiro)\n"
           "  --pictures-dir DIR  where shared pictures are saved (default: the XDG pictures\n"
           "                      folder; headless runs save none without this option)\n"
           "  --param NAME=VALUE  answer the host parameter NAME with VALUE (repeatable)\n"
           "  --now \"YYYY-MM-DD HH:MM\"  start the game's clock there; it runs on from it\n"
           "  --seed N            seed the random source, for a reproducible run\n"
           "  --mute              no sound\n"
           "  --headless          no window and no sound device; needs --script\n"
           "  --script FILE       run the commands of FILE (- for standard input), then quit\n"
           "  --draw-every-frame  headless, draw every frame, not only those a shot shows\n"
           "  --renderer NAME     draw with gles2 (OpenGL ES 2) or sdl (SDL's renderer); default:\n"
           "                      gles2 in a window when it starts, else sdl\n"
           "  --verbose           every diagnostic on standard error, not only warnings and errors\n"
           "  --help              show this text\n";
}

ParseResult parseOptions(const std::vector<std::string>& arguments)
{
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string name = arguments[i];
        std::optional<std::string> inlineValue;
        // Only names starting with "--" are split, and at the first "=": "--param=JFQ=1" becomes
        // the name "--param" and the value "JFQ=1".
        if (const auto equals = name.find('='); name.rfind("--", 0) == 0 && equals != std::string::npos) {
            inlineValue = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        auto flag = [&]() -> bool { return !inlineValue; };
        // Gives the option its value: the part after "=", or else the next argument, which it
        // consumes by moving `i` on. That argument is taken as it stands, even if it starts with a
        // dash, so "-" reaches --script. "--data-dir=" counts as given but empty, which is why
        // some options also test for an empty text.
        auto value = [&](std::string& out) -> bool {
            if (inlineValue) {
                out = *inlineValue;
                return true;
            }
            if (i + 1 >= arguments.size()) {
                return false;
            }
            out = arguments[++i];
            return true;
        };
        std::string text;
        if (name == "--help" || name == "-h") {
            return HelpRequested{};
        } else if (name == "--mute" || name == "--headless" || name == "--verbose" ||
                   name == "--draw-every-frame") {
            if (!flag()) {
                return OptionError{name + " takes no value"};
            }
            (name == "--mute"       ? options.mute
             : name == "--headless" ? options.headless
             : name == "--verbose"  ? options.verbose
                                    : options.drawEveryFrame) = true;
        } else if (name == "--size") {
            if (!value(text) || !parseSize(text, options.width, options.height)) {
                return OptionError{
                    "--size needs WIDTHxHEIGHT in points, each from 1 to 8192, such as 640x960"};
            }
        } else if (name == "--zoom") {
            const bool given = value(text);
            // A missing or malformed value becomes 0, which is below kMinZoom, so one range check
            // covers every failure. NaN would get past both comparisons, so isPlainDecimal has to
            // keep it out beforehand.
            const float zoom = given && isPlainDecimal(text) ? std::strtof(text.c_str(), nullptr) : 0;
            if (zoom < kMinZoom || zoom > kMaxZoom) {
                return OptionError{"--zoom needs a number from 0.1 to 16, such as 0.5"};
            }
            options.zoom = zoom;
        } else if (name == "--data-dir") {
            if (!value(text) || text.empty()) {
                return OptionError{"--data-dir needs a folder"};
            }
            options.dataDir = text;
        } else if (name == "--pictures-dir") {
            if (!value(text) || text.empty()) {
                return OptionError{"--pictures-dir needs a folder"};
            }
            options.picturesDir = text;
        } else if (name == "--param") {
            const bool given = value(text);
            const auto equals = text.find('=');
            // The name must not be empty, but the value may be: "JFQ=" is accepted. When a name is
            // repeated, the last value wins.
            if (!given || equals == std::string::npos || equals == 0) {
                return OptionError{"--param needs NAME=VALUE, such as JFQ=1,1,1,1"};
            }
            options.params[text.substr(0, equals)] = text.substr(equals + 1);
        } else if (name == "--now") {
            // The parsed moment serves only as a check here; the text itself is what gets stored.
            if (!value(text) || !engine::LocalClock::parse(text)) {
                return OptionError{"--now needs a moment written \"YYYY-MM-DD HH:MM\""};
            }
            options.now = text;
        } else if (name == "--seed") {
            long long seed = 0;
            if (!value(text) || !parseInt(text, seed) || seed < 0) {
                return OptionError{"--seed needs a whole number, 0 or more"};
            }
            // parseInt reads a signed number, so the largest seed is 2^63 - 1 and the cast changes
            // nothing.
            options.seed = std::uint64_t(seed);
        } else if (name == "--renderer") {
            if (!value(text) || (text != "gles2" && text != "sdl")) {
                return OptionError{"--renderer needs gles2 or sdl"};
            }
            options.renderer = text;
        } else if (name == "--script") {
            if (!value(text) || text.empty()) {
                return OptionError{"--script needs a file"};
            }
            options.script = text;
        } else {
            // Quotes the argument as it was typed, with any "=value" part that was cut from
            // `name`.
            return OptionError{"unknown option " + shownText(arguments[i]) + " (see --help)"};
        }
    }
    // Checked after the loop so that --headless and --script may come in either order.
    if (options.headless && options.script.empty()) {
        return OptionError{"--headless needs --script FILE: without a window there is nothing else to do"};
    }
    return options;
}

std::string defaultDataDir()
{
    // Only an absolute path counts; an empty or relative XDG_DATA_HOME is passed over in favour of
    // HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
        return std::string(xdg) + "/vestiro";
    }
    const char* home = std::getenv("HOME");
    // With HOME unset or empty the folder is relative to the current directory:
    // "./.local/share/vestiro".
    return std::string(home && *home ? home : ".") + "/.local/share/vestiro";
}

} // namespace desktop
