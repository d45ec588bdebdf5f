#pragma once
// RenderDevice: what a drawing back end does for the renderer (Renderer.h), which keeps the
// frame's bookkeeping (the render-target stack, the clips, the frame's recorded draw list and
// what changed since the last one) and hands each device plain commands in the pixels of the
// current destination. Two devices exist: SDL's renderer (SdlDevice.h, the software fallback
// and the headless default) and OpenGL ES 2 (Gles2Device.h). Internal to platform/render.
// Main (drawing) thread only.
#include "platform/base/Geometry.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDL_Surface;

namespace engine {

class Texture;

// A rectangle of whole pixels with the origin at the destination's top-left, y down.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;

    bool empty() const { return w <= 0 || h <= 0; }
    PixelRect intersection(const PixelRect& o) const;
    PixelRect united(const PixelRect& o) const; // an empty side is ignored
    bool operator==(const PixelRect&) const = default;
};

// A texture's pixels as one device holds them; freed with the object. abandon() forgets the
// device's name without freeing it: the drawing context that owned it is gone, and the name may
// already belong to something of a new context.
class DeviceTexture {
public:
    virtual ~DeviceTexture() = default;
    virtual void abandon() = 0;
};

// One thing drawn: a textured quad, a filled quad or a clear of the whole destination.
struct DrawCommand {
    enum class Kind : std::uint8_t { Picture, Fill, Clear };
    Kind kind = Kind::Picture;
    const Texture* texture = nullptr; // Picture only; valid while the frame is drawn
    std::uint64_t contentSerial = 0;  // the texture's pixels as they were when recorded
    Rect source;                      // texture pixels, origin at the picture's top-left
    Affine transform;                 // quad space (origin bottom-left) to destination points
    Size quad;
    Color4B color; // the tint of a picture, the colour of a fill or clear
    bool flipX = false;
    bool flipY = false;
    bool blend = false;
    std::optional<PixelRect> clip; // none: the whole destination

    bool operator==(const DrawCommand& o) const;
    // The pixels it may touch in a destination `height` pixels high (one more on each side for
    // the rounding of either device), clipped.
    PixelRect bounds(int height) const;
    // Whether it sets every pixel of `area` whatever lay under it (a clear; an unturned opaque
    // picture or fill that covers it however a device rounds its corners), so that clearing
    // `area` first would change nothing.
    bool hides(const PixelRect& area, int height) const;
};

class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    virtual std::string name() const = 0; // "software", "llvmpipe (LLVM 15...)", ...
    virtual bool isSoftware() const = 0;
    // Whether drawing a part of the frame again (the rest kept from the last frame) gives the
    // same pixels as drawing all of it.
    virtual bool redrawsPartsExactly() const = 0;

    // Textures. `argb` is an ARGB8888 surface, not consumed. Null when it cannot be made.
    virtual std::unique_ptr<DeviceTexture> upload(const SDL_Surface& argb) = 0;
    virtual std::unique_ptr<DeviceTexture> makeTarget(int width, int height) = 0; // transparent

    // Drawing goes to `target` (null: the frame) until the next bind.
    virtual void bind(Texture* target) = 0;
    virtual void draw(const DrawCommand& command) = 0;
    // Clears `area` of the destination (none: all of it), ignoring the clip.
    virtual void clear(Color4B color, const std::optional<PixelRect>& area) = 0;
    virtual bool read(Texture* target, std::vector<std::uint8_t>& rgba) = 0; // null: the frame

    // The frame is done. `changed`: some of it was drawn since the last present, all within
    // `damage` (frame pixels). Windows show it (a window whose contents were lost is shown even
    // when nothing changed); a host's surface is given it. Draw calls made since the last
    // present are counted by drawCalls().
    virtual void present(bool changed, const PixelRect& damage) = 0;
    virtual int takeDrawCalls() = 0; // draw calls since the last take

    // The drawing context is lost and made anew: textures are made again by their owners
    // afterwards. False when no context can be had. A device that owns its context frees every
    // texture's pixels first; one drawing with the host's forgets them (the host's old context
    // took them along).
    virtual bool ownsContext() const = 0;
    virtual bool remake(std::string* error) = 0;
    // False while the context the device draws with is not current (a host that lost it):
    // nothing may be drawn.
    virtual bool isUsable() { return true; }
    // The window's pixels were lost (uncovered, resized): the next present shows the frame.
    virtual void invalidateWindow() {}
};

} // namespace engine
