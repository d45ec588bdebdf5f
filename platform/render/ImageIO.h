#pragma once
// ImageIO: pictures from RGBA pixels to files, through SDL_image: the render texture's JPEG
// snapshot (the screenshot the game hands to the host) and the driver's PNG shots. `rgba` is
// w x h pixels, four bytes each, top row first. The picture is encoded in memory and saved
// like every file of the game (AtomicFile.h): written beside its target, flushed, renamed over
// it, every step checked; so a reader never sees half a picture, and a full disk keeps the
// previous picture and says so. Main thread, or any thread with its own pixels (a snapshot may
// be encoded and written in the background with encodeJpeg and writeFileAtomically).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// False when the file could not be written (logged; `error` says why when given).
bool saveJpeg(const std::string& path, const std::vector<std::uint8_t>& rgba, int width, int height,
              int quality = 90, std::string* error = nullptr);
bool savePng(const std::string& path, const std::vector<std::uint8_t>& rgba, int width, int height,
             std::string* error = nullptr);

// The encoded bytes, or none (with the reason in `error`).
std::optional<std::string> encodeJpeg(const std::vector<std::uint8_t>& rgba, int width, int height,
                                      int quality = 90, std::string* error = nullptr);
std::optional<std::string> encodePng(const std::vector<std::uint8_t>& rgba, int width, int height,
                                     std::string* error = nullptr);

} // namespace engine
