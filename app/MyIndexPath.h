#pragma once
// MyIndexPath: a plain pair of integers, used to report progress as (count reached, count
// needed). A value type: create() hands it back by value, nobody allocates or frees it.
struct MyIndexPath {
    int first = 0;
    int second = 0;

    static MyIndexPath create(int first, int second) { return MyIndexPath{first, second}; }
    bool operator==(const MyIndexPath&) const = default;
};
