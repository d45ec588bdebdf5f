#include "platform/io/PlistReader.h"

#include "platform/base/ValueArray.h"
#include "platform/base/ValueString.h"
#include "platform/io/FileUtils.h"

#include <tinyxml2.h>

#include <cstring>

namespace engine {

namespace {

using tinyxml2::XMLElement;

struct Converter {
    std::string problem;
    bool tooDeep = false;

    RefPtr<Ref> value(const XMLElement* element, int depth)
    {
        const char* name = element->Name();
        if (std::strcmp(name, "string") == 0) {   // by far the most common element: first
            const char* text = element->GetText();
            return make<ValueString>(text ? text : "");
        }
        // Only containers nest: `depth` is the level this element would open if it is one.
        const bool container = std::strcmp(name, "dict") == 0 || std::strcmp(name, "array") == 0;
        if (container && depth > PlistReader::kMaxDepth) {
            tooDeep = true;
            problem = "nested deeper than " + std::to_string(PlistReader::kMaxDepth) + " levels";
            return nullptr;
        }
        if (std::strcmp(name, "dict") == 0) {
            return dict(element, depth);
        }
        if (std::strcmp(name, "array") == 0) {
            auto array = make<ValueArray>();
            for (const XMLElement* child = element->FirstChildElement(); child; child = child->NextSiblingElement()) {
                RefPtr<Ref> item = value(child, depth + 1);
                if (!item) {
                    return nullptr;
                }
                array->addObject(item);
            }
            return array;
        }
        if (std::strcmp(name, "true") == 0) {
            return make<ValueString>("1");
        }
        if (std::strcmp(name, "false") == 0) {
            return make<ValueString>("0");
        }
        if (std::strcmp(name, "integer") == 0 || std::strcmp(name, "real") == 0
            || std::strcmp(name, "date") == 0 || std::strcmp(name, "data") == 0) {
            const char* text = element->GetText();
            return make<ValueString>(text ? text : "");
        }
        problem = std::string("unexpected element <") + name + "> on line " + std::to_string(element->GetLineNum());
        return nullptr;
    }

    RefPtr<ValueDict> dict(const XMLElement* element, int depth)
    {
        auto result = make<ValueDict>();
        const XMLElement* child = element->FirstChildElement();
        while (child) {
            if (std::strcmp(child->Name(), "key") != 0) {
                problem = "a <dict> entry without <key> on line " + std::to_string(child->GetLineNum());
                return nullptr;
            }
            const char* key = child->GetText();
            const XMLElement* valueElement = child->NextSiblingElement();
            if (!valueElement) {
                problem = "a <key> without value on line " + std::to_string(child->GetLineNum());
                return nullptr;
            }
            RefPtr<Ref> item = value(valueElement, depth + 1);
            if (!item) {
                return nullptr;
            }
            result->setObject(item, std::string(key ? key : ""));
            child = valueElement->NextSiblingElement();
        }
        return result;
    }
};

PlistResult failure(PlistStatus status, std::string message)
{
    PlistResult result;
    result.dict = make<ValueDict>();
    result.status = status;
    result.message = std::move(message);
    return result;
}

} // namespace

PlistResult PlistReader::readText(std::string_view xml)
{
    if (xml.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        return failure(PlistStatus::Empty, "the file is empty");
    }
    tinyxml2::XMLDocument document;
    if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
        const bool deep = document.ErrorID() == tinyxml2::XML_ELEMENT_DEPTH_EXCEEDED;
        return failure(deep ? PlistStatus::TooDeep : PlistStatus::Damaged, document.ErrorStr());
    }
    // The document-type line our writer emits is an element named "!DOCTYPE ..."; tinyxml2 may
    // also see a real one as an unknown node. Either way only <plist> (or a bare <dict>) counts.
    const XMLElement* root = document.FirstChildElement("plist");
    const XMLElement* top = root ? root->FirstChildElement() : document.FirstChildElement("dict");
    if (!top || std::strcmp(top->Name(), "dict") != 0) {
        return failure(PlistStatus::Damaged, "no <dict> at the root of the property list");
    }
    Converter converter;
    RefPtr<ValueDict> dict = converter.dict(top, 1);
    if (!dict) {
        return failure(converter.tooDeep ? PlistStatus::TooDeep : PlistStatus::Damaged, converter.problem);
    }
    PlistResult result;
    result.dict = dict;
    return result;
}

PlistResult PlistReader::readFile(const std::string& path)
{
    FileUtils& files = FileUtils::shared();
    const auto bytes = files.getDataFromFile(path);
    if (!bytes) {
        // Only a failure pays for the second look that tells the two cases apart.
        return files.fullPathForFilename(path).empty() ? failure(PlistStatus::Missing, "no such file")
                                                        : failure(PlistStatus::Damaged, "the file cannot be read");
    }
    return readText(*bytes);
}

ValueDict* PlistReader::dictionaryWithContentsOfFile(const std::string& path)
{
    PlistResult result = readFile(path);
    ValueDict* dict = result.dict.get();
    dict->retain();
    dict->autorelease();
    return dict;
}

} // namespace engine
