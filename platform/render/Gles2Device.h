#pragma once
// Gles2Device: drawing with OpenGL ES 2.0. Quads are batched: quads of one texture, blend state
// and clip go out in one draw call, consecutive ones and also a quad that joins an earlier batch
// of its kind past batches it does not touch (a label's glyphs between two pictures of one page
// leave the pictures one call), which changes no pixel. Pictures without transparency are drawn
// without blending, as SDL's renderer does; fills use a white texture so that they batch like
// pictures.
// An unturned picture is drawn only over what of it may show: its wholly transparent margins are
// left out, and a large one with a clear middle (a frame round the screen, a mask) is drawn as
// the pieces round it; blending nothing over those pixels would cost a software rasteriser as
// much as blending a picture there.
// The frame is a framebuffer object of W x H pixels that keeps its pixels from one frame to the
// next, so that a frame where only a small picture changed is drawn again only where it changed
// (the renderer says where), and a frame where nothing changed is not drawn at all. present()
// copies it to the surface: to a window of ours (letterboxed, with the display's vertical sync,
// and only when something changed or the window lost its pixels; only the changed pixels when
// the window's surface keeps its pixels across swaps), or to the surface of the host's context
// (framebuffer 0), which the host presents itself.
//
// Three kinds of context:
//   Window    an SDL window's OpenGL ES 2 context (the desktop program);
//   Headless  an EGL context of our own without a window (tests, benchmarks);
//   Host      whatever context is current when the renderer is made: a phone host's, made by
//             its GLSurfaceView on its drawing thread. The host may lose it: while another (or
//             none) is current nothing is drawn, until remake() takes the new one.
// Internal to platform/render. The drawing thread only (the one the context is current on).
#include "platform/render/RenderDevice.h"

#include <cstdint>
#include <memory>

struct SDL_Window;

namespace engine {

class AtlasPage;
class EglContext;

class Gles2Device : public RenderDevice {
public:
    enum class Surface { Window, Headless, Host };
    struct Settings {
        Surface surface = Surface::Headless;
        SDL_Window* window = nullptr; // Window: made with SDL_WINDOW_OPENGL; not owned
        int width = 0;                // the frame, in pixels
        int height = 0;
        // False: behave as on a context without the extensions the device would like (the
        // pictures' own pixel order), as some phones' are.
        bool useExtensions = true;
        // Small pictures share textures, so that one draw call takes quads of several.
        bool sharePages = true;
    };

    // Null, with the reason, when no OpenGL ES 2 context can be had or used.
    static std::unique_ptr<Gles2Device> create(const Settings& settings, std::string* error);
    ~Gles2Device() override;

    std::string name() const override { return name_; }
    bool isSoftware() const override { return software_; }
    bool redrawsPartsExactly() const override { return true; }

    std::unique_ptr<DeviceTexture> upload(const SDL_Surface& argb) override;
    std::unique_ptr<DeviceTexture> makeTarget(int width, int height) override;

    void bind(Texture* target) override;
    void draw(const DrawCommand& command) override;
    void clear(Color4B color, const std::optional<PixelRect>& area) override;
    bool read(Texture* target, std::vector<std::uint8_t>& rgba) override;
    void present(bool changed, const PixelRect& damage) override;
    int takeDrawCalls() override;

    bool ownsContext() const override { return settings_.surface != Surface::Host; }
    bool remake(std::string* error) override;
    bool isUsable() override;
    void invalidateWindow() override { windowStale_ = true; }

    // Window: whether its surface keeps its pixels across swaps (then a frame that changed a
    // little is shown again only where it changed), and what the surface holds now, RGBA, top
    // row first, at the window's drawable size: after a present, what the window shows.
    bool preservesWindow() const { return windowPreserved_; }
    bool readWindow(std::vector<std::uint8_t>& rgba, int& width, int& height);

    // Textures tell their device that a name goes away, so that a batch still holding it is
    // drawn first.
    void forgetTexture(std::uint32_t name);
    // A picture on a shared page goes: its slot is free for another.
    void releaseSlot(const std::shared_ptr<AtlasPage>& page, const PixelRect& slot);

    struct Resources; // the program, buffers and frame of one context

private:
    explicit Gles2Device(const Settings& settings);
    bool makeContext(std::string* error);
    void destroyContext();
    bool makeResources(std::string* error);
    // A small picture on a shared page; null when it is not small or no page takes it.
    std::unique_ptr<DeviceTexture> uploadToPage(const void* data, int width, int height, unsigned format);
    void flush(); // draws the batches collected, in order
    // The quads of staged_ into the batch of their kind they may join, or a new one.
    void queue(std::uint32_t texture, bool blend, const std::optional<PixelRect>& clip);
    bool holdsTexture(std::uint32_t name) const; // by a batch not yet drawn
    void applyClip(const std::optional<PixelRect>& clip);
    void useState(); // the state every draw of ours assumes, set again after the host's or a read
    void drawFrameQuad();
    // A framebuffer's pixels, RGBA, top row first; the bound target is bound again after.
    bool readFramebuffer(std::uint32_t framebuffer, int width, int height, std::vector<std::uint8_t>& rgba);
    // An unturned quad (corners `at` with their texture coordinates) pushed as the pieces that
    // may show: the pixels that sample only outside `shown` or only inside `middle` (texture
    // coordinates; either may be null) are left out. False when none are: push it as it is.
    bool pushShownPieces(const Vec2 (&at)[4], const float (&us)[4], const float (&vs)[4], const Rect* shown,
                         const Rect* middle, Color4B color);

    Settings settings_;
    std::string name_;
    bool software_ = false;
    bool bgraUpload_ = false;
    int maxTextureSize_ = 2048;
    void* sdlContext_ = nullptr;             // Window
    std::unique_ptr<EglContext> eglContext_; // Headless
    void* hostContext_ = nullptr;            // the context drawn with (Host: the host's)
    std::unique_ptr<Resources> resources_;
    Texture* target_ = nullptr; // bound render target; null: the frame
    int boundHeight_ = 0;
    std::optional<PixelRect> clip_;
    bool windowStale_ = true;
    bool windowPreserved_ = false;
    int shownDrawW_ = 0; // the drawable size the window was last shown at
    int shownDrawH_ = 0;
    int drawCalls_ = 0;

    struct Vertex {
        float x, y, u, v;
        std::uint8_t r, g, b, a;
    };
    // The pixels a quad may touch, in the vertices' coordinates, with a pixel of margin.
    struct Box {
        float minX, minY, maxX, maxY;
        bool meets(const Box& o) const
        {
            return minX < o.maxX && o.minX < maxX && minY < o.maxY && o.minY < maxY;
        }
    };
    struct Batch {
        std::uint32_t texture = 0;
        bool blend = false;
        std::optional<PixelRect> clip;
        std::vector<Vertex> vertices;
        std::vector<Box> boxes; // a quad's each
        Box area{};             // all of them
        bool meets(const std::vector<Box>& quads) const;
    };
    std::vector<Vertex> staged_;   // the quads of the picture being drawn
    std::vector<Batch> batches_;   // kept from frame to frame for their storage
    std::size_t batchCount_ = 0;   // the first ones are the batches not yet drawn
    std::vector<Box> stagedBoxes_; // the boxes of staged_'s quads
};

} // namespace engine
