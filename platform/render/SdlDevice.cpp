/*
 * Carries out draw commands with SDL's renderer, either straight into an off-screen surface or
 * into a frame texture that is later copied to a window. bind() picks the current target, draw()
 * and clear() work on it, and present() or read() deliver the result. Pictures reach SDL through
 * upload() and makeTarget(), whose handles draw() looks up again from each command's texture.
 * target_ and clip_ mirror SDL's own state, so code that changes SDL's target or clip directly
 * must end with bind() or put both back.
 */
#include "platform/render/SdlDevice.h"

#include "platform/render/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// Owns one SDL texture. SDL_DestroyRenderer frees the textures of its renderer too, so abandon()
// drops the pointer without destroying it; otherwise the destructor would touch a texture that is
// already gone.
class SdlTexture : public DeviceTexture {
public:
    explicit SdlTexture(SDL_Texture* texture) : texture_(texture) {}
    ~SdlTexture() override
    {
        if (texture_) {
            SDL_DestroyTexture(texture_);
        }
    }
    void abandon() override { texture_ = nullptr; }
    SDL_Texture* get() const { return texture_; }

private:
    SDL_Texture* texture_ = nullptr;
};

// Gives null for a null texture, one without a handle, or one whose handle was abandoned. The cast
// is unchecked, so the texture must have been made by this kind of device.
SDL_Texture* sdlTexture(const Texture* texture)
{
    const auto* handle = texture ? static_cast<const SdlTexture*>(texture->handle()) : nullptr;
    return handle ? handle->get() : nullptr;
}

// Rounds the edges, not the width, so rectangles that share an edge still meet after rounding.
// With x 0.4 and width 1.2 the edges 0.4 and 1.6 become 0 and 2, giving width 2.
SDL_Rect toSdlRect(const Rect& rect)
{
    const int x0 = int(std::lround(rect.minX()));
    const int y0 = int(std::lround(rect.minY()));
    const int x1 = int(std::lround(rect.maxX()));
    const int y1 = int(std::lround(rect.maxY()));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Looks only at the off-diagonal terms, so mirrored transforms (negative a or d) pass too and
// callers must handle the signs. A quarter turn does not pass.
bool isAxisAligned(const Affine& t)
{
    return std::fabs(t.b) < 1e-6f && std::fabs(t.c) < 1e-6f;
}

SDL_Color toSdlColor(Color4B c)
{
    return {c.r, c.g, c.b, c.a};
}

// A render-target texture of w x h cleared to transparent; the renderer's target and clip are
// left as they were.
SDL_Texture* newTarget(SDL_Renderer* renderer, int width, int height)
{
    if (!renderer || width <= 0 || height <= 0) {
        return nullptr;
    }
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!texture) {
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // The target and clip are read before the switch, since both have to be put back after the
    // clear. clip_ then still describes SDL's state, although this function does not know it.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    SDL_Rect clip;
    const bool clipped = SDL_RenderIsClipEnabled(renderer);
    SDL_RenderGetClipRect(renderer, &clip);
    SDL_SetRenderTarget(renderer, texture);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    SDL_SetRenderTarget(renderer, previous);
    SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);
    return texture;
}

} // namespace

std::unique_ptr<SdlDevice> SdlDevice::create(SDL_Window* window, int width, int height, std::string* error)
{
    // The device is owned from the start, so each early return destroys what was made so far; the
    // destructor copes with missing parts.
    std::unique_ptr<SdlDevice> device(new SdlDevice(window, width, height));
    if (!window) {
        // The surface has to exist before makeRenderer(), which builds the software renderer on
        // top of it. It is kept across remake().
        device->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!device->surface_) {
            if (error) {
                *error = std::string("no off-screen surface: ") + SDL_GetError();
            }
            return nullptr;
        }
    }
    if (!device->makeRenderer(error)) {
        return nullptr;
    }
    return device;
}

SdlDevice::SdlDevice(SDL_Window* window, int width, int height)
    : window_(window), width_(width), height_(height)
{}

SdlDevice::~SdlDevice()
{
    // The renderer goes first because the software one draws into surface_.
    destroyRenderer();
    if (surface_) {
        SDL_FreeSurface(surface_);
    }
}

// Builds the renderer and, for a window, the frame texture. On failure renderer_ is left null and
// error, if given, gets SDL's reason.
bool SdlDevice::makeRenderer(std::string* error)
{
    if (!window_) {
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
    } else {
        // Tries a graphics processor with vsync first, then falls back to SDL's software renderer.
        // Both must be able to draw into textures, because frame_ is one.
        renderer_ = SDL_CreateRenderer(
            window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC);
        if (!renderer_) {
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
        }
    }
    if (!renderer_) {
        if (error) {
            *error = std::string("no renderer: ") + SDL_GetError();
        }
        return false;
    }
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    if (window_) {
        // The window may have another size than the frame; SDL scales width_ x height_ to fit it
        // and leaves bars at the sides.
        SDL_RenderSetLogicalSize(renderer_, width_, height_);
        frame_ = newTarget(renderer_, width_, height_);
        if (!frame_) {
            if (error) {
                *error = std::string("the renderer cannot draw into textures: ") + SDL_GetError();
            }
            SDL_DestroyRenderer(renderer_);
            renderer_ = nullptr;
            return false;
        }
        // The frame is opaque: copying it to the window needs no blending.
        SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
    }
    target_ = nullptr;
    clip_.reset();
    // Without a window frame_ is null, so this selects SDL's default target, the surface; with one
    // it selects frame_.
    bind(nullptr);
    // A new renderer has shown nothing yet, so the next present() must copy the frame even if it
    // did not change.
    windowStale_ = true;
    return true;
}

void SdlDevice::destroyRenderer()
{
    // Must come before the renderer is destroyed, which would free this texture as well.
    if (frame_) {
        SDL_DestroyTexture(frame_);
        frame_ = nullptr;
    }
    if (renderer_) {
        SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
    }
}

bool SdlDevice::remake(std::string* error)
{
    destroyRenderer();
    return makeRenderer(error);
}

std::string SdlDevice::name() const
{
    SDL_RendererInfo info{};
    if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && info.name) {
        return info.name;
    }
    return {};
}

// Copies the pixels without converting them, so the surface must already be ARGB8888. The pitch is
// passed along because rows may be padded.
std::unique_ptr<DeviceTexture> SdlDevice::upload(const SDL_Surface& argb)
{
    if (!renderer_) {
        return nullptr;
    }
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, argb.w, argb.h);
    if (!texture) {
        return nullptr;
    }
    SDL_UpdateTexture(texture, nullptr, argb.pixels, argb.pitch);
    // Screens scale most pictures (0.92 vertically on the base phone): smooth them.
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return std::make_unique<SdlTexture>(texture);
}

std::unique_ptr<DeviceTexture> SdlDevice::makeTarget(int width, int height)
{
    SDL_Texture* texture = newTarget(renderer_, width, height);
    return texture ? std::make_unique<SdlTexture>(texture) : nullptr;
}

SDL_Texture* SdlDevice::bound() const
{
    return target_ ? sdlTexture(target_) : frame_;
}

// Forgets the clip along with the target, so clip_ and SDL agree again whatever was set before.
// The next draw() applies its own clip.
void SdlDevice::bind(Texture* target)
{
    target_ = target;
    SDL_SetRenderTarget(renderer_, bound());
    clip_.reset();
    SDL_RenderSetClipRect(renderer_, nullptr);
}

// Skips the SDL call when the clip is unchanged. The rectangle goes to SDL as it is, so it must
// already be y-down from the target's top-left.
void SdlDevice::applyClip(const std::optional<PixelRect>& clip)
{
    if (clip == clip_) {
        return;
    }
    clip_ = clip;
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    if (clip->empty()) {
        // SDL treats an empty rectangle as "no clip": clip to a pixel outside instead.
        const SDL_Rect outside{-2, -2, 1, 1};
        SDL_RenderSetClipRect(renderer_, &outside);
        return;
    }
    const SDL_Rect rect{clip->x, clip->y, clip->w, clip->h};
    SDL_RenderSetClipRect(renderer_, &rect);
}

void SdlDevice::clear(Color4B color, const std::optional<PixelRect>& area)
{
    // Copied before applyClip() overwrites clip_, so the last line can restore it.
    const std::optional<PixelRect> clip = clip_;
    if (area) {
        // SDL's clear ignores the clip: fill the area without blending instead.
        applyClip(std::nullopt);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
        const SDL_Rect rect{area->x, area->y, area->w, area->h};
        SDL_RenderFillRect(renderer_, &rect);
    } else {
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
        SDL_RenderClear(renderer_);
    }
    ++drawCalls_;
    applyClip(clip);
}

void SdlDevice::draw(const DrawCommand& command)
{
    if (command.kind == DrawCommand::Kind::Clear) {
        clear(command.color, std::nullopt);
        return;
    }
    // Clears return above this point: they ignore the command's clip, and clear() counts its own
    // draw call.
    applyClip(command.clip);
    ++drawCalls_;
    const Affine& transform = command.transform;
    const Size& quad = command.quad;
    // Points are y-up and SDL is y-down, so each y is subtracted from the target's height. In a
    // 960-high frame, a box from y 100 to 150 gets its top at 960 - 150 = 810.
    const int height = target_ ? target_->pixelsHigh() : height_;
    const float h = float(height);

    if (command.kind == DrawCommand::Kind::Fill) {
        const Color4B color = command.color;
        SDL_SetRenderDrawBlendMode(renderer_, command.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
        if (isAxisAligned(transform)) {
            const Rect box = transform.applyToRect(Rect(0, 0, quad.width, quad.height));
            const SDL_FRect dst{box.minX(), h - box.maxY(), box.size.width, box.size.height};
            SDL_RenderFillRectF(renderer_, &dst);
            return;
        }
        const Vec2 corners[4] = {{0, 0}, {quad.width, 0}, {quad.width, quad.height}, {0, quad.height}};
        SDL_Vertex vertices[4];
        for (int i = 0; i < 4; ++i) {
            const Vec2 p = transform.apply(corners[i]);
            vertices[i].position = {p.x, h - p.y};
            vertices[i].color = toSdlColor(color);
            vertices[i].tex_coord = {0, 0};
        }
        // Two triangles that share the diagonal from corner 0 to corner 2.
        static const int indices[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(renderer_, nullptr, vertices, 4, indices, 6);
        return;
    }

    SDL_Texture* handle = sdlTexture(command.texture);
    if (!handle) {
        return;
    }
    const Rect& source = command.source;
    const Color4B tint = command.color;
    const bool flipX = command.flipX;
    const bool flipY = command.flipY;
    // Blend mode and colour factors are stored in the texture, which other commands may share, so
    // they are set again for each draw.
    SDL_SetTextureBlendMode(handle, command.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(handle, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(handle, tint.a);

    if (isAxisAligned(transform)) {
        // The common case (no rotation): a plain copy, which the software renderer does by rows.
        const float x0 = transform.tx;
        const float x1 = transform.tx + transform.a * quad.width;
        const float y0 = transform.ty;
        const float y1 = transform.ty + transform.d * quad.height;
        // A negative scale puts x1 left of x0, hence min and fabs. With tx 100, a -1 and width 40,
        // the edges are 100 and 60, so the box starts at 60 and is 40 wide.
        const SDL_FRect dst{std::min(x0, x1), h - std::max(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0)};
        if (dst.w <= 0 || dst.h <= 0) {
            return;
        }
        const SDL_Rect src = toSdlRect(source);
        // A flip and a negative scale cancel each other, so the picture is mirrored only when
        // exactly one of them holds.
        const bool mirrorX = flipX != (transform.a < 0);
        const bool mirrorY = flipY != (transform.d < 0);
        if (!mirrorX && !mirrorY) {
            SDL_RenderCopyF(renderer_, handle, &src, &dst);
        } else {
            const int flip = (mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (mirrorY ? SDL_FLIP_VERTICAL : 0);
            SDL_RenderCopyExF(renderer_, handle, &src, &dst, 0, nullptr, SDL_RendererFlip(flip));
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
        // SDL turns the box around its middle when no pivot is given, so the unrotated box is
        // placed around the transformed centre of the quad.
        const Vec2 centre = transform.apply({quad.width / 2, quad.height / 2});
        const float w = sx * quad.width;
        const float hh = sy * quad.height;
        const SDL_FRect dst{centre.x - w / 2, h - centre.y - hh / 2, w, hh};
        // The picture's x axis, seen y-down, gives SDL's clockwise angle.
        const double angle = std::atan2(-double(transform.b), double(transform.a)) * 180.0 / std::numbers::pi;
        // A negative determinant means the transform mirrors. The angle already follows the x
        // axis, so the mirroring is left to y: a of -1 with d of 1 amounts to a half turn plus a
        // vertical flip.
        const bool mirrorY = flipY != (det < 0);
        const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (mirrorY ? SDL_FLIP_VERTICAL : 0);
        const SDL_Rect src = toSdlRect(source);
        if (software_) {
            SDL_SetTextureScaleMode(handle, SDL_ScaleModeNearest);
        }
        SDL_RenderCopyExF(renderer_, handle, &src, &dst, angle, nullptr, SDL_RendererFlip(flip));
        if (software_) {
            SDL_RenderFlush(renderer_); // the scale mode is read when the copy runs
            SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
        }
        return;
    }

    // Sheared: two textured triangles.
    const float tw = float(command.texture->pixelsWide());
    const float th = float(command.texture->pixelsHigh());
    // Texture coordinates run from 0 to 1: source x from 32 to 96 in a picture 128 wide gives 0.25
    // to 0.75.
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
    // The corners start at the bottom-left of the quad while texture rows start at the top, so the
    // first two corners take vBottom.
    const float vs[4] = {vBottom, vBottom, vTop, vTop};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = transform.apply(corners[i]);
        vertices[i].position = {p.x, h - p.y};
        vertices[i].color = toSdlColor(tint);
        vertices[i].tex_coord = {us[i], vs[i]};
    }
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, handle, vertices, 4, indices, 6);
}

bool SdlDevice::read(Texture* target, std::vector<std::uint8_t>& rgba)
{
    SDL_Texture* texture = target ? sdlTexture(target) : frame_;
    // A null texture would make SDL read its default target instead, so a target without a handle
    // is refused. For the frame itself, null is right: without a window it means the surface.
    if (target && !texture) {
        return false;
    }
    const int w = target ? target->pixelsWide() : width_;
    const int h = target ? target->pixelsHigh() : height_;
    rgba.resize(std::size_t(w) * std::size_t(h) * 4);
    SDL_SetRenderTarget(renderer_, texture);
    SDL_RenderSetClipRect(renderer_, nullptr);
    const bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4) == 0;
    Texture* bound = target_;
    // Returns to the target in use before the read; the pixels have been fetched by then.
    bind(bound);
    return ok;
}

void SdlDevice::present(bool changed, const PixelRect&)
{
    if (!window_) {
        // SDL queues its drawing; flushing makes it reach the surface.
        SDL_RenderFlush(renderer_);
        return;
    }
    if (!changed && !windowStale_) {
        return; // the window still shows this frame
    }
    windowStale_ = false;
    // Null is the window here, not frame_. The last bind() turns back to frame_, so later drawing
    // does not land in the window.
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_); // the letterbox bars
    SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
    bind(nullptr);
}

// Returns the calls counted since the previous take and starts again at zero.
int SdlDevice::takeDrawCalls()
{
    const int calls = drawCalls_;
    drawCalls_ = 0;
    return calls;
}

} // namespace engine
