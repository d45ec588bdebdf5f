#include "content/gen/audio/Sounds.h"

#include "content/gen/audio/Effects.h"
#include "content/gen/audio/Mp3.h"
#include "content/gen/audio/Music.h"
#include "content/gen/audio/Voices.h"

#include <future>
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

} // namespace content
