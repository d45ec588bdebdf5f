#pragma once
// PlistWriter: value trees into XML property lists, in the one format every data file of the
// game uses: tinyxml2's default indented printer, the XML declaration, the document-type line
// written as an element (so it ends in "/>"), <plist version="1.0"> holding one <dict>.
// Text, arrays and dictionaries only: every scalar is a <string>; other values contribute
// nothing. Characters a reader would not give back unchanged (carriage return, other control
// characters) are written as character references, so a save and a load return the same text.
// Any thread, with values of its own.
#include <string>

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
} // namespace tinyxml2

namespace engine {

class Ref;
class ValueArray;
class ValueDict;

class PlistWriter {
public:
    static constexpr const char* kDocType =
        "!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\"";

    // The element of one value in `document`; a null dictionary or array gives an empty
    // element, any kind other than text, array or dictionary gives none.
    static tinyxml2::XMLElement* elementForDict(const ValueDict* dict, tinyxml2::XMLDocument& document);
    static tinyxml2::XMLElement* elementForArray(const ValueArray* array, tinyxml2::XMLDocument& document);
    static tinyxml2::XMLElement* elementForObject(const Ref* value, tinyxml2::XMLDocument& document);

    // The whole document: declaration, document type, <plist> with the dictionary.
    static void buildDocument(const ValueDict* dict, tinyxml2::XMLDocument& document);
    // The printed bytes of a document (any document, not only ours), escaped as above.
    static std::string print(const tinyxml2::XMLDocument& document);
    // The same bytes as buildDocument() then print(), printed straight from the tree.
    static std::string serialize(const ValueDict* dict);

    // Saves crash-safely (AtomicFile.h) to an absolute path, keeping the file it replaces as
    // path + ".bak". False when the file could not be replaced; `error` then says why.
    static bool writeToFile(const ValueDict* dict, const std::string& path, std::string* error = nullptr);
};

} // namespace engine
