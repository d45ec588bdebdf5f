#pragma once
// TaskRank: the best rank a task reached, stored in decimal as the record's "rank". A smaller
// non-zero value is a better rank; 0 means never ranked.
enum TaskRank : int {
    TaskRankNone = 0,
    TaskRankS = 1,
    TaskRankA = 2,
    TaskRankB = 3,
    TaskRankF = 4,
};
