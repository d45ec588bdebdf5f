/*
 * Finds the icon through the asset search paths, decodes it with SDL_image and gives it to the
 * window; either failure returns before the window is touched, and error is written only then.
 */
#include "desktop/WindowIcon.h"

#include "platform/io/FileUtils.h"

#include <SDL.h>
#include <SDL_image.h>

namespace desktop {

bool setWindowIcon(SDL_Window* window, std::string& error)
{
    const std::string path = engine::FileUtils::shared().fullPathForFilename(kWindowIcon);
    if (path.empty() || !engine::FileUtils::isFileExist(path)) {
        error = std::string("no ") + kWindowIcon + " among the assets";
        return false;
    }
    SDL_Surface* icon = IMG_Load(path.c_str());
    if (!icon) {
        error = path + ": " + IMG_GetError();
        return false;
    }
    SDL_SetWindowIcon(window, icon); // SDL keeps a copy
    SDL_FreeSurface(icon);
    return true;
}

} // namespace desktop
