#include "platform/audio/MixerAudio.h"
#include "platform/base/Log.h"
#include "platform/io/FileUtils.h"
#include "support/TempFolder.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <thread>

using namespace engine;

namespace {

TEST(MixerAudio, MutedIsSilentAndQuiet)
{
    LogCapture log;
    MixerAudio audio(true);
    EXPECT_TRUE(audio.isSilent());
    audio.playMusic("lanlan.mp3", true);
    audio.pauseMusic();
    audio.playEffect("anjianyin.wav");
    EXPECT_TRUE(log.lines().empty());
}

// SDL's dummy driver is a device that plays nowhere: it works on machines with no sound card.
TEST(MixerAudio, MissingFilesAreLoggedOncePerFileAndSkipped)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    FileUtils::shared().setSearchPaths({"/nonexistent"});
    LogCapture log;
    {
        MixerAudio audio;
        if (audio.isSilent()) {
            GTEST_SKIP() << "no audio device, not even SDL's dummy one";
        }
        audio.playEffect("anjianyin.wav");
        audio.playEffect("anjianyin.wav");
        audio.preloadEffect("jinbi.wav");
        audio.playMusic("lanlan.mp3", true);
        audio.pauseMusic();
        audio.resumeMusic();
        audio.playMusic("lanlan.mp3", false);
        audio.stopMusic();
    }
    EXPECT_EQ(log.count("anjianyin.wav"), 1u);
    EXPECT_EQ(log.count("jinbi.wav"), 1u);
    EXPECT_EQ(log.count("lanlan.mp3"), 1u);
    unsetenv("SDL_AUDIODRIVER");
}

TEST(MixerAudio, NoDeviceMeansSilenceLoggedOnce)
{
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LogCapture log;
    {
        MixerAudio audio;
        EXPECT_TRUE(audio.isSilent());
        audio.playEffect("anjianyin.wav");
        audio.playMusic("lanlan.mp3", true);
    }
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("AUDIO:"));
    unsetenv("SDL_AUDIODRIVER");
}

// A WAV file of `seconds` of silence, 16-bit mono at 22050 Hz.
void writeSilence(const std::string& path, double seconds)
{
    const std::uint32_t rate = 22050, samples = std::uint32_t(seconds * rate), bytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    u32(36 + bytes);
    out << "WAVEfmt ";
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out << "data";
    u32(bytes);
    out << std::string(bytes, '\0');
}

// The loop flag reaches the mixer: a short tune asked to loop is still playing long after its
// end, one played once has stopped. SDL's dummy device consumes the sound in real time.
TEST(MixerAudio, LoopingMusicPlaysOnPastItsEndAndOnceStops)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const TempFolder folder;
    writeSilence(folder / "tune.wav", 0.1);
    FileUtils::shared().setSearchPaths({folder.path()});
    {
        MixerAudio audio;
        if (audio.isSilent()) {
            GTEST_SKIP() << "no audio device, not even SDL's dummy one";
        }
        const struct {
            bool loop;
            bool playingLater;
        } cases[] = {{true, true}, {false, false}};
        for (const auto& c : cases) {
            audio.playMusic("tune.wav", c.loop);
            EXPECT_EQ(Mix_PlayingMusic(), 1) << "loop " << c.loop << ": started";
            // Ten times the tune's length: a tune played once has long ended.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
            while (Mix_PlayingMusic() && std::chrono::steady_clock::now() < deadline) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            EXPECT_EQ(Mix_PlayingMusic() == 1, c.playingLater) << "loop " << c.loop << ", a second later";
            audio.stopMusic();
        }
    }
    unsetenv("SDL_AUDIODRIVER");
}

} // namespace
