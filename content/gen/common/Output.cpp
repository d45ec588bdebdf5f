/*
 * Encodes cairo pictures as PNG or JPEG bytes and stores them under one asset folder, remembering
 * the name of each file it finished. The picture writers encode in memory first and then hand the
 * bytes to writeBytes, so a failed encoding leaves the disk untouched. writeBytes fills a
 * temporary file, renames it over the target and only then records the name. The record is the
 * state that writing threads share, and a mutex guards it. Failures are reported as
 * std::runtime_error.
 */
#include "content/gen/common/Output.h"

#include <cairo.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <jpeglib.h>
#include <stdexcept>
#include <thread>
#include <vector>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace content {

namespace {

// Creates the path one prefix at a time: "out/a/b" tries "out", "out/a", then "out/a/b". The
// search starts at position 1 so that the leading slash of an absolute path yields no empty
// prefix. EEXIST is accepted, which also covers another thread creating the same folder first.
void makeDirectories(const std::string& path)
{
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string part = slash == std::string::npos ? path : path.substr(0, slash);
        if (!part.empty() && ::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) {
            throw std::runtime_error("cannot create the folder " + part + ": " + std::strerror(errno));
        }
        if (slash == std::string::npos) {
            break;
        }
    }
}

cairo_status_t appendToString(void* closure, const unsigned char* data, unsigned int length)
{
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// The encoders depend on this check: encodeJpeg reads each pixel as one 32-bit value, which
// another format would not supply.
void requireArgb(cairo_surface_t* surface, const char* what)
{
    if (!surface || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32) {
        throw std::runtime_error(std::string(what) + ": the picture is not a valid ARGB32 image surface");
    }
}

// The manager must stay the first member, because throwJpegError casts libjpeg's pointer to it
// back to the whole struct.
struct JpegErrorExit {
    jpeg_error_mgr manager;
    char message[JMSG_LENGTH_MAX] = {};
};

// libjpeg's default handler ends the process, and a replacement must not return either. Throwing
// brings control to the catch block in encodeJpeg, which releases the compressor and the buffer.
[[noreturn]] void throwJpegError(j_common_ptr info)
{
    auto* error = reinterpret_cast<JpegErrorExit*>(info->err);
    (*info->err->format_message)(info, error->message);
    throw std::runtime_error(std::string("JPEG encoding failed: ") + error->message);
}

} // namespace

std::string encodePng(cairo_surface_t* surface)
{
    requireArgb(surface, "PNG");
    cairo_surface_flush(surface);
    std::string bytes;
    const cairo_status_t status = cairo_surface_write_to_png_stream(surface, appendToString, &bytes);
    if (status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(std::string("PNG encoding failed: ") + cairo_status_to_string(status));
    }
    return bytes;
}

std::string encodeJpeg(cairo_surface_t* surface, int quality)
{
    requireArgb(surface, "JPEG");
    // Pending drawing has to reach the image memory before the pixels are read directly.
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* pixels = cairo_image_surface_get_data(surface);

    jpeg_compress_struct info{};
    JpegErrorExit error;
    // The error manager is set before the compressor is created, since creation itself can report
    // an error.
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = throwJpegError;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    std::string bytes;
    try {
        jpeg_create_compress(&info);
        jpeg_mem_dest(&info, &buffer, &size);
        info.image_width = static_cast<JDIMENSION>(width);
        info.image_height = static_cast<JDIMENSION>(height);
        info.input_components = 3;
        info.in_color_space = JCS_RGB;
        // The defaults depend on the input colour space set above, and they reset the quality, so
        // jpeg_set_quality has to follow.
        jpeg_set_defaults(&info);
        // The exact integer transform gives the same bytes on every machine.
        info.dct_method = JDCT_ISLOW;
        jpeg_set_quality(&info, quality, TRUE);
        jpeg_start_compress(&info, TRUE);
        std::vector<unsigned char> row(static_cast<std::size_t>(width) * 3);
        // jpeg_write_scanlines advances next_scanline, so the loop needs no counter of its own.
        while (info.next_scanline < info.image_height) {
            const auto* source = reinterpret_cast<const std::uint32_t*>(pixels + info.next_scanline * stride);
            for (int x = 0; x < width; ++x) {
                // Premultiplied ARGB over white: colour + (255 - alpha).
                const std::uint32_t p = source[x];
                const unsigned alpha = p >> 24;
                // A premultiplied channel is at most alpha, so the sum stays within 255. Red at
                // alpha 128 is stored as (128, 0, 0) and becomes (255, 127, 127).
                row[x * 3 + 0] = static_cast<unsigned char>(((p >> 16) & 0xff) + 255 - alpha);
                row[x * 3 + 1] = static_cast<unsigned char>(((p >> 8) & 0xff) + 255 - alpha);
                row[x * 3 + 2] = static_cast<unsigned char>((p & 0xff) + 255 - alpha);
            }
            JSAMPROW rows[1] = {row.data()};
            jpeg_write_scanlines(&info, rows, 1);
        }
        jpeg_finish_compress(&info);
        // The buffer and size are final only after jpeg_finish_compress.
        bytes.assign(reinterpret_cast<const char*>(buffer), size);
    } catch (...) {
        jpeg_destroy_compress(&info);
        std::free(buffer);
        throw;
    }
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return bytes;
}

Output::Output(std::string folder) : folder_(std::move(folder))
{
    // writeBytes compares slash positions with the folder's length, so trailing slashes are
    // dropped; a lone "/" is kept.
    while (folder_.size() > 1 && folder_.back() == '/') {
        folder_.pop_back();
    }
    makeDirectories(folder_);
}

std::string Output::path(const std::string& name) const
{
    return folder_ + "/" + name;
}

void Output::writeBytes(const std::string& name, std::string_view bytes)
{
    if (name.empty() || name[0] == '/' || name.find("..") != std::string::npos) {
        throw std::runtime_error("not a name inside the asset folder: \"" + name + "\"");
    }
    const std::string target = path(name);
    const std::size_t slash = target.rfind('/');
    // With folder "out", "a/b.png" has its last slash at 5, beyond 3, so "out/a" is created. For
    // "b.png" the slash is at 3 and the constructor has already made the folder.
    if (slash != std::string::npos && slash > folder_.size()) {
        makeDirectories(target.substr(0, slash));
    }
    // A name of its own per thread, so that two threads never share a temporary file.
    const std::string temporary = target + ".part-" + std::to_string(::getpid()) + "-" +
                                  std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id()));
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        throw std::runtime_error("cannot write " + temporary + ": " + std::strerror(errno));
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        // A write may take only part of the bytes, so the loop continues from what was done.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            // The reason is saved first because close and unlink can change errno.
            const std::string reason = std::strerror(errno);
            ::close(fd);
            ::unlink(temporary.c_str());
            throw std::runtime_error("cannot write " + target + ": " + reason);
        }
        done += static_cast<std::size_t>(n);
    }
    // Some write errors appear only at close, so the rename happens only if that succeeds. The
    // temporary file is in the target's own folder, which lets the rename replace an older file in
    // one step.
    if (::close(fd) != 0 || ::rename(temporary.c_str(), target.c_str()) != 0) {
        const std::string reason = std::strerror(errno);
        ::unlink(temporary.c_str());
        throw std::runtime_error("cannot write " + target + ": " + reason);
    }
    recordWritten(name);
}

void Output::writePng(const std::string& name, cairo_surface_t* surface)
{
    writeBytes(name, encodePng(surface));
}

void Output::writeJpeg(const std::string& name, cairo_surface_t* surface, int quality)
{
    writeBytes(name, encodeJpeg(surface, quality));
}

void Output::recordWritten(const std::string& name)
{
    const std::lock_guard lock(mutex_);
    written_.insert(name);
}

// Answers from this object's record, not from the disk: a file left by an earlier run gives false.
// Names are compared exactly as they were passed in, without the folder.
bool Output::has(const std::string& name) const
{
    const std::lock_guard lock(mutex_);
    return written_.count(name) != 0;
}

} // namespace content
