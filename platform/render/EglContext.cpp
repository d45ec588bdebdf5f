#include "platform/render/EglContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <atomic>
#include <cstring>
#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

namespace engine {

namespace {

bool hasExtension(const char* extensions, const char* name)
{
    if (!extensions) {
        return false;
    }
    const std::size_t length = std::strlen(name);
    for (const char* at = std::strstr(extensions, name); at; at = std::strstr(at + length, name)) {
        const bool starts = at == extensions || at[-1] == ' ';
        const bool ends = at[length] == ' ' || at[length] == '\0';
        if (starts && ends) {
            return true;
        }
    }
    return false;
}

#if defined(__SANITIZE_ADDRESS__)
// Terminating the display unloads Mesa's driver, and what the driver kept to the end would then
// be reported from a module without a name, past the leak checker's suppressions (at the end of
// this file): the sanitizer build keeps the driver mapped.
void keepDriverLoaded()
{
    std::vector<std::string> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* found) {
            if (info->dlpi_name && std::strstr(info->dlpi_name, "_dri.so")) {
                static_cast<std::vector<std::string>*>(found)->emplace_back(info->dlpi_name);
            }
            return 0;
        },
        &drivers);
    for (const std::string& driver : drivers) {
        dlopen(driver.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}
#else
void keepDriverLoaded() {}
#endif

// Contexts alive in the process, on whichever display openDisplay() gave.
std::atomic<int> liveContexts{0};

EGLDisplay openDisplay()
{
    // The surfaceless platform needs no display server: what tests and benchmarks have.
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (hasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) {
        auto getPlatformDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (getPlatformDisplay) {
            EGLDisplay display =
                getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
            // A display that is there but does not initialise is passed over as well, and the
            // default display gets its turn.
            if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr)) {
                return display;
            }
        }
    }
    EGLDisplay display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr)) {
        return display;
    }
    return EGL_NO_DISPLAY;
}

std::string eglFailure(const char* what)
{
    // eglGetError gives the last call's error and resets it, so this runs straight after the
    // failed call, before the destructor of the half-made context makes EGL calls of its own.
    char code[16];
    std::snprintf(code, sizeof code, "0x%04x", unsigned(eglGetError()));
    return std::string(what) + " (EGL error " + code + ")";
}

} // namespace

std::unique_ptr<EglContext> EglContext::create(int width, int height, std::string* error)
{
    auto fail = [&](const std::string& why) -> std::unique_ptr<EglContext> {
        if (error) {
            *error = why;
        }
        return nullptr;
    };
    if (width <= 0 || height <= 0) {
        return fail("the surface size must be positive");
    }
    std::unique_ptr<EglContext> context(new EglContext);
    context->width_ = width;
    context->height_ = height;
    EGLDisplay display = openDisplay();
    if (display == EGL_NO_DISPLAY) {
        return fail(eglFailure("no EGL display"));
    }
    context->display_ = display;
    ++liveContexts;
    const EGLint configAttributes[] = {EGL_SURFACE_TYPE,
                                       EGL_PBUFFER_BIT,
                                       EGL_RENDERABLE_TYPE,
                                       EGL_OPENGL_ES2_BIT,
                                       EGL_RED_SIZE,
                                       8,
                                       EGL_GREEN_SIZE,
                                       8,
                                       EGL_BLUE_SIZE,
                                       8,
                                       EGL_ALPHA_SIZE,
                                       8,
                                       EGL_NONE};
    EGLConfig config = nullptr;
    EGLint found = 0;
    if (!eglChooseConfig(display, configAttributes, &config, 1, &found) || found < 1) {
        return fail(eglFailure("no EGL configuration for OpenGL ES 2 pbuffers"));
    }
    context->config_ = config;
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
        return fail(eglFailure("EGL does not offer OpenGL ES"));
    }
    const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    context->context_ = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (context->context_ == EGL_NO_CONTEXT) {
        return fail(eglFailure("no OpenGL ES 2 context"));
    }
    const EGLint surfaceAttributes[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    context->surface_ = eglCreatePbufferSurface(display, config, surfaceAttributes);
    if (context->surface_ == EGL_NO_SURFACE) {
        return fail(eglFailure("no pbuffer surface"));
    }
    if (!context->makeCurrent()) {
        return fail(eglFailure("the context cannot be made current"));
    }
    return context;
}

EglContext::~EglContext()
{
    if (!display_) {
        return;
    }
    if (isCurrent()) {
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    }
    if (surface_ != EGL_NO_SURFACE) {
        eglDestroySurface(display_, surface_);
    }
    if (context_ != EGL_NO_CONTEXT) {
        eglDestroyContext(display_, context_);
    }
    // EGL counts no references to a display, so the contexts count themselves: the last one
    // gone terminates it, which ends Mesa's rasteriser threads instead of leaving them running
    // through the end of the process (where a sanitizer's leak check has to stop each of them).
    if (--liveContexts == 0) {
        keepDriverLoaded();
        eglTerminate(display_);
        eglReleaseThread();
    }
}

bool EglContext::makeCurrent()
{
    return eglMakeCurrent(display_, surface_, surface_, context_) == EGL_TRUE;
}

void EglContext::releaseCurrent()
{
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
}

bool EglContext::isCurrent() const
{
    // Without the test for null, an object that has no context would count as current whenever the
    // thread has none.
    return context_ && eglGetCurrentContext() == context_;
}

void* EglContext::currentContext()
{
    EGLContext context = eglGetCurrentContext();
    return context == EGL_NO_CONTEXT ? nullptr : context;
}

bool EglContext::preserveCurrentSurface()
{
    EGLDisplay display = eglGetCurrentDisplay();
    EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) {
        return false;
    }
    EGLint behaviour = 0;
    if (eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) != EGL_TRUE) {
        eglGetError(); // a configuration without it: the swap keeps its own behaviour
    }
    return eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) == EGL_TRUE &&
           behaviour == EGL_BUFFER_PRESERVED;
}

bool EglContext::readSurface(std::vector<std::uint8_t>& rgba) const
{
    if (!isCurrent()) {
        return false;
    }
    rgba.resize(std::size_t(width_) * std::size_t(height_) * 4);
    // Framebuffer 0 is the pbuffer. It stays bound afterwards, so a caller that was drawing into
    // another framebuffer has to bind that again.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    if (glGetError() != GL_NO_ERROR) {
        return false;
    }
    // GL's rows go up from the bottom.
    const std::size_t stride = std::size_t(width_) * 4;
    std::vector<std::uint8_t> row(stride);
    // Swaps rows from the outside in. With 5 rows, 0 and 4 change places, then 1 and 3; row 2
    // stays where it is.
    for (int y = 0; y < height_ / 2; ++y) {
        std::uint8_t* top = rgba.data() + std::size_t(y) * stride;
        std::uint8_t* bottom = rgba.data() + std::size_t(height_ - 1 - y) * stride;
        std::memcpy(row.data(), top, stride);
        std::memcpy(top, bottom, stride);
        std::memcpy(bottom, row.data(), stride);
    }
    return true;
}

} // namespace engine

#if defined(__SANITIZE_ADDRESS__)
// Mesa keeps allocations of its drivers and compiled shaders to the end of the process; they are
// not ours to free, and would fill every sanitizer run's report.
extern "C" const char* __lsan_default_suppressions()
{
    // LeakSanitizer calls this hook by its name; each line of the text is a pattern, and a leak
    // whose stack matches one is left out of the report.
    return "leak:libEGL_mesa.so\nleak:libGLX_mesa.so\nleak:swrast_dri.so\nleak:libgallium\nleak:libLLVM\n"
           "leak:libglapi.so\nleak:libGLdispatch.so\n";
}
#endif
