#pragma once
// DesktopRuntime: the running program as the desktop sees it: the renderer, the director's
// frames, touches from the mouse or the script, the application's background and foreground,
// a lost drawing context, and the window's own conventions (letterboxed resizing, F11 for
// fullscreen, minimised means background, closing quits). It is the script driver's target,
// and runs the window's event loop when there is no script. Main thread only.
#include "desktop/ScriptDriver.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Renderer;
}

namespace desktop {

// The game's entry point as a phone host calls it: with the drawing surface's size, once when
// the surface is first made and again every time it is made anew (a lost context).
using EntryPoint = std::function<void(int width, int height)>;

// How scripted frames are drawn. A window shows every frame. Headless, a frame that nobody looks
// at is not drawn: game time then runs many times faster than real time, and a shot draws the
// frame it shows; the tree comes from the nodes, not the pixels, so it is the same either way.
enum class FrameDrawing {
    Every,   // every frame (a window; or headless, to compare)
    OnDemand // headless: only when a picture of the frame is asked for
};

class DesktopRuntime : public DriverTarget {
public:
    DesktopRuntime(engine::Renderer& renderer, EntryPoint entry, FrameDrawing drawing = FrameDrawing::Every);

    void start(); // calls the entry point the first time

    // DriverTarget
    void frame(float dt) override;
    void touchBegan(int id, float x, float y) override;
    void touchMoved(int id, float x, float y) override;
    void touchEnded(int id, float x, float y) override;
    bool writeShot(const std::string& path, std::string& error) override;
    bool writeTree(const std::string& path, std::string& error) override;
    bool writeSettings(const std::string& path, std::string& error) override;
    std::string treeText() override { return treeJson(); }
    std::string settingsText() override { return settingsJson(); }
    std::optional<engine::Vec2> shownNodeCentre(const NodeQuery& query) override;
    void enterBackground() override;
    void enterForeground() override;
    bool resetContext(std::string& error) override;
    bool stopped() const override { return quit_; }
    void waitingForInput() override;

    // The window's loop at 60 frames a second of wall-clock time, until the window is closed.
    void runWindowLoop();
    // Handles the window's pending events; false once the player closed the window.
    bool pumpEvents();

    double gameTime() const { return time_; }
    std::string treeJson() const;
    static std::string settingsJson();

private:
    void toggleFullscreen();

    engine::Renderer& renderer_;
    EntryPoint entry_;
    FrameDrawing drawing_;
    double time_ = 0;
    bool background_ = false;
    bool quit_ = false;
    bool mouseDown_ = false;
    int mouseTouch_ = 1000;       // ids of mouse touches, apart from the script's
    std::uint64_t lastShown_ = 0; // when the last scripted frame was shown in the window
};

} // namespace desktop
