#pragma once
// HostRenderer: the phone host's drawing thread as the library sees it. The host's renderer
// class ("com/tilo/vestiro2/VestiroRenderer", JniEntryPoints.cpp) forwards its calls here: where
// the assets and the player's data lie, each drawing surface it makes, each frame, the touches,
// the back key and the application's pause and resume. It owns the engine's renderer and goes
// through the game's own entry point (rendererInit) exactly as the desktop program does: the
// first surface launches the game, every later one is a lost and re-created drawing context
// that reloads the pictures and lets the running scene go on.
//
// When the host has an OpenGL ES context current on its drawing thread (a GLSurfaceView's
// renderer does), the game draws with it into the host's surface and the host presents the
// frame; without one (a host that only wants the game's logic and frames read back) it draws
// off screen with SDL's software renderer.
//
// A host that calls out of order is survived: a frame or a touch before the first surface is
// ignored with one log line, a finger that never began is ignored with one line, a context
// lost in the middle of a frame skips frames until the next surface (Renderer.h).
// Every call comes on the host's drawing thread, which is the game's thread.
#include "platform/render/Renderer.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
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
    // The back key: true when the game used it. The game has no use for it on any screen, so
    // the host does what a phone's back does (the game goes to the background, kept alive).
    bool backKey();
    void pause();  // the application goes to the background
    void resume(); // and comes back

    engine::Renderer* renderer() const { return renderer_.get(); }
    bool drawsWithHostContext() const; // OpenGL ES 2 into the host's surface

private:
    HostRenderer() = default;
    bool started(const char* what);

    std::unique_ptr<engine::Renderer> renderer_;
    std::optional<std::int64_t> lastFrame_; // none: the next frame is a first one
    bool paused_ = false;
    std::set<int> fingers_;       // began and not yet ended or cancelled
    std::set<int> strayFingers_;  // fingers already logged as never begun
    std::set<std::string> early_; // calls already logged as coming before the first surface
};
