/*
 * Turns RGBA pixels in memory into JPEG or PNG bytes, and optionally puts those bytes in a file.
 * The public functions only pick a format and quality; the encode and save helpers do the work.
 * SDL_image writes into a memory stream backed by a local string, and the finished string is
 * returned or handed to the atomic file writer. A failure comes back as an empty optional or
 * false, with the reason in the caller's error string if one was given.
 */
#include "platform/render/ImageIO.h"

#include "platform/base/Log.h"
#include "platform/io/AtomicFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

enum class Format { Jpeg, Png };

// A stream that collects what the encoder writes, so that the picture reaches the disk in one
// checked write: SDL_image's file writers do not report a disk that fills up half-way.
struct Collected {
    std::string bytes;
    // May lie past the end of bytes after a seek; the next write then grows the string to reach
    // it.
    std::size_t position = 0;
};

Collected& collectedOf(SDL_RWops* stream)
{
    return *static_cast<Collected*>(stream->hidden.unknown.data1);
}

// The stream keeps only a pointer to collected, so collected must outlive it. Null when SDL cannot
// allocate the stream.
SDL_RWops* collectingStream(Collected& collected)
{
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) {
        return nullptr;
    }
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &collected;
    stream->size = [](SDL_RWops* s) -> Sint64 { return Sint64(collectedOf(s).bytes.size()); };
    stream->seek = [](SDL_RWops* s, Sint64 offset, int whence) -> Sint64 {
        Collected& c = collectedOf(s);
        const Sint64 base = whence == RW_SEEK_SET   ? 0
                            : whence == RW_SEEK_CUR ? Sint64(c.position)
                                                    : Sint64(c.bytes.size());
        if (base + offset < 0) {
            return SDL_SetError("seek before the start of a picture");
        }
        c.position = std::size_t(base + offset);
        return Sint64(c.position);
    };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->write = [](SDL_RWops* s, const void* data, size_t size, size_t count) -> size_t {
        Collected& c = collectedOf(s);
        const std::size_t length = size * count;
        // Grows only when the write passes the end, so going back to patch earlier bytes keeps
        // what follows. With 8 bytes held and position 12, writing 4 gives 16 bytes, 8 to 11 being
        // zeros.
        if (c.bytes.size() < c.position + length) {
            c.bytes.resize(c.position + length);
        }
        std::memcpy(c.bytes.data() + c.position, data, length);
        c.position += length;
        return count;
    };
    // Frees the stream alone; the collected bytes stay with encode().
    stream->close = [](SDL_RWops* s) -> int {
        SDL_FreeRW(s);
        return 0;
    };
    return stream;
}

std::optional<std::string> encode(const std::vector<std::uint8_t>& rgba, int width, int height, Format format,
                                  int quality, std::string* error)
{
    auto failed = [&](const std::string& why) -> std::optional<std::string> {
        if (error) {
            *error = why;
        }
        return std::nullopt;
    };
    // Four bytes a pixel: 2x3 needs at least 24, and surplus bytes are ignored. Widening before
    // multiplying keeps a large picture from overflowing int.
    if (width <= 0 || height <= 0 || rgba.size() < std::size_t(width) * std::size_t(height) * 4) {
        return failed(std::to_string(width) + "x" + std::to_string(height) + " pixels expected, " +
                      std::to_string(rgba.size()) + " bytes given");
    }
    // SDL only reads the pixels; the cast keeps its C signature happy.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width,
                                                              height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        return failed(SDL_GetError());
    }
    Collected collected;
    SDL_RWops* stream = collectingStream(collected);
    // Stays -1 when there is no stream, so that case ends in the failure branch below.
    int status = -1;
    if (stream) {
        // The argument 1 makes SDL_image close the stream, so it is not closed again here. Quality
        // is clamped for JPEG, 0 becoming 1; PNG ignores it.
        status = format == Format::Jpeg ? IMG_SaveJPG_RW(surface, stream, 1, std::clamp(quality, 1, 100))
                                        : IMG_SavePNG_RW(surface, stream, 1);
    }
    // The surface borrowed the caller's pixels, so freeing it leaves rgba intact.
    SDL_FreeSurface(surface);
    if (status != 0 || collected.bytes.empty()) {
        return failed(std::string("the picture cannot be encoded: ") + IMG_GetError());
    }
    return std::move(collected.bytes);
}

bool save(const std::string& path, const std::vector<std::uint8_t>& rgba, int width, int height,
          Format format, int quality, std::string* error)
{
    // A local reason, so that the log has it even when the caller passes no error string.
    std::string why;
    const std::optional<std::string> bytes = encode(rgba, width, height, format, quality, &why);
    // When encoding fails the writer is not called, so the path is left untouched.
    if (!bytes || !writeFileAtomically(path, *bytes, &why)) {
        log("IMAGE: %s not written: %s", path.c_str(), why.c_str());
        if (error) {
            *error = why;
        }
        return false;
    }
    return true;
}

} // namespace

std::optional<std::string> encodeJpeg(const std::vector<std::uint8_t>& rgba, int width, int height,
                                      int quality, std::string* error)
{
    return encode(rgba, width, height, Format::Jpeg, quality, error);
}

std::optional<std::string> encodePng(const std::vector<std::uint8_t>& rgba, int width, int height,
                                     std::string* error)
{
    return encode(rgba, width, height, Format::Png, 0, error);
}

bool saveJpeg(const std::string& path, const std::vector<std::uint8_t>& rgba, int width, int height,
              int quality, std::string* error)
{
    return save(path, rgba, width, height, Format::Jpeg, quality, error);
}

bool savePng(const std::string& path, const std::vector<std::uint8_t>& rgba, int width, int height,
             std::string* error)
{
    return save(path, rgba, width, height, Format::Png, 0, error);
}

} // namespace engine
