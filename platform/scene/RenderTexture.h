#pragma once
// RenderTexture: an off-screen picture of w x h points (one pixel a point) that nodes can be
// drawn into as they would appear in the window: begin(), node->visit(), end(). It can be
// cleared to a colour, saved as a JPEG file, or shown through its sprite. Its texture is
// upright, top row first like any picture: a sprite made from it directly shows it the right
// way up with no flip (engines whose off-screen pictures come out upside down need one; not here).
// Without a renderer it has no picture: drawing does nothing and saving fails (logged once).
// Main thread only.
#include "platform/render/Texture.h"
#include "platform/scene/Sprite.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class RenderTexture : public Node {
public:
    static RenderTexture* create(int width, int height);
    bool initWithSize(int width, int height);
    std::string typeName() const override { return "RenderTexture"; }

    void begin();
    void beginWithClear(const Color4B& color);
    void clear(const Color4B& color); // clears at once (begin, clear, end)
    void end();
    // JPEG; a relative path is taken in the writable directory. False when nothing was saved.
    // The pixels are read back into a buffer kept for the next save.
    bool saveToFile(const std::string& path);
    // The picture's pixels, w x h RGBA, top row first, for whoever saves it elsewhere (the
    // snapshot, on the file worker). False without a picture.
    bool readPixels(std::vector<std::uint8_t>& rgba);
    int pixelsWide() const { return width_; }
    int pixelsHigh() const { return height_; }
    Sprite* getSprite() const { return sprite_.get(); }
    Texture* getTexture() const { return texture_.get(); }

    RenderTexture();

protected:
    ~RenderTexture() override;

private:
    RefPtr<Texture> texture_;
    RefPtr<Sprite> sprite_;
    std::vector<std::uint8_t> pixels_;
    int width_ = 0;
    int height_ = 0;
    bool begun_ = false;
};

} // namespace engine
