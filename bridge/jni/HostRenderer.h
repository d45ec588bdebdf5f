#pragma once
// HostRenderer: the phone host's drawing thread as the library sees it. The host's renderer
// class ("com/tilo/vestiro2/VestiroRenderer", JniEntryPoints.cpp) forwards its calls here: where
// the assets and the player's data lie, each drawing surface it makes, each frame, the touches
// and the application's pause and resume. It owns the engine's renderer, which draws off screen
// at the surface's size, and goes through the game's own entry point (rendererInit) exactly as
// the desktop program does: the first surface launches the game, every later one is a lost and
// re-created drawing context that reloads the pictures and lets the running scene go on.
// Every call comes on the host's drawing thread, which is the game's thread.
#include "platform/render/Renderer.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class HostRenderer {
public:
    enum class TouchPhase { Began, Moved, Ended, Cancelled };

    // The longest step of game time one frame may take: a host that stalls (a debugger, a
    // slow surface) must not jump the game by seconds.
    static constexpr double kLongestFrame = 0.1;

    static HostRenderer& shared();

    // The folder of the packaged assets and the player's writable folder. Before the first
    // surface: the data store reads and writes there when the title screen starts it.
    void setFolders(const std::string& assetFolder, const std::string& dataFolder);
    // A drawing surface of width x height points was made. False when the renderer cannot be
    // made or some pictures could not be drawn again (logged); the game goes on either way.
    bool surfaceCreated(int width, int height);
    // One frame at the host's frame time (nanoseconds of a steady clock): the game advances by
    // the time since the previous frame, at most kLongestFrame; the first frame after the start
    // or a resume advances by the director's animation interval.
    void drawFrame(std::int64_t frameTimeNanos);
    // A touch in view points (origin top-left, y down).
    void touch(TouchPhase phase, int id, float x, float y);
    void pause();  // the application goes to the background
    void resume(); // and comes back

    engine::Renderer* renderer() const { return renderer_.get(); }

private:
    HostRenderer() = default;

    std::unique_ptr<engine::Renderer> renderer_;
    std::optional<std::int64_t> lastFrame_; // none: the next frame is a first one
    bool paused_ = false;
};
