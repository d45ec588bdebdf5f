#include "content/gen/audio/Sounds.h"

#include "content/gen/audio/Effects.h"
#include "content/gen/audio/Mp3.h"
#include "content/gen/audio/Music.h"
#include "content/gen/audio/Voices.h"

#include <fstream>
#include <future>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace content {

namespace {

using Files = std::vector<std::pair<std::string, std::string>>; // name, bytes

// The title music is the longest job; it gets a thread of its own. 128 kbit/s keeps a mono
// 44.1 kHz tune clean; the jingles are short and bright, 96 is plenty.
Files music()
{
    return {{"lanlan.mp3", encodeMp3(makeTitleMusic(), 128)}};
}

Files jinglesAndEffects()
{
    Files files;
    for (int k = 1; k <= 4; ++k) {
        files.emplace_back("buy" + std::to_string(k) + ".mp3", encodeMp3(makeJingle(k), 96));
    }
    for (const std::string& name : effectNames()) {
        files.emplace_back(name, encodeWav(makeEffect(name)));
    }
    return files;
}

// The synthesiser keeps global state, so every voice is spoken on this one thread.
Files voices(const Manifest& manifest)
{
    Files files;
    for (const VoiceRequest& request : voicesNeeded(manifest)) {
        files.emplace_back(request.file, encodeWav(speak(request)));
    }
    return files;
}

struct FontFile {
    const char* source;  // where the Debian package puts it
    const char* package; // for the message when it is missing
    const char* asset;   // where the game finds it, relative to the asset folder
};

// Both faces cover the whole of GB2312 and more, so any name may carry Chinese text.
constexpr FontFile kMicroHei = {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "fonts-wqy-microhei",
                                "fonts/wqy-microhei.ttc"};
constexpr FontFile kZenHei = {"/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc", "fonts-wqy-zenhei",
                              "fonts/wqy-zenhei.ttc"};

// The names the game asks for, and the face that suits each use: Micro Hei is the cleaner,
// lighter face for the clock, status lines, prices and labels; Zen Hei's fuller, softer strokes
// read better in the dialogue's larger text.
struct FontName {
    const char* name;
    const FontFile* file;
};
constexpr FontName kFontTable[] = {
    {"Constantia", &kMicroHei},
    {"AppleGothic", &kMicroHei},
    {"GJJZQJW--GB1-0", &kZenHei},
    {"*", &kMicroHei},
};

std::string readWhole(const FontFile& font)
{
    std::ifstream in(font.source, std::ios::binary);
    if (!in) {
        throw std::runtime_error(std::string("FONTS: ") + font.source + " is missing; install " + font.package +
                                 " (scripts/setup)");
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

} // namespace

void makeSounds(const Manifest& manifest, Output& out)
{
    auto musicJob = std::async(std::launch::async, music);
    auto shortJob = std::async(std::launch::async, jinglesAndEffects);
    Files all = voices(manifest);
    for (Files part : {shortJob.get(), musicJob.get()}) {
        for (auto& file : part) {
            all.push_back(std::move(file));
        }
    }
    // Written from this thread only: Output keeps the list of what was made.
    for (const auto& [name, bytes] : all) {
        out.writeBytes(name, bytes);
    }
}

void installFonts(Output& out)
{
    for (const FontFile* font : {&kMicroHei, &kZenHei}) {
        out.writeBytes(font->asset, readWhole(*font));
    }
    std::string table =
        "# The game's font names and the font files they stand for (relative to this folder);\n"
        "# \"*\" is the face for any other name. Made by the content generator.\n";
    for (const FontName& entry : kFontTable) {
        table += std::string(entry.name) + " = " + entry.file->asset + "\n";
    }
    out.writeBytes("fonts.txt", table);
}

} // namespace content
