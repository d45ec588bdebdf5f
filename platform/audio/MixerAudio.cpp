/*
 * Plays sound through SDL_mixer, with open_ deciding whether requests reach the library. One piece
 * of music is held at a time and freed when the next is requested, while effects stay cached by
 * name until destruction. Both find their files through pathOf() and share reported_, the names
 * already logged.
 */
#include "platform/audio/MixerAudio.h"

#include "platform/base/Log.h"
#include "platform/io/FileUtils.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace engine {

MixerAudio::MixerAudio(bool muted)
{
    if (muted) {
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("AUDIO: no audio device (%s); the game goes on silently", SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log("AUDIO: the audio device cannot be opened (%s); the game goes on silently", Mix_GetError());
        // Undone here because the destructor returns early while open_ is false.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(16);
    open_ = true;
}

MixerAudio::~MixerAudio()
{
    if (!open_) {
        return;
    }
    // Playback halts before the data it reads is freed, and the chunks go before the device
    // closes.
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    if (music_) {
        Mix_FreeMusic(music_);
    }
    for (auto& [name, chunk] : effects_) {
        if (chunk) {
            Mix_FreeChunk(chunk);
        }
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string MixerAudio::pathOf(const std::string& file)
{
    const std::string path = FileUtils::shared().fullPathForFilename(file);
    // insert().second is true only for a new name, which limits the log to one line per file.
    if (path.empty() && reported_.insert(file).second) {
        log("AUDIO: %s is missing", file.c_str());
    }
    return path;
}

void MixerAudio::playMusic(const std::string& file, bool loop)
{
    if (!open_) {
        return;
    }
    // The old music ends even when the new file turns out to be missing.
    stopMusic();
    const std::string path = pathOf(file);
    if (path.empty()) {
        return;
    }
    music_ = Mix_LoadMUS(path.c_str());
    if (!music_) {
        if (reported_.insert(file).second) {
            log("AUDIO: %s cannot be played: %s", file.c_str(), Mix_GetError());
        }
        return;
    }
    // A count of -1 repeats the music until it is halted.
    Mix_PlayMusic(music_, loop ? -1 : 0);
}

void MixerAudio::pauseMusic()
{
    if (open_ && music_) {
        Mix_PauseMusic();
    }
}

void MixerAudio::resumeMusic()
{
    if (open_ && music_) {
        Mix_ResumeMusic();
    }
}

void MixerAudio::stopMusic()
{
    if (!open_) {
        return;
    }
    Mix_HaltMusic();
    if (music_) {
        Mix_FreeMusic(music_);
        music_ = nullptr;
    }
}

Mix_Chunk* MixerAudio::effect(const std::string& file)
{
    if (auto found = effects_.find(file); found != effects_.end()) {
        return found->second;
    }
    Mix_Chunk* chunk = nullptr;
    const std::string path = pathOf(file);
    if (!path.empty()) {
        chunk = Mix_LoadWAV(path.c_str());
        if (!chunk && reported_.insert(file).second) {
            log("AUDIO: %s cannot be played: %s", file.c_str(), Mix_GetError());
        }
    }
    // A failed load is stored as null too, so later requests neither search nor decode again.
    effects_[file] = chunk;
    return chunk;
}

void MixerAudio::preloadEffect(const std::string& file)
{
    if (open_) {
        effect(file);
    }
}

void MixerAudio::playEffect(const std::string& file)
{
    if (!open_) {
        return;
    }
    if (Mix_Chunk* chunk = effect(file)) {
        // Channel -1 means the first free one; with all 16 busy the call fails and this effect is
        // not heard.
        Mix_PlayChannel(-1, chunk, 0);
    }
}

} // namespace engine
