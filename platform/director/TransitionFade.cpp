/*
 * Hides the swap of two scenes behind a coloured curtain, with the action system keeping time. The
 * base class draws the scenes, while the curtain is a child running one sequence, whose last step
 * calls finish.
 */
#include "platform/director/TransitionFade.h"

#include "platform/actions/CallFunc.h"
#include "platform/actions/FadeIn.h"
#include "platform/actions/FadeOut.h"
#include "platform/actions/Sequence.h"

namespace engine {

TransitionFade::TransitionFade() = default;

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color)
{
    TransitionFade* transition = makeAutoreleased<TransitionFade>();
    return transition->initWithDuration(duration, scene, color) ? transition : nullptr;
}

bool TransitionFade::initWithDuration(float duration, Scene* scene, const Color3B& color)
{
    if (!TransitionScene::initWithDuration(duration, scene)) {
        return false;
    }
    color_ = color;
    return true;
}

void TransitionFade::onEnter()
{
    // The base call comes first because it clears finished_; otherwise finish would do nothing
    // when a transition is entered again.
    TransitionScene::onEnter();
    // First half: the old scene under a thickening curtain; second half: the new one under a
    // thinning curtain.
    in_->setVisible(false);
    if (out_) {
        out_->setVisible(true);
    }
    // Entering again would otherwise leave the earlier curtain as a second child.
    if (curtain_) {
        curtain_->removeFromParent();
    }
    curtain_ = LayerColor::create({color_.r, color_.g, color_.b, 0});
    addChild(curtain_.get(), 1);
    // A duration of 1 gives each fade 0.5.
    const float half = duration_ / 2;
    curtain_->runAction(Sequence::create({
        FadeIn::create(half),
        CallFunc::create([this] {
            if (out_) {
                out_->setVisible(false);
            }
            in_->setVisible(true);
        }),
        FadeOut::create(half),
        CallFunc::create([this] { finish(); }),
    }));
}

} // namespace engine
