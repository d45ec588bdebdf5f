/*
 * Keeps two scenes alive through a timed change and runs their life cycle. The subclass decides
 * when to call finish, which hands the incoming scene to the Director. Exit must precede cleanup,
 * since cleanup drops the outgoing scene.
 */
#include "platform/director/TransitionScene.h"

#include "platform/director/Director.h"

#include <cassert>

namespace engine {

TransitionScene::TransitionScene() = default;

bool TransitionScene::initWithDuration(float duration, Scene* incoming)
{
    assert(incoming && "a transition to no scene");
    if (!incoming || !Scene::init()) {
        return false;
    }
    duration_ = duration < 0 ? 0 : duration;
    in_ = incoming;
    return true;
}

void TransitionScene::setOutgoing(Scene* outgoing, bool cleanupOutgoing)
{
    out_ = outgoing;
    cleanupOutgoing_ = cleanupOutgoing;
}

void TransitionScene::onEnter()
{
    Scene::onEnter();
    finished_ = false;
    // A scene already running is not entered twice.
    if (in_ && !in_->isRunning()) {
        in_->onEnter();
    }
}

void TransitionScene::onExit()
{
    Scene::onExit();
    // Only the outgoing scene is exited; in_ stays running.
    if (out_ && out_->isRunning()) {
        out_->onExit();
    }
    // A subclass may have hidden either scene, and leaving midway through a fade would otherwise
    // keep in_ invisible.
    if (in_) {
        in_->setVisible(true);
    }
    if (out_) {
        out_->setVisible(true);
    }
}

void TransitionScene::cleanup()
{
    Scene::cleanup();
    if (out_ && cleanupOutgoing_) {
        out_->cleanup();
    }
    // The transition is gone: it holds the scenes no longer (they may hold it in call-backs).
    out_.reset();
}

void TransitionScene::draw(Renderer& renderer, const Affine& nodeToWindow)
{
    // Visited first, so the incoming scene is painted over it.
    if (out_) {
        out_->visit(renderer, nodeToWindow);
    }
    if (in_) {
        in_->visit(renderer, nodeToWindow);
    }
}

void TransitionScene::finish()
{
    if (finished_) {
        return;
    }
    finished_ = true;
    Director::shared().finishTransition(this, in_.get());
}

} // namespace engine
