#pragma once
// ImageIO: pictures from RGBA pixels to files, through SDL_image: the render texture's JPEG
// snapshot (the screenshot the game hands to the host) and the driver's PNG shots. `rgba` is
// w x h pixels, four bytes each, top row first. The file is written beside its target and
// renamed over it, so a reader never sees half a picture. Main thread, or any thread with its
// own pixels.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

bool saveJpeg(const std::string& path, const std::vector<std::uint8_t>& rgba, int width, int height,
              int quality = 90); // false when the file could not be written (logged)
bool savePng(const std::string& path, const std::vector<std::uint8_t>& rgba, int width, int height);

} // namespace engine
