#pragma once
// Renderer: draws textured quads and filled rectangles into the frame, or into render targets,
// through one of two devices: SDL's renderer (the software fallback and the headless default)
// or OpenGL ES 2 (a window's context, an EGL context of our own, or the context a phone host
// made current). Both draw the same commands with the same blending rules, and frames read back
// are W x H pixels on all of them.
//
// The frame is recorded between beginFrame() and endFrame() and drawn at endFrame(): when it
// shows exactly what the last one showed, nothing is drawn and a window is not presented again;
// when only some pictures changed (a turning star), only the pixels they cover, before and after,
// are drawn again (on OpenGL ES 2, and on SDL's renderer when a graphics processor's draws), and
// a window that keeps its pixels across swaps is shown again only there. Render targets are
// drawn into at once.
//
// Coordinates given to the renderer are window points with the origin at the bottom-left and
// y up, like node space. Main (drawing) thread only.
#include "platform/base/Geometry.h"
#include "platform/base/RefPtr.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/Texture.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;
struct SDL_Window;

namespace engine {

class Renderer {
public:
    enum class Backend {
        Window,   // a window of ours
        Headless, // off screen
        Host,     // the OpenGL ES context current when the renderer is made (a phone host's)
    };
    enum class Api { Sdl, Gles2 };

    struct Options {
        Backend backend = Backend::Headless;
        Api api = Api::Sdl;
        int width = 640; // points the game sees
        int height = 960;
        float zoom = 0; // window only: shown size = zoom x points; 0 fits the screen
        std::string title = "Vestiro";
        bool useExtensions = true; // OpenGL ES 2: false behaves as on a context without them
        bool partialRedraw = true; // OpenGL ES 2: draw again only where the frame changed
        bool sharePictures = true; // OpenGL ES 2: small pictures share textures (fewer draw calls)
    };

    // What the last endFrame() did.
    struct FrameStats {
        bool drawn = false; // false: the frame showed what the last one did
        int commands = 0;   // quads, fills and clears recorded
        int drawCalls = 0;  // made to draw it (the copy to the surface not counted)
        PixelRect damage;   // the pixels drawn again (the whole frame when all of it was)
    };

    // The renderer of this process (there is one); null until create() succeeded.
    static Renderer* shared();
    static std::unique_ptr<Renderer> create(const Options& options, std::string* error = nullptr);
    ~Renderer();

    Size size() const; // W x H points
    Backend backend() const;
    Api api() const;
    SDL_Window* window() const;     // null unless Backend::Window
    std::string driverName() const; // the device's name ("software", "llvmpipe ...", ...)
    bool isSoftware() const;

    // Frame
    void beginFrame(Color4B clear = {0, 0, 0, 255});
    void endFrame(); // draws what changed, then presents (window, host) or keeps it (headless)
    const FrameStats& lastFrame() const;
    // The next frame is drawn whole, and a window shows it even if nothing changed (its pixels
    // were lost: uncovered, resized).
    void invalidate();

    // Drawing. `transform` maps the quad's node space (origin bottom-left, size `quad` points)
    // to window points. `source` is in texture pixels with the origin at the picture's
    // top-left. `tint` multiplies the texture's colours; its alpha is the node's opacity.
    void drawTexture(const Texture& texture, const Rect& source, const Affine& transform, const Size& quad,
                     Color4B tint = {}, bool flipX = false, bool flipY = false);
    void fillRect(const Affine& transform, const Size& size, Color4B color);

    // Clipping to an axis-aligned rectangle in window points (or target pixels while a target
    // is pushed); nested clips intersect. Each target has its own clip stack.
    void pushClip(const Rect& windowRect);
    void popClip();

    // Render targets: a texture of w x h pixels that drawing can be redirected to. While a
    // target is pushed, window points map 1:1 to its pixels (origin bottom-left).
    RefPtr<Texture> createRenderTarget(int width, int height);
    void pushTarget(Texture& target);
    void popTarget();
    void clearTarget(Color4B color); // clears the current target (or the frame)
    // RGBA pixels of a target (top row first); false when they cannot be read.
    bool readPixels(Texture& target, std::vector<std::uint8_t>& rgba);

    // The current frame as RGBA pixels of W x H (every back end alike).
    bool readFrame(std::vector<std::uint8_t>& rgba);

    // The drawing context was lost (desktop: the window's renderer was reset; a phone: the host
    // made a new surface and context, current now): make the device again and reload every
    // live texture in place. False when some texture could not be made again.
    bool recreateContext();

    // Texture creation for the caches and labels. The surface is taken over (freed); `source`
    // makes it again after a lost context. None when the surface cannot be uploaded (logged).
    RefPtr<Texture> createTexture(SDL_Surface* surface, std::string fileName, Texture::Source source);

    RenderDevice& device() const; // for textures that make their pixels again

    struct Impl;

private:
    explicit Renderer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
