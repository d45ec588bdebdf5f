#pragma once
// TaskState: the progress of a task, stored in decimal as the record's "state". Tasks move
// forward through the screens: opened by the appraisal of the one before, accepted in the
// dialogue, submitted, made ready after the appraisal delay (or at the next start), viewed.
// A complete task can be accepted again. The underlying type is fixed so that any number read
// from a file is a valid value of the type, even one outside the list.
enum TaskState : int {
    TaskStateLocked = 0,     // not yet open
    TaskStateOpened = 1,     // open, not accepted
    TaskStateTasking = 2,    // accepted, in progress
    TaskStateAppraising = 3, // outfit submitted, appraisal pending
    TaskStateAppraised = 4,  // appraisal ready to be viewed
    TaskStateComplete = 5,   // appraisal viewed
};
