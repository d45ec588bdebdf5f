#pragma once
// SpriteFrameCache: the frames of sprite sheets by name. A sheet is a property list in the
// format the content generator writes (content/SHEETS.md): a "frames" dictionary from frame
// name to a dictionary whose "rect" is "x,y,w,h" in the sheet picture's pixels (origin at its
// top-left), and a "metadata" dictionary whose "textureFileName" names the picture.
// Adding a sheet twice is harmless. A missing sheet or frame is logged and gives none.
// Main thread only.
#include "platform/base/RefPtr.h"
#include "platform/render/SpriteFrame.h"

#include <map>
#include <set>
#include <string>

namespace engine {

class SpriteFrameCache {
public:
    static SpriteFrameCache& shared();

    bool addSpriteFramesWithFile(const std::string& sheet);        // false when the sheet is unusable
    SpriteFrame* spriteFrameByName(const std::string& name) const; // none when absent (logged)
    void removeSpriteFrames();
    std::size_t count() const { return frames_.size(); }

private:
    std::map<std::string, RefPtr<SpriteFrame>> frames_;
    std::set<std::string> loadedSheets_;
    mutable std::set<std::string> reported_; // frame names already logged as missing
};

} // namespace engine
