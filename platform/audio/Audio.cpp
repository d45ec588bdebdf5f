/*
 * Forwards sound requests to the installed back end and drops them when there is none. The facade
 * owns that back end until another replaces it. The recording back end turns calls into text, and
 * effectCount() depends on the prefix that playEffect() writes.
 */
#include "platform/audio/Audio.h"

#include <algorithm>
#include <cstdio>

namespace engine {

Audio& Audio::shared()
{
    static Audio audio;
    return audio;
}

std::unique_ptr<AudioBackend> Audio::setBackend(std::unique_ptr<AudioBackend> backend)
{
    // After the swap the parameter holds the previous back end; a caller that ignores the result
    // destroys it.
    std::swap(backend, backend_);
    return backend;
}

void Audio::playBackgroundMusic(const std::string& file, bool loop)
{
    if (backend_) {
        backend_->playMusic(file, loop);
    }
}

void Audio::pauseBackgroundMusic()
{
    if (backend_) {
        backend_->pauseMusic();
    }
}

void Audio::resumeBackgroundMusic()
{
    if (backend_) {
        backend_->resumeMusic();
    }
}

void Audio::stopBackgroundMusic()
{
    if (backend_) {
        backend_->stopMusic();
    }
}

void Audio::preloadEffect(const std::string& file)
{
    if (backend_) {
        backend_->preloadEffect(file);
    }
}

void Audio::playEffect(const std::string& file)
{
    if (backend_) {
        backend_->playEffect(file);
    }
}

void RecordingAudio::record(std::string call)
{
    if (print_) {
        std::printf("audio: %s\n", call.c_str());
        // Flushed per line, so a reader on a pipe sees each call as it happens.
        std::fflush(stdout);
    }
    // The move comes last because the printing above still reads the text.
    calls_.push_back(std::move(call));
}

void RecordingAudio::playMusic(const std::string& file, bool loop)
{
    record("music " + file + (loop ? " loop" : " once"));
}

void RecordingAudio::pauseMusic()
{
    record("music pause");
}

void RecordingAudio::resumeMusic()
{
    record("music resume");
}

void RecordingAudio::stopMusic()
{
    record("music stop");
}

void RecordingAudio::preloadEffect(const std::string&)
{
    // Preloading is invisible to a listener; it is not a call worth a line.
}

void RecordingAudio::playEffect(const std::string& file)
{
    record("effect " + file);
}

std::size_t RecordingAudio::effectCount() const
{
    // rfind with position 0 matches only at the very start, so "music effect x.mp3 loop" is not
    // counted.
    return static_cast<std::size_t>(std::count_if(
        calls_.begin(), calls_.end(), [](const std::string& call) { return call.rfind("effect ", 0) == 0; }));
}

} // namespace engine
