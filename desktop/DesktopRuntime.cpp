#include "desktop/DesktopRuntime.h"

#include "desktop/Json.h"
#include "desktop/TreeDump.h"

#include "platform/app/Application.h"
#include "platform/audio/Audio.h"
#include "platform/base/Log.h"
#include "platform/director/Director.h"
#include "platform/io/AtomicFile.h"
#include "platform/render/ImageIO.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/Scene.h"
#include "platform/store/SettingsStore.h"

#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>
#include <variant>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace desktop {

namespace {

// What a script asks to write: a file is replaced crash-safely; something else already there (a
// terminal, a pipe, a device) is written into, every byte checked. So is anything under /dev
// and /proc: /dev/stdout may name a regular file, but replacing it would replace the link.
bool writeOutput(const std::string& path, const std::string& bytes, std::string& error)
{
    const bool systemName = path.rfind("/dev/", 0) == 0 || path.rfind("/proc/", 0) == 0;
    struct stat info {};
    const bool exists = ::stat(path.c_str(), &info) == 0;
    if (!systemName && (!exists || S_ISREG(info.st_mode))) {
        return engine::writeFileAtomically(path, bytes, &error);
    }
    if (exists && S_ISDIR(info.st_mode)) {
        error = "it is a folder";
        return false;
    }
    // Opened without waiting: a pipe that nobody reads says so at once instead of holding the
    // script (the writes then wait for the reader as usual). Appended: standard output sent to
    // a file holds the program's other lines before.
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        error = errno == ENXIO ? "nothing reads from it" : std::strerror(errno);
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // Our own standard output or error by another name: written through the program's own
    // descriptor, after what it has printed so far, so that neither writes over the other.
    int target = fd;
    for (const auto& [stream, own] : {std::pair{stdout, STDOUT_FILENO}, std::pair{stderr, STDERR_FILENO}}) {
        struct stat opened {
        }, ours{};
        if (::fstat(fd, &opened) == 0 && ::fstat(own, &ours) == 0 && opened.st_dev == ours.st_dev &&
            opened.st_ino == ours.st_ino) {
            std::fflush(stream);
            target = own;
            break;
        }
    }
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(target, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            error = std::strerror(n == 0 ? EIO : errno);
            ::close(fd);
            return false;
        }
        written += std::size_t(n);
    }
    if (::close(fd) != 0) {
        error = std::strerror(errno);
        return false;
    }
    return true;
}

} // namespace

DesktopRuntime::DesktopRuntime(engine::Renderer& renderer, EntryPoint entry, FrameDrawing drawing)
    : renderer_(renderer), entry_(std::move(entry)), drawing_(renderer.window() ? FrameDrawing::Every : drawing)
{}

void DesktopRuntime::start()
{
    engine::Director::shared().setRenderer(&renderer_);
    engine::Director::shared().setDrawsFrames(drawing_ == FrameDrawing::Every);
    const engine::Size size = renderer_.size();
    entry_(int(size.width), int(size.height));
}

void DesktopRuntime::frame(float dt)
{
    if (renderer_.window()) {
        pumpEvents();
        // A script shown in a window is a demo: let it run at the pace a player would see.
        const std::uint64_t now = SDL_GetPerformanceCounter();
        const double since = double(now - lastShown_) / double(SDL_GetPerformanceFrequency());
        if (lastShown_ != 0 && since < dt) {
            SDL_Delay(Uint32((dt - since) * 1000.0));
        }
        lastShown_ = SDL_GetPerformanceCounter();
    }
    engine::Director::shared().mainLoop(dt);
    time_ += dt;
}

void DesktopRuntime::waitingForInput()
{
    // A window waiting for the next line still answers: it can be closed, and shows its frame
    // again when uncovered (a frame that did not change is neither drawn nor shown again).
    if (renderer_.window() && pumpEvents()) {
        engine::Director::shared().drawFrame();
    }
}

void DesktopRuntime::touchBegan(int id, float x, float y)
{
    engine::Director::shared().touchesBegan(id, x, y);
}

void DesktopRuntime::touchMoved(int id, float x, float y)
{
    engine::Director::shared().touchesMoved(id, x, y);
}

void DesktopRuntime::touchEnded(int id, float x, float y)
{
    engine::Director::shared().touchesEnded(id, x, y);
}

bool DesktopRuntime::writeShot(const std::string& path, std::string& error)
{
    // Frames nobody looked at were not drawn: draw this one now. Drawn already, it draws nothing.
    engine::Director::shared().drawFrame();
    std::vector<std::uint8_t> rgba;
    if (!renderer_.readFrame(rgba)) {
        error = "the frame cannot be read";
        return false;
    }
    const engine::Size size = renderer_.size();
    // The frame's alpha is whatever blending left there; a shot shows what the window shows.
    for (std::size_t i = 3; i < rgba.size(); i += 4) {
        rgba[i] = 255;
    }
    const std::optional<std::string> picture =
        engine::encodePng(rgba, int(size.width), int(size.height), &error);
    return picture && writeOutput(path, *picture, error);
}

std::string DesktopRuntime::treeJson() const
{
    engine::Director& director = engine::Director::shared();
    return desktop::treeJson(director.getTotalTime(), int(director.sceneStackDepth()),
                             director.isInTransition(), director.getRunningScene(), renderer_.size(),
                             director.getHostOverlay());
}

std::optional<engine::Vec2> DesktopRuntime::shownNodeCentre(const NodeQuery& query)
{
    engine::Director& director = engine::Director::shared();
    return desktop::shownNodeCentre(director.getRunningScene(), director.getHostOverlay(), query,
                                    renderer_.size());
}

bool DesktopRuntime::writeTree(const std::string& path, std::string& error)
{
    return writeOutput(path, treeJson(), error);
}

std::string DesktopRuntime::settingsJson()
{
    std::string out = "{";
    bool first = true;
    engine::SettingsStore::shared().forEach(
        [&](const std::string& key, const engine::SettingsStore::Value& value) {
            out += first ? "" : ", ";
            first = false;
            out += json::quote(key) + ": ";
            if (const bool* b = std::get_if<bool>(&value)) {
                out += json::boolean(*b);
            } else if (const int* i = std::get_if<int>(&value)) {
                out += std::to_string(*i);
            } else {
                out += json::quote(std::get<std::string>(value));
            }
        });
    return out + "}\n";
}

bool DesktopRuntime::writeSettings(const std::string& path, std::string& error)
{
    return writeOutput(path, settingsJson(), error);
}

void DesktopRuntime::enterBackground()
{
    if (background_) {
        return;
    }
    background_ = true;
    if (engine::Application* app = engine::Application::shared()) {
        app->applicationDidEnterBackground();
    }
    // A phone may end a program in the background without warning: keep nothing unsaved.
    engine::SettingsStore::shared().flush();
}

void DesktopRuntime::enterForeground()
{
    if (!background_) {
        return;
    }
    background_ = false;
    if (engine::Application* app = engine::Application::shared()) {
        app->applicationWillEnterForeground();
    }
}

bool DesktopRuntime::resetContext(std::string& error)
{
    if (!renderer_.recreateContext()) {
        error = "some textures could not be reloaded";
        return false;
    }
    // As on the phone: a new surface calls the entry point again, which reloads and goes on.
    const engine::Size size = renderer_.size();
    entry_(int(size.width), int(size.height));
    return true;
}

void DesktopRuntime::toggleFullscreen()
{
    SDL_Window* window = renderer_.window();
    if (!window) {
        return;
    }
    const bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool DesktopRuntime::pumpEvents()
{
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT: quit_ = true; break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT && !mouseDown_ && !background_) {
                mouseDown_ = true;
                ++mouseTouch_;
                touchBegan(mouseTouch_, float(event.button.x), float(event.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            if (mouseDown_) {
                touchMoved(mouseTouch_, float(event.motion.x), float(event.motion.y));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && mouseDown_) {
                mouseDown_ = false;
                touchEnded(mouseTouch_, float(event.button.x), float(event.button.y));
            }
            break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_F11 && !event.key.repeat) {
                toggleFullscreen();
            }
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN:
                if (mouseDown_) {
                    mouseDown_ = false;
                    engine::Director::shared().touchesCancelled(mouseTouch_, 0, 0);
                }
                enterBackground();
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_MAXIMIZED: enterForeground(); break;
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                // The window lost its pixels: show the frame again even if it did not change.
                renderer_.invalidate();
                break;
            default: break;
            }
            break;
        case SDL_RENDER_DEVICE_RESET: {
            std::string error;
            if (!resetContext(error)) {
                engine::log("RENDER: %s", error.c_str());
            }
            break;
        }
        case SDL_RENDER_TARGETS_RESET:
            // Only the render targets' pixels were lost (the frame's too): they come back cleared.
            for (engine::Texture* texture : engine::Texture::liveTextures()) {
                if (texture->isRenderTarget()) {
                    texture->reload();
                }
            }
            renderer_.invalidate();
            break;
        default: break;
        }
    }
    return !quit_;
}

void DesktopRuntime::runWindowLoop()
{
    const double ticksPerSecond = double(SDL_GetPerformanceFrequency());
    std::uint64_t last = SDL_GetPerformanceCounter();
    while (pumpEvents()) {
        if (background_) {
            // Paused while minimised: wait for the window to come back, without spinning.
            SDL_WaitEventTimeout(nullptr, 100);
            last = SDL_GetPerformanceCounter();
            continue;
        }
        const std::uint64_t now = SDL_GetPerformanceCounter();
        // A stall (a dragged window, a debugger) must not jump the game by seconds.
        const float dt = float(std::min(double(now - last) / ticksPerSecond, 0.1));
        last = now;
        engine::Director::shared().mainLoop(dt);
        time_ += dt;
        const double spent = double(SDL_GetPerformanceCounter() - now) / ticksPerSecond;
        const double rest = ScriptDriver::kFrame - spent;
        if (rest > 0.001) {
            SDL_Delay(Uint32(rest * 1000.0));
        }
    }
}

} // namespace desktop
