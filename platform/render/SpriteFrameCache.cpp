/*
 * Fills a map from frame names to sprite frames out of sheet files and answers look-ups from it.
 * addSpriteFramesWithFile() checks the sheet and its picture before it touches the map, so a sheet
 * that fails changes nothing and is tried again on the next call. Look-ups load nothing, so the
 * sheet must be added first. A failed look-up notes the name to keep it from being logged again,
 * and adding that frame clears the note.
 */
#include "platform/render/SpriteFrameCache.h"

#include "platform/base/Log.h"
#include "platform/base/ValueDict.h"
#include "platform/base/ValueString.h"
#include "platform/io/PlistReader.h"
#include "platform/render/TextureCache.h"

#include <cstdio>
#include <optional>

namespace engine {

namespace {

// "x,y,w,h" in whole pixels; none for anything else (a negative size included).
std::optional<Rect> parseRect(const std::string& text)
{
    int x = 0, y = 0, w = 0, h = 0;
    // Catches text after the fourth number: "0,0,32,32" fills four values and passes, "0,0,32,32x"
    // fills five and is refused.
    char tail = 0;
    if (std::sscanf(text.c_str(), "%d,%d,%d,%d%c", &x, &y, &w, &h, &tail) != 4 || x < 0 || y < 0 || w <= 0 ||
        h <= 0) {
        return std::nullopt;
    }
    return Rect(float(x), float(y), float(w), float(h));
}

} // namespace

SpriteFrameCache& SpriteFrameCache::shared()
{
    static SpriteFrameCache cache;
    return cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& sheet)
{
    if (loadedSheets_.count(sheet)) {
        return true;
    }
    const PlistResult plist = PlistReader::readFile(sheet);
    if (!plist.ok()) {
        log("SHEET: %s cannot be read: %s", sheet.c_str(), plist.message.c_str());
        return false;
    }
    const ValueDict* frames = plist.dict->dictForKey("frames");
    const ValueDict* metadata = plist.dict->dictForKey("metadata");
    const ValueString* pictureName = metadata ? metadata->stringForKey("textureFileName") : nullptr;
    if (!frames || !pictureName) {
        log("SHEET: %s has no frames or no picture name", sheet.c_str());
        return false;
    }
    Texture* texture = TextureCache::shared().addImage(pictureName->getString());
    if (!texture) {
        log("SHEET: %s names the picture %s, which cannot be loaded", sheet.c_str(),
            pictureName->getCString());
        return false;
    }
    for (const auto& entry : *frames) {
        const auto* frame = dynamic_cast<const ValueDict*>(entry.value.get());
        const ValueString* rectText = frame ? frame->stringForKey("rect") : nullptr;
        const std::optional<Rect> rect = rectText ? parseRect(rectText->getString()) : std::nullopt;
        // A frame outside its picture would draw pixels that are not there: leave it out.
        if (!rect || rect->maxX() > float(texture->pixelsWide()) ||
            rect->maxY() > float(texture->pixelsHigh())) {
            log("SHEET: %s: frame %s has no usable rect", sheet.c_str(), entry.key.c_str());
            continue;
        }
        // A name already in the map now gives the newer frame.
        frames_[entry.key] = SpriteFrame::create(texture, *rect, entry.key);
        reported_.erase(entry.key);
    }
    // The sheet counts as loaded even when some frames were left out, so those are not tried
    // again.
    loadedSheets_.insert(sheet);
    return true;
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const
{
    auto found = frames_.find(name);
    if (found == frames_.end()) {
        if (reported_.insert(name).second) {
            log("SHEET: no sprite frame named %s", name.c_str());
        }
        return nullptr;
    }
    return found->second.get();
}

void SpriteFrameCache::removeSpriteFrames()
{
    frames_.clear();
    // Without this, adding the same sheet again would return true and load no frames.
    loadedSheets_.clear();
    reported_.clear();
}

} // namespace engine
