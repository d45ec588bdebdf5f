#pragma once
// The entry point the desktop program starts: what a phone host's renderer initialisation
// calls, with the surface's size, every time a drawing surface is made. Until the game's own
// entry point exists, the program shows its test scene (TestScene.h); switching to the game is
// this one line.
#include "desktop/TestScene.h"

namespace desktop {

inline void startGame(int width, int height)
{
    testSceneRendererInit(width, height);
}

} // namespace desktop
