#pragma once
// Renderer: draws textured quads and filled rectangles into the window, or into an off-screen
// surface when headless, through SDL's renderer. Both back ends run this one code path: the
// headless one draws into a software surface of exactly W x H pixels; the window one draws
// into a W x H texture that endFrame() lets SDL scale into the window (letterboxed, zoom,
// HiDPI), so frames read back are W x H on both. Pictures without transparency are copied
// without blending; unrotated quads are plain copies, rotated ones rotated copies, and only
// sheared ones go through triangles, which the software renderer fills slowly.
// Coordinates given to the renderer are window points with the origin at the bottom-left and
// y up, like node space; the renderer flips them for SDL. Main thread only.
#include "platform/base/Geometry.h"
#include "platform/base/RefPtr.h"
#include "platform/render/Texture.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace engine {

class Renderer {
public:
    enum class Backend { Window, Headless };

    struct Options {
        Backend backend = Backend::Headless;
        int width = 640; // points the game sees
        int height = 960;
        float zoom = 0; // window only: shown size = zoom x points; 0 fits the screen
        std::string title = "Vestiro";
    };

    // The renderer of this process (there is one); null until create() succeeded.
    static Renderer* shared();
    static std::unique_ptr<Renderer> create(const Options& options, std::string* error = nullptr);
    virtual ~Renderer();

    Size size() const; // W x H points
    Backend backend() const;
    SDL_Renderer* sdlRenderer() const;
    SDL_Window* window() const;     // null when headless
    std::string driverName() const; // SDL's name of the renderer in use ("software", ...)

    // Frame
    void beginFrame(Color4B clear = {0, 0, 0, 255});
    void endFrame(); // presents (window) or keeps the surface (headless)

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

    // The current frame as RGBA pixels of W x H (headless and window alike).
    bool readFrame(std::vector<std::uint8_t>& rgba);

    // The drawing context was lost (desktop: the window's renderer was reset): make a new SDL
    // renderer and reload every live texture in place.
    bool recreateContext();

    // Texture creation for the caches and labels. The surface is taken over (freed); `source`
    // makes it again after a lost context. None when the surface cannot be uploaded (logged).
    RefPtr<Texture> createTexture(SDL_Surface* surface, std::string fileName, Texture::Source source);

    struct Impl;

private:
    explicit Renderer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
