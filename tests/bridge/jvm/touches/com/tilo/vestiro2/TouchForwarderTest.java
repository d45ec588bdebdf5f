package com.tilo.vestiro2;

import java.util.ArrayList;
import java.util.List;

/**
 * The phone host's touch forwarding (android/.../TouchForwarder.java), which needs no phone: a
 * gesture of two fingers, as Android reports it, becomes the game's touches with the fingers'
 * ids; a cancelled gesture cancels every finger in it; other actions are not the game's.
 */
public final class TouchForwarderTest {
    private static final Check check = new Check("TouchForwarderTest");

    private static final class Recorder implements TouchForwarder.Sink {
        final List<String> touches = new ArrayList<>();
        @Override public void began(int id, float x, float y) { touches.add("began " + id + " " + x + "," + y); }
        @Override public void moved(int id, float x, float y) { touches.add("moved " + id + " " + x + "," + y); }
        @Override public void ended(int id, float x, float y) { touches.add("ended " + id + " " + x + "," + y); }
        @Override public void cancelled(int id, float x, float y) { touches.add("cancelled " + id + " " + x + "," + y); }
    }

    public static void main(String[] args) {
        twoFingersBeginMoveAndEndByTheirIds();
        aCancelledGestureCancelsEveryFinger();
        System.exit(check.finish());
    }

    private static void twoFingersBeginMoveAndEndByTheirIds() {
        Recorder game = new Recorder();
        // Finger 4 goes down, finger 9 joins as the second pointer, both move, 4 lifts, then 9.
        TouchForwarder.forward(TouchForwarder.ACTION_DOWN, 0, new int[] {4}, new float[] {10}, new float[] {20}, game);
        TouchForwarder.forward(TouchForwarder.ACTION_POINTER_DOWN, 1, new int[] {4, 9}, new float[] {10, 300},
                new float[] {20, 400}, game);
        TouchForwarder.forward(TouchForwarder.ACTION_MOVE, 0, new int[] {4, 9}, new float[] {12, 305},
                new float[] {22, 398}, game);
        TouchForwarder.forward(TouchForwarder.ACTION_POINTER_UP, 0, new int[] {4, 9}, new float[] {12, 305},
                new float[] {22, 398}, game);
        TouchForwarder.forward(TouchForwarder.ACTION_UP, 0, new int[] {9}, new float[] {306}, new float[] {397}, game);
        check.equal(List.of("began 4 10.0,20.0", "began 9 300.0,400.0", "moved 4 12.0,22.0", "moved 9 305.0,398.0",
                "ended 4 12.0,22.0", "ended 9 306.0,397.0"), game.touches, "the touches");
    }

    private static void aCancelledGestureCancelsEveryFinger() {
        Recorder game = new Recorder();
        check.that(TouchForwarder.forward(TouchForwarder.ACTION_CANCEL, 0, new int[] {1, 2}, new float[] {5, 6},
                new float[] {7, 8}, game), "a cancel is the game's");
        check.equal(List.of("cancelled 1 5.0,7.0", "cancelled 2 6.0,8.0"), game.touches, "both cancelled");
        check.that(!TouchForwarder.forward(7 /* hover move */, 0, new int[] {1}, new float[] {0}, new float[] {0}, game),
                "a hover is not the game's");
        check.equal(2, game.touches.size(), "nothing more sent");
    }
}
