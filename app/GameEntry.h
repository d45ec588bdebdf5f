#pragma once
// The library's entry points that the host calls, besides the host bridge's own (bridge/).
// rendererInit() is called with the drawing surface's size every time the host makes one: the
// first time it sets the drawing view's size, makes the one GameApplication and runs it (which
// shows the title screen); every later time the drawing context was lost and made anew, so it
// reloads every cached texture, posts "event_come_to_foreground" and lets the running scene go
// on: the game state is kept, nothing starts again. The phone's JNI glue and the desktop program
// both come through here. Main (drawing) thread only.

void rendererInit(int width, int height);

// Tests only: ends the application and forgets the drawing view, so that the next rendererInit
// launches afresh (after the director was reset).
void resetGameForTesting();
