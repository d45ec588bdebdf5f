package com.tilo.vestiro2;

/**
 * Turns one of Android's motion events, given as plain numbers so that it can be checked off the
 * phone, into the game's touches: began, moved, ended and cancelled, each with the finger's
 * pointer id and its place in view pixels (origin top-left, y down). A finger that goes down
 * begins, one that goes up ends, every finger of a move moves, and a cancelled gesture cancels
 * every finger in it. Action codes are MotionEvent's.
 */
final class TouchForwarder {
    static final int ACTION_DOWN = 0;
    static final int ACTION_UP = 1;
    static final int ACTION_MOVE = 2;
    static final int ACTION_CANCEL = 3;
    static final int ACTION_POINTER_DOWN = 5;
    static final int ACTION_POINTER_UP = 6;

    /** Where the touches go: the game's natives, on its thread. */
    interface Sink {
        void began(int id, float x, float y);
        void moved(int id, float x, float y);
        void ended(int id, float x, float y);
        void cancelled(int id, float x, float y);
    }

    private TouchForwarder() {}

    /**
     * `action` is the masked action, `index` the action's pointer index; `ids`, `xs` and `ys` hold
     * every pointer of the event. False when the event is none the game takes.
     */
    static boolean forward(int action, int index, int[] ids, float[] xs, float[] ys, Sink sink) {
        switch (action) {
            case ACTION_DOWN:
            case ACTION_POINTER_DOWN:
                sink.began(ids[index], xs[index], ys[index]);
                return true;
            case ACTION_UP:
            case ACTION_POINTER_UP:
                sink.ended(ids[index], xs[index], ys[index]);
                return true;
            case ACTION_MOVE:
                for (int i = 0; i < ids.length; i++) {
                    sink.moved(ids[i], xs[i], ys[i]);
                }
                return true;
            case ACTION_CANCEL:
                for (int i = 0; i < ids.length; i++) {
                    sink.cancelled(ids[i], xs[i], ys[i]);
                }
                return true;
            default:
                return false;
        }
    }
}
