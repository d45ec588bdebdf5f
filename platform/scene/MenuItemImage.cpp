/*
 * Turns up to three picture file names into sprites and hands them to initWithNodes(), which does
 * the rest of the set-up. Both create() overloads meet in the one with a disabled picture; the
 * shorter passes an empty name for it.
 */
#include "platform/scene/MenuItemImage.h"

#include "platform/scene/Sprite.h"

namespace engine {

namespace {

Sprite* spriteOrNone(const std::string& file)
{
    // Null is a valid result: replaceImage() leaves the slot empty for it.
    return file.empty() ? nullptr : Sprite::create(file);
}

} // namespace

MenuItemImage::MenuItemImage() = default;

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     MenuCallback callback)
{
    return create(normalFile, selectedFile, std::string(), std::move(callback));
}

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     const std::string& disabledFile, MenuCallback callback)
{
    MenuItemImage* item = makeAutoreleased<MenuItemImage>();
    return item->initWithFiles(normalFile, selectedFile, disabledFile, std::move(callback)) ? item : nullptr;
}

bool MenuItemImage::initWithFiles(const std::string& normalFile, const std::string& selectedFile,
                                  const std::string& disabledFile, MenuCallback callback)
{
    // C++ leaves the order of these calls open, so the sprites may be created in any order; none
    // depends on another.
    return initWithNodes(spriteOrNone(normalFile), spriteOrNone(selectedFile), spriteOrNone(disabledFile),
                         std::move(callback));
}

} // namespace engine
