#pragma once
// Label: a line (or a box) of text in a TTF font, in the node's colour. The text is rendered
// into a texture, in that colour, when the text or the colour changes, never when it is drawn.
// The content size is the text's extent, or the box when one is given (text wraps and aligns
// inside it).
// Without a renderer (pure logic tests) nothing is rendered and the size is measured.
// The anchor is the centre by default. Main thread only.
#include "platform/render/TextRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/Node.h"

#include <string>

namespace engine {

class Label : public Node {
public:
    static Label* create(const std::string& text, const std::string& fontName, float fontSize);
    static Label* create(const std::string& text, const std::string& fontName, float fontSize,
                         const Size& box, TextAlignment alignment);
    bool init() override;
    bool initWithString(const std::string& text, const std::string& fontName, float fontSize, const Size& box,
                        TextAlignment alignment);
    std::string typeName() const override { return "Label"; }
    void describe(NodeInfo& info) const override;

    void setString(const std::string& text);
    void setColor(const Color3B& color) override;
    const std::string& getString() const { return text_; }
    const std::string& getFontName() const { return style_.fontName; }
    float getFontSize() const { return style_.fontSize; }
    Texture* getTexture() const { return texture_.get(); }

    void draw(Renderer& renderer, const Affine& nodeToWindow) override;

    Label();

private:
    void refresh();

    std::string text_;
    TextStyle style_;
    RefPtr<Texture> texture_;
};

} // namespace engine
