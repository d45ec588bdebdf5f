#pragma once
// MixerAudio: the audio back end of the desktop program, on SDL_mixer. Music streams from its
// file (looping or once, pause, resume, stop); effects are decoded once and kept (preload, or
// on first play). Without an audio device the game goes on silently and says so once; a sound
// file that is missing or unreadable is logged once and then skipped. Main thread only.
#include "platform/audio/Audio.h"

#include <map>
#include <set>
#include <string>

struct _Mix_Music;
struct Mix_Chunk;

namespace engine {

class MixerAudio : public AudioBackend {
public:
    // Opens the audio device; when there is none the back end stays silent (isSilent()).
    explicit MixerAudio(bool muted = false);
    ~MixerAudio() override;

    void playMusic(const std::string& file, bool loop) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void stopMusic() override;
    void preloadEffect(const std::string& file) override;
    void playEffect(const std::string& file) override;

    bool isSilent() const { return !open_; }

private:
    Mix_Chunk* effect(const std::string& file);
    std::string pathOf(const std::string& file);

    bool open_ = false;
    _Mix_Music* music_ = nullptr;
    std::map<std::string, Mix_Chunk*> effects_; // null: known to be unusable
    std::set<std::string> reported_;
};

} // namespace engine
