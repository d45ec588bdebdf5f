/*
 * Draws a cut-out of a sprite's texture whose size follows a percentage. The setters clamp and
 * store their values and work out no rectangle, so each draw computes it afresh: shownRect() calls
 * span() once for each axis, and draw() maps the result to texture pixels. The sprite serves only
 * as a source of texture, rectangle, colour and opacity. It is not added as a child, so its own
 * position and scale play no part.
 */
#include "platform/scene/ProgressBar.h"

#include "platform/render/Renderer.h"

#include <algorithm>

namespace engine {

ProgressBar::ProgressBar()
{
    setAnchorPoint({0.5f, 0.5f});
}

ProgressBar* ProgressBar::create(Sprite* sprite)
{
    ProgressBar* bar = makeAutoreleased<ProgressBar>();
    return bar->initWithSprite(sprite) ? bar : nullptr;
}

bool ProgressBar::initWithSprite(Sprite* sprite)
{
    setSprite(sprite);
    return true;
}

void ProgressBar::describe(NodeInfo& info) const
{
    Node::describe(info);
    if (sprite_) {
        info.image = sprite_->imageName();
    }
}

void ProgressBar::setSprite(Sprite* sprite)
{
    sprite_ = sprite;
    // The size is taken once, here, while draw() reads the sprite's texture rectangle each time.
    // If that rectangle changes later, the new picture is fitted to the old size until setSprite()
    // is called again.
    setContentSize(sprite ? sprite->getContentSize() : Size());
}

void ProgressBar::setMidpoint(const Vec2& midpoint)
{
    midpoint_ = Vec2(std::clamp(midpoint.x, 0.0f, 1.0f), std::clamp(midpoint.y, 0.0f, 1.0f));
}

void ProgressBar::setBarChangeRate(const Vec2& rate)
{
    rate_ = Vec2(std::clamp(rate.x, 0.0f, 1.0f), std::clamp(rate.y, 0.0f, 1.0f));
}

void ProgressBar::setPercentage(float percentage)
{
    percentage_ = std::clamp(percentage, 0.0f, 100.0f);
}

namespace {

// The shown span [low, high] of one axis (0 to 1): `shown` of it around the mid-point, pushed
// back inside the picture where it would stick out.
void span(float mid, float rate, float alpha, float& low, float& high)
{
    // The rate is the share of the axis that the percentage controls. Rate 0 always gives 1, the
    // whole axis; rate 0.5 at 0 percent still shows half.
    const float shown = 1.0f - rate + alpha * rate;
    low = mid - shown / 2;
    high = mid + shown / 2;
    if (low < 0) {
        // Mid-point 0 with 0.3 shown starts as -0.15 to 0.15 and becomes 0 to 0.3, so the length
        // is kept.
        high -= low;
        low = 0;
    }
    if (high > 1) {
        low -= high - 1;
        high = 1;
    }
    // The shown length is at most 1, so only rounding can leave low under 0 here.
    low = std::max(low, 0.0f);
}

} // namespace

Rect ProgressBar::shownRect() const
{
    const float alpha = percentage_ / 100.0f;
    float x0 = 0, x1 = 1, y0 = 0, y1 = 1;
    span(midpoint_.x, rate_.x, alpha, x0, x1);
    span(midpoint_.y, rate_.y, alpha, y0, y1);
    const Size& size = getContentSize();
    return Rect(x0 * size.width, y0 * size.height, (x1 - x0) * size.width, (y1 - y0) * size.height);
}

void ProgressBar::draw(Renderer& renderer, const Affine& nodeToWindow)
{
    if (!sprite_ || !sprite_->getTexture() || getOpacity() == 0) {
        return;
    }
    const Rect shown = shownRect();
    const Size& size = getContentSize();
    // At 0 percent there may be nothing to show. The size test also protects the divisions below.
    if (shown.size.width <= 0 || shown.size.height <= 0 || size.width <= 0 || size.height <= 0) {
        return;
    }
    // The same part of the texture rectangle; texture rows run top-down, the bar's space bottom-up.
    const Rect& tex = sprite_->getTextureRect();
    const float kx = tex.size.width / size.width;
    const float ky = tex.size.height / size.height;
    // With a height of 100 and the bottom 30 shown, maxY() is 30, so the source starts 70 points'
    // worth of rows down.
    const Rect source(tex.origin.x + shown.origin.x * kx, tex.origin.y + (size.height - shown.maxY()) * ky,
                      shown.size.width * kx, shown.size.height * ky);
    const Color3B& c = sprite_->getColor();
    // Both opacities multiply: 128 and 128 give 16384 / 255, cut to 64.
    const auto alpha = std::uint8_t(unsigned(sprite_->getOpacity()) * unsigned(getOpacity()) / 255u);
    renderer.drawTexture(*sprite_->getTexture(), source,
                         nodeToWindow * Affine::translation(shown.origin.x, shown.origin.y), shown.size,
                         {c.r, c.g, c.b, alpha});
}

} // namespace engine
