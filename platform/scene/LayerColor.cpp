/*
 * Fills a layer's rectangle with one colour. init() and the colour-only initWithColor() both end
 * in the sized overload, which splits the RGBA value into the node's colour and opacity. draw()
 * joins the two again each time it runs, so a later setColor(), setOpacity() or setContentSize()
 * shows at the next draw.
 */
#include "platform/scene/LayerColor.h"

#include "platform/director/Director.h"
#include "platform/render/Renderer.h"

namespace engine {

LayerColor::LayerColor() = default;

LayerColor* LayerColor::create()
{
    return createWithInit<LayerColor>();
}

LayerColor* LayerColor::create(const Color4B& color)
{
    LayerColor* layer = makeAutoreleased<LayerColor>();
    return layer->initWithColor(color) ? layer : nullptr;
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height)
{
    LayerColor* layer = makeAutoreleased<LayerColor>();
    return layer->initWithColor(color, width, height) ? layer : nullptr;
}

bool LayerColor::init()
{
    // The call is virtual, so a subclass that overrides the colour-only initWithColor() is set up
    // through its own version here too.
    return initWithColor({0, 0, 0, 0});
}

bool LayerColor::initWithColor(const Color4B& color)
{
    const Size& win = Director::shared().getWinSize();
    return initWithColor(color, win.width, win.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height)
{
    if (!Layer::init()) {
        return false;
    }
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::draw(Renderer& renderer, const Affine& nodeToWindow)
{
    if (getOpacity() == 0) {
        return;
    }
    const Color3B& c = getColor();
    renderer.fillRect(nodeToWindow, getContentSize(), {c.r, c.g, c.b, getOpacity()});
}

} // namespace engine
