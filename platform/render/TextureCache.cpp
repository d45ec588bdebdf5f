#include "platform/render/TextureCache.h"

#include "platform/base/Log.h"
#include "platform/io/FileUtils.h"
#include "platform/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {

TextureCache& TextureCache::shared()
{
    static TextureCache cache;
    return cache;
}

Texture* TextureCache::addImage(const std::string& name)
{
    if (auto found = textures_.find(name); found != textures_.end()) {
        return found->second.get();
    }
    Renderer* renderer = Renderer::shared();
    if (!renderer) {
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
    RefPtr<Texture> texture =
        renderer->createTexture(surface, name, [path] { return IMG_Load(path.c_str()); });
    if (!texture) {
        return nullptr;
    }
    textures_[name] = texture;
    return texture.get();
}

Texture* TextureCache::textureForKey(const std::string& name) const
{
    auto found = textures_.find(name);
    return found == textures_.end() ? nullptr : found->second.get();
}

void TextureCache::removeTextureForKey(const std::string& name)
{
    textures_.erase(name);
}

void TextureCache::removeUnusedTextures()
{
    for (auto it = textures_.begin(); it != textures_.end();) {
        // One reference is the cache's own: nobody else draws this picture.
        if (it->second->referenceCount() == 1) {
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
    for (auto& [name, texture] : textures_) {
        if (!texture->reload()) {
            log("TEXTURE: %s could not be reloaded", name.c_str());
            all = false;
        }
    }
    return all;
}

} // namespace engine
