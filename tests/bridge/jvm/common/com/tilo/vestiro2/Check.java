package com.tilo.vestiro2;

import java.util.Objects;

/** Collects failed checks of one test program and turns them into its exit status. */
final class Check {
    private final String program;
    private int failures = 0;

    Check(String program) {
        this.program = program;
    }

    void that(boolean condition, String what) {
        if (!condition) {
            failures++;
            System.out.println(program + ": FAILED: " + what);
        }
    }

    void equal(Object expected, Object actual, String what) {
        that(Objects.equals(expected, actual), what + ": expected <" + expected + "> but was <" + actual + ">");
    }

    // Prints the outcome and answers the exit status.
    int finish() {
        if (failures == 0) {
            System.out.println(program + ": every check passed");
            return 0;
        }
        System.out.println(program + ": " + failures + " checks failed");
        return 1;
    }
}
