#include "platform/render/ImageIO.h"

#include "platform/base/Log.h"
#include "platform/io/FileUtils.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

namespace engine {

namespace {

enum class Format { Jpeg, Png };

bool save(const std::string& path, const std::vector<std::uint8_t>& rgba, int width, int height,
          Format format, int quality)
{
    if (width <= 0 || height <= 0 || rgba.size() < std::size_t(width) * std::size_t(height) * 4) {
        log("IMAGE: %s not written: %dx%d pixels expected, %zu bytes given", path.c_str(), width, height,
            rgba.size());
        return false;
    }
    // SDL only reads the pixels; the cast keeps its C signature happy.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width,
                                                              height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        log("IMAGE: %s not written: %s", path.c_str(), SDL_GetError());
        return false;
    }
    const std::string temporary = path + ".part";
    const int status = format == Format::Jpeg
                           ? IMG_SaveJPG(surface, temporary.c_str(), std::clamp(quality, 1, 100))
                           : IMG_SavePNG(surface, temporary.c_str());
    SDL_FreeSurface(surface);
    if (status != 0) {
        log("IMAGE: %s not written: %s", path.c_str(), IMG_GetError());
        FileUtils::removeFile(temporary);
        return false;
    }
    if (!FileUtils::renameFile(temporary, path)) {
        log("IMAGE: %s not written: the finished picture could not be put in place", path.c_str());
        FileUtils::removeFile(temporary);
        return false;
    }
    return true;
}

} // namespace

bool saveJpeg(const std::string& path, const std::vector<std::uint8_t>& rgba, int width, int height,
              int quality)
{
    return save(path, rgba, width, height, Format::Jpeg, quality);
}

bool savePng(const std::string& path, const std::vector<std::uint8_t>& rgba, int width, int height)
{
    return save(path, rgba, width, height, Format::Png, 0);
}

} // namespace engine
