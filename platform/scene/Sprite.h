#pragma once
// Sprite: draws a rectangle of a texture (a picture file through the texture cache, a frame of
// a sprite sheet, or any texture). An empty sprite draws nothing but holds children. The
// node's colour tints the picture (multiplies) and its opacity fades it; flips mirror it in
// place. The content size is the rectangle's size; the anchor is the centre by default.
// Main thread only.
#include "platform/render/SpriteFrame.h"
#include "platform/render/Texture.h"
#include "platform/scene/Node.h"

#include <optional>
#include <string>

namespace engine {

class Sprite : public Node {
public:
    static Sprite* create();                                           // empty
    static Sprite* create(const std::string& file);                    // none when missing (logged)
    static Sprite* createWithSpriteFrameName(const std::string& name); // none when missing
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);          // none for no frame
    static Sprite* createWithTexture(Texture* texture);                // the whole texture
    static Sprite* createWithTexture(Texture* texture, const Rect& rect);
    bool init() override;
    bool initWithFile(const std::string& file);
    bool initWithSpriteFrame(SpriteFrame* frame);
    bool initWithTexture(Texture* texture, const Rect& rect);
    std::string typeName() const override { return "Sprite"; }
    void describe(NodeInfo& info) const override;

    // A sprite without a rectangle yet shows the whole new texture; otherwise the rectangle stays.
    void setTexture(Texture* texture);
    Texture* getTexture() const { return texture_.get(); }
    // In texture pixels, origin at the picture's top-left; the content size follows it.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return rect_; }
    void setDisplayFrame(SpriteFrame* frame);
    bool isFrameDisplayed(SpriteFrame* frame) const;
    void setFlipX(bool flip) { flipX_ = flip; }
    void setFlipY(bool flip) { flipY_ = flip; }
    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }
    // The file or sprite-frame name shown now ("" when it shows nothing).
    std::string imageName() const;

    void draw(Renderer& renderer, const Affine& nodeToWindow) override;

    Sprite();

private:
    RefPtr<Texture> texture_;
    Rect rect_;
    std::string frameName_; // set while a frame is displayed
    bool flipX_ = false;
    bool flipY_ = false;
};

} // namespace engine
