#pragma once
// EglContext: an OpenGL ES 2 context of our own, without a window, through EGL: on Mesa's
// surfaceless platform when it has one (no display needed; Mesa's software rasteriser when
// there is no graphics processor), else on EGL's default display; it draws into a pbuffer of
// width x height pixels. The headless OpenGL ES 2 renderer draws with one, and tests and the
// phone library's JVM test make one to stand in for a phone host's surface. Made current on
// creation; destroyed with the object. One thread at a time.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class EglContext {
public:
    // Null, with the reason, when EGL gives no OpenGL ES 2 context here.
    static std::unique_ptr<EglContext> create(int width, int height, std::string* error = nullptr);
    ~EglContext();

    bool makeCurrent();
    void releaseCurrent(); // no context current on this thread
    bool isCurrent() const;
    int width() const { return width_; }
    int height() const { return height_; }
    // The pbuffer's pixels (its framebuffer 0), RGBA, top row first; the context must be current.
    bool readSurface(std::vector<std::uint8_t>& rgba) const;

    // The context current on this thread now, as an identity; null when none.
    static void* currentContext();
    // Asks the surface current on this thread to keep its pixels from one swap to the next, so
    // that a frame can be shown again by drawing only what changed; true when it does.
    static bool preserveCurrentSurface();

    EglContext(const EglContext&) = delete;
    EglContext& operator=(const EglContext&) = delete;

private:
    EglContext() = default;
    void* display_ = nullptr;
    void* config_ = nullptr;
    void* context_ = nullptr;
    void* surface_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

} // namespace engine
