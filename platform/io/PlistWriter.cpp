#include "platform/io/PlistWriter.h"

#include "platform/base/ValueArray.h"
#include "platform/base/ValueDict.h"
#include "platform/base/ValueString.h"
#include "platform/io/AtomicFile.h"

#include <tinyxml2.h>

namespace engine {

namespace {

// tinyxml2 escapes only the five XML entities. Its reader turns a carriage return into a line
// feed and keeps other control characters only by luck, so those go out as character
// references. Markup itself never holds such characters (it uses spaces and line feeds only),
// which is why rewriting every chunk the printer writes touches text and nothing else.
class EscapingPrinter : public tinyxml2::XMLPrinter {
protected:
    void Write(const char* data, std::size_t size) override
    {
        std::size_t start = 0;
        for (std::size_t i = 0; i < size; ++i) {
            const auto c = static_cast<unsigned char>(data[i]);
            if ((c < 0x20 && c != '\n' && c != '\t') || c == 0x7f) {
                XMLPrinter::Write(data + start, i - start);
                const std::string reference = "&#" + std::to_string(c) + ";";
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

std::string PlistWriter::serialize(const ValueDict* dict)
{
    tinyxml2::XMLDocument document;
    buildDocument(dict, document);
    return print(document);
}

bool PlistWriter::writeToFile(const ValueDict* dict, const std::string& path, std::string* error)
{
    return writeFileAtomically(path, serialize(dict), error);
}

} // namespace engine
