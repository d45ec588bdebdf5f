#include "platform/io/PlistWriter.h"

#include "platform/base/ValueArray.h"
#include "platform/base/ValueDict.h"
#include "platform/base/ValueString.h"
#include "platform/io/AtomicFile.h"

#include <tinyxml2.h>

#include <array>

namespace engine {

namespace {

// A text of spaces, tabs and line feeds alone: tinyxml2's reader takes it for the indentation
// between elements and drops it, so it would come back empty. Such a text goes out as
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
        PushText("");   // closes the start tag and marks the element as holding text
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

// Prints a value tree straight into text, byte for byte what buildDocument() followed by
// print() gives (tinyxml2's indented printer with the escapes above), without building the
// document first: a save of the task table is mostly printing, and the document costs more
// than the printing itself. tests/platform holds the two side by side.
class DirectPrinter {
public:
    std::string print(const ValueDict* dict)
    {
        out_.reserve(64 * 1024);
        out_ += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<";
        out_ += PlistWriter::kDocType;
        out_ += "/>\n\n<plist version=\"1.0\">";
        printDict(dict, 1);
        out_ += "\n</plist>\n";
        return std::move(out_);
    }

private:
    // One value, sorted once: the casts are a good part of the cost of a large table.
    struct Kind {
        const ValueString* string = nullptr;
        const ValueArray* array = nullptr;
        const ValueDict* dict = nullptr;
        bool printable() const { return string || array || dict; }
    };

    static Kind kindOf(const Ref* value)
    {
        Kind kind;
        if ((kind.string = dynamic_cast<const ValueString*>(value))) {
            return kind;
        }
        if ((kind.array = dynamic_cast<const ValueArray*>(value))) {
            return kind;
        }
        kind.dict = dynamic_cast<const ValueDict*>(value);
        return kind;
    }

    void open(int depth, const char* name)
    {
        out_ += '\n';
        out_.append(static_cast<std::size_t>(depth) * 4, ' ');
        out_ += '<';
        out_ += name;
    }

    void close(int depth, const char* name)
    {
        out_ += '\n';
        out_.append(static_cast<std::size_t>(depth) * 4, ' ');
        out_ += "</";
        out_ += name;
        out_ += '>';
    }

    // Text as the element's content: the entities tinyxml2 writes in text, control characters
    // and blank texts as character references, and nothing from a NUL on (tinyxml2 takes C
    // strings).
    void text(const char* bytes)
    {
        if (isBlank(bytes)) {
            for (const char* p = bytes; *p; ++p) {
                out_ += characterReference(static_cast<unsigned char>(*p));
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
            out_.append(start, static_cast<std::size_t>(p - start));
            if (c == 0) {
                return;
            }
            if (c == '&') {
                out_ += "&amp;";
            } else if (c == '<') {
                out_ += "&lt;";
            } else if (c == '>') {
                out_ += "&gt;";
            } else {
                out_ += characterReference(c);
            }
            start = p + 1;
        }
    }

    void printTextElement(int depth, const char* name, const char* content)
    {
        open(depth, name);
        out_ += '>';
        text(content);
        out_ += "</";
        out_ += name;
        out_ += '>';
    }

    void printValue(const Kind& kind, int depth)
    {
        if (kind.string) {
            printTextElement(depth, "string", kind.string->getCString());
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
                    open(depth, "dict");
                    out_ += '>';
                    opened = true;
                }
                printTextElement(depth + 1, "key", entry.key.c_str());
                printValue(kind, depth + 1);
            }
        }
        if (opened) {
            close(depth, "dict");
        } else {
            open(depth, "dict");
            out_ += "/>";
        }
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
                    open(depth, "array");
                    out_ += '>';
                    opened = true;
                }
                printValue(kind, depth + 1);
            }
        }
        if (opened) {
            close(depth, "array");
        } else {
            open(depth, "array");
            out_ += "/>";
        }
    }

    std::string out_;
};

} // namespace

std::string PlistWriter::serialize(const ValueDict* dict)
{
    return DirectPrinter().print(dict);
}

bool PlistWriter::writeToFile(const ValueDict* dict, const std::string& path, std::string* error)
{
    return writeFileAtomically(path, serialize(dict), error);
}

} // namespace engine
