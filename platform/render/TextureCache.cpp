/*
 * Serves pictures by name from a map, decoding a file only when its name has no entry, and stamps
 * entries with a counter that rises on each request served. A reference count of 1 marks a picture
 * as unused, and only those are weighed against the budget. Trimming follows a load or a change of
 * budget, not a holder letting go, so unused bytes can stand above the budget until then.
 */
#include "platform/render/TextureCache.h"

#include "platform/base/Log.h"
#include "platform/io/FileUtils.h"
#include "platform/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <vector>

namespace engine {

TextureCache& TextureCache::shared()
{
    static TextureCache cache;
    return cache;
}

Texture* TextureCache::addImage(const std::string& name)
{
    if (auto found = textures_.find(name); found != textures_.end()) {
        found->second.lastUse = ++clock_;
        return found->second.texture.get();
    }
    Renderer* renderer = Renderer::shared();
    if (!renderer) {
        // insert().second is true only when the name is new to the set, so repeated requests that
        // fail log one line, whichever of the failures came first.
        if (reported_.insert(name).second) {
            log("TEXTURE: no renderer yet, %s not loaded", name.c_str());
        }
        return nullptr;
    }
    const std::string path = FileUtils::shared().fullPathForFilename(name);
    if (path.empty()) {
        if (reported_.insert(name).second) {
            log("TEXTURE: %s is missing", name.c_str());
        }
        return nullptr;
    }
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface) {
        if (reported_.insert(name).second) {
            log("TEXTURE: %s is not a readable picture: %s", name.c_str(), IMG_GetError());
        }
        return nullptr;
    }
    // The lambda keeps its own copy of the resolved path, since reload() calls it after this
    // method has returned.
    RefPtr<Texture> texture =
        renderer->createTexture(surface, name, [path] { return IMG_Load(path.c_str()); });
    if (!texture) {
        return nullptr;
    }
    textures_[name] = Entry{texture, ++clock_};
    // The local reference makes the new picture's count at least 2, so this trim cannot drop it.
    // The caller gets a bare pointer and must take its own reference to keep it past a later one.
    trim();
    return texture.get();
}

Texture* TextureCache::textureForKey(const std::string& name) const
{
    auto found = textures_.find(name);
    return found == textures_.end() ? nullptr : found->second.texture.get();
}

void TextureCache::removeTextureForKey(const std::string& name)
{
    textures_.erase(name);
}

void TextureCache::removeUnusedTextures()
{
    for (auto it = textures_.begin(); it != textures_.end();) {
        // One reference is the cache's own: nobody else draws this picture.
        if (it->second.texture->referenceCount() == 1) {
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeAllTextures()
{
    textures_.clear();
    reported_.clear();
}

bool TextureCache::reloadAllTextures()
{
    bool all = true;
    for (auto& [name, entry] : textures_) {
        // A failure does not end the loop: the other pictures are still reloaded and the failed
        // entry stays cached.
        if (!entry.texture->reload()) {
            log("TEXTURE: %s could not be reloaded", name.c_str());
            all = false;
        }
    }
    return all;
}

void TextureCache::setBudget(std::size_t bytes)
{
    budget_ = bytes;
    trim();
}

std::size_t TextureCache::cachedBytes() const
{
    std::size_t bytes = 0;
    for (const auto& [name, entry] : textures_) {
        bytes += entry.texture->byteSize();
    }
    return bytes;
}

std::size_t TextureCache::unusedBytes() const
{
    std::size_t bytes = 0;
    for (const auto& [name, entry] : textures_) {
        bytes += entry.texture->referenceCount() == 1 ? entry.texture->byteSize() : 0;
    }
    return bytes;
}

void TextureCache::trim()
{
    // A picture in use now was used at the latest now: once let go, it is the freshest of the
    // unused ones.
    std::vector<std::map<std::string, Entry>::iterator> unused;
    std::size_t bytes = 0;
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
        if (it->second.texture->referenceCount() > 1) {
            it->second.lastUse = clock_;
        } else {
            unused.push_back(it);
            bytes += it->second.texture->byteSize();
        }
    }
    if (bytes <= budget_) {
        return;
    }
    std::sort(unused.begin(), unused.end(),
              [](const auto& a, const auto& b) { return a->second.lastUse < b->second.lastUse; });
    // With 64 MiB allowed and 17 unused pictures of 1024 x 1024 (4 MiB each), the total is 68, so
    // the oldest goes and the loop stops at 64. Erasing from a map leaves the other saved
    // iterators valid.
    for (auto it : unused) {
        if (bytes <= budget_) {
            break;
        }
        bytes -= it->second.texture->byteSize();
        textures_.erase(it);
    }
}

} // namespace engine
