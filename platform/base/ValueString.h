#pragma once
// ValueString: an immutable text value (UTF-8 bytes). Every scalar of a data file is one.
// Main thread only: reference counts are not atomic.
#include "platform/base/Ref.h"

#include <string>

namespace engine {

class ValueString : public Ref {
public:
    static ValueString* create(std::string text); // auto-released

    const std::string& getString() const { return text_; }
    const char* getCString() const { return text_.c_str(); }
    std::size_t length() const { return text_.size(); }

    // Leading decimal integer as the C library reads it ("007" is 7, "12ab" is 12); text that
    // does not start with a number is 0.
    int intValue() const;
    float floatValue() const;
    bool isEqual(const Ref* other) const; // same text; false for non-strings
    bool operator==(const std::string& text) const { return text_ == text; }

    explicit ValueString(std::string text) : text_(std::move(text)) {}

private:
    std::string text_;
};

} // namespace engine
