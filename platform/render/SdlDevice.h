#pragma once
// SdlDevice: drawing through SDL's renderer. Headless it draws into a software surface of
// exactly W x H pixels; in a window it draws into a W x H texture that present() lets SDL scale
// into the window (letterboxed, zoom, HiDPI), with the display's vertical sync where SDL offers
// it, so frames read back are W x H both ways. Pictures without transparency are copied without
// blending; unrotated quads are plain copies, rotated ones rotated copies, and only sheared ones
// go through triangles, which the software renderer fills slowly. Internal to platform/render.
#include "platform/render/RenderDevice.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class SdlDevice : public RenderDevice {
public:
    // Headless when `window` is null. Null (with the reason) when SDL cannot draw there.
    static std::unique_ptr<SdlDevice> create(SDL_Window* window, int width, int height, std::string* error);
    ~SdlDevice() override;

    std::string name() const override;
    bool isSoftware() const override { return software_; }
    // The software renderer's scaled copies round a clipped picture's source anew: parts would
    // not fit the rest. A graphics processor's renderer clips by scissor, which leaves every
    // pixel inside as it was.
    bool redrawsPartsExactly() const override { return !software_; }

    std::unique_ptr<DeviceTexture> upload(const SDL_Surface& argb) override;
    std::unique_ptr<DeviceTexture> makeTarget(int width, int height) override;

    void bind(Texture* target) override;
    void draw(const DrawCommand& command) override;
    void clear(Color4B color, const std::optional<PixelRect>& area) override;
    bool read(Texture* target, std::vector<std::uint8_t>& rgba) override;
    void present(bool changed, const PixelRect& damage) override;
    int takeDrawCalls() override;

    bool ownsContext() const override { return true; }
    bool remake(std::string* error) override;
    void invalidateWindow() override { windowStale_ = true; }

private:
    SdlDevice(SDL_Window* window, int width, int height);
    bool makeRenderer(std::string* error);
    void destroyRenderer();
    void applyClip(const std::optional<PixelRect>& clip);
    SDL_Texture* bound() const;

    SDL_Window* window_ = nullptr; // not owned
    int width_ = 0;
    int height_ = 0;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr; // headless: the frame itself
    SDL_Texture* frame_ = nullptr;   // window: the frame, scaled into the window by present()
    Texture* target_ = nullptr;      // bound render target; null: the frame
    std::optional<PixelRect> clip_;
    bool software_ = false;
    bool windowStale_ = true;
    int drawCalls_ = 0;
};

} // namespace engine
