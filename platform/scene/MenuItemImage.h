#pragma once
// MenuItemImage: a MenuItemSprite made from picture files. A missing file is logged (by the
// texture cache) and leaves that image out; an item without a normal picture shows nothing and
// has no size, so it cannot be hit. An empty name means no such image. Main thread only.
#include "platform/scene/MenuItemSprite.h"

#include <string>

namespace engine {

class MenuItemImage : public MenuItemSprite {
public:
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 MenuCallback callback);
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 const std::string& disabledFile, MenuCallback callback);
    bool initWithFiles(const std::string& normalFile, const std::string& selectedFile,
                       const std::string& disabledFile, MenuCallback callback);

    MenuItemImage();
};

} // namespace engine
