/*
 * Turns a string and a style into a texture once per change, and afterwards only draws that
 * texture. Initialising, setString() and setColor() lead to refresh(), which replaces the texture
 * and the content size together; setting an equal text or colour returns early and renders
 * nothing.
 */
#include "platform/scene/Label.h"

#include "platform/render/Renderer.h"

namespace engine {

Label::Label()
{
    setAnchorPoint({0.5f, 0.5f});
}

Label* Label::create(const std::string& text, const std::string& fontName, float fontSize)
{
    return create(text, fontName, fontSize, Size(), TextAlignment::Center);
}

Label* Label::create(const std::string& text, const std::string& fontName, float fontSize, const Size& box,
                     TextAlignment alignment)
{
    Label* label = makeAutoreleased<Label>();
    return label->initWithString(text, fontName, fontSize, box, alignment) ? label : nullptr;
}

bool Label::init()
{
    return initWithString("", "", 24, Size(), TextAlignment::Center);
}

bool Label::initWithString(const std::string& text, const std::string& fontName, float fontSize,
                           const Size& box, TextAlignment alignment)
{
    text_ = text;
    style_.fontName = fontName;
    style_.fontSize = fontSize;
    style_.box = box;
    style_.alignment = alignment;
    refresh();
    return true;
}

void Label::describe(NodeInfo& info) const
{
    Node::describe(info);
    info.text = text_;
}

void Label::setString(const std::string& text)
{
    if (text == text_) {
        return;
    }
    text_ = text;
    refresh();
}

void Label::setColor(const Color3B& color)
{
    if (color == getColor()) {
        return;
    }
    Node::setColor(color);
    style_.color = color;
    refresh();
}

void Label::refresh()
{
    texture_.reset();
    // Both sides must be positive: a 200 x 0 box counts as no box here, and the size then follows
    // the text.
    const bool boxed = style_.box.width > 0 && style_.box.height > 0;
    if (Renderer::shared()) {
        texture_ = TextRenderer::shared().render(text_, style_);
    }
    if (boxed) {
        setContentSize(style_.box);
    } else if (texture_) {
        setContentSize(texture_->contentSize());
    } else if (text_.empty()) {
        setContentSize(Size());
    } else {
        // Text that has no texture, as when there is no renderer, still gets its measured extent
        // as content size.
        setContentSize(TextRenderer::shared().measure(text_, style_));
    }
}

void Label::draw(Renderer& renderer, const Affine& nodeToWindow)
{
    if (!texture_ || getOpacity() == 0) {
        return;
    }
    const Rect whole(0, 0, float(texture_->pixelsWide()), float(texture_->pixelsHigh()));
    // The colour is already in the pixels, so the tint is white. Opacity is applied here, at each
    // draw, so a fade needs no new rendering of the text.
    renderer.drawTexture(*texture_, whole, nodeToWindow, texture_->contentSize(),
                         {255, 255, 255, getOpacity()});
}

} // namespace engine
