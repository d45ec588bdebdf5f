/*
 * Keeps a texture's device pixels replaceable while the Texture object, and so every pointer to
 * it, stays the same. The constructor enters each texture in a shared registry and the destructor
 * takes it out, which lets the renderer walk all of them when a context is lost. Handles are then
 * dropped or abandoned, and reload() builds new ones from the source, or an empty target of the
 * same size.
 */
#include "platform/render/Texture.h"

#include "platform/base/Log.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/Renderer.h"
#include "platform/render/SurfaceUpload.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

namespace {

// Every texture alive, in creation order. Textures are few (hundreds), so a vector is enough.
// Never destroyed: a process that exits with pictures still cached (the phone library, ended by
// its host) releases them from the caches' static destructors, which may run after this one's.
std::vector<Texture*>& registry()
{
    static auto* textures = new std::vector<Texture*>;
    return *textures;
}

std::uint64_t nextSerial()
{
    // One counter serves all textures, so two of them never show the same serial; the first given
    // is 1.
    static std::uint64_t serial = 0;
    return ++serial;
}

} // namespace

Texture::Texture(std::unique_ptr<DeviceTexture> handle, int width, int height, bool hasAlpha, bool target,
                 std::string fileName, Source source)
    : handle_(std::move(handle)),
      serial_(nextSerial()),
      width_(width),
      height_(height),
      hasAlpha_(hasAlpha),
      target_(target),
      fileName_(std::move(fileName)),
      source_(std::move(source))
{
    registry().push_back(this);
}

Texture::~Texture()
{
    dropHandle();
    auto& textures = registry();
    textures.erase(std::remove(textures.begin(), textures.end(), this), textures.end());
}

std::vector<Texture*> Texture::liveTextures()
{
    // A copy, so the caller's loop survives textures being made or destroyed meanwhile; the
    // pointers in it keep nothing alive.
    return registry();
}

void Texture::contentChanged()
{
    serial_ = nextSerial();
}

void Texture::dropHandle()
{
    handle_.reset();
}

void Texture::abandonHandle()
{
    if (handle_) {
        handle_->abandon();
        handle_.reset();
    }
}

bool Texture::reload()
{
    Renderer* renderer = Renderer::shared();
    if (!renderer) {
        return false;
    }
    std::unique_ptr<DeviceTexture> fresh;
    if (target_) {
        fresh = renderer->device().makeTarget(width_, height_);
    } else {
        if (!source_) {
            return false;
        }
        // toArgb passes null through, so the one check below covers a failed source and a failed
        // conversion alike.
        SDL_Surface* surface = upload::toArgb(source_());
        if (!surface) {
            log("TEXTURE: %s could not be made again",
                fileName_.empty() ? "a generated texture" : fileName_.c_str());
            return false;
        }
        fresh = renderer->device().upload(*surface);
        // The description changes only after a successful upload, so a failed reload leaves the
        // old size, flags and handle matching each other.
        if (fresh) {
            width_ = surface->w;
            height_ = surface->h;
            hasAlpha_ = upload::hasTransparency(surface);
            clearMiddle_ = hasAlpha_ ? upload::clearMiddle(surface) : Rect();
            shownBounds_ = hasAlpha_ ? upload::shownBounds(surface) : Rect();
        }
        SDL_FreeSurface(surface);
    }
    if (!fresh) {
        return false;
    }
    handle_ = std::move(fresh);
    contentChanged();
    return true;
}

} // namespace engine
