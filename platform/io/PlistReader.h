#pragma once
// PlistReader: XML property lists into value trees. Every scalar element (string, integer,
// real, date, data) becomes a ValueString of its text, <true/> and <false/> become "1" and
// "0", <dict> a ValueDict in file order and <array> a ValueArray. Texts come back as an XML
// reader gives them (references decoded, line ends made LF). A document-type line, real or
// written as an element (as our own writer does), is accepted and ignored. Documents nested
// deeper than kMaxDepth are refused rather than walked; anything else that is not a
// well-formed property list is Damaged, with the line where it went wrong: a NUL byte or a
// byte that is not UTF-8 anywhere in the file (even where an XML reader keeps text unread), and
// a file that is not a regular file (a named pipe is refused, not waited on).
// Main thread, or any thread with its own values.
#include "platform/base/RefPtr.h"
#include "platform/base/ValueDict.h"

#include <string>
#include <string_view>

namespace engine {

enum class PlistStatus {
    Ok,
    Missing, // no such file
    Empty,   // the file holds nothing
    Damaged, // not XML, or not a property list with a dictionary at its root
    TooDeep, // nested deeper than kMaxDepth
};

struct PlistResult {
    RefPtr<ValueDict> dict; // never null: an empty dictionary unless status is Ok
    PlistStatus status = PlistStatus::Ok;
    std::string message; // what was wrong, for the log
    bool ok() const { return status == PlistStatus::Ok; }
};

class PlistReader {
public:
    static constexpr int kMaxDepth = 64; // levels of dict and array, the root dict being 1

    static PlistResult readFile(const std::string& path); // absolute, or through the search path
    static PlistResult readText(std::string_view xml);

    // The common case: the dictionary, or a new empty one when the file is missing, empty or
    // damaged. Auto-released.
    static ValueDict* dictionaryWithContentsOfFile(const std::string& path);
};

} // namespace engine
