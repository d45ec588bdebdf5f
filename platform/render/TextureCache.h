#pragma once
// TextureCache: loads each picture once by name (through the asset search path) and owns it;
// sprites share it through the reference count. removeUnusedTextures() frees those only the
// cache still holds. A missing or unreadable picture is logged once and gives none.
// Main thread only.
#include "platform/base/RefPtr.h"
#include "platform/render/Texture.h"

#include <map>
#include <set>
#include <string>

namespace engine {

class TextureCache {
public:
    static TextureCache& shared();

    Texture* addImage(const std::string& name);            // none when missing (logged)
    Texture* textureForKey(const std::string& name) const; // none when not loaded
    void removeTextureForKey(const std::string& name);
    void removeUnusedTextures();
    void removeAllTextures();
    bool reloadAllTextures(); // false when some texture failed
    std::size_t count() const { return textures_.size(); }

private:
    std::map<std::string, RefPtr<Texture>> textures_;
    std::set<std::string> reported_; // names already logged as missing
};

} // namespace engine
