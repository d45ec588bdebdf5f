#include "platform/render/Renderer.h"

#include "platform/base/Log.h"
#include "platform/render/SurfaceUpload.h"

#include <SDL.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

Renderer* sharedRenderer = nullptr;

SDL_Rect toSdlRect(const Rect& rect)
{
    const int x0 = int(std::lround(rect.minX()));
    const int y0 = int(std::lround(rect.minY()));
    const int x1 = int(std::lround(rect.maxX()));
    const int y1 = int(std::lround(rect.maxY()));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

bool isAxisAligned(const Affine& t)
{
    return std::fabs(t.b) < 1e-6f && std::fabs(t.c) < 1e-6f;
}

SDL_Color toSdlColor(Color4B c)
{
    return {c.r, c.g, c.b, c.a};
}

} // namespace

struct Renderer::Impl {
    Options options;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* surface = nullptr; // headless: the frame itself
    // Window: the game draws into this W x H texture, which endFrame() scales into the window
    // (letterboxed by the logical size). Frames read back are therefore W x H on both back
    // ends, and the two draw the scene through exactly the same calls.
    SDL_Texture* frame = nullptr;
    bool ownsVideo = false;
    bool software = false; // SDL's software renderer (always so when headless)

    struct Level {
        Texture* target = nullptr;   // null: the frame
        int height = 0;              // pixels, for the y flip
        std::vector<SDL_Rect> clips; // SDL space (y down)
    };
    std::vector<Level> levels; // [0] is the frame; render targets are pushed above it

    void resetLevels() { levels.assign(1, Level{nullptr, options.height, {}}); }
    int currentHeight() const { return levels.back().height; }
    SDL_Texture* frameTarget() const { return frame; } // null when headless

    void applyClip()
    {
        if (levels.back().clips.empty()) {
            SDL_RenderSetClipRect(renderer, nullptr);
            return;
        }
        const SDL_Rect& clip = levels.back().clips.back();
        if (clip.w <= 0 || clip.h <= 0) {
            // SDL treats an empty rectangle as "no clip": clip to a pixel outside instead.
            const SDL_Rect outside{-2, -2, 1, 1};
            SDL_RenderSetClipRect(renderer, &outside);
            return;
        }
        SDL_RenderSetClipRect(renderer, &clip);
    }

    void bindLevel()
    {
        SDL_Texture* target = levels.back().target ? levels.back().target->handle() : frameTarget();
        SDL_SetRenderTarget(renderer, target);
        applyClip();
    }

    bool makeRenderer(std::string* error);
    void destroyRenderer();
};

bool Renderer::Impl::makeRenderer(std::string* error)
{
    const int w = options.width;
    const int h = options.height;
    if (options.backend == Backend::Headless) {
        renderer = SDL_CreateSoftwareRenderer(surface);
    } else {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        if (!renderer) {
            renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
        }
    }
    if (!renderer) {
        if (error) {
            *error = std::string("no renderer: ") + SDL_GetError();
        }
        return false;
    }
    SDL_RendererInfo info{};
    software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    if (window) {
        SDL_RenderSetLogicalSize(renderer, w, h);
        frame = upload::makeTarget(renderer, w, h);
        if (!frame) {
            if (error) {
                *error = std::string("the renderer cannot draw into textures: ") + SDL_GetError();
            }
            SDL_DestroyRenderer(renderer);
            renderer = nullptr;
            return false;
        }
        // The frame is opaque: copying it to the window needs no blending.
        SDL_SetTextureBlendMode(frame, SDL_BLENDMODE_NONE);
    }
    return true;
}

void Renderer::Impl::destroyRenderer()
{
    for (Texture* texture : Texture::liveTextures()) {
        texture->dropHandle();
    }
    if (frame) {
        SDL_DestroyTexture(frame);
        frame = nullptr;
    }
    if (renderer) {
        SDL_DestroyRenderer(renderer);
        renderer = nullptr;
    }
}

Renderer* Renderer::shared()
{
    return sharedRenderer;
}

std::unique_ptr<Renderer> Renderer::create(const Options& options, std::string* error)
{
    assert(!sharedRenderer && "a second renderer: probably a test that did not destroy the first");
    if (options.width <= 0 || options.height <= 0) {
        if (error) {
            *error = "the window size must be positive";
        }
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->options = options;
    impl->resetLevels();
    if (options.backend == Backend::Headless) {
        impl->surface =
            SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!impl->surface) {
            if (error) {
                *error = std::string("no off-screen surface: ") + SDL_GetError();
            }
            return nullptr;
        }
    } else {
        if (!SDL_WasInit(SDL_INIT_VIDEO)) {
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
                if (error) {
                    *error = std::string("no display: ") + SDL_GetError();
                }
                return nullptr;
            }
            impl->ownsVideo = true;
        }
        float zoom = options.zoom;
        if (zoom <= 0) {
            // Fit the screen: the largest size up to 1:1 that leaves room for the window frame.
            SDL_Rect usable{0, 0, options.width, options.height};
            zoom = 1;
            if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
                zoom = std::min({1.0f, 0.95f * float(usable.w) / float(options.width),
                                 0.92f * float(usable.h) / float(options.height)});
            }
        }
        const int shownW = std::max(1, int(std::lround(float(options.width) * zoom)));
        const int shownH = std::max(1, int(std::lround(float(options.height) * zoom)));
        impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        shownW, shownH, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!impl->window) {
            if (error) {
                *error = std::string("no window: ") + SDL_GetError();
            }
            if (impl->ownsVideo) {
                SDL_QuitSubSystem(SDL_INIT_VIDEO);
            }
            return nullptr;
        }
    }
    if (!impl->makeRenderer(error)) {
        if (impl->window) {
            SDL_DestroyWindow(impl->window);
        }
        if (impl->surface) {
            SDL_FreeSurface(impl->surface);
        }
        if (impl->ownsVideo) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
        return nullptr;
    }
    std::unique_ptr<Renderer> renderer(new Renderer(std::move(impl)));
    sharedRenderer = renderer.get();
    return renderer;
}

Renderer::Renderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

Renderer::~Renderer()
{
    impl_->destroyRenderer();
    if (impl_->window) {
        SDL_DestroyWindow(impl_->window);
    }
    if (impl_->surface) {
        SDL_FreeSurface(impl_->surface);
    }
    if (impl_->ownsVideo) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    if (sharedRenderer == this) {
        sharedRenderer = nullptr;
    }
}

Size Renderer::size() const
{
    return Size(float(impl_->options.width), float(impl_->options.height));
}

Renderer::Backend Renderer::backend() const
{
    return impl_->options.backend;
}

SDL_Renderer* Renderer::sdlRenderer() const
{
    return impl_->renderer;
}

SDL_Window* Renderer::window() const
{
    return impl_->window;
}

std::string Renderer::driverName() const
{
    SDL_RendererInfo info{};
    if (impl_->renderer && SDL_GetRendererInfo(impl_->renderer, &info) == 0 && info.name) {
        return info.name;
    }
    return {};
}

void Renderer::beginFrame(Color4B clear)
{
    assert(impl_->levels.size() == 1 && "beginFrame inside a render target: probably a missing popTarget");
    impl_->resetLevels();
    impl_->bindLevel();
    SDL_SetRenderDrawColor(impl_->renderer, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(impl_->renderer);
}

void Renderer::endFrame()
{
    if (impl_->window) {
        SDL_SetRenderTarget(impl_->renderer, nullptr);
        SDL_RenderSetClipRect(impl_->renderer, nullptr);
        SDL_SetRenderDrawColor(impl_->renderer, 0, 0, 0, 255);
        SDL_RenderClear(impl_->renderer); // the letterbox bars
        SDL_RenderCopy(impl_->renderer, impl_->frame, nullptr, nullptr);
        SDL_RenderPresent(impl_->renderer);
        SDL_SetRenderTarget(impl_->renderer, impl_->frame);
    } else {
        SDL_RenderFlush(impl_->renderer);
    }
}

void Renderer::drawTexture(const Texture& texture, const Rect& requested, const Affine& transform,
                           const Size& quad, Color4B tint, bool flipX, bool flipY)
{
    SDL_Texture* handle = texture.handle();
    if (!handle || tint.a == 0 || quad.width <= 0 || quad.height <= 0 || requested.size.width <= 0 ||
        requested.size.height <= 0) {
        return;
    }
    // A source larger than the picture (a flash picture stretched over the window with a
    // window-sized rectangle) stretches what there is over the whole quad, as a GPU clamping
    // at the edges would for a plain picture; SDL alone would shrink the drawing instead.
    Rect source = requested;
    const float texW = float(texture.pixelsWide());
    const float texH = float(texture.pixelsHigh());
    if (source.minX() < 0 || source.minY() < 0 || source.maxX() > texW || source.maxY() > texH) {
        const float x0 = std::clamp(source.minX(), 0.0f, texW), x1 = std::clamp(source.maxX(), 0.0f, texW);
        const float y0 = std::clamp(source.minY(), 0.0f, texH), y1 = std::clamp(source.maxY(), 0.0f, texH);
        source = x1 > x0 && y1 > y0 ? Rect(x0, y0, x1 - x0, y1 - y0) : Rect(0, 0, texW, texH);
    }
    const bool blend = texture.hasAlpha() || tint.a < 255;
    SDL_SetTextureBlendMode(handle, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(handle, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(handle, tint.a);
    const float h = float(impl_->currentHeight());

    if (isAxisAligned(transform)) {
        // The common case (no rotation): a plain copy, which the software renderer does by rows.
        const float x0 = transform.tx;
        const float x1 = transform.tx + transform.a * quad.width;
        const float y0 = transform.ty;
        const float y1 = transform.ty + transform.d * quad.height;
        const SDL_FRect dst{std::min(x0, x1), h - std::max(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0)};
        if (dst.w <= 0 || dst.h <= 0) {
            return;
        }
        const SDL_Rect src = toSdlRect(source);
        const bool mirrorX = flipX != (transform.a < 0);
        const bool mirrorY = flipY != (transform.d < 0);
        if (!mirrorX && !mirrorY) {
            SDL_RenderCopyF(impl_->renderer, handle, &src, &dst);
        } else {
            const int flip = (mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (mirrorY ? SDL_FLIP_VERTICAL : 0);
            SDL_RenderCopyExF(impl_->renderer, handle, &src, &dst, 0, nullptr, SDL_RendererFlip(flip));
        }
        return;
    }

    // Rotated (and scaled along the picture's own axes): SDL's rotated copy. The software
    // renderer turns pictures four times faster this way than as triangles; it does so
    // without smoothing, as it would triangles, so ask for nearest pixels and skip the
    // smoothing pass it would otherwise add.
    if (std::fabs(transform.a * transform.c + transform.b * transform.d) <
        1e-4f * (std::fabs(transform.a * transform.d) + std::fabs(transform.b * transform.c) + 1e-6f)) {
        const float sx = std::hypot(transform.a, transform.b);
        const float det = transform.a * transform.d - transform.b * transform.c;
        const float sy = std::hypot(transform.c, transform.d);
        const Vec2 centre = transform.apply({quad.width / 2, quad.height / 2});
        const float w = sx * quad.width;
        const float hh = sy * quad.height;
        const SDL_FRect dst{centre.x - w / 2, h - centre.y - hh / 2, w, hh};
        // The picture's x axis, seen y-down, gives SDL's clockwise angle.
        const double angle = std::atan2(-double(transform.b), double(transform.a)) * 180.0 / std::numbers::pi;
        const bool mirrorY = flipY != (det < 0);
        const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (mirrorY ? SDL_FLIP_VERTICAL : 0);
        const SDL_Rect src = toSdlRect(source);
        const bool software = impl_->software;
        if (software) {
            SDL_SetTextureScaleMode(handle, SDL_ScaleModeNearest);
        }
        SDL_RenderCopyExF(impl_->renderer, handle, &src, &dst, angle, nullptr, SDL_RendererFlip(flip));
        if (software) {
            SDL_RenderFlush(impl_->renderer); // the scale mode is read when the copy runs
            SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
        }
        return;
    }

    // Sheared: two textured triangles.
    const float tw = float(texture.pixelsWide());
    const float th = float(texture.pixelsHigh());
    float u0 = source.minX() / tw, u1 = source.maxX() / tw;
    float vTop = source.minY() / th, vBottom = source.maxY() / th;
    if (flipX) {
        std::swap(u0, u1);
    }
    if (flipY) {
        std::swap(vTop, vBottom);
    }
    const Vec2 corners[4] = {{0, 0}, {quad.width, 0}, {quad.width, quad.height}, {0, quad.height}};
    const float us[4] = {u0, u1, u1, u0};
    const float vs[4] = {vBottom, vBottom, vTop, vTop};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = transform.apply(corners[i]);
        vertices[i].position = {p.x, h - p.y};
        vertices[i].color = toSdlColor(tint);
        vertices[i].tex_coord = {us[i], vs[i]};
    }
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(impl_->renderer, handle, vertices, 4, indices, 6);
}

void Renderer::fillRect(const Affine& transform, const Size& size, Color4B color)
{
    if (color.a == 0 || size.width <= 0 || size.height <= 0) {
        return;
    }
    SDL_SetRenderDrawBlendMode(impl_->renderer, color.a < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(impl_->renderer, color.r, color.g, color.b, color.a);
    const float h = float(impl_->currentHeight());
    if (isAxisAligned(transform)) {
        const Rect box = transform.applyToRect(Rect(0, 0, size.width, size.height));
        const SDL_FRect dst{box.minX(), h - box.maxY(), box.size.width, box.size.height};
        SDL_RenderFillRectF(impl_->renderer, &dst);
        return;
    }
    const Vec2 corners[4] = {{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = transform.apply(corners[i]);
        vertices[i].position = {p.x, h - p.y};
        vertices[i].color = toSdlColor(color);
        vertices[i].tex_coord = {0, 0};
    }
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(impl_->renderer, nullptr, vertices, 4, indices, 6);
}

void Renderer::pushClip(const Rect& windowRect)
{
    auto& level = impl_->levels.back();
    const float h = float(level.height);
    SDL_Rect clip = toSdlRect(
        Rect(windowRect.minX(), h - windowRect.maxY(), windowRect.size.width, windowRect.size.height));
    if (!level.clips.empty()) {
        SDL_Rect both{};
        if (!SDL_IntersectRect(&clip, &level.clips.back(), &both)) {
            both = {0, 0, 0, 0};
        }
        clip = both;
    }
    level.clips.push_back(clip);
    impl_->applyClip();
}

void Renderer::popClip()
{
    assert(!impl_->levels.back().clips.empty() && "popClip without pushClip");
    if (impl_->levels.back().clips.empty()) {
        return;
    }
    impl_->levels.back().clips.pop_back();
    impl_->applyClip();
}

RefPtr<Texture> Renderer::createRenderTarget(int width, int height)
{
    SDL_Texture* handle = upload::makeTarget(impl_->renderer, width, height);
    if (!handle) {
        log("RENDER: no render target of %dx%d: %s", width, height, SDL_GetError());
        return nullptr;
    }
    return make<Texture>(handle, width, height, true, true, std::string(), Texture::Source());
}

void Renderer::pushTarget(Texture& target)
{
    assert(target.isRenderTarget() && "pushTarget with a picture: probably not a render texture's texture");
    impl_->levels.push_back({&target, target.pixelsHigh(), {}});
    impl_->bindLevel();
}

void Renderer::popTarget()
{
    assert(impl_->levels.size() > 1 && "popTarget without pushTarget");
    if (impl_->levels.size() <= 1) {
        return;
    }
    impl_->levels.pop_back();
    impl_->bindLevel();
}

void Renderer::clearTarget(Color4B color)
{
    SDL_SetRenderDrawColor(impl_->renderer, color.r, color.g, color.b, color.a);
    SDL_RenderClear(impl_->renderer);
}

bool Renderer::readPixels(Texture& target, std::vector<std::uint8_t>& rgba)
{
    if (!target.isRenderTarget() || !target.handle()) {
        return false;
    }
    const int w = target.pixelsWide();
    const int h = target.pixelsHigh();
    rgba.resize(std::size_t(w) * std::size_t(h) * 4);
    SDL_SetRenderTarget(impl_->renderer, target.handle());
    SDL_RenderSetClipRect(impl_->renderer, nullptr);
    const bool ok =
        SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4) == 0;
    impl_->bindLevel();
    return ok;
}

bool Renderer::readFrame(std::vector<std::uint8_t>& rgba)
{
    const int w = impl_->options.width;
    const int h = impl_->options.height;
    rgba.resize(std::size_t(w) * std::size_t(h) * 4);
    SDL_SetRenderTarget(impl_->renderer, impl_->frameTarget());
    SDL_RenderSetClipRect(impl_->renderer, nullptr);
    const bool ok =
        SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4) == 0;
    impl_->bindLevel();
    return ok;
}

bool Renderer::recreateContext()
{
    assert(impl_->levels.size() == 1 && "context re-created inside a render target");
    impl_->resetLevels();
    impl_->destroyRenderer();
    std::string error;
    if (!impl_->makeRenderer(&error)) {
        log("RENDER: the drawing context could not be made again: %s", error.c_str());
        return false;
    }
    bool all = true;
    for (Texture* texture : Texture::liveTextures()) {
        all = texture->reload() && all;
    }
    impl_->bindLevel();
    return all;
}

RefPtr<Texture> Renderer::createTexture(SDL_Surface* surface, std::string fileName, Texture::Source source)
{
    SDL_Surface* argb = upload::toArgb(surface);
    if (!argb) {
        return nullptr;
    }
    SDL_Texture* handle = upload::uploadSurface(impl_->renderer, argb);
    if (!handle) {
        log("RENDER: %s cannot become a texture: %s", fileName.empty() ? "a picture" : fileName.c_str(),
            SDL_GetError());
        SDL_FreeSurface(argb);
        return nullptr;
    }
    const bool alpha = upload::hasTransparency(argb);
    const int w = argb->w;
    const int h = argb->h;
    SDL_FreeSurface(argb);
    return make<Texture>(handle, w, h, alpha, false, std::move(fileName), std::move(source));
}

} // namespace engine
