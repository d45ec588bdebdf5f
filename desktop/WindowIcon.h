#pragma once
// The window's icon: the game's icon from the asset folder (the same picture the package puts in
// the desktop's icon theme), so that the window shows it in the task bar and the window list.
// Main thread only.
#include <string>

struct SDL_Window;

namespace desktop {

inline constexpr const char* kWindowIcon = "vestiro-icon-128.png";

// False, saying why, when the picture cannot be found or read; the window keeps the default.
bool setWindowIcon(SDL_Window* window, std::string& error);

} // namespace desktop
