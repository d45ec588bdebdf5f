#pragma once
// TextureCache: loads each picture once by name (through the asset search path) and owns it;
// sprites share it through the reference count. removeUnusedTextures() frees those only the
// cache still holds. A missing or unreadable picture is logged once and gives none.
//
// Pictures nobody draws any more (held by the cache alone) are kept for a later use up to a
// budget of their pixels' bytes, 64 MiB unless set otherwise: past it, the least recently used
// go first, so that a long visit of the dressing room (each change of clothes decodes new
// pictures) does not hold the whole wardrobe on a phone with little memory. Pictures in use
// are never dropped. Main thread only.
#include "platform/base/RefPtr.h"
#include "platform/render/Texture.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace engine {

class TextureCache {
public:
    static constexpr std::size_t kDefaultBudget = std::size_t(64) << 20;

    static TextureCache& shared();

    Texture* addImage(const std::string& name);            // none when missing (logged)
    Texture* textureForKey(const std::string& name) const; // none when not loaded
    void removeTextureForKey(const std::string& name);
    void removeUnusedTextures();
    void removeAllTextures();
    bool reloadAllTextures(); // false when some texture failed
    std::size_t count() const { return textures_.size(); }

    // Memory: the bytes of every cached picture's pixels, and of those nobody else holds.
    void setBudget(std::size_t bytes); // applies at once
    std::size_t budget() const { return budget_; }
    std::size_t cachedBytes() const;
    std::size_t unusedBytes() const;

private:
    struct Entry {
        RefPtr<Texture> texture;
        std::uint64_t lastUse = 0; // the cache's clock when it was last asked for or seen in use
    };
    void trim();

    std::map<std::string, Entry> textures_;
    std::set<std::string> reported_; // names already logged as missing
    std::size_t budget_ = kDefaultBudget;
    std::uint64_t clock_ = 0;
};

} // namespace engine
