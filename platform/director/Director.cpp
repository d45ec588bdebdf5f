/*
 * Advances the game one frame at a time and decides which scene owns each frame. Scene requests
 * edit the stack at once but only note the arriving scene in next_, so a scene that asks for its
 * own replacement during an update stays running until the next mainLoop() lets applyNextScene()
 * make the exit and enter calls. The stack, running_ and next_ each hold references, which is what
 * keeps a scene alive while it moves between them. Host touches take a separate path:
 * dispatchTouch() keeps one Touch per finger id and passes it to the shared dispatcher.
 */
#include "platform/director/Director.h"

#include "platform/actions/ActionManager.h"
#include "platform/app/DrawingView.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/LocalClock.h"
#include "platform/base/Log.h"
#include "platform/director/TransitionScene.h"
#include "platform/render/Renderer.h"

#include <algorithm>
#include <cassert>

namespace engine {

Director& Director::shared()
{
    // Never destroyed: scenes held until exit must find it while they go.
    static Director* director = new Director();
    return *director;
}

void Director::setDrawingView(DrawingView* view)
{
    // The size is copied only from a view that already has a frame; otherwise, and for a null
    // view, the previous window size stays in force.
    drawingView_ = view;
    if (view && view->hasFrame()) {
        winSize_ = view->getFrameSize();
    }
}

Renderer* Director::getRenderer() const
{
    return renderer_ ? renderer_ : Renderer::shared();
}

Scheduler& Director::getScheduler() const
{
    return Scheduler::shared();
}

ActionManager& Director::getActionManager() const
{
    return ActionManager::shared();
}

TouchDispatcher& Director::getTouchDispatcher() const
{
    return TouchDispatcher::shared();
}

// Scenes

void Director::setNextScene(Scene* scene, bool cleanupRunning)
{
    // Only one change can wait. A later request before the next frame overwrites both the scene
    // and the flag.
    next_ = scene;
    cleanupRunning_ = cleanupRunning;
}

void Director::runWithScene(Scene* scene)
{
    assert(scene && "runWithScene with no scene");
    // Both tests matter: after the last pop the stack is empty while running_ still holds the
    // popped scene, and after a first runWithScene the stack is filled while running_ is still
    // empty.
    assert(!running_ && stack_.empty() && "runWithScene while a scene runs: probably meant replaceScene");
    if (!scene) {
        return;
    }
    stack_.emplace_back(scene);
    setNextScene(scene, false);
}

void Director::replaceScene(Scene* scene)
{
    assert(scene && "replaceScene with no scene");
    if (!scene) {
        return;
    }
    if (stack_.empty()) {
        stack_.emplace_back(scene);
    } else {
        // This drops the stack's reference to the old top; if that scene is running, running_
        // keeps it alive until its exit.
        stack_.back() = scene;
    }
    setNextScene(scene, true);
}

void Director::pushScene(Scene* scene)
{
    assert(scene && "pushScene with no scene");
    if (!scene) {
        return;
    }
    stack_.emplace_back(scene);
    // No clean-up, because the covered scene stays on the stack and will be entered again when
    // this one is popped.
    setNextScene(scene, false);
}

void Director::popScene()
{
    if (stack_.empty()) {
        return;
    }
    stack_.pop_back();
    if (stack_.empty()) {
        log("DIRECTOR: the last scene was popped; nothing runs now");
        // The popped scene still goes (exit and clean-up) at the next frame.
        next_ = nullptr;
        cleanupRunning_ = true;
        // A null next_ alone looks like no change at all to mainLoop(), so this flag is what makes
        // it call applyNextScene().
        popToNothing_ = true;
        return;
    }
    setNextScene(stack_.back().get(), true);
}

void Director::finishTransition(TransitionScene* transition, Scene* incoming)
{
    // The incoming scene takes the transition's place on the stack; the covered scene of a
    // pushed transition stays below it.
    auto found = std::find_if(stack_.begin(), stack_.end(),
                              [transition](const RefPtr<Scene>& s) { return s.get() == transition; });
    if (found != stack_.end()) {
        *found = incoming;
    }
    // A different scene requested while the transition ran keeps its place in next_; the incoming
    // scene is queued only when nothing else waits. The clean-up flag then applies to the
    // transition itself.
    if (running_.get() == transition && (!next_ || next_.get() == transition)) {
        setNextScene(incoming, true);
    }
}

bool Director::isInTransition() const
{
    // Counting next_ as well makes this true from the moment a transition is requested, before it
    // has become the running scene.
    return dynamic_cast<TransitionScene*>(running_.get()) || dynamic_cast<TransitionScene*>(next_.get());
}

void Director::applyNextScene()
{
    // next_ is emptied before any exit or enter call, so a change requested from inside those
    // calls is kept for the following frame. The local references keep both scenes alive until
    // this method ends.
    const RefPtr<Scene> next = std::move(next_);
    next_.reset();
    const RefPtr<Scene> previous = running_;
    auto* previousTransition = dynamic_cast<TransitionScene*>(previous.get());
    auto* nextTransition = dynamic_cast<TransitionScene*>(next.get());

    if (nextTransition) {
        // The scene being left stays on show (and running) until the transition ends.
        nextTransition->setOutgoing(previous.get(), cleanupRunning_);
    } else if (previous) {
        previous->onExit();
        if (cleanupRunning_) {
            previous->cleanup();
        }
    }
    // A scene that comes out of a transition was entered when the transition started.
    const bool enteredAlready = previousTransition && next && previousTransition->getInScene() == next.get();
    // If the next scene is itself a transition, the old transition becomes its outgoing scene and
    // stays in use, so its incoming scene is not abandoned.
    if (previousTransition && !nextTransition && !enteredAlready) {
        // The transition was cut short by another change: its incoming scene never arrived.
        if (Scene* abandoned = previousTransition->getInScene(); abandoned && abandoned->isRunning()) {
            abandoned->onExit();
            abandoned->cleanup();
        }
    }
    // Set before onEnter(), so that getRunningScene() already returns the new scene inside that
    // call.
    running_ = next;
    if (running_ && !enteredAlready) {
        running_->onEnter();
    }
}

// Time

void Director::pause()
{
    // mainLoop() reads the flag once a frame: a pause made from a scheduled call still lets that
    // frame's actions and clock advance.
    paused_ = true;
}

void Director::resume()
{
    paused_ = false;
}

void Director::mainLoop(float dt)
{
    if (next_ || popToNothing_) {
        popToNothing_ = false;
        applyNextScene();
    }
    if (!paused_) {
        // Scheduled calls run before the clock advances, so they see the local time reached at the
        // end of the previous unpaused frame.
        Scheduler::shared().update(dt);
        ActionManager::shared().update(dt);
        LocalClock::shared().advance(dt);
        totalTime_ += dt;
    }
    if (drawsFrames_) {
        drawFrame();
    }
    ++frames_;
    // Drained last, and also while paused, so objects auto-released during the updates can still
    // be used by this frame's drawing.
    drainAutoreleasePool();
}

void Director::drawFrame()
{
    // Tests the field and not getRenderer(), whose fallback would make a director without a
    // renderer draw.
    if (!renderer_) {
        return;
    }
    renderer_->beginFrame({0, 0, 0, 255});
    if (running_) {
        running_->visit(*renderer_, Affine::identity());
    }
    if (hostOverlay_) {
        hostOverlay_->visit(*renderer_, Affine::identity());
    }
    renderer_->endFrame();
}

// Touches

void Director::dispatchTouch(TouchDispatcher::Phase phase, int id, float x, float y)
{
    const Vec2 view(x, y);
    // With a 640 by 960 window, view point (100, 60) becomes scene point (100, 900).
    const Vec2 location = convertToGL(view);
    RefPtr<Touch> touch;
    if (phase == TouchDispatcher::Phase::Began) {
        // The nested call erases the old entry and dispatches its cancellation first, so the new
        // Touch starts with no entry left under this id.
        if (touches_.count(id)) {
            // The same finger begins again without having ended: the old touch is cancelled.
            dispatchTouch(TouchDispatcher::Phase::Cancelled, id, x, y);
        }
        touch = make<Touch>(id, location, view);
        touches_[id] = touch;
    } else {
        auto found = touches_.find(id);
        if (found == touches_.end()) {
            return; // a touch we never saw begin
        }
        // This reference keeps the touch alive through the dispatch below after an end or a cancel
        // has erased it from the map.
        touch = found->second;
        touch->moveTo(location, view);
        if (phase == TouchDispatcher::Phase::Ended || phase == TouchDispatcher::Phase::Cancelled) {
            touches_.erase(found);
        }
    }
    TouchDispatcher& dispatcher = TouchDispatcher::shared();
    // Refreshed for every event. The touch map is kept up to date during a transition too, so a
    // finger that went down then is still known afterwards.
    dispatcher.setDispatchEvents(!isInTransition());
    dispatcher.dispatch(phase, {touch.get()});
}

void Director::touchesBegan(int id, float x, float y)
{
    dispatchTouch(TouchDispatcher::Phase::Began, id, x, y);
}

void Director::touchesMoved(int id, float x, float y)
{
    dispatchTouch(TouchDispatcher::Phase::Moved, id, x, y);
}

void Director::touchesEnded(int id, float x, float y)
{
    dispatchTouch(TouchDispatcher::Phase::Ended, id, x, y);
}

void Director::touchesCancelled(int id, float x, float y)
{
    dispatchTouch(TouchDispatcher::Phase::Cancelled, id, x, y);
}

// Housekeeping

void Director::reset()
{
    // Every scene still alive goes: the running one, the ones a transition shows, the covered.
    std::vector<RefPtr<Scene>> scenes(stack_.begin(), stack_.end());
    // These two may be missing from the stack, as a just popped scene is, and the scenes inside a
    // transition are reachable only through it.
    for (const RefPtr<Scene>& s : {running_, next_}) {
        if (s) {
            scenes.push_back(s);
        }
        if (auto* transition = dynamic_cast<TransitionScene*>(s.get())) {
            scenes.emplace_back(transition->getInScene());
            scenes.emplace_back(transition->getOutScene());
        }
    }
    std::vector<RefPtr<Scene>> unique;
    for (const RefPtr<Scene>& s : scenes) {
        // The running scene is usually also the top of the stack; without this check it would be
        // cleaned up twice. Null entries are dropped here as well.
        if (s && std::find(unique.begin(), unique.end(), s) == unique.end()) {
            unique.push_back(s);
        }
    }
    scenes.swap(unique);
    // The fields are emptied before the exit calls, so code in them finds no running scene; the
    // local list holds the scenes meanwhile.
    stack_.clear();
    running_.reset();
    next_.reset();
    hostOverlay_.reset();
    popToNothing_ = false;
    drawsFrames_ = true;
    for (const RefPtr<Scene>& s : scenes) {
        if (s && s->isRunning()) {
            s->onExit();
        }
    }
    // A second pass, so that every running scene has exited before the first one is cleaned up.
    for (const RefPtr<Scene>& s : scenes) {
        if (s) {
            s->cleanup();
        }
    }
    scenes.clear();
    // Emptied after the scenes are released, so schedules, actions and touch handlers added during
    // their teardown go too.
    Scheduler::shared().unscheduleEverything();
    ActionManager::shared().removeAllActions();
    TouchDispatcher::shared().removeAllDelegates();
    TouchDispatcher::shared().setDispatchEvents(true);
    touches_.clear();
    paused_ = false;
    totalTime_ = 0;
    frames_ = 0;
    drawingView_ = nullptr;
    renderer_ = nullptr;
    animationInterval_ = kFrameInterval;
}

} // namespace engine
