#include "platform/io/PlistWriter.h"

#include "platform/base/ValueArray.h"
#include "platform/base/ValueDict.h"
#include "platform/base/ValueString.h"
#include "platform/io/AtomicFile.h"

#include <tinyxml2.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <typeinfo>

namespace engine {

namespace {

// A text of spaces, tabs and line feeds alone: tinyxml2's reader takes it for the indentation
// between elements and drops it, so it would come back empty there (our own reader keeps it,
// but the files stay the same for any reader of that kind). Such a text goes out as
// character references, every character of it. (Other blanks are control characters, which
// go out as references anyway.)
bool isBlank(const char* text)
{
    if (!text || !*text) {
        return false;
    }
    for (const char* p = text; *p; ++p) {
        if (*p != ' ' && *p != '\t' && *p != '\n') {
            return false;
        }
    }
    return true;
}

std::string characterReference(unsigned char c)
{
    return "&#" + std::to_string(c) + ";";
}

// tinyxml2 escapes only the five XML entities. Its reader turns a carriage return into a line
// feed and keeps other control characters only by luck, so those go out as character
// references. Markup itself never holds such characters (it uses spaces and line feeds only),
// which is why rewriting every chunk the printer writes touches text and nothing else.
class EscapingPrinter : public tinyxml2::XMLPrinter {
public:
    bool Visit(const tinyxml2::XMLText& text) override
    {
        if (!isBlank(text.Value())) {
            return XMLPrinter::Visit(text);
        }
        PushText(""); // closes the start tag and marks the element as holding text
        for (const char* p = text.Value(); *p; ++p) {
            const std::string reference = characterReference(static_cast<unsigned char>(*p));
            XMLPrinter::Write(reference.data(), reference.size());
        }
        return true;
    }

protected:
    void Write(const char* data, std::size_t size) override
    {
        std::size_t start = 0;
        for (std::size_t i = 0; i < size; ++i) {
            const auto c = static_cast<unsigned char>(data[i]);
            if ((c < 0x20 && c != '\n' && c != '\t') || c == 0x7f) {
                XMLPrinter::Write(data + start, i - start);
                const std::string reference = characterReference(c);
                XMLPrinter::Write(reference.data(), reference.size());
                start = i + 1;
            }
        }
        XMLPrinter::Write(data + start, size - start);
    }
};

} // namespace

tinyxml2::XMLElement* PlistWriter::elementForDict(const ValueDict* dict, tinyxml2::XMLDocument& document)
{
    tinyxml2::XMLElement* element = document.NewElement("dict");
    if (!dict) {
        return element;
    }
    for (const ValueDict::Entry& entry : *dict) {
        tinyxml2::XMLElement* value = elementForObject(entry.value.get(), document);
        if (!value) {
            continue;
        }
        tinyxml2::XMLElement* key = document.NewElement("key");
        key->SetText(entry.key.c_str());
        element->InsertEndChild(key);
        element->InsertEndChild(value);
    }
    return element;
}

tinyxml2::XMLElement* PlistWriter::elementForArray(const ValueArray* array, tinyxml2::XMLDocument& document)
{
    tinyxml2::XMLElement* element = document.NewElement("array");
    if (!array) {
        return element;
    }
    for (const RefPtr<Ref>& item : *array) {
        if (tinyxml2::XMLElement* value = elementForObject(item.get(), document)) {
            element->InsertEndChild(value);
        }
    }
    return element;
}

tinyxml2::XMLElement* PlistWriter::elementForObject(const Ref* value, tinyxml2::XMLDocument& document)
{
    if (const auto* text = dynamic_cast<const ValueString*>(value)) {
        tinyxml2::XMLElement* element = document.NewElement("string");
        element->SetText(text->getCString());
        return element;
    }
    if (const auto* array = dynamic_cast<const ValueArray*>(value)) {
        return elementForArray(array, document);
    }
    if (const auto* dict = dynamic_cast<const ValueDict*>(value)) {
        return elementForDict(dict, document);
    }
    return nullptr;
}

void PlistWriter::buildDocument(const ValueDict* dict, tinyxml2::XMLDocument& document)
{
    document.InsertEndChild(document.NewDeclaration());
    document.InsertEndChild(document.NewElement(kDocType));
    tinyxml2::XMLElement* plist = document.NewElement("plist");
    plist->SetAttribute("version", "1.0");
    plist->InsertEndChild(elementForDict(dict, document));
    document.InsertEndChild(plist);
}

std::string PlistWriter::print(const tinyxml2::XMLDocument& document)
{
    EscapingPrinter printer;
    document.Print(&printer);
    return std::string(printer.CStr(), static_cast<std::size_t>(printer.CStrSize() - 1));
}

namespace {

// A piece of the printer's markup, padded: it is always copied as its whole array, which
// compiles to a few stores, and counted as its size.
struct Piece {
    char bytes[16] = {};
    std::size_t size = 0;
    constexpr explicit Piece(std::string_view text) : size(text.size())
    {
        for (std::size_t i = 0; i < text.size(); ++i) {
            bytes[i] = text[i];
        }
    }
};
constexpr Piece kKeyOpen{"<key>"};
constexpr Piece kKeyClose{"</key>"};
constexpr Piece kStringOpen{"<string>"};
constexpr Piece kStringClose{"</string>"};
constexpr Piece kDictOpen{"<dict>"};
constexpr Piece kDictClose{"</dict>"};
constexpr Piece kDictEmpty{"<dict/>"};
constexpr Piece kArrayOpen{"<array>"};
constexpr Piece kArrayClose{"</array>"};
constexpr Piece kArrayEmpty{"<array/>"};

// Prints a value tree straight into text, byte for byte what buildDocument() followed by
// print() gives (tinyxml2's indented printer with the escapes above), without building the
// document first: a save of the task table is mostly printing, and the document costs more
// than the printing itself. tests/platform holds the two side by side.
// It writes through a cursor into a buffer it grows itself: the output is a great many pieces
// of a few bytes each, and std::string's checks and bookkeeping on every append cost about as
// much as the copying.
class DirectPrinter {
public:
    std::string print(const ValueDict* dict)
    {
        out_.resize(64 * 1024);
        put("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<");
        put(PlistWriter::kDocType);
        put("/>\n\n<plist version=\"1.0\">");
        printDict(dict, 1);
        put("\n</plist>\n");
        out_.resize(used_);
        return std::move(out_);
    }

private:
    // One value, sorted once.
    struct Kind {
        const ValueString* string = nullptr;
        const ValueArray* array = nullptr;
        const ValueDict* dict = nullptr;
        bool printable() const { return string || array || dict; }
    };

    // The exact types first, by the address of their type information: that costs a good deal
    // less than a cast (or a comparison of type names), and the casts were a good part of the
    // cost of a large table. Anything else, a type derived from the three or one whose type
    // information lives twice (a library loaded on its own), goes the long way.
    static Kind kindOf(const Ref* value)
    {
        Kind kind;
        if (!value) {
            return kind;
        }
        const std::type_info* type = &typeid(*value);
        if (type == &typeid(ValueString)) {
            kind.string = static_cast<const ValueString*>(value);
        } else if (type == &typeid(ValueDict)) {
            kind.dict = static_cast<const ValueDict*>(value);
        } else if (type == &typeid(ValueArray)) {
            kind.array = static_cast<const ValueArray*>(value);
        } else {
            kind.string = dynamic_cast<const ValueString*>(value);
            kind.array = kind.string ? nullptr : dynamic_cast<const ValueArray*>(value);
            kind.dict = kind.string || kind.array ? nullptr : dynamic_cast<const ValueDict*>(value);
        }
        return kind;
    }

    // Where `size` more bytes go; the caller moves used_ on by what it wrote. There is always
    // kSlack more room than asked for, so that short pieces go in as copies of a fixed size,
    // which the compiler turns into a few stores instead of a call.
    static constexpr std::size_t kSlack = 64;

    char* room(std::size_t size)
    {
        if (out_.size() - used_ < size + kSlack) {
            grow(size);
        }
        return out_.data() + used_;
    }

    void grow(std::size_t size) { out_.resize(std::max(out_.size() * 2, used_ + size + kSlack)); }

    void put(std::string_view bytes)
    {
        std::memcpy(room(bytes.size()), bytes.data(), bytes.size());
        used_ += bytes.size();
    }

    void putReference(unsigned char c)
    {
        char* const start = room(6); // "&#255;" at most
        char* w = start;
        *w++ = '&';
        *w++ = '#';
        if (c >= 100) {
            *w++ = static_cast<char>('0' + c / 100);
        }
        if (c >= 10) {
            *w++ = static_cast<char>('0' + c / 10 % 10);
        }
        *w++ = static_cast<char>('0' + c % 10);
        *w++ = ';';
        used_ += static_cast<std::size_t>(w - start);
    }

    void put(const Piece& piece)
    {
        std::memcpy(room(sizeof piece.bytes), piece.bytes, sizeof piece.bytes);
        used_ += piece.size;
    }

    // A line end, the indentation of `depth` and a piece: "\n    <dict>".
    void line(int depth, const Piece& piece)
    {
        static constexpr char kSpaces[kSlack + 1] =
            "                                                                ";
        const std::size_t indent = static_cast<std::size_t>(depth) * 4;
        char* w = room(1 + indent + sizeof piece.bytes);
        *w++ = '\n';
        if (indent <= kSlack) {
            std::memcpy(w, kSpaces, kSlack);
        } else {
            std::memset(w, ' ', indent);
        }
        std::memcpy(w + indent, piece.bytes, sizeof piece.bytes);
        used_ += 1 + indent + piece.size;
    }

    // Text as the element's content: the entities tinyxml2 writes in text, control characters
    // and blank texts as character references, and nothing from a NUL on (tinyxml2 takes C
    // strings).
    void text(const char* bytes)
    {
        if (isBlank(bytes)) {
            for (const char* p = bytes; *p; ++p) {
                putReference(static_cast<unsigned char>(*p));
            }
            return;
        }
        static constexpr auto kSpecial = [] {
            std::array<bool, 256> special{};
            for (int c = 0; c < 0x20; ++c) {
                special[static_cast<std::size_t>(c)] = c != '\n' && c != '\t';
            }
            special['&'] = special['<'] = special['>'] = special[0x7f] = true;
            return special;
        }();
        const char* start = bytes;
        for (const char* p = bytes;; ++p) {
            const auto c = static_cast<unsigned char>(*p);
            if (!kSpecial[c]) {
                continue;
            }
            put(std::string_view(start, static_cast<std::size_t>(p - start)));
            if (c == 0) {
                return;
            }
            if (c == '&') {
                put("&amp;");
            } else if (c == '<') {
                put("&lt;");
            } else if (c == '>') {
                put("&gt;");
            } else {
                putReference(c);
            }
            start = p + 1;
        }
    }

    void printTextElement(int depth, const Piece& open, const Piece& close, const char* content)
    {
        line(depth, open);
        text(content);
        put(close);
    }

    void printValue(const Kind& kind, int depth)
    {
        if (kind.string) {
            printTextElement(depth, kStringOpen, kStringClose, kind.string->getCString());
        } else if (kind.array) {
            printArray(kind.array, depth);
        } else if (kind.dict) {
            printDict(kind.dict, depth);
        }
    }

    void printDict(const ValueDict* dict, int depth)
    {
        bool opened = false;
        if (dict) {
            for (const ValueDict::Entry& entry : *dict) {
                const Kind kind = kindOf(entry.value.get());
                if (!kind.printable()) {
                    continue;
                }
                if (!opened) {
                    line(depth, kDictOpen);
                    opened = true;
                }
                printTextElement(depth + 1, kKeyOpen, kKeyClose, entry.key.c_str());
                printValue(kind, depth + 1);
            }
        }
        line(depth, opened ? kDictClose : kDictEmpty);
    }

    void printArray(const ValueArray* array, int depth)
    {
        bool opened = false;
        if (array) {
            for (const RefPtr<Ref>& item : *array) {
                const Kind kind = kindOf(item.get());
                if (!kind.printable()) {
                    continue;
                }
                if (!opened) {
                    line(depth, kArrayOpen);
                    opened = true;
                }
                printValue(kind, depth + 1);
            }
        }
        line(depth, opened ? kArrayClose : kArrayEmpty);
    }

    std::string out_; // the buffer; its first used_ bytes are printed
    std::size_t used_ = 0;
};

} // namespace

std::string PlistWriter::serialize(const ValueDict* dict)
{
    return DirectPrinter().print(dict);
}

bool PlistWriter::writeToFile(const ValueDict* dict, const std::string& path, std::string* error)
{
    return writeFileKeepingPrevious(path, serialize(dict), error);
}

} // namespace engine
