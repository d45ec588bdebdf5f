/*
 * Fades from one scene to another by drawing each once into a render texture and fading the
 * outgoing picture away above the incoming one. onEnter() sets this up and ends by running an
 * action that calls finish() after the duration; draw() steps aside while the pictures are in use.
 */
#include "platform/director/TransitionCrossFade.h"

#include "platform/actions/CallFunc.h"
#include "platform/actions/DelayTime.h"
#include "platform/actions/FadeOut.h"
#include "platform/actions/Sequence.h"
#include "platform/director/Director.h"
#include "platform/render/Renderer.h"

namespace engine {

TransitionCrossFade::TransitionCrossFade() = default;

TransitionCrossFade* TransitionCrossFade::create(float duration, Scene* scene)
{
    TransitionCrossFade* transition = makeAutoreleased<TransitionCrossFade>();
    // A failed init returns null, and the auto-released object is left to the pool.
    return transition->initWithDuration(duration, scene) ? transition : nullptr;
}

void TransitionCrossFade::onEnter()
{
    TransitionScene::onEnter();
    // Entering again starts over, without pictures left from an earlier run.
    removeAllChildren();
    pictured_ = false;
    const Size& win = Director::shared().getWinSize();
    Renderer* renderer = Renderer::shared();
    if (renderer) {
        // Blending two live scenes would need opacity to cascade; blend pictures of them instead.
        RenderTexture* inPicture = RenderTexture::create(int(win.width), int(win.height));
        RenderTexture* outPicture = RenderTexture::create(int(win.width), int(win.height));
        if (inPicture && outPicture && inPicture->getSprite() && outPicture->getSprite()) {
            inPicture->beginWithClear({0, 0, 0, 255});
            in_->visit(*renderer, Affine::identity());
            inPicture->end();
            outPicture->beginWithClear({0, 0, 0, 255});
            // With no outgoing scene its picture stays plain black, so the new scene fades in from
            // black.
            if (out_) {
                out_->visit(*renderer, Affine::identity());
            }
            outPicture->end();
            addChild(inPicture, 0);
            // The higher order puts the outgoing picture on top, so fading it out uncovers the
            // incoming one.
            addChild(outPicture, 1);
            pictured_ = true;
            outPicture->getSprite()->runAction(Sequence::create({
                FadeOut::create(duration_),
                CallFunc::create([this] { finish(); }),
            }));
            return;
        }
    }
    // Without a renderer or usable textures nothing fades, but the transition still lasts its full
    // duration and still reaches finish().
    runAction(Sequence::create({DelayTime::create(duration_), CallFunc::create([this] { finish(); })}));
}

void TransitionCrossFade::draw(Renderer& renderer, const Affine& nodeToWindow)
{
    // The pictures (children) show the change; without them the new scene simply shows.
    if (!pictured_) {
        TransitionScene::draw(renderer, nodeToWindow);
    }
}

} // namespace engine
