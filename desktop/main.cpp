// vestiro: the desktop host of the game. Parses the command line, prepares the data folder,
// the assets, the clock, the random source, the host services and the sound, makes the
// renderer (a window, or headless), starts the game through its entry point, then runs the
// script or the window's loop, and flushes the settings on the way out.
#include "desktop/DesktopHost.h"
#include "desktop/DesktopRuntime.h"
#include "desktop/GameEntry.h"
#include "desktop/Options.h"
#include "desktop/ScriptDriver.h"
#include "desktop/WindowIcon.h"

#include "platform/audio/Audio.h"
#include "platform/audio/MixerAudio.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/Log.h"
#include "platform/base/LocalClock.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/director/Director.h"
#include "platform/host/Host.h"
#include "platform/io/FileUtils.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"
#include "platform/store/SettingsStore.h"

#include <SDL.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Where an installed program finds its assets, from the folder it lies in (bin/ beside share/).
#ifndef VESTIRO_INSTALLED_ASSETS
#define VESTIRO_INSTALLED_ASSETS "../share/vestiro"
#endif

// The asset folders. A program in a build tree reads the assets beside its folder (a moved
// build keeps working), then the ones the build was configured with; an installed program reads
// its installed assets only, never a build tree's.
std::vector<std::string> assetFolders()
{
    namespace fs = std::filesystem;
    std::vector<std::string> folders;
    const std::string configured = VESTIRO_ASSET_DIR;
    if (char* base = SDL_GetBasePath()) {
        const fs::path bin(base);
        SDL_free(base);
        std::error_code error;
        if (const fs::path beside = bin / ".." / "assets"; fs::is_directory(beside, error)) {
            folders.push_back(fs::weakly_canonical(beside, error).string());
        } else if (const fs::path installed = bin / VESTIRO_INSTALLED_ASSETS;
                   fs::is_directory(installed, error)) {
            return {fs::weakly_canonical(installed, error).string()};
        }
    }
    if (folders.empty() || folders.front() != configured) {
        folders.push_back(configured);
    }
    return folders;
}

// Where shared pictures go: the folder the command line names, else the player's pictures
// folder; a headless run (a test, a script) writes nothing outside its data folder unless told.
std::string picturesFolder(const desktop::Options& options)
{
    if (!options.picturesDir.empty()) {
        return std::filesystem::absolute(options.picturesDir).lexically_normal().string();
    }
    return options.headless ? std::string() : desktop::DesktopHost::picturesDir();
}

bool hasDisplay()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    // SDL falls back to drivers that show nothing when there is no display at all.
    return driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

// OpenGL ES 2 in a window unless SDL's renderer is asked for; SDL's headless unless OpenGL ES 2
// is. OpenGL ES 2 that does not start falls back to SDL's renderer. One line says which draws.
std::unique_ptr<engine::Renderer> makeRenderer(engine::Renderer::Options options, const std::string& choice,
                                               std::string& error)
{
    const bool window = options.backend == engine::Renderer::Backend::Window;
    std::unique_ptr<engine::Renderer> renderer;
    std::string why;
    if (choice == "gles2" || (choice.empty() && window)) {
        options.api = engine::Renderer::Api::Gles2;
        renderer = engine::Renderer::create(options, &why);
    }
    if (!renderer) {
        options.api = engine::Renderer::Api::Sdl;
        renderer = engine::Renderer::create(options, &error);
    }
    if (!renderer) {
        return nullptr;
    }
    const bool gles2 = renderer->api() == engine::Renderer::Api::Gles2;
    // A fallback from what was asked for or expected is a warning; the usual choice is news only.
    (why.empty() ? engine::logInfo : engine::log)(
        "RENDER: drawing with %s (%s)%s%s", gles2 ? "OpenGL ES 2" : "SDL's renderer",
        renderer->driverName().c_str(), why.empty() ? "" : "; OpenGL ES 2 did not start: ", why.c_str());
    return renderer;
}

int fail(const std::string& message, int status)
{
    std::fprintf(stderr, "vestiro: %s\n", message.c_str());
    return status;
}

void shutDown()
{
    engine::SettingsStore::shared().flush();
    engine::Director::shared().reset();
    engine::SpriteFrameCache::shared().removeSpriteFrames();
    engine::TextureCache::shared().removeAllTextures();
    engine::drainAutoreleasePool();
}

} // namespace

int main(int argc, char** argv)
{
    // Output that nobody reads any more (a reader that left the pipe) is an error of the write,
    // which the driver answers by ending the script, not a signal that ends the program unsaved.
    std::signal(SIGPIPE, SIG_IGN);
    // A standard stream that was closed is nothing, not the next file the program opens: the
    // script from "standard input" would be the settings file.
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (::fcntl(fd, F_GETFD) == -1 && ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY) != fd) {
            return 1;
        }
    }
    const desktop::ParseResult parsed =
        desktop::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (std::holds_alternative<desktop::HelpRequested>(parsed)) {
        std::fputs(desktop::usageText().c_str(), stdout);
        std::printf("\nAssets are read from %s.\n", assetFolders().front().c_str());
        return 0;
    }
    if (const auto* error = std::get_if<desktop::OptionError>(&parsed)) {
        return fail(error->message, 2);
    }
    const desktop::Options& options = std::get<desktop::Options>(parsed);
    engine::setLogThreshold(options.verbose ? engine::LogLevel::Debug : engine::LogLevel::Warning);

    const std::string dataDir = options.dataDir.empty() ? desktop::defaultDataDir() : options.dataDir;
    if (!engine::FileUtils::createDirectory(dataDir)) {
        return fail("the data folder " + dataDir + " cannot be made", 1);
    }
    engine::FileUtils::shared().setWritablePath(dataDir);
    engine::SettingsStore::shared().reload();
    engine::FileUtils::shared().setSearchPaths(assetFolders());
    if (options.now) {
        engine::LocalClock::shared().startAt(*engine::LocalClock::parse(*options.now));
    }
    if (options.seed) {
        engine::seedRandom(*options.seed);
    }
    auto host = std::make_unique<desktop::DesktopHost>(options.params);
    host->setPicturesFolder(picturesFolder(options));
    engine::Host::shared().setServices(std::move(host));

    engine::Renderer::Options renderOptions;
    renderOptions.backend =
        options.headless ? engine::Renderer::Backend::Headless : engine::Renderer::Backend::Window;
    renderOptions.width = options.width;
    renderOptions.height = options.height;
    renderOptions.zoom = options.zoom;
    std::string error;
    std::unique_ptr<engine::Renderer> renderer;
    // Asked before any window is made: on the drivers that show nothing, making one loads a
    // graphics stack that is never given back.
    if (!options.headless && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && !hasDisplay()) {
        error = "no display";
    } else {
        renderer = makeRenderer(renderOptions, options.renderer, error);
    }
    if (!renderer) {
        SDL_Quit();
        if (!options.headless) {
            return fail(error + "; to run without a window: vestiro --headless --script FILE", 1);
        }
        return fail("cannot draw: " + error, 1);
    }
    if (renderer->window() && !desktop::setWindowIcon(renderer->window(), error)) {
        std::fprintf(stderr, "vestiro: the window has no icon: %s\n", error.c_str());
    }

    if (options.headless) {
        engine::Audio::shared().setBackend(std::make_unique<engine::RecordingAudio>(true));
    } else {
        engine::Audio::shared().setBackend(std::make_unique<engine::MixerAudio>(options.mute));
    }

    desktop::DesktopRuntime runtime(*renderer, desktop::startGame,
                                    options.drawEveryFrame ? desktop::FrameDrawing::Every
                                                           : desktop::FrameDrawing::OnDemand);
    runtime.start();

    int status = 0;
    if (!options.script.empty()) {
        desktop::ScriptDriver driver(runtime);
        std::string failure;
        if (!driver.runFile(options.script, failure)) {
            std::fprintf(stderr, "%s\n", failure.c_str());
            status = 1;
        } else if (driver.outputClosed()) {
            engine::logInfo("DRIVER: nobody reads the output any more: the script ends there");
        }
    } else {
        runtime.runWindowLoop();
    }

    shutDown();
    engine::Audio::shared().setBackend(nullptr);
    engine::Host::shared().setServices(nullptr);
    renderer.reset();
    SDL_Quit();
    return status;
}
