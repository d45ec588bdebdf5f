#pragma once
// encodeJpeg: RGBA pixels to the bytes of a JPEG file, in memory, through libjpeg. It holds no
// state of its own and touches nothing but its arguments, so the platform's file worker runs it
// off the game thread (the snapshot); the caller writes the bytes where they belong. `rgba` is
// w x h pixels, four bytes each, top row first; the alpha is dropped. Any thread.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// None (with the reason in `error` when given) for pixels that do not make a picture or a
// failure of the library.
std::optional<std::string> encodeJpeg(const std::vector<std::uint8_t>& rgba, int width, int height,
                                      int quality = 90, std::string* error = nullptr);

} // namespace engine
