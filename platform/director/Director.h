#pragma once
// Director: runs the game frame by frame. It holds the scene stack and the running scene,
// drives the scheduler and the actions, advances the game's local clock, draws the running
// scene through the renderer, drains the autorelease pool, and turns the host's touches (view
// coordinates, origin top-left, y down) into scene touches (y' = H - y) for the dispatcher.
//
// Scene changes take effect at the start of the next frame. Replace exits and cleans up the
// old scene; push keeps it on the stack (it gets its exit); pop removes the top with clean-up
// and the scene below is entered again. With a transition the incoming scene is entered when
// the transition starts and the outgoing one exited when it ends; no touch is dispatched
// while a transition runs; a pushed transition leaves the covered scene on the stack below
// the incoming one. Pause stops the clock, the actions and the schedules; touches still come.
// One director per process (shared()). Main thread only.
#include "platform/base/Geometry.h"
#include "platform/base/RefPtr.h"
#include "platform/director/FrameTime.h"
#include "platform/director/Scheduler.h"
#include "platform/scene/Scene.h"
#include "platform/touch/Touch.h"
#include "platform/touch/TouchDispatcher.h"

#include <map>
#include <vector>

namespace engine {

class ActionManager;
class DrawingView;
class Renderer;
class TransitionScene;

class Director {
public:
    static Director& shared();

    // Window
    void setWinSize(const Size& size) { winSize_ = size; }
    const Size& getWinSize() const { return winSize_; } // points
    // The drawing view also sets the window size from its frame. None until the host made one.
    void setDrawingView(DrawingView* view);
    DrawingView* getDrawingView() const { return drawingView_; }
    void setAnimationInterval(float seconds) { animationInterval_ = seconds; }
    float getAnimationInterval() const { return animationInterval_; }
    void setDisplayStats(bool) {} // no statistics overlay in this engine
    // Frames are drawn through this renderer; none draws nothing (logic tests). getRenderer()
    // falls back to the process's renderer, for render textures and visit().
    void setRenderer(Renderer* renderer) { renderer_ = renderer; }
    Renderer* getRenderer() const;

    // Scenes
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();
    Scene* getRunningScene() const { return running_.get(); }
    std::size_t sceneStackDepth() const { return stack_.size(); }
    bool isInTransition() const;
    // The host's own drawing over every scene (the desktop's stand-in for a phone host's banner):
    // drawn after the running scene in every frame, never part of a scene, never touched, kept
    // across scene changes until set to none (reset() does).
    void setHostOverlay(Node* overlay) { hostOverlay_ = overlay; }
    Node* getHostOverlay() const { return hostOverlay_.get(); }

    // Time
    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    // One frame: the pending scene change, schedules and actions with dt, the local clock,
    // drawing (when a renderer is set and frames are drawn), then the autorelease pool is drained.
    void mainLoop(float dt = kFrameInterval);
    // Whether mainLoop() draws its frame (by default it does). A headless driver that nobody
    // watches runs its frames undrawn and draws the current one when a picture is asked for;
    // render textures the game draws itself are drawn as always.
    void setDrawsFrames(bool draws) { drawsFrames_ = draws; }
    bool drawsFrames() const { return drawsFrames_; }
    void drawFrame(); // the current frame through the renderer (if set), nothing advanced
    double getTotalTime() const { return totalTime_; } // game seconds run, pauses excluded
    std::uint64_t getTotalFrames() const { return frames_; }

    // Touches from the host, in view coordinates.
    void touchesBegan(int id, float x, float y);
    void touchesMoved(int id, float x, float y);
    void touchesEnded(int id, float x, float y);
    void touchesCancelled(int id, float x, float y);
    Vec2 convertToGL(const Vec2& viewPoint) const { return {viewPoint.x, winSize_.height - viewPoint.y}; }
    Vec2 convertToUI(const Vec2& scenePoint) const { return {scenePoint.x, winSize_.height - scenePoint.y}; }

    Scheduler& getScheduler() const;
    ActionManager& getActionManager() const;
    TouchDispatcher& getTouchDispatcher() const;

    // Ends every scene (exit and clean-up), clears the schedules, actions, touch handlers and
    // touches, forgets the drawing view, the renderer and the host's overlay and restarts the
    // clock. For tests.
    void reset();

    // A transition calls this when it is done: its incoming scene takes its place.
    void finishTransition(TransitionScene* transition, Scene* incoming);

private:
    Director() = default;

    void setNextScene(Scene* scene, bool cleanupRunning);
    void applyNextScene();
    void dispatchTouch(TouchDispatcher::Phase phase, int id, float x, float y);

    Size winSize_{640, 960};
    DrawingView* drawingView_ = nullptr; // not owned (a process singleton)
    Renderer* renderer_ = nullptr;       // not owned (the host's)
    float animationInterval_ = kFrameInterval;

    std::vector<RefPtr<Scene>> stack_;
    RefPtr<Scene> running_;
    RefPtr<Scene> next_;
    RefPtr<Node> hostOverlay_;
    bool cleanupRunning_ = false; // for the change waiting in next_
    bool popToNothing_ = false;   // the last scene was popped

    bool paused_ = false;
    bool drawsFrames_ = true;
    double totalTime_ = 0;
    std::uint64_t frames_ = 0;
    std::map<int, RefPtr<Touch>> touches_;
};

} // namespace engine
