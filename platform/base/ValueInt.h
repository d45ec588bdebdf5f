#pragma once
// ValueInt: an integer value. Never written to data files (those hold text only).
// Main thread only: reference counts are not atomic.
#include "platform/base/Ref.h"

namespace engine {

class ValueInt : public Ref {
public:
    static ValueInt* create(int value); // auto-released

    int getValue() const { return value_; }

    explicit ValueInt(int value) : value_(value) {}

private:
    int value_ = 0;
};

} // namespace engine
