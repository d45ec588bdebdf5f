/*
 * Draws aimed at the frame between beginFrame and endFrame are not carried out but recorded as
 * commands; endFrame compares that list with the one drawn last, has the device redraw only where
 * the two differ, then presents. Draws into a pushed render target, or made outside a frame, go to
 * the device at once, so a target's pixels are ready before the recorded commands that show it are
 * drawn. The stack of levels decides which way a draw goes and which clip it carries. Whatever
 * touches the frame's pixels outside the record must clear `previousValid`, or the next comparison
 * would trust pixels that are no longer there.
 */
#include "platform/render/Renderer.h"

#include "platform/base/Log.h"
#include "platform/render/Gles2Device.h"
#include "platform/render/SdlDevice.h"
#include "platform/render/SurfaceUpload.h"

#include <SDL.h>

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {

namespace {

// Not owned: create() sets it and the destructor clears it.
Renderer* sharedRenderer = nullptr;

// The edges are rounded, not the size, so that two clips sharing an edge neither overlap nor leave
// a gap. An x range of 10.4 to 20.8 gives x0 = 10, x1 = 21 and a width of 11. The y axis is turned
// over: at height 100, a rectangle from y 10 to 30 becomes rows 70 to 90.
PixelRect toPixels(const Rect& rect, int height)
{
    // Clips are whole pixels, y down, as both devices take them.
    const int x0 = int(std::lround(rect.minX()));
    const int x1 = int(std::lround(rect.maxX()));
    const int y0 = int(std::lround(float(height) - rect.maxY()));
    const int y1 = int(std::lround(float(height) - rect.minY()));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// The window's size on screen: `zoom` x points, or fitted to the screen when zoom is 0.
void shownSize(const Renderer::Options& options, int& w, int& h)
{
    float zoom = options.zoom;
    if (zoom <= 0) {
        // The largest size up to 1:1 that leaves room for the window frame.
        SDL_Rect usable{0, 0, options.width, options.height};
        // Stays 1 when the display's bounds cannot be had. With 1920 x 1040 usable and a frame of
        // 1280 x 1024, the height decides: 0.92 * 1040 / 1024 is about 0.934, which gives a window
        // of 1196 x 957. A zoom given by the caller is not limited this way.
        zoom = 1;
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
            zoom = std::min({1.0f, 0.95f * float(usable.w) / float(options.width),
                             0.92f * float(usable.h) / float(options.height)});
        }
    }
    // A very small zoom would otherwise round to a window of no size.
    w = std::max(1, int(std::lround(float(options.width) * zoom)));
    h = std::max(1, int(std::lround(float(options.height) * zoom)));
}

} // namespace

struct Renderer::Impl {
    Options options;
    SDL_Window* window = nullptr;
    bool ownsVideo = false;
    std::unique_ptr<RenderDevice> device;

    struct Level {
        Texture* target = nullptr; // null: the frame
        int height = 0;            // pixels, for the y flip
        // Each entry is already cut to the one below it, so the last alone is the clip in force.
        std::vector<PixelRect> clips;
    };
    std::vector<Level> levels; // [0] is the frame; render targets are pushed above it

    // The frame being recorded, and the one drawn last (for what changed).
    bool inFrame = false;
    Color4B clearColor;
    std::vector<DrawCommand> recorded;
    // Its texture pointers may belong to textures that are gone by now. That does no harm as long
    // as the list is only compared and measured: equality goes by the content serial, and bounds()
    // does not look at the texture.
    std::vector<DrawCommand> previous;
    Color4B previousClear;
    bool previousValid = false; // the frame's pixels are what `previous` drew
    FrameStats stats;
    // Keeps the log to one line per lost context; recreateContext() sets it back.
    bool reportedUnusable = false;
    std::vector<bool> keptBefore, keptNow; // what the last and this frame share (drawRecorded)

    // Leaves the frame as the only level and drops its clips. The list must never be empty, since
    // levels.back() is used without a check.
    void resetLevels() { levels.assign(1, Level{nullptr, options.height, {}}); }
    bool recording() const { return inFrame && levels.size() == 1; }
    std::optional<PixelRect> currentClip() const
    {
        const auto& clips = levels.back().clips;
        return clips.empty() ? std::nullopt : std::optional<PixelRect>(clips.back());
    }

    // Taken by value because the clip in force now is stamped on it; a later popClip must not
    // change a command already recorded.
    void submit(DrawCommand command)
    {
        command.clip = currentClip();
        if (recording()) {
            recorded.push_back(command);
            return;
        }
        // Outside a frame, or into a render target: drawn at once.
        device->draw(command);
        if (Texture* target = levels.back().target) {
            // Gives the target another content serial, so that a later command showing it compares
            // unequal to last frame's and its place is drawn again.
            target->contentChanged();
        } else {
            // These pixels are in no recorded list, so the next frame has to be drawn whole.
            previousValid = false;
        }
    }

    void drawRecorded();
};

namespace {

// The longest run of commands the two lists share in the same order (not necessarily next to
// each other): `keptBefore[i]` / `keptNow[j]` say whether before[i] / now[j] belong to it. Lists
// longer than `kMost` are not matched (every command counts as changed): the table would cost
// more than drawing their pixels again saves.
void matchCommands(const DrawCommand* before, std::size_t n, const DrawCommand* now, std::size_t m,
                   std::vector<bool>& keptBefore, std::vector<bool>& keptNow)
{
    // At 96 commands a side the table has 97 x 97 = 9409 entries, and no length can exceed 96,
    // well within 16 bits.
    constexpr std::size_t kMost = 96;
    keptBefore.assign(n, false);
    keptNow.assign(m, false);
    if (n == 0 || m == 0 || n > kMost || m > kMost) {
        return;
    }
    // length[i][j]: the longest shared run of before[i..] and now[j..].
    std::vector<std::uint16_t> length((n + 1) * (m + 1), 0);
    // The extra row and column stay zero: they stand for a list that has run out, and spare the
    // loops a bounds check.
    auto at = [&](std::size_t i, std::size_t j) -> std::uint16_t& { return length[i * (m + 1) + j]; };
    // Runs backwards because each entry is made from those at i + 1 and j + 1.
    for (std::size_t i = n; i-- > 0;) {
        for (std::size_t j = m; j-- > 0;) {
            at(i, j) = before[i] == now[j] ? std::uint16_t(at(i + 1, j + 1) + 1)
                                           : std::max(at(i + 1, j), at(i, j + 1));
        }
    }
    // Walks forward along the choices that keep the longest run. With before = A B C and now = A C
    // D, A is kept; at B against C, dropping B still leaves a run of 1 and dropping C leaves 0, so
    // B is dropped; then C is kept. B and D remain as the changes.
    for (std::size_t i = 0, j = 0; i < n && j < m;) {
        if (before[i] == now[j]) {
            keptBefore[i++] = true;
            keptNow[j++] = true;
        } else if (at(i + 1, j) >= at(i, j + 1)) {
            ++i;
        } else {
            ++j;
        }
    }
}

} // namespace

// The pixels that differ from the last frame lie under the commands that are not in both
// frames in the same order: the longest common start and end, and between them the longest run
// both share, are left out. Outside what is left, every pixel is drawn by the same commands in
// the same order as before.
void Renderer::Impl::drawRecorded()
{
    const int w = options.width, h = options.height;
    const PixelRect whole{0, 0, w, h};
    stats = FrameStats{};
    stats.commands = int(recorded.size());
    std::optional<PixelRect> damage; // none: all of it
    // Another clear colour may show through anywhere, so the lists are not even compared and the
    // whole frame is drawn.
    if (previousValid && clearColor == previousClear) {
        const std::size_t shorter = std::min(previous.size(), recorded.size());
        std::size_t head = 0;
        while (head < shorter && previous[head] == recorded[head]) {
            ++head;
        }
        std::size_t tail = 0;
        // The tail may not reach into the head. With previous = A A and recorded = A, the head
        // takes 1 and nothing is left for the tail, so one A of the previous frame counts as
        // removed. Without the limit that A would be counted twice, the removal missed, and the
        // count of `now` would wrap below zero.
        while (tail < shorter - head &&
               previous[previous.size() - 1 - tail] == recorded[recorded.size() - 1 - tail]) {
            ++tail;
        }
        // Nothing differs, so the frame's pixels stand. The lists are swapped all the same, so
        // that `previous` holds the latest frame's commands.
        if (head == previous.size() && head == recorded.size()) {
            stats.drawn = false;
            previous.swap(recorded);
            return;
        }
        if (options.partialRedraw && device->redrawsPartsExactly()) {
            const std::size_t before = previous.size() - tail - head, now = recorded.size() - tail - head;
            matchCommands(previous.data() + head, before, recorded.data() + head, now, keptBefore, keptNow);
            PixelRect changed;
            for (std::size_t i = 0; i < before; ++i) {
                if (!keptBefore[i]) {
                    // The old place counts as well as the new one: where a picture moved away,
                    // what lay under it must be drawn again.
                    changed = changed.united(previous[head + i].bounds(h));
                }
            }
            for (std::size_t i = 0; i < now; ++i) {
                if (!keptNow[i]) {
                    changed = changed.united(recorded[head + i].bounds(h));
                }
            }
            // Cut to the frame before the areas are multiplied: a recorded clear reports a width
            // of 1 << 24, which times the height could overflow an int.
            changed = changed.intersection(whole);
            if (changed.w * changed.h < w * h) {
                // May be an empty rectangle, when all that changed lies off the frame or outside
                // its clips; then nothing is drawn below. That differs from no value, which means
                // the whole frame.
                damage = changed;
            }
        }
    }
    device->bind(nullptr);
    // A clear that the first thing drawn there paints over (the screen's background) is left out.
    auto hidden = [&](const PixelRect& area) {
        // Only the first command touching the area can decide. If it covers just a part, the clear
        // is kept even if later commands would cover the rest.
        for (const DrawCommand& command : recorded) {
            if (!command.bounds(h).intersection(area).empty()) {
                return command.hides(area, h);
            }
        }
        // Nothing is drawn there, so without the clear the last frame's pixels would stay.
        return false;
    };
    if (!damage) {
        if (!hidden(whole)) {
            device->clear(clearColor, std::nullopt);
        }
        for (const DrawCommand& command : recorded) {
            device->draw(command);
        }
        stats.damage = whole;
    } else if (!damage->empty()) {
        if (!hidden(*damage)) {
            device->clear(clearColor, damage);
        }
        // A copy, because its clip is narrowed for this draw only. The recorded command must keep
        // its own clip, or the next frame's comparison would find a change where there is none.
        for (DrawCommand command : recorded) {
            const PixelRect area = command.bounds(h).intersection(*damage);
            if (area.empty()) {
                continue;
            }
            if (command.kind == DrawCommand::Kind::Clear) {
                // The device's clear ignores clips, so the area is handed to it directly; clearing
                // more would wipe pixels that are not drawn again.
                device->clear(command.color, damage);
                continue;
            }
            command.clip = command.clip ? command.clip->intersection(*damage) : *damage;
            device->draw(command);
        }
        stats.damage = *damage;
    }
    stats.drawn = true;
    // What was just drawn becomes the measure for the next frame, and the older list's storage is
    // used again for recording.
    previous.swap(recorded);
    previousClear = clearColor;
    previousValid = true;
}

Renderer* Renderer::shared()
{
    return sharedRenderer;
}

// The window comes before the device, which is made on it. Failures from the window onwards run to
// one place at the end that undoes what was begun; the earlier ones return directly, with nothing
// to undo.
std::unique_ptr<Renderer> Renderer::create(const Options& options, std::string* error)
{
    assert(!sharedRenderer && "a second renderer: probably a test that did not destroy the first");
    auto fail = [&](const std::string& why) -> std::unique_ptr<Renderer> {
        if (error) {
            *error = why;
        }
        return nullptr;
    };
    if (options.width <= 0 || options.height <= 0) {
        return fail("the window size must be positive");
    }
    if (options.backend == Backend::Host && options.api != Api::Gles2) {
        return fail("only OpenGL ES 2 draws with the host's context");
    }
    auto impl = std::make_unique<Impl>();
    impl->options = options;
    impl->resetLevels();
    std::string why;
    if (options.backend == Backend::Window) {
        if (!SDL_WasInit(SDL_INIT_VIDEO)) {
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
                return fail(std::string("no display: ") + SDL_GetError());
            }
            // Only a video subsystem started here is shut down here; one that the program already
            // had running is left alone.
            impl->ownsVideo = true;
        }
        Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (options.api == Api::Gles2) {
            flags |= SDL_WINDOW_OPENGL;
            // Through EGL, as on a phone: the drawing calls go to the context EGL made current.
            SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
            // SDL reads these attributes when it makes the window, so they must be set before
            // SDL_CreateWindow.
            SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
            SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
            SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
            SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        }
        int shownW = 0, shownH = 0;
        shownSize(options, shownW, shownH);
        impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        shownW, shownH, flags);
        if (!impl->window) {
            why = std::string("no window: ") + SDL_GetError();
        }
    }
    // An empty reason means that the window was made, or that none was wanted.
    if (why.empty()) {
        if (options.api == Api::Sdl) {
            impl->device = SdlDevice::create(impl->window, options.width, options.height, &why);
        } else {
            Gles2Device::Settings settings;
            settings.surface = options.backend == Backend::Window ? Gles2Device::Surface::Window
                               : options.backend == Backend::Host ? Gles2Device::Surface::Host
                                                                  : Gles2Device::Surface::Headless;
            settings.window = impl->window;
            settings.width = options.width;
            settings.height = options.height;
            settings.useExtensions = options.useExtensions;
            settings.sharePages = options.sharePictures;
            impl->device = Gles2Device::create(settings, &why);
        }
    }
    if (!impl->device) {
        // No renderer exists yet whose destructor would do this.
        if (impl->window) {
            SDL_DestroyWindow(impl->window);
        }
        if (impl->ownsVideo) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
        return fail(why);
    }
    std::unique_ptr<Renderer> renderer(new Renderer(std::move(impl)));
    sharedRenderer = renderer.get();
    return renderer;
}

Renderer::Renderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

Renderer::~Renderer()
{
    // Textures may outlive the renderer (the caches'); their device pixels may not.
    for (Texture* texture : Texture::liveTextures()) {
        if (impl_->device->isUsable()) {
            texture->dropHandle();
        } else {
            texture->abandonHandle();
        }
    }
    // The device goes before the window it draws to, and the window before the video subsystem.
    impl_->device.reset();
    if (impl_->window) {
        SDL_DestroyWindow(impl_->window);
    }
    if (impl_->ownsVideo) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    if (sharedRenderer == this) {
        sharedRenderer = nullptr;
    }
}

Size Renderer::size() const
{
    return Size(float(impl_->options.width), float(impl_->options.height));
}

Renderer::Backend Renderer::backend() const
{
    return impl_->options.backend;
}

Renderer::Api Renderer::api() const
{
    return impl_->options.api;
}

SDL_Window* Renderer::window() const
{
    return impl_->window;
}

std::string Renderer::driverName() const
{
    return impl_->device->name();
}

bool Renderer::isSoftware() const
{
    return impl_->device->isSoftware();
}

RenderDevice& Renderer::device() const
{
    return *impl_->device;
}

// Touches no pixels: it drops the last recording and any clip left pushed, and draws wait in the
// list until endFrame().
void Renderer::beginFrame(Color4B clear)
{
    assert(impl_->levels.size() == 1 && "beginFrame inside a render target: probably a missing popTarget");
    impl_->resetLevels();
    impl_->inFrame = true;
    impl_->recorded.clear();
    impl_->clearColor = clear;
}

void Renderer::endFrame()
{
    Impl& impl = *impl_;
    assert(impl.levels.size() == 1 && "endFrame inside a render target: probably a missing popTarget");
    // From here on a draw aimed at the frame is no longer recorded but carried out at once.
    impl.inFrame = false;
    if (!impl.device->isUsable()) {
        // The host lost its context (another or none is current): skip frames until it makes a
        // surface again and says so.
        if (!impl.reportedUnusable) {
            impl.reportedUnusable = true;
            log("RENDER: the drawing context is not current; frames are skipped until it is made again");
        }
        // The new context's frame will not hold what `previous` drew, so the first frame after the
        // loss is drawn whole.
        impl.previousValid = false;
        impl.stats = FrameStats{};
        impl.recorded.clear();
        return;
    }
    impl.drawRecorded();
    impl.stats.drawCalls = impl.device->takeDrawCalls();
    // Called even when nothing was drawn, because a window that lost its pixels must still be
    // shown the frame.
    impl.device->present(impl.stats.drawn, impl.stats.damage);
}

const Renderer::FrameStats& Renderer::lastFrame() const
{
    return impl_->stats;
}

// Both are needed: the first has the next frame drawn whole, the second has it shown in the
// window.
void Renderer::invalidate()
{
    impl_->previousValid = false;
    impl_->device->invalidateWindow();
}

void Renderer::drawTexture(const Texture& texture, const Rect& requested, const Affine& transform,
                           const Size& quad, Color4B tint, bool flipX, bool flipY)
{
    // What would leave no mark is not recorded, so it can cause no redraw either. This also passes
    // over a texture that has no device pixels at the moment.
    if (!texture.handle() || tint.a == 0 || quad.width <= 0 || quad.height <= 0 ||
        requested.size.width <= 0 || requested.size.height <= 0) {
        return;
    }
    // A source larger than the picture (a flash picture stretched over the window with a
    // window-sized rectangle) stretches what there is over the whole quad, as a GPU clamping
    // at the edges would for a plain picture; SDL alone would shrink the drawing instead.
    Rect source = requested;
    const float texW = float(texture.pixelsWide());
    const float texH = float(texture.pixelsHigh());
    if (source.minX() < 0 || source.minY() < 0 || source.maxX() > texW || source.maxY() > texH) {
        // For a picture 100 wide, a source from -20 to 180 becomes 0 to 100. One from 150 to 200
        // lies wholly outside: both ends clamp to 100, nothing is left, and the whole picture is
        // taken instead.
        const float x0 = std::clamp(source.minX(), 0.0f, texW), x1 = std::clamp(source.maxX(), 0.0f, texW);
        const float y0 = std::clamp(source.minY(), 0.0f, texH), y1 = std::clamp(source.maxY(), 0.0f, texH);
        source = x1 > x0 && y1 > y0 ? Rect(x0, y0, x1 - x0, y1 - y0) : Rect(0, 0, texW, texH);
    }
    DrawCommand command;
    command.kind = DrawCommand::Kind::Picture;
    command.texture = &texture;
    // Taken now: the serial is what tells this command from one showing the same texture with
    // other pixels.
    command.contentSerial = texture.contentSerial();
    command.source = source;
    command.transform = transform;
    command.quad = quad;
    command.color = tint;
    command.flipX = flipX;
    command.flipY = flipY;
    // Only an opaque picture with a full tint goes unblended, and only such a one can make the
    // clear beneath it unnecessary (DrawCommand::hides).
    command.blend = texture.hasAlpha() || tint.a < 255;
    impl_->submit(command);
}

void Renderer::fillRect(const Affine& transform, const Size& size, Color4B color)
{
    if (color.a == 0 || size.width <= 0 || size.height <= 0) {
        return;
    }
    DrawCommand command;
    command.kind = DrawCommand::Kind::Fill;
    command.transform = transform;
    command.quad = size;
    command.color = color;
    command.blend = color.a < 255;
    impl_->submit(command);
}

// The rectangle is in the points of the current destination, y up, and can only narrow the clip:
// 50 to 150 inside 0 to 100 leaves 50 to 100. An empty result is pushed too, so that every
// pushClip has its popClip.
void Renderer::pushClip(const Rect& windowRect)
{
    auto& level = impl_->levels.back();
    PixelRect clip = toPixels(windowRect, level.height);
    if (!level.clips.empty()) {
        clip = clip.intersection(level.clips.back());
    }
    level.clips.push_back(clip);
}

void Renderer::popClip()
{
    assert(!impl_->levels.back().clips.empty() && "popClip without pushClip");
    if (!impl_->levels.back().clips.empty()) {
        impl_->levels.back().clips.pop_back();
    }
}

// Null when the device cannot make one. The target starts transparent and is therefore made as a
// texture with alpha, where createTexture has to look at the pixels.
RefPtr<Texture> Renderer::createRenderTarget(int width, int height)
{
    std::unique_ptr<DeviceTexture> handle = impl_->device->makeTarget(width, height);
    if (!handle) {
        log("RENDER: no render target of %dx%d: %s", width, height, SDL_GetError());
        return nullptr;
    }
    return make<Texture>(std::move(handle), width, height, true, true, std::string(), Texture::Source());
}

void Renderer::pushTarget(Texture& target)
{
    assert(target.isRenderTarget() && "pushTarget with a picture: probably not a render texture's texture");
    // A new level has no clips, so those of the frame do not cut what is drawn into the target.
    // The target is not owned and must live until popTarget().
    impl_->levels.push_back({&target, target.pixelsHigh(), {}});
    impl_->device->bind(&target);
    // Marks the target as changed even if nothing is then drawn into it.
    target.contentChanged();
}

void Renderer::popTarget()
{
    assert(impl_->levels.size() > 1 && "popTarget without pushTarget");
    if (impl_->levels.size() <= 1) {
        return;
    }
    impl_->levels.pop_back();
    // Returns to the level below, which is another target when they are nested, or null for the
    // frame. The frame's own level is never popped.
    impl_->device->bind(impl_->levels.back().target);
}

// Goes through submit() like any draw, so during a frame with no target pushed the clear is
// recorded and keeps its place among the other commands.
void Renderer::clearTarget(Color4B color)
{
    DrawCommand command;
    command.kind = DrawCommand::Kind::Clear;
    command.color = color;
    DrawCommand clear = command;
    impl_->submit(clear);
}

bool Renderer::readPixels(Texture& target, std::vector<std::uint8_t>& rgba)
{
    if (!target.isRenderTarget() || !target.handle()) {
        return false;
    }
    return impl_->device->read(&target, rgba);
}

// Gives what the device holds. Commands recorded since beginFrame() are not in it until endFrame()
// has drawn them.
bool Renderer::readFrame(std::vector<std::uint8_t>& rgba)
{
    return impl_->device->read(nullptr, rgba);
}

bool Renderer::recreateContext()
{
    Impl& impl = *impl_;
    assert(impl.levels.size() == 1 && "context re-created inside a render target");
    impl.resetLevels();
    const bool owned = impl.device->ownsContext();
    // Before remake(), while a context of the device's own still exists and its textures can be
    // freed. A host's old context took them along, so those are only forgotten.
    for (Texture* texture : Texture::liveTextures()) {
        if (owned) {
            texture->dropHandle();
        } else {
            texture->abandonHandle();
        }
    }
    std::string error;
    // On failure the textures stay without device pixels, and drawTexture() passes over them until
    // a later call succeeds.
    if (!impl.device->remake(&error)) {
        log("RENDER: the drawing context could not be made again: %s", error.c_str());
        return false;
    }
    impl.reportedUnusable = false;
    impl.previousValid = false;
    bool all = true;
    for (Texture* texture : Texture::liveTextures()) {
        // reload() stands first so that every texture is tried even after one has failed; the
        // other way round, the first failure would stop the rest.
        all = texture->reload() && all;
    }
    impl.device->bind(nullptr);
    return all;
}

// The caller's surface is not freed here; the converted one is, on both ways out.
RefPtr<Texture> Renderer::createTexture(SDL_Surface* surface, std::string fileName, Texture::Source source)
{
    SDL_Surface* argb = upload::toArgb(surface);
    if (!argb) {
        return nullptr;
    }
    std::unique_ptr<DeviceTexture> handle = impl_->device->upload(*argb);
    if (!handle) {
        log("RENDER: %s cannot become a texture: %s", fileName.empty() ? "a picture" : fileName.c_str(),
            SDL_GetError());
        SDL_FreeSurface(argb);
        return nullptr;
    }
    const bool alpha = upload::hasTransparency(argb);
    // Looked for only in a picture with transparency. An opaque one gets two empty rectangles, and
    // the scans are spared.
    const Rect clear = alpha ? upload::clearMiddle(argb) : Rect();
    const Rect shown = alpha ? upload::shownBounds(argb) : Rect();
    // Read before the surface is freed.
    const int w = argb->w;
    const int h = argb->h;
    SDL_FreeSurface(argb);
    RefPtr<Texture> texture =
        make<Texture>(std::move(handle), w, h, alpha, false, std::move(fileName), std::move(source));
    texture->setClearMiddle(clear);
    texture->setShownBounds(shown);
    return texture;
}

} // namespace engine
