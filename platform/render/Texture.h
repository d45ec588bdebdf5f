#pragma once
// Texture: one picture the renderer can draw, owned through reference counting: the texture
// cache holds the ones loaded from files, sprites and labels share them. A texture remembers
// how to make itself again (its file, or a generator for text and render targets), so that a
// lost drawing context is survived by reloading every texture in place (reload()): sprites
// keep their pointers. Main thread only.
#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;

namespace engine {

class DeviceTexture;

class Texture : public Ref {
public:
    // Makes the pixels again after the drawing context was lost: reads the file again, renders
    // the text again. Render targets come back cleared to transparent.
    using Source = std::function<SDL_Surface*()>; // a new surface the texture takes over

    ~Texture() override;

    int pixelsWide() const { return width_; }
    int pixelsHigh() const { return height_; }
    Size contentSize() const { return Size(float(width_), float(height_)); } // 1 pixel = 1 point
    const std::string& fileName() const { return fileName_; }                // "" for generated textures
    // False when every pixel is opaque: such textures are drawn without blending, which is
    // several times cheaper in the software renderer.
    bool hasAlpha() const { return hasAlpha_; }
    // Pixels about the middle that are wholly transparent (pixels from the top-left; empty when
    // none are known): a device may leave them out of a drawing, as they change nothing.
    const Rect& clearMiddle() const { return clearMiddle_; }
    void setClearMiddle(const Rect& area) { clearMiddle_ = area; } // the renderer's, at upload
    // The smallest rectangle holding every pixel that is not wholly transparent (pixels from the
    // top-left); empty when that is the whole picture or not known.
    const Rect& shownBounds() const { return shownBounds_; }
    void setShownBounds(const Rect& area) { shownBounds_ = area; }
    bool isRenderTarget() const { return target_; }
    std::size_t byteSize() const { return std::size_t(width_) * std::size_t(height_) * 4; }

    bool reload(); // false when the source cannot make the pixels now
    // The device's pixels; null while there is no drawing context.
    DeviceTexture* handle() const { return handle_.get(); }
    // Tells one state of the pixels from another: it changes whenever they may have (a reload,
    // drawing into a render target), so that a frame showing other pixels is drawn anew.
    std::uint64_t contentSerial() const { return serial_; }
    void contentChanged();

    // Made by the renderer (Renderer.h) and the caches, not by game code.
    Texture(std::unique_ptr<DeviceTexture> handle, int width, int height, bool hasAlpha, bool target,
            std::string fileName, Source source);

    // The renderer's bookkeeping: every texture alive now, so that a lost context can reload
    // them in place and a renderer going away can let go of their handles first.
    static std::vector<Texture*> liveTextures();
    void dropHandle();    // frees the device's pixels; reload() makes them again
    void abandonHandle(); // forgets them unfreed: their context is gone

private:
    std::unique_ptr<DeviceTexture> handle_;
    std::uint64_t serial_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool hasAlpha_ = true;
    bool target_ = false;
    Rect clearMiddle_;
    Rect shownBounds_;
    std::string fileName_;
    Source source_;
};

} // namespace engine
