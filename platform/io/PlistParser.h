#pragma once
// PlistParser: the reader behind PlistReader::readText. One pass over the bytes builds the value
// tree as it goes, with no XML document in between: a document and its lazily decoded texts
// cost more than the whole tree. It reads what an XML reader reads in a property list (the
// named entities and character references, CDATA, comments and processing instructions, a
// document type in either form, attributes, empty-element tags, a byte order mark, line ends
// made LF) and refuses the rest as damaged (a NUL byte or text that is not UTF-8 anywhere, even
// in a CDATA section), never reading past the end of its input, which need not end in a NUL. Containers nest by recursion, which the depth limit bounds.
// One parser per document; any thread, with values of its own.
#include "platform/io/PlistReader.h"

#include <string>
#include <string_view>

namespace engine {

class PlistParser {
public:
    explicit PlistParser(std::string_view xml)
        : begin_(xml.data()), p_(xml.data()), end_(xml.data() + xml.size())
    {}

    PlistResult parse(); // once per parser

private:
    // What comes next in the content of an element that holds elements only.
    enum class Next { StartTag, EndTag, Error };

    struct StartTag {
        const char* at = nullptr; // its '<', for messages
        std::string_view name;
        bool empty = false; // written <name/>: no content, no end tag
    };

    bool checkBytes(); // no NUL and well-formed UTF-8, over the whole document

    // Structure
    RefPtr<ValueDict> document();
    RefPtr<Ref> value(const StartTag& tag, int depth);
    RefPtr<ValueDict> dict(const StartTag& tag, int depth);
    RefPtr<Ref> array(const StartTag& tag, int depth);
    bool text(const StartTag& tag, std::string& out);
    bool nothing(const StartTag& tag); // the content of <true/> and <false/>

    // Markup
    Next next(const StartTag& parent);
    bool startTag(StartTag& tag);
    bool endTag(const StartTag& tag);
    bool attributes(StartTag& tag); // the rest of a start tag, to its ">" or "/>"
    bool reference(std::string& out);
    bool skipComment();
    bool skipInstruction();
    bool skipDocumentType();
    bool skipMisc(bool inProlog);

    // Failures
    bool fail(const char* at, const std::string& what);
    bool failUnclosed(const StartTag& tag);
    int lineOf(const char* at) const;

    bool startsWith(std::string_view prefix) const
    {
        return static_cast<std::size_t>(end_ - p_) >= prefix.size() &&
               std::string_view(p_, prefix.size()) == prefix;
    }

    const char* const begin_;
    const char* p_;
    const char* const end_;
    PlistStatus status_ = PlistStatus::Ok;
    std::string message_;
};

} // namespace engine
