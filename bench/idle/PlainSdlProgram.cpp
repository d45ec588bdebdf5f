// bench_idle: the baseline of the idle measurement (measure-idle.sh): a plain SDL program that
// redraws one window-sized picture sixty times a second in a window of 640x960, through SDL's
// renderer with the display's vertical sync, until it is closed or its time is up.
//     bench_idle [SECONDS]      (default 30)
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    const double seconds = argc > 1 ? std::atof(argv[1]) : 30.0;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bench_idle: no display: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bench_idle", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640, 960, 0);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "bench_idle: no renderer: %s\n", SDL_GetError());
        return 1;
    }
    const std::string picture = std::string(VESTIRO_ASSET_DIR) + "/B_biaotijiemian-hd.jpg";
    SDL_Texture* texture = IMG_LoadTexture(renderer, picture.c_str());
    if (!texture) {
        std::fprintf(stderr, "bench_idle: %s: %s\n", picture.c_str(), IMG_GetError());
        return 1;
    }
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 start = SDL_GetPerformanceCounter();
    Uint64 frames = 0;
    for (bool running = true; running;) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            running = running && event.type != SDL_QUIT;
        }
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        ++frames;
        // Sixty frames a second whether or not the display's sync held the present back.
        const double due = double(frames) / 60.0;
        const double now = double(SDL_GetPerformanceCounter() - start) / double(frequency);
        if (due > now) {
            SDL_Delay(Uint32((due - now) * 1000.0));
        }
        running = running && now < seconds;
    }
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
