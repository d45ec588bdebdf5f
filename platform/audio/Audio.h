#pragma once
// Audio: background music (looping or once, pause, resume, stop) and sound effects (preload,
// play once), behind one facade with a replaceable back end. The desktop program installs the
// SDL_mixer back end; headless runs install a RecordingAudio that prints every call as a line
// ("audio: effect NAME", "audio: music NAME loop", "audio: music pause", ...); tests install a
// RecordingAudio to see what was played. With no back end installed nothing sounds.
// Main thread only.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void playMusic(const std::string& file, bool loop) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void stopMusic() = 0;
    virtual void preloadEffect(const std::string& file) = 0;
    virtual void playEffect(const std::string& file) = 0;
};

class Audio {
public:
    static Audio& shared();

    // Installs a back end (none silences the game) and returns the previous one.
    std::unique_ptr<AudioBackend> setBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend* backend() const { return backend_.get(); }

    void playBackgroundMusic(const std::string& file, bool loop = true);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void stopBackgroundMusic();
    void preloadEffect(const std::string& file);
    void playEffect(const std::string& file);

private:
    std::unique_ptr<AudioBackend> backend_;
};

// RecordingAudio: keeps every call as the text after "audio: " ("effect anjianyin.wav",
// "music lanlan.mp3 loop", "music pause"); with `print` set it also writes each as a line
// "audio: ..." on standard output, which is how a headless run shows its sound.
class RecordingAudio : public AudioBackend {
public:
    explicit RecordingAudio(bool print = false) : print_(print) {}

    void playMusic(const std::string& file, bool loop) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void stopMusic() override;
    void preloadEffect(const std::string& file) override;
    void playEffect(const std::string& file) override;

    const std::vector<std::string>& calls() const { return calls_; }
    std::size_t effectCount() const;
    void clear() { calls_.clear(); }

private:
    void record(std::string call);

    bool print_ = false;
    std::vector<std::string> calls_;
};

} // namespace engine
