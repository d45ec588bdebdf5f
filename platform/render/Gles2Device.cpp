/*
 * Draws coloured and textured quads with OpenGL ES 2 into a texture of the frame's size, which
 * present then shows in a window or hands to a host. A draw command becomes vertices in staged_,
 * queue joins them to a batch of the same texture, blending and clip, and flush sends the batches
 * to GL in order. Steps that change the target, write texels or delete a texture in use flush
 * first, so that queued quads still draw as they were meant. Small pictures are packed into shared
 * pages, so that many of them fit one batch. The GL names live in Resources, which makeResources
 * fills once makeContext has a context; after a context is lost, remake does both again. Public
 * calls that reach GL mostly begin with isUsable, since GL acts on whichever context is current on
 * the thread.
 */
#include "platform/render/Gles2Device.h"

#include "platform/base/Log.h"
#include "platform/render/EglContext.h"
#include "platform/render/Texture.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>

namespace engine {

namespace {

// Indices of the quads of one batch: 16384 quads use every 16-bit index.
constexpr int kMaxQuads = 16384;
// The side of a page that small pictures share (less where the graphics processor takes less).
constexpr int kPageSize = 2048;

// Positions are pixels of the target counted from its lower left, and u_scale is 2 divided by the
// target's size. In a target 800 wide, x = 400 gives 400 * 2/800 - 1 = 0, the middle.
const char* const kVertexShader = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform vec2 u_scale;
varying vec2 v_texCoord;
varying vec4 v_color;
void main()
{
    gl_Position = vec4(a_position * u_scale - 1.0, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_color = a_color;
}
)";

// The texel times the vertex colour. Plain fills use a white texel, so they run through the same
// program as pictures and need no switch between draw calls.
const char* const kFragmentShader = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;
void main()
{
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
)";

// Looks for the whole word: a plain strstr would also accept a longer extension name that merely
// contains this one. The name must not be empty, as the search moves on by its length.
bool hasExtension(const char* extensions, const char* name)
{
    if (!extensions) {
        return false;
    }
    const std::size_t length = std::strlen(name);
    for (const char* at = std::strstr(extensions, name); at; at = std::strstr(at + length, name)) {
        // The test for the start of the list comes first, so that at[-1] is not read before the
        // string.
        if ((at == extensions || at[-1] == ' ') && (at[length] == ' ' || at[length] == '\0')) {
            return true;
        }
    }
    return false;
}

} // namespace

// A texture shared by small pictures, so that quads of different pictures go out in one draw
// call. Each picture sits in a slot with a border of one pixel that repeats its edge, so that
// smoothing at the picture's edge sees its own pixels, as it would at the edge of a texture of
// its own. The page's free space is a list of rectangles: a picture takes the one it fits most
// tightly, and what is left of it beside and below the picture becomes two free ones (cut
// along the shorter leftover, so that the larger stays whole). Pictures of all heights share a
// page that way, where rows of one height each would leave most of it unused. A freed slot is
// free space again, and an empty page starts over.
class AtlasPage {
public:
    // The page does not delete its texture itself: releaseSlot and Resources::release do, and then
    // call abandon, after which texture() gives 0.
    AtlasPage(GLuint texture, int size) : texture_(texture), size_(size)
    {
        free_.push_back({0, 0, size, size});
    }

    GLuint texture() const { return texture_; }
    int size() const { return size_; }
    bool empty() const { return live_ == 0; }
    void abandon() { texture_ = 0; } // its context is gone, and the name with it

    // A free slot of w x h pixels, or none.
    std::optional<PixelRect> allocate(int w, int h)
    {
        // The best fit is the space whose smaller leftover is smallest. For a slot of 102x52, a
        // space of 2048x60 leaves min(1946, 8) = 8 and one of 105x400 leaves min(3, 348) = 3, so
        // the second is taken. On a tie the earlier one stays.
        auto best = free_.end();
        int bestFit = 0;
        for (auto it = free_.begin(); it != free_.end(); ++it) {
            if (it->w >= w && it->h >= h) {
                const int fit = std::min(it->w - w, it->h - h);
                if (best == free_.end() || fit < bestFit) {
                    best = it, bestFit = fit;
                }
            }
        }
        if (best == free_.end()) {
            return std::nullopt;
        }
        // Copied before the erase, which makes the iterator invalid.
        const PixelRect space = *best;
        free_.erase(best);
        const int restW = space.w - w, restH = space.h - h;
        PixelRect beside, below;
        // On an empty page of 2048, a slot of 102x52 leaves 1946 beside and 1996 below. The first
        // is shorter, so the free space beside is 1946x52 and the one below keeps the full width,
        // 2048x1996.
        if (restW < restH) {
            beside = {space.x + w, space.y, restW, h};
            below = {space.x, space.y + h, space.w, restH};
        } else {
            beside = {space.x + w, space.y, restW, space.h};
            below = {space.x, space.y + h, w, restH};
        }
        for (const PixelRect& rest : {beside, below}) {
            // A picture that fits exactly one way leaves an empty strip there, which would only
            // lengthen the search.
            if (!rest.empty()) {
                free_.push_back(rest);
            }
        }
        ++live_;
        return PixelRect{space.x, space.y, w, h};
    }

    void release(const PixelRect& slot)
    {
        // The slot must come from allocate on this page and be given back once, or live_ no longer
        // matches the slots in use. Freed slots are not joined with their neighbours, so the space
        // stays cut up until the last picture goes and the whole page becomes one rectangle again.
        if (--live_ == 0) {
            free_.assign(1, {0, 0, size_, size_});
        } else {
            free_.push_back(slot);
        }
    }

private:
    GLuint texture_;
    int size_;
    int live_ = 0;
    std::vector<PixelRect> free_;
};

namespace {

// Holds either a texture of its own, with a framebuffer if it is a render target, or a slot of a
// shared page. With a page, texture_ and framebuffer_ stay 0.
class GlTexture : public DeviceTexture {
public:
    GlTexture(Gles2Device* device, GLuint texture, GLuint framebuffer)
        : device_(device), texture_(texture), framebuffer_(framebuffer)
    {}
    // A picture in a slot of a shared page: its pixels start one pixel inside the slot.
    GlTexture(Gles2Device* device, std::shared_ptr<AtlasPage> page, const PixelRect& slot)
        : device_(device), page_(std::move(page)), slot_(slot)
    {}
    ~GlTexture() override
    {
        // Names of a context that is not current now may name something else in the current one.
        if (!device_->isUsable()) {
            return;
        }
        if (page_) {
            // A page without a name was abandoned together with its resources, so there is no list
            // of pages left to give the slot back to.
            if (page_->texture()) {
                device_->releaseSlot(page_, slot_);
            }
            return;
        }
        if (texture_) {
            // Queued quads that use this texture are drawn before its name is deleted.
            device_->forgetTexture(texture_);
            glDeleteTextures(1, &texture_);
        }
        if (framebuffer_) {
            glDeleteFramebuffers(1, &framebuffer_);
        }
    }
    // Drops the names without calling GL, for a context that no longer exists; the destructor then
    // finds nothing to delete.
    void abandon() override
    {
        texture_ = framebuffer_ = 0;
        page_.reset();
    }
    // Gives 0 once the texture or its page has been abandoned, and draw then leaves the picture
    // out.
    GLuint texture() const { return page_ ? page_->texture() : texture_; }
    GLuint framebuffer() const { return framebuffer_; }
    const AtlasPage* page() const { return page_.get(); }
    // One pixel past the slot's edge, over the border: a slot at x = 102 has the picture's first
    // column at 103.
    int originX() const { return slot_.x + 1; }
    int originY() const { return slot_.y + 1; }

private:
    // The destructor calls the device through this plain pointer, so the device must still exist
    // when its textures are destroyed.
    Gles2Device* device_;
    GLuint texture_ = 0;
    GLuint framebuffer_ = 0; // render targets only
    // Shared with Resources, so that the page object is still there to answer with name 0 after
    // the resources have gone.
    std::shared_ptr<AtlasPage> page_;
    PixelRect slot_;
};

const GlTexture* glTexture(const Texture* texture)
{
    // The cast is unchecked: a texture given to this device must have a handle that this device
    // made. A null handle stays null.
    return texture ? static_cast<const GlTexture*>(texture->handle()) : nullptr;
}

// Returns 0 when the source does not compile, with GL's log, cut to 511 characters, in *error if
// the caller wants it.
GLuint compile(GLenum kind, const char* source, std::string* error)
{
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char info[512] = {};
        glGetShaderInfoLog(shader, sizeof info, nullptr, info);
        if (error) {
            *error = std::string("a shader does not compile: ") + info;
        }
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// A texture of the smoothing and edges every picture uses.
GLuint newTexture()
{
    GLuint texture = 0;
    glGenTextures(1, &texture);
    // The texture stays bound on return, and the callers' glTexImage2D fills it through that
    // binding.
    glBindTexture(GL_TEXTURE_2D, texture);
    // The textures have no smaller levels, and ES 2 treats one whose filter asks for them as
    // incomplete, which samples as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // ES 2 also demands clamping for sizes that are not powers of two, as most pictures and frames
    // have.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

// A render target: a transparent RGBA texture and the framebuffer that draws into it.
bool newTarget(int width, int height, GLuint& texture, GLuint& framebuffer, GLenum format)
{
    // Leaves its own framebuffer bound, whether it succeeds or not, so the caller has to bind its
    // target again. On failure both names come back as 0.
    texture = newTexture();
    // ES 2 wants the internal format to be the same as the format of the pixels.
    glTexImage2D(GL_TEXTURE_2D, 0, GLint(format), width, height, 0, format, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete) {
        // A texture made without data has undefined contents, so it is cleared; a scissor left on
        // from a clip would confine that clear to a part.
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
    } else {
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteTextures(1, &texture);
        texture = framebuffer = 0;
    }
    return complete;
}

// Turns GL's order of rows, bottom first, into top first by swapping them in pairs. With a height
// of 5, rows 0 and 4 and rows 1 and 3 change places and row 2 stays.
void flipRows(std::vector<std::uint8_t>& rgba, int width, int height)
{
    const std::size_t stride = std::size_t(width) * 4;
    std::vector<std::uint8_t> row(stride);
    for (int y = 0; y < height / 2; ++y) {
        std::uint8_t* top = rgba.data() + std::size_t(y) * stride;
        std::uint8_t* bottom = rgba.data() + std::size_t(height - 1 - y) * stride;
        std::memcpy(row.data(), top, stride);
        std::memcpy(top, bottom, stride);
        std::memcpy(bottom, row.data(), stride);
    }
}

} // namespace

// The GL names made in one context. The destructor makes no GL calls, which suits a context that
// is gone; release deletes the names and needs that context to be current.
struct Gles2Device::Resources {
    GLuint program = 0;
    // -1 is what GL answers for an attribute or uniform that the program does not have.
    GLint position = -1, texCoord = -1, color = -1, scale = -1, sampler = -1;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLuint white = 0;
    GLuint frameTexture = 0;
    GLuint frameBuffer = 0;
    std::vector<std::shared_ptr<AtlasPage>> pages;

    // Pictures that outlive the context find their page without a name.
    ~Resources()
    {
        for (const auto& page : pages) {
            page->abandon();
        }
    }

    void release()
    {
        // GL passes over the name 0 when deleting, so this also serves resources that were only
        // partly made, as when the frame's framebuffer fails.
        for (const auto& page : pages) {
            const GLuint texture = page->texture();
            glDeleteTextures(1, &texture);
            // Pictures still holding this page now see name 0 and neither draw from it nor give
            // their slot back.
            page->abandon();
        }
        pages.clear();
        glDeleteProgram(program);
        glDeleteBuffers(1, &vertexBuffer);
        glDeleteBuffers(1, &indexBuffer);
        glDeleteTextures(1, &white);
        glDeleteFramebuffers(1, &frameBuffer);
        glDeleteTextures(1, &frameTexture);
    }
};

// Returns null when the context or its resources cannot be made. The device made so far is then
// destroyed on the way out, and its context with it.
std::unique_ptr<Gles2Device> Gles2Device::create(const Settings& settings, std::string* error)
{
    std::unique_ptr<Gles2Device> device(new Gles2Device(settings));
    if (!device->makeContext(error) || !device->makeResources(error)) {
        return nullptr;
    }
    return device;
}

Gles2Device::Gles2Device(const Settings& settings) : settings_(settings), boundHeight_(settings.height)
{
    // The most vertices one command stages: four quads of four.
    staged_.reserve(16);
}

Gles2Device::~Gles2Device()
{
    // GL names are deleted only while their own context is current, since the same numbers may
    // belong to other objects elsewhere. Without it the pages are merely abandoned by the reset
    // below.
    if (resources_ && isUsable()) {
        resources_->release();
    }
    resources_.reset();
    destroyContext();
}

bool Gles2Device::makeContext(std::string* error)
{
    switch (settings_.surface) {
    case Surface::Window:
        sdlContext_ = SDL_GL_CreateContext(settings_.window);
        if (!sdlContext_) {
            if (error) {
                *error = std::string("no OpenGL ES 2 context for the window: ") + SDL_GetError();
            }
            return false;
        }
        SDL_GL_MakeCurrent(settings_.window, sdlContext_);
        // The display's vertical sync: a frame waits for it instead of spinning.
        if (SDL_GL_SetSwapInterval(1) != 0) {
            log("RENDER: no vertical sync here; frames are paced by the clock alone");
        }
        // A window that keeps its pixels across swaps is shown again only where the frame changed.
        windowPreserved_ = EglContext::preserveCurrentSurface();
        // The handle that isUsable compares with the current context: SDL's for a window, EGL's
        // for the other two surfaces.
        hostContext_ = sdlContext_;
        return true;
    case Surface::Headless:
        // The surface can be this small because the frame is drawn into a framebuffer of its own
        // and not into the surface.
        eglContext_ = EglContext::create(1, 1, error);
        if (!eglContext_) {
            return false;
        }
        hostContext_ = EglContext::currentContext();
        return true;
    case Surface::Host:
        // The host's context is borrowed: it has to be current on this thread already, and
        // destroyContext merely forgets it.
        hostContext_ = EglContext::currentContext();
        if (!hostContext_) {
            if (error) {
                *error = "no OpenGL ES context is current on this thread";
            }
            return false;
        }
        return true;
    }
    return false;
}

void Gles2Device::destroyContext()
{
    if (sdlContext_) {
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(sdlContext_));
        sdlContext_ = nullptr;
    }
    eglContext_.reset();
    // From here isUsable answers false, so late calls do not reach GL.
    hostContext_ = nullptr;
}

bool Gles2Device::makeResources(std::string* error)
{
    // Returns false, so that a failing step can report its reason and leave in one statement.
    auto fail = [&](const std::string& why) {
        if (error) {
            *error = why;
        }
        return false;
    };
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    // ES contexts put this prefix before the version number, where desktop GL starts with the
    // number itself. The shaders are written in the ES language, so anything else is refused.
    if (!version || std::strncmp(version, "OpenGL ES ", 10) != 0) {
        return fail(std::string("the current context is not OpenGL ES: ") + (version ? version : "none"));
    }
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    name_ = renderer ? renderer : "OpenGL ES";
    // Recognises common software rasterisers by the name they report as renderer.
    software_ = name_.find("llvmpipe") != std::string::npos || name_.find("softpipe") != std::string::npos ||
                name_.find("SwiftShader") != std::string::npos;
    const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    bgraUpload_ = settings_.useExtensions && hasExtension(extensions, "GL_EXT_texture_format_BGRA8888");
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize_);

    auto resources = std::make_unique<Resources>();
    GLuint vertex = compile(GL_VERTEX_SHADER, kVertexShader, error);
    // The fragment shader is tried only if the vertex shader compiled, so *error keeps the message
    // of the first failure.
    GLuint fragment = vertex ? compile(GL_FRAGMENT_SHADER, kFragmentShader, error) : 0;
    if (!vertex || !fragment) {
        glDeleteShader(vertex);
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // A shader that is still attached is merely marked here; GL frees it together with the
    // program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        glDeleteProgram(program);
        return fail("the drawing program does not link");
    }
    resources->program = program;
    resources->position = glGetAttribLocation(program, "a_position");
    resources->texCoord = glGetAttribLocation(program, "a_texCoord");
    resources->color = glGetAttribLocation(program, "a_color");
    resources->scale = glGetUniformLocation(program, "u_scale");
    resources->sampler = glGetUniformLocation(program, "u_texture");

    // Quad q uses vertices 4q to 4q + 3 as two triangles that share the diagonal from its first
    // corner to its third. Quad 2 gives 8, 9, 10 and 8, 10, 11; the last, 16383, ends at 65535,
    // the largest 16-bit index.
    std::vector<GLushort> indices(std::size_t(kMaxQuads) * 6);
    for (int q = 0; q < kMaxQuads; ++q) {
        const GLushort first = GLushort(q * 4);
        const GLushort quad[6] = {first, GLushort(first + 1), GLushort(first + 2),
                                  first, GLushort(first + 2), GLushort(first + 3)};
        std::copy(quad, quad + 6, indices.begin() + std::ptrdiff_t(q) * 6);
    }
    glGenBuffers(1, &resources->indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, resources->indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &resources->vertexBuffer);

    resources->white = newTexture();
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);

    if (!newTarget(settings_.width, settings_.height, resources->frameTexture, resources->frameBuffer, GL_RGBA)) {
        // These resources are not in resources_ yet, and their destructor deletes no names, so
        // they are released by hand.
        resources->release();
        return fail("no framebuffer of " + std::to_string(settings_.width) + "x" +
                    std::to_string(settings_.height) + " to draw the frame in");
    }
    // Stored before bind, which does nothing while isUsable finds no resources.
    resources_ = std::move(resources);
    target_ = nullptr;
    // Makes the next present draw the whole window, even if it is told that nothing changed.
    windowStale_ = true;
    bind(nullptr);
    // GL keeps an error until it is asked for, so one question at the end covers the calls above.
    return glGetError() == GL_NO_ERROR || fail("the context refused the drawing resources");
}

// Makes the context, or takes the host's new one, and the device's own resources again. Pictures
// and render targets made before are not restored, and drawing goes to the frame until another
// target is bound.
bool Gles2Device::remake(std::string* error)
{
    batchCount_ = 0; // drawn with the old context's textures
    if (settings_.surface == Surface::Host) {
        // The old context is gone with everything in it; the host made the one current now.
        resources_.reset();
        hostContext_ = EglContext::currentContext();
        if (!hostContext_) {
            if (error) {
                *error = "no OpenGL ES context is current on this thread";
            }
            return false;
        }
        return makeResources(error);
    }
    if (resources_) {
        resources_->release();
        resources_.reset();
    }
    destroyContext();
    return makeContext(error) && makeResources(error);
}

bool Gles2Device::isUsable()
{
    // Also false while makeResources is still at work, since resources_ is set near its end.
    if (!resources_ || !hostContext_) {
        return false;
    }
    if (settings_.surface == Surface::Window) {
        return SDL_GL_GetCurrentContext() == hostContext_;
    }
    return EglContext::currentContext() == hostContext_;
}

// Sets the state that stays the same for all batches. The scale, viewport and framebuffer come
// from bind, the scissor from applyClip, and blending is switched per batch in flush.
void Gles2Device::useState()
{
    const Resources& r = *resources_;
    glUseProgram(r.program);
    // Sets a value in the program in use, so it has to follow glUseProgram.
    glUniform1i(r.sampler, 0);
    glActiveTexture(GL_TEXTURE0);
    // Bound before the attribute pointers below, because each of them remembers the buffer bound
    // at that moment and takes its offset within it.
    glBindBuffer(GL_ARRAY_BUFFER, r.vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, r.indexBuffer);
    glEnableVertexAttribArray(GLuint(r.position));
    glEnableVertexAttribArray(GLuint(r.texCoord));
    glEnableVertexAttribArray(GLuint(r.color));
    glVertexAttribPointer(GLuint(r.position), 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, x)));
    glVertexAttribPointer(GLuint(r.texCoord), 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, u)));
    // GL_TRUE maps the colour bytes 0 to 255 onto 0.0 to 1.0; without it the shader would get
    // values up to 255.
    glVertexAttribPointer(GLuint(r.color), 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, r)));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_DITHER);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // Alpha has a factor of its own so that a transparent target collects coverage properly: a
    // quad of alpha 0.5 over nothing leaves 0.5, where the colour's factor would leave 0.5 * 0.5 =
    // 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBlendEquation(GL_FUNC_ADD);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
}

// The surface has to be ARGB8888, as its words are sent as they are when the extension is there.
// Null means that no texture was made.
std::unique_ptr<DeviceTexture> Gles2Device::upload(const SDL_Surface& argb)
{
    if (!isUsable()) {
        return nullptr;
    }
    if (argb.w > maxTextureSize_ || argb.h > maxTextureSize_) {
        log("RENDER: a picture of %dx%d is larger than this graphics processor takes (%d)", argb.w, argb.h,
            maxTextureSize_);
        return nullptr;
    }
    // A slot given back may still be in use by queued quads, since releaseSlot does not draw them
    // when the page stays. They have to go out before new pixels can land in that slot.
    flush();
    // ARGB8888 words are B, G, R, A in memory: the extension's order. Without it, reorder.
    SDL_Surface* converted = nullptr;
    const SDL_Surface* pixels = &argb;
    GLenum format = GL_BGRA_EXT;
    if (!bgraUpload_) {
        converted = SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(&argb), SDL_PIXELFORMAT_RGBA32, 0);
        if (!converted) {
            return nullptr;
        }
        pixels = converted;
        format = GL_RGBA;
    }
    std::vector<std::uint8_t> packed;
    const void* data = pixels->pixels;
    // ES 2 cannot be told of a row length, so rows with spare bytes are copied close together
    // first. A surface 3 pixels wide with a pitch of 16 loses 4 bytes per row.
    if (pixels->pitch != pixels->w * 4) {
        packed.resize(std::size_t(pixels->w) * std::size_t(pixels->h) * 4);
        for (int y = 0; y < pixels->h; ++y) {
            std::memcpy(packed.data() + std::size_t(y) * std::size_t(pixels->w) * 4,
                        static_cast<const std::uint8_t*>(pixels->pixels) +
                            std::size_t(y) * std::size_t(pixels->pitch),
                        std::size_t(pixels->w) * 4);
        }
        data = packed.data();
    }
    // data may point into the converted surface, which is therefore freed after GL has taken the
    // pixels, on either path.
    std::unique_ptr<DeviceTexture> shared = uploadToPage(data, pixels->w, pixels->h, format);
    if (shared) {
        if (converted) {
            SDL_FreeSurface(converted);
        }
        return shared;
    }
    // Reached by pictures too large for a page, when pages are not shared, or when the page could
    // not take this one.
    GLuint texture = newTexture();
    glTexImage2D(GL_TEXTURE_2D, 0, GLint(format), pixels->w, pixels->h, 0, format, GL_UNSIGNED_BYTE, data);
    if (converted) {
        SDL_FreeSurface(converted);
    }
    if (glGetError() != GL_NO_ERROR) {
        glDeleteTextures(1, &texture);
        return nullptr;
    }
    return std::make_unique<GlTexture>(this, texture, 0);
}

// Null is no error here: upload then gives the picture a texture of its own.
std::unique_ptr<DeviceTexture> Gles2Device::uploadToPage(const void* data, int width, int height,
                                                         GLenum format)
{
    const int pageSize = std::min(kPageSize, maxTextureSize_);
    const int w = width + 2, h = height + 2; // with the border
    // At most half a page each way, border included. On a page of 2048 a picture 1022 wide takes
    // 1024 and passes; one of 1023 does not.
    if (!settings_.sharePages || w > pageSize / 2 || h > pageSize / 2) {
        return nullptr;
    }
    std::shared_ptr<AtlasPage> page;
    std::optional<PixelRect> slot;
    for (const auto& candidate : resources_->pages) {
        // The assignment is meant: the slot is kept from the first page that has room.
        if ((slot = candidate->allocate(w, h))) {
            page = candidate;
            break;
        }
    }
    if (!page) {
        GLuint texture = newTexture();
        // glTexSubImage2D must later use the page's own format. It does, because the choice of
        // format is made once in makeResources and the pages go when the resources do.
        glTexImage2D(GL_TEXTURE_2D, 0, GLint(format), pageSize, pageSize, 0, format, GL_UNSIGNED_BYTE,
                     nullptr);
        if (glGetError() != GL_NO_ERROR) {
            glDeleteTextures(1, &texture);
            return nullptr;
        }
        page = std::make_shared<AtlasPage>(texture, pageSize);
        resources_->pages.push_back(page);
        // Cannot fail, as a new page is one free space and the slot is at most half of it each
        // way.
        slot = page->allocate(w, h);
    }
    // The picture with its edge repeated one pixel all round.
    std::vector<std::uint32_t> bordered(std::size_t(w) * std::size_t(h));
    const auto* source = static_cast<const std::uint32_t*>(data);
    for (int y = 0; y < h; ++y) {
        // Clamping repeats the edge. For a height of 3 the rows y = 0 to 4 read source rows 0, 0,
        // 1, 2, 2, and the columns work alike.
        const int sy = std::clamp(y - 1, 0, height - 1);
        for (int x = 0; x < w; ++x) {
            bordered[std::size_t(y) * std::size_t(w) + std::size_t(x)] =
                source[std::size_t(sy) * std::size_t(width) + std::size_t(std::clamp(x - 1, 0, width - 1))];
        }
    }
    // A page found in the list is not the bound texture, unlike one that newTexture has just made.
    glBindTexture(GL_TEXTURE_2D, page->texture());
    glTexSubImage2D(GL_TEXTURE_2D, 0, slot->x, slot->y, w, h, format, GL_UNSIGNED_BYTE, bordered.data());
    if (glGetError() != GL_NO_ERROR) {
        // Gives the slot back, and with it the page if that is now empty and not the only one.
        releaseSlot(page, *slot);
        return nullptr;
    }
    return std::make_unique<GlTexture>(this, page, *slot);
}

// The page pointer passed in must be the caller's own copy and not the element in the list, which
// the erase below moves or destroys while it is still being compared.
void Gles2Device::releaseSlot(const std::shared_ptr<AtlasPage>& page, const PixelRect& slot)
{
    page->release(slot);
    auto& pages = resources_->pages;
    // The last page stays even when empty, so the next small picture needs no new one. Queued
    // quads may still read the freed slot; its pixels stay as they are until upload, which flushes
    // first.
    if (!page->empty() || pages.size() <= 1) {
        return;
    }
    // An empty page beside others goes: a visit's pictures leave no pages behind.
    if (holdsTexture(page->texture())) {
        // Queued quads still name this texture and have to be drawn while it exists.
        flush();
    }
    const GLuint texture = page->texture();
    glDeleteTextures(1, &texture);
    page->abandon();
    pages.erase(std::remove(pages.begin(), pages.end(), page), pages.end());
}

std::unique_ptr<DeviceTexture> Gles2Device::makeTarget(int width, int height)
{
    if (!isUsable() || width <= 0 || height <= 0 || width > maxTextureSize_ || height > maxTextureSize_) {
        return nullptr;
    }
    // newTarget binds another framebuffer and clears it, so quads queued for the present target go
    // out first.
    flush();
    GLuint texture = 0, framebuffer = 0;
    const bool made = newTarget(width, height, texture, framebuffer, GL_RGBA);
    bind(target_); // newTarget bound its own framebuffer
    if (!made) {
        return nullptr;
    }
    return std::make_unique<GlTexture>(this, texture, framebuffer);
}

void Gles2Device::forgetTexture(std::uint32_t name)
{
    // Must be called while the texture still exists. Most textures are not in the queue when they
    // go, and then the batches stay together.
    if (holdsTexture(name)) {
        flush();
    }
}

// Null stands for the frame. Binding the present target again is also the way to restore the
// device's state after other GL work, as readFramebuffer and present do.
void Gles2Device::bind(Texture* target)
{
    if (!isUsable()) {
        return;
    }
    // Comes before the changes below: the queued quads belong to the old target, and applyClip
    // turns their clips over with the old boundHeight_.
    flush();
    // A host may have drawn with other state between our frames; setting ours is cheap.
    useState();
    target_ = target;
    const GlTexture* handle = glTexture(target);
    const GLuint framebuffer = target ? (handle ? handle->framebuffer() : 0) : resources_->frameBuffer;
    const int width = target ? target->pixelsWide() : settings_.width;
    boundHeight_ = target ? target->pixelsHigh() : settings_.height;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, boundHeight_);
    glUniform2f(resources_->scale, 2.0f / float(width), 2.0f / float(boundHeight_));
    // clip_ has to say what GL's scissor is set to, so the two are reset together; otherwise
    // applyClip could skip a change that is needed.
    clip_.reset();
    glDisable(GL_SCISSOR_TEST);
}

void Gles2Device::applyClip(const std::optional<PixelRect>& clip)
{
    // clip_ mirrors the scissor state, so batches with the same clip cost no GL calls.
    if (clip == clip_) {
        return;
    }
    clip_ = clip;
    if (!clip) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    // An empty clip becomes a scissor of no size and shows nothing; no clip at all shows
    // everything. In a target 600 high, a clip at y = 100 of height 50 starts at row 600 - 150 =
    // 450.
    const PixelRect r = clip->empty() ? PixelRect{0, 0, 0, 0} : *clip;
    // Clips are given y down; GL counts rows up from the bottom.
    glScissor(r.x, boundHeight_ - (r.y + r.h), std::max(0, r.w), std::max(0, r.h));
}

bool Gles2Device::holdsTexture(std::uint32_t name) const
{
    // Looks at the first batchCount_ entries only; those after them are spare ones kept for reuse.
    return std::any_of(batches_.begin(), batches_.begin() + std::ptrdiff_t(batchCount_),
                       [name](const Batch& batch) { return batch.texture == name; });
}

// Sends the batches oldest first, since later ones may cover earlier ones, and leaves the scissor
// at the last batch's clip.
void Gles2Device::flush()
{
    if (!resources_) {
        batchCount_ = 0;
        return;
    }
    for (std::size_t i = 0; i < batchCount_; ++i) {
        Batch& batch = batches_[i];
        applyClip(batch.clip);
        if (batch.blend) {
            glEnable(GL_BLEND);
        } else {
            glDisable(GL_BLEND);
        }
        glBindTexture(GL_TEXTURE_2D, batch.texture);
        // Gives the buffer new storage for every batch, so GL need not wait until an earlier draw
        // has finished reading the old contents.
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(batch.vertices.size() * sizeof(Vertex)),
                     batch.vertices.data(), GL_STREAM_DRAW);
        // Six indices for four vertices: 8 vertices are 2 quads and 12 indices. queue keeps a
        // batch within kMaxQuads, so the index buffer is long enough.
        glDrawElements(GL_TRIANGLES, GLsizei(batch.vertices.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
        ++drawCalls_;
        // Clearing keeps the memory, and the next frame's batches fill it again.
        batch.vertices.clear();
        batch.boxes.clear();
    }
    batchCount_ = 0;
}

// Tells whether quads could overlap this batch. The area is a quick first test and the boxes a
// closer one. A needless yes costs a draw call; a wrong no would change which of two overlapping
// quads is on top.
bool Gles2Device::Batch::meets(const std::vector<Box>& quads) const
{
    // Past this many quads a batch (a page of text) counts as touching whatever its area does,
    // so that looking back stays cheap.
    constexpr std::size_t kBoxesLookedAt = 64;
    for (const Box& quad : quads) {
        if (!area.meets(quad)) {
            continue;
        }
        if (boxes.size() > kBoxesLookedAt) {
            return true;
        }
        for (const Box& box : boxes) {
            if (box.meets(quad)) {
                return true;
            }
        }
    }
    return false;
}

// Moves the staged quads, four vertices each, into a batch. With nothing staged, as when no part
// of a picture shows, it does nothing.
void Gles2Device::queue(std::uint32_t texture, bool blend, const std::optional<PixelRect>& clip)
{
    if (staged_.empty()) {
        return;
    }
    stagedBoxes_.clear();
    for (std::size_t q = 0; q < staged_.size(); q += 4) {
        // The upright box around the quad, which for a turned quad is larger than the quad itself.
        Box box{staged_[q].x, staged_[q].y, staged_[q].x, staged_[q].y};
        for (std::size_t i = q + 1; i < q + 4; ++i) {
            box.minX = std::min(box.minX, staged_[i].x);
            box.maxX = std::max(box.maxX, staged_[i].x);
            box.minY = std::min(box.minY, staged_[i].y);
            box.maxY = std::max(box.maxY, staged_[i].y);
        }
        // A pixel of margin on each side makes near neighbours count as touching, so rounding at
        // the edges cannot hide an overlap.
        stagedBoxes_.push_back({box.minX - 1, box.minY - 1, box.maxX + 1, box.maxY + 1});
    }
    // Drawing the quads earlier, with a batch of their kind, changes nothing when none of the
    // batches they pass touches them. A few batches back is where a page's pictures resume.
    constexpr std::size_t kBatchesLookedBack = 8;
    Batch* into = nullptr;
    // Walks back from the newest batch. Say A has texture 1, B after it has texture 2, and quads
    // with texture 1 arrive: if they are clear of B they join A and are drawn before B; if they
    // touch B the search stops and they get a batch of their own.
    for (std::size_t i = batchCount_, looked = 0; i-- > 0 && looked < kBatchesLookedBack; ++looked) {
        Batch& batch = batches_[i];
        // Joining needs no test against the batch's own quads, since the new ones are appended and
        // drawn after them. The size limit keeps the vertices within reach of 16-bit indices.
        if (batch.texture == texture && batch.blend == blend && batch.clip == clip &&
            batch.vertices.size() + staged_.size() <= std::size_t(kMaxQuads) * 4) {
            into = &batch;
            break;
        }
        if (batch.meets(stagedBoxes_)) {
            break;
        }
    }
    if (!into) {
        if (batchCount_ == batches_.size()) {
            batches_.emplace_back();
        }
        // The pointer is taken after emplace_back, which may move the batches in memory.
        into = &batches_[batchCount_++];
        into->texture = texture;
        into->blend = blend;
        into->clip = clip;
        // The area starts from the first new box, since a reused batch still carries the area of
        // its earlier use.
        into->area = stagedBoxes_.front();
    }
    into->vertices.insert(into->vertices.end(), staged_.begin(), staged_.end());
    for (const Box& box : stagedBoxes_) {
        into->boxes.push_back(box);
        into->area = {std::min(into->area.minX, box.minX), std::min(into->area.minY, box.minY),
                      std::max(into->area.maxX, box.maxX), std::max(into->area.maxY, box.maxY)};
    }
}

void Gles2Device::draw(const DrawCommand& command)
{
    if (!isUsable()) {
        return;
    }
    if (command.kind == DrawCommand::Kind::Clear) {
        // Takes effect at once and over the whole target, as no area is given.
        clear(command.color, std::nullopt);
        return;
    }
    // Anything but a picture samples the middle of the single white texel, so the vertex colour
    // alone decides what is seen.
    GLuint texture = resources_->white;
    bool rowsUp = false;
    float u0 = 0.5f, u1 = 0.5f, vTop = 0.5f, vBottom = 0.5f;
    // What of the picture may show, and its clear middle, in the texture's coordinates (0 to 1).
    Rect shown, clearMiddle;
    // A picture command must carry a texture. A middle or bounds of width 0 count as not given,
    // and the quad is then not cut for them.
    const bool picture = command.kind == DrawCommand::Kind::Picture;
    const bool hasMiddle = picture && command.texture->clearMiddle().size.width > 0;
    const bool hasBounds = picture && command.texture->shownBounds().size.width > 0;
    if (command.kind == DrawCommand::Kind::Picture) {
        const GlTexture* handle = glTexture(command.texture);
        if (!handle || !handle->texture()) {
            return;
        }
        texture = handle->texture();
        rowsUp = command.texture->isRenderTarget(); // drawn by GL: its rows go up
        float tw = float(command.texture->pixelsWide());
        float th = float(command.texture->pixelsHigh());
        Rect s = command.source;
        // On a page the coordinates count in the page's pixels. For a slot at x = 102, the
        // source's column 0 becomes 103 and u is 103 / 2048.
        if (const AtlasPage* page = handle->page()) {
            tw = th = float(page->size());
            s.origin.x += float(handle->originX());
            s.origin.y += float(handle->originY());
        }
        // How far the source moved on its page, 0 for a texture of its own; the middle and the
        // bounds are moved by the same amount.
        const float dx = s.origin.x - command.source.origin.x, dy = s.origin.y - command.source.origin.y;
        if (hasMiddle) {
            // A pixel leaves out nothing that shows when every texel its smoothing reads lies
            // in the clear middle: a texel less on each side.
            const Rect& m = command.texture->clearMiddle();
            // A middle from 10 to 50 becomes 11 to 49. One of 2 texels or fewer ends with no size,
            // and pushShownPieces then cuts no hole.
            clearMiddle = Rect((m.minX() + 1 + dx) / tw, (m.minY() + 1 + dy) / th, (m.size.width - 2) / tw,
                               (m.size.height - 2) / th);
        }
        if (hasBounds) {
            // A pixel may show something when a texel its smoothing reads does: a texel more.
            const Rect& b = command.texture->shownBounds();
            // The other way round: bounds from 10 to 50 become 9 to 51.
            shown = Rect((b.minX() - 1 + dx) / tw, (b.minY() - 1 + dy) / th, (b.size.width + 2) / tw,
                         (b.size.height + 2) / th);
        }
        u0 = s.minX() / tw;
        u1 = s.maxX() / tw;
        // For a render target 100 high and a source from y = 0 to 25, vTop is 1 and vBottom 0.75,
        // since row 0 of the picture is the last one in the texture.
        vTop = rowsUp ? 1.0f - s.minY() / th : s.minY() / th;
        vBottom = rowsUp ? 1.0f - s.maxY() / th : s.maxY() / th;
        // Flipping swaps the texture coordinates and leaves the corners alone, so the quad stays
        // where it is.
        if (command.flipX) {
            std::swap(u0, u1);
        }
        if (command.flipY) {
            std::swap(vTop, vBottom);
        }
    }
    // A picture may go out as up to four quads (about its clear middle).
    staged_.clear();
    const Color4B c = command.color;
    const float w = command.quad.width, h = command.quad.height;
    // Lower left, lower right, upper right, upper left. us and vs follow this order, and the index
    // buffer and pushShownPieces rely on it.
    const Vec2 corners[4] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    const float us[4] = {u0, u1, u1, u0};
    const float vs[4] = {vBottom, vBottom, vTop, vTop};
    Vec2 at[4];
    for (int i = 0; i < 4; ++i) {
        at[i] = command.transform.apply(corners[i]);
    }
    const Affine& t = command.transform;
    if (std::fabs(t.b) < 1e-6f && std::fabs(t.c) < 1e-6f) {
        // Unturned quads cover whole pixels as SDL's renderer makes them: the rectangle's start
        // and size (y down) each cut to whole pixels. Both devices then smooth a scaled picture
        // from the same sample points, and a picture ends on the same row on either.
        const float left = std::min(at[0].x, at[2].x), right = std::max(at[0].x, at[2].x);
        const float bottom = std::min(at[0].y, at[2].y), top = std::max(at[0].y, at[2].y);
        const float height = float(boundHeight_);
        // Example in a target 600 high: x from 10.7 to 30.2 gives start 10 and width int(19.5) =
        // 19, so 10 to 29. y from 100.4 to 150.9 gives start int(449.1) = 449 and height 50, so
        // the top is 151 and the bottom 101.
        const int x = int(left), y = int(height - top);
        const int cutW = int(right - left), cutH = int(top - bottom);
        const float snappedLeft = float(x), snappedRight = float(x + cutW);
        const float snappedTop = height - float(y), snappedBottom = height - float(y + cutH);
        for (Vec2& p : at) {
            p.x = p.x == left ? snappedLeft : snappedRight;
            p.y = p.y == top ? snappedTop : snappedBottom;
        }
        // True means that the pieces are staged, perhaps none at all; false means that the quad
        // goes out whole below.
        if ((hasMiddle || hasBounds) && pushShownPieces(at, us, vs, hasBounds ? &shown : nullptr,
                                                        hasMiddle ? &clearMiddle : nullptr, c)) {
            queue(texture, command.blend, command.clip);
            return;
        }
    }
    for (int i = 0; i < 4; ++i) {
        staged_.push_back({at[i].x, at[i].y, us[i], vs[i], c.r, c.g, c.b, c.a});
    }
    queue(texture, command.blend, command.clip);
}

// Saves the filling of pixels that would show nothing, by trimming the quad to what shows and
// leaving out its clear middle. It appends to staged_ and returns true, or returns false and
// leaves staged_ alone when there is nothing to gain.
bool Gles2Device::pushShownPieces(const Vec2 (&at)[4], const float (&us)[4], const float (&vs)[4],
                                  const Rect* shown, const Rect* middle, Color4B c)
{
    // An unturned quad: u follows x and v follows y, each in a straight line from corner 0.
    const float x0 = at[0].x, x1 = at[1].x, y0 = at[0].y, y1 = at[3].y;
    const float du = us[1] - us[0], dv = vs[3] - vs[0];
    // The straight lines below divide by these differences.
    if (x1 == x0 || y1 == y0 || du == 0 || dv == 0) {
        return false;
    }
    // From texture coordinates to the target's pixels, and below the way back. A flipped picture
    // has a negative du or dv, so results are put in order with min and max before use.
    auto xAt = [&](float u) { return x0 + (u - us[0]) * (x1 - x0) / du; };
    auto yAt = [&](float v) { return y0 + (v - vs[0]) * (y1 - y0) / dv; };
    auto uAt = [&](float x) { return us[0] + (x - x0) * du / (x1 - x0); };
    auto vAt = [&](float y) { return vs[0] + (y - y0) * dv / (y1 - y0); };
    float left = std::min(x0, x1), right = std::max(x0, x1);
    float bottom = std::min(y0, y1), top = std::max(y0, y1);
    bool trimmed = false;
    if (shown) {
        // The whole pixels that cover every pixel whose centre may sample what shows.
        const float sa = xAt(shown->minX()), sb = xAt(shown->maxX());
        const float ta = yAt(shown->minY()), tb = yAt(shown->maxY());
        // Rounded outwards and held within the quad: what shows from 12.3 to 40.6 keeps pixels 12
        // to 41.
        const float keptLeft = std::max(left, std::floor(std::min(sa, sb)));
        const float keptRight = std::min(right, std::ceil(std::max(sa, sb)));
        const float keptBottom = std::max(bottom, std::floor(std::min(ta, tb)));
        const float keptTop = std::min(top, std::ceil(std::max(ta, tb)));
        if (keptRight <= keptLeft || keptTop <= keptBottom) {
            return true; // nothing that shows is drawn here
        }
        trimmed = keptLeft > left || keptRight < right || keptBottom > bottom || keptTop < top;
        left = keptLeft, right = keptRight, bottom = keptBottom, top = keptTop;
    }
    // The whole pixels whose centres sample only the clear middle.
    float holeLeft = 0, holeRight = 0, holeBottom = 0, holeTop = 0;
    if (middle && middle->size.width > 0 && middle->size.height > 0) {
        const float ha = xAt(middle->minX()), hb = xAt(middle->maxX());
        const float va = yAt(middle->minY()), vb = yAt(middle->maxY());
        // Rounded inwards by pixel centres, which lie at n + 0.5. A middle from 10.3 to 20.8 gives
        // ceil(9.8) = 10 and floor(21.3) = 21: the first centre is 10.5 and the last 20.5, both
        // inside.
        holeLeft = std::max(left, std::ceil(std::min(ha, hb) - 0.5f));
        holeRight = std::min(right, std::floor(std::max(ha, hb) + 0.5f));
        holeBottom = std::max(bottom, std::ceil(std::min(va, vb) - 0.5f));
        holeTop = std::min(top, std::floor(std::max(va, vb) + 0.5f));
    }
    // A hole under one pixel either way is not worth cutting. Without a middle the edges are all
    // 0, so there is no hole.
    const bool hole = holeRight - holeLeft >= 1 && holeTop - holeBottom >= 1;
    if (!hole && !trimmed) {
        return false; // drawn as it is
    }
    // Takes u and v for the new edges from the same lines, so the texels stay where the whole quad
    // would have put them. Strips without size, as where the hole reaches the quad's edge, are
    // left out.
    auto quad = [&](float l, float r, float b, float t) {
        if (r <= l || t <= b) {
            return;
        }
        const float ul = uAt(l), ur = uAt(r), vb2 = vAt(b), vt = vAt(t);
        staged_.push_back({l, b, ul, vb2, c.r, c.g, c.b, c.a});
        staged_.push_back({r, b, ur, vb2, c.r, c.g, c.b, c.a});
        staged_.push_back({r, t, ur, vt, c.r, c.g, c.b, c.a});
        staged_.push_back({l, t, ul, vt, c.r, c.g, c.b, c.a});
    };
    if (!hole) {
        quad(left, right, bottom, top);
        return true;
    }
    // Two strips of full width below and above the hole, then two beside it. They do not overlap,
    // or a blended pixel would be drawn twice. A quad of 100x100 with a hole from 20 to 80 both
    // ways fills 6400 pixels instead of 10000.
    quad(left, right, bottom, holeBottom);
    quad(left, right, holeTop, top);
    quad(left, holeLeft, holeBottom, holeTop);
    quad(holeRight, right, holeBottom, holeTop);
    return true;
}

void Gles2Device::clear(Color4B color, const std::optional<PixelRect>& area)
{
    if (!isUsable()) {
        return;
    }
    // Quads queued earlier belong under the clear, so they are drawn before it.
    flush();
    // glClear obeys the scissor, so the area is set as a clip and the one before it put back.
    // Blending plays no part: the pixels take the colour and alpha as given.
    const std::optional<PixelRect> clip = clip_;
    applyClip(area);
    glClearColor(float(color.r) / 255.0f, float(color.g) / 255.0f, float(color.b) / 255.0f,
                 float(color.a) / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    ++drawCalls_;
    applyClip(clip);
}

// Gives the pixels of a target, or of the frame for null, as four bytes each with the top row
// first.
bool Gles2Device::read(Texture* target, std::vector<std::uint8_t>& rgba)
{
    if (!isUsable()) {
        return false;
    }
    flush();
    const GlTexture* handle = glTexture(target);
    // A plain picture has no framebuffer to read from; render targets do.
    if (target && (!handle || !handle->framebuffer())) {
        return false;
    }
    const int w = target ? target->pixelsWide() : settings_.width;
    const int h = target ? target->pixelsHigh() : settings_.height;
    return readFramebuffer(target ? handle->framebuffer() : resources_->frameBuffer, w, h, rgba);
}

bool Gles2Device::readFramebuffer(std::uint32_t framebuffer, int width, int height, std::vector<std::uint8_t>& rgba)
{
    rgba.resize(std::size_t(width) * std::size_t(height) * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // Asked before bind makes further GL calls, so the answer is about the reading. On failure
    // rgba already has its new size, but its contents are not the picture.
    const bool ok = glGetError() == GL_NO_ERROR;
    bind(target_);
    if (ok) {
        flipRows(rgba, width, height);
    }
    return ok;
}

// The caller chooses the framebuffer and viewport, and the viewport stretches the frame to its
// place. This changes the scale, blending, texture and vertex data, so present calls bind
// afterwards.
void Gles2Device::drawFrameQuad()
{
    const float w = float(settings_.width), h = float(settings_.height);
    glUniform2f(resources_->scale, 2.0f / w, 2.0f / h);
    glDisable(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, resources_->frameTexture);
    // v runs upwards with y: the frame was drawn by GL, so its texture already has the bottom row
    // first.
    const Vertex quad[4] = {{0, 0, 0, 0, 255, 255, 255, 255},
                            {w, 0, 1, 0, 255, 255, 255, 255},
                            {w, h, 1, 1, 255, 255, 255, 255},
                            {0, h, 0, 1, 255, 255, 255, 255}};
    glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STREAM_DRAW);
    // Uses the first quad of the shared index buffer, and is not counted in drawCalls_.
    glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, nullptr);
}

void Gles2Device::present(bool changed, const PixelRect& damage)
{
    if (!isUsable()) {
        return;
    }
    // The last batches still belong in the frame's texture, so they go out before another
    // framebuffer is bound.
    flush();
    switch (settings_.surface) {
    case Surface::Headless:
        // A headless frame is done when its pixels are: what a swap would wait for.
        glFinish();
        return;
    case Surface::Window: {
        if (!changed && !windowStale_) {
            return; // the window still shows this frame
        }
        int drawW = 0, drawH = 0;
        SDL_GL_GetDrawableSize(settings_.window, &drawW, &drawH);
        // A window that kept the last frame's pixels needs only the changed ones again.
        const bool whole = windowStale_ || !windowPreserved_ || drawW != shownDrawW_ || drawH != shownDrawH_;
        // The size is remembered for the next call: if the window has changed by then, the old
        // pixels lie in the wrong place and the whole window is drawn.
        windowStale_ = false;
        shownDrawW_ = drawW;
        shownDrawH_ = drawH;
        // Letterboxed: the frame's shape, as large as the window takes, centred, black bars.
        const float scale =
            std::min(float(drawW) / float(settings_.width), float(drawH) / float(settings_.height));
        // A frame of 800x600 in a window of 1700x1200 has scale min(2.125, 2) = 2, is shown as
        // 1600x1200, and has bars of 50 left and right.
        const int shownW = std::max(1, int(std::lround(float(settings_.width) * scale)));
        const int shownH = std::max(1, int(std::lround(float(settings_.height) * scale)));
        const int shownX = (drawW - shownW) / 2, shownY = (drawH - shownH) / 2;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        if (whole) {
            // The clear has to reach the bars as well, so no clip may be left on.
            glDisable(GL_SCISSOR_TEST);
            glViewport(0, 0, drawW, drawH);
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        } else {
            // The changed pixels as the window shows them, a pixel more on each side for the
            // smoothing of a scaled frame; rows counted up from the bottom.
            const float fh = float(settings_.height);
            // With scale 2 and shownX 50, damage at x = 10 of width 20 gives 50 + 20 - 1 = 69 to
            // 50 + 60 + 1 = 111.
            const int x0 = shownX + int(std::floor(float(damage.x) * scale)) - 1;
            const int x1 = shownX + int(std::ceil(float(damage.x + damage.w) * scale)) + 1;
            // With a frame 600 high and shownY 0, damage at y = 100 of height 50 gives (600 - 150)
            // * 2 - 1 = 899 to (600 - 100) * 2 + 1 = 1001.
            const int y0 = shownY + int(std::floor((fh - float(damage.y + damage.h)) * scale)) - 1;
            const int y1 = shownY + int(std::ceil((fh - float(damage.y)) * scale)) + 1;
            const int left = std::max(x0, shownX), bottom = std::max(y0, shownY);
            const int right = std::min(x1, shownX + shownW), top = std::min(y1, shownY + shownH);
            glEnable(GL_SCISSOR_TEST);
            glScissor(left, bottom, std::max(0, right - left), std::max(0, top - bottom));
        }
        // The viewport places the whole frame either way; in a partial update the scissor alone
        // limits which pixels are written.
        glViewport(shownX, shownY, shownW, shownH);
        drawFrameQuad();
        SDL_GL_SwapWindow(settings_.window);
        break;
    }
    case Surface::Host:
        // The host swaps its surface after every frame it asks for, so it gets the frame each time.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // The last batch may have left its clip on. clip_ does not follow this change, but the
        // bind at the end resets both.
        glDisable(GL_SCISSOR_TEST);
        glViewport(0, 0, settings_.width, settings_.height);
        drawFrameQuad();
        break;
    }
    // Leave the frame bound, with our state, for whatever is drawn next.
    bind(nullptr);
}

// Reads the window's own framebuffer at its drawable size, black bars included. width and height
// are left alone when the surface is not a window or the context is not current.
bool Gles2Device::readWindow(std::vector<std::uint8_t>& rgba, int& width, int& height)
{
    if (settings_.surface != Surface::Window || !isUsable()) {
        return false;
    }
    flush();
    SDL_GL_GetDrawableSize(settings_.window, &width, &height);
    return readFramebuffer(0, width, height, rgba);
}

int Gles2Device::takeDrawCalls()
{
    // Queued batches are drawn first so that they count too. The number covers batches and clears
    // since the last call, and the counter starts again at 0.
    flush();
    const int calls = drawCalls_;
    drawCalls_ = 0;
    return calls;
}

} // namespace engine
