#pragma once
// Text helpers shared by the screens and the data store: formatting into an auto-released
// text, splitting positions such as "331,229", prefix and membership tests, the first bytes of
// an id (its category digit) and turning a value read from a data file into an integer.
// Results that are values are auto-released (valid until the pool is next drained, that is,
// until the end of the frame). Main thread only, like the autorelease pool.
#include "platform/base/ValueArray.h"
#include "platform/base/ValueInt.h"
#include "platform/base/ValueString.h"

#include <cstddef>
#include <string>

// printf-style formatting of any length; the text lives in an auto-released ValueString.
const char* StringWithFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The pieces of `text` between occurrences of `separator`. A leading or trailing separator adds
// no empty piece; two adjacent separators give an empty piece between them, so positions keep
// their place. None as text gives an empty array.
engine::ValueArray* componentsSeparatedByString(const engine::ValueString* text, char separator);

// True when some element of `array` is a text equal to `text`; elements of other kinds never match.
bool containsString(const engine::ValueArray* array, const engine::ValueString* text);

// True when `text` begins with all the bytes of `prefix` (so the empty prefix always matches).
bool hasPrefix(const engine::ValueString* text, const std::string& prefix);

// The first `n` bytes of `text`, or all of it when it is shorter.
engine::ValueString* substringToIndex(const char* text, std::size_t n);

// A text gives a new integer of its leading decimal number ("007" is 7), an integer is handed
// back as it is, anything else or none gives none.
engine::ValueInt* getInteger(engine::Ref* value);
