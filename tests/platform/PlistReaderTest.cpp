// The property-list reader against what an XML reader makes of the same bytes: small documents
// with the expected tree or refusal, every shipped property list beside a tinyxml2 document of
// it, and the shipped task table cut short or with a byte changed.
#include "platform/base/ValueArray.h"
#include "platform/base/ValueDict.h"
#include "platform/base/ValueString.h"
#include "platform/io/PlistReader.h"
#include "support/ShippedPlists.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

using namespace engine;

namespace {

namespace fs = std::filesystem;

// Escaping keeps a tree on one line and unambiguous. The backslash is escaped too, or a text
// holding a backslash and an n would print like one holding a line end. The loop goes byte by
// byte, and the bytes of a multi-byte UTF-8 character all fall to the default case, so such text
// passes through whole.
std::string quote(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default: out += c;
        }
    }
    return out + "\"";
}

// A tree in one line: texts quoted with \" \\ \n \r \t escaped, {"key":value,...}, [value,...].
std::string describe(const Ref* value)
{
    // A dynamic_cast of a null pointer gives null, so a missing value falls through all three
    // tests and ends as "(none)" instead of crashing the comparison.
    if (const auto* text = dynamic_cast<const ValueString*>(value)) {
        return quote(text->getString());
    }
    if (const auto* dict = dynamic_cast<const ValueDict*>(value)) {
        std::string out = "{";
        for (const ValueDict::Entry& entry : *dict) {
            // The text holds just the opening bracket before the first entry, so a size above 1
            // means that a comma is due. Entries appear in the order the dictionary iterates them,
            // which makes that order part of what the cases expect.
            out += (out.size() > 1 ? "," : "") + quote(entry.key) + ":" + describe(entry.value);
        }
        return out + "}";
    }
    if (const auto* array = dynamic_cast<const ValueArray*>(value)) {
        std::string out = "[";
        for (const RefPtr<Ref>& item : *array) {
            out += (out.size() > 1 ? "," : "") + describe(item);
        }
        return out + "]";
    }
    return value ? "(other)" : "(none)";
}

// A document whose body stands in the root dictionary from line 4 on.
std::string inDict(const std::string& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n" + body +
           "\n</dict>\n</plist>\n";
}

TEST(PlistReader, ReadsWhatAnXmlReaderReads)
{
    struct Case {
        const char* what;
        std::string xml;
        const char* tree;
    };
    // The trees are raw strings, so \n in them is a backslash and an n, as quote() writes a line
    // end. In the line-end case a&#13; followed by a raw \r\n, then b\rc\n, is expected as
    // a\r\nb\nc\n: the referenced CR survives, the raw pair becomes one LF, and the lone CR
    // becomes another.
    const std::vector<Case> cases = {
        {"the five named entities, in keys too", inDict("<key>a&amp;b</key><string>&lt;&gt;&amp;&quot;&apos;</string>"),
         R"({"a&b":"<>&\"'"})"},
        {"character references, decimal and hex, to UTF-8",
         inDict("<key>k</key><string>&#65;&#x42;&#x4e2D;&#20013;&#xe9;&#x1F600;&#x0041;&#00066;</string>"),
         R"({"k":"AB中中é😀AB"})"},
        {"raw line ends become LF, a referenced CR stays", inDict("<key>k</key><string>a&#13;\r\nb\rc\n</string>"),
         R"({"k":"a\r\nb\nc\n"})"},
        {"CDATA as written, its line ends made LF", inDict("<key>k</key><string>a<![CDATA[<b>&amp;]]\r\n]]>c</string>"),
         R"({"k":"a<b>&amp;]]\nc"})"},
        {"comments and instructions anywhere between elements",
         "<?xml version=\"1.0\"?>\n<!-- by hand -->\n<plist><!--a--><dict><?app skip?><key>k<!-- - --></key><!--x-->"
         "<string>a<!--<string>-->b<?pi?>c</string><!--y--></dict><?after?></plist>\n<!-- end -->\n<?end?>\n",
         R"({"k":"abc"})"},
        {"a byte order mark", "\xEF\xBB\xBF<plist><dict><key>k</key><string>v</string></dict></plist>", R"({"k":"v"})"},
        {"attributes in either quote",
         "<plist version='1.0' x = \"a&amp;b'\"><dict id=\"1\"  ><key>k</key><string "
         "lang='zh'>v</string></dict></plist>",
         R"({"k":"v"})"},
        {"empty-element tags",
         inDict("<key>s</key><string/><key>t</key><true/><key>f</key><false /><key>d</key><dict/><key>a</key><array/>"
                "<key/><string>no name</string><key>T</key><true></true>"),
         R"({"s":"","t":"1","f":"0","d":{},"a":[],"":"no name","T":"1"})"},
        {"a bare root dictionary", "<dict><key>k</key><string>v</string></dict>", R"({"k":"v"})"},
        {"an empty root dictionary", "<plist version=\"1.0\"><dict/></plist>", "{}"},
        {"a real document type",
         "<?xml version=\"1.0\"?>\n<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
         "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n<plist><dict/></plist>",
         "{}"},
        {"the document type as our writer prints it",
         "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
         "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\"/>\n\n"
         "<plist><dict/></plist>",
         "{}"},
        {"a document type with an internal subset",
         "<!DOCTYPE plist [\n<!ENTITY e \"a>]b\">\n<!-- ' ] > -->\n]>\n<plist><dict/></plist>", "{}"},
        {"text kept exactly",
         inDict("<key> k </key><string>  two  words \t</string><key>blank</key><string> </string>"
                "<key>nl</key><string>\n</string><key>gt</key><string>蓝蓝 > 大喵</string>"),
         R"({" k ":"  two  words \t","blank":" ","nl":"\n","gt":"蓝蓝 > 大喵"})"},
        {"blanks before the end of a tag", "<plist ><dict\n><key >k</key\t><string >v</string\r\n></dict ></plist >",
         R"({"k":"v"})"},
        {"a key given twice moves to the end",
         inDict("<key>a</key><string>1</string><key>b</key><string>2</string><key>a</key><string>3</string>"),
         R"({"b":"2","a":"3"})"},
        {"every scalar is its text",
         inDict("<key>i</key><integer>-12</integer><key>r</key><real>1.50</real><key>d</key>"
                "<date>2013-05-01T08:00:00Z</date><key>b</key><data>\nAAE=\n</data>"),
         R"({"i":"-12","r":"1.50","d":"2013-05-01T08:00:00Z","b":"\nAAE=\n"})"},
        {"containers in containers",
         inDict("<key>a</key><array><array/><dict><key>x</key><array><string>1</string><false/></array></dict>"
                "<string>2</string></array>"),
         R"({"a":[[],{"x":["1","0"]},"2"]})"},
        {"blank CDATA between elements", inDict("<![CDATA[ \n ]]><key>k</key><string>v</string>"), R"({"k":"v"})"},
    };
    for (const Case& c : cases) {
        const PlistResult result = PlistReader::readText(c.xml);
        // This does not stop the test: describe() copes with any tree, even none, so the next
        // check can still show what was read and the remaining cases still run.
        EXPECT_TRUE(result.ok()) << c.what << ": " << result.message;
        EXPECT_EQ(describe(result.dict), c.tree) << c.what;
    }
}

TEST(PlistReader, RefusesWhatIsNotAWellFormedPropertyList)
{
    struct Case {
        const char* what;
        std::string xml;
        PlistStatus status;
        int line; // where the message says it went wrong
    };
    const PlistStatus damaged = PlistStatus::Damaged;
    std::vector<Case> cases = {
        {"nothing", "", PlistStatus::Empty, 0},
        {"blanks", " \r\n\t", PlistStatus::Empty, 0},
        {"a byte order mark and a line end", "\xEF\xBB\xBF\n", PlistStatus::Empty, 0},
        {"a comment alone", "<!-- x -->\n", damaged, 2},
        {"not XML", "not xml", damaged, 1},
        {"text before the root", "<?xml version=\"1.0\"?>\nx<plist><dict/></plist>", damaged, 2},
        {"text after the root", "<plist><dict/></plist>\nx", damaged, 2},
        {"a second root", "<dict/>\n<dict/>", damaged, 2},
        {"a document type after the root", "<dict/><!DOCTYPE plist>", damaged, 1},
        {"two document types", "<!DOCTYPE a>\n<!DOCTYPE b>\n<dict/>", damaged, 2},
        {"an unclosed dictionary", "<plist>\n<dict>\n<key>k</key><string>v</string>", damaged, 2},
        {"an unclosed text", "<plist><dict><key>k</key>\n<string>v", damaged, 2},
        {"an end tag cut short", "<plist><dict></dict", damaged, 1},
        {"a mismatched end tag", inDict("<key>k</key><string>v</integer>"), damaged, 4},
        {"an end tag of a longer name", inDict("<key>k</key><string>v</stringx>"), damaged, 4},
        {"a stray '<'", inDict("<key>k</key><string>a < b</string>"), damaged, 4},
        {"'<' at the very end", "<plist><dict><key>k</key><string>a<", damaged, 1},
        {"a stray '&'", inDict("<key>k</key><string>a & b</string>"), damaged, 4},
        {"'&' at the very end", "<plist><dict><key>k</key><string>a&", damaged, 1},
        {"a reference cut short", "<plist><dict><key>k</key><string>&amp", damaged, 1},
        {"an unknown entity", inDict("<key>k</key><string>&nbsp;</string>"), damaged, 4},
        {"text inside a dictionary", inDict("x<key>k</key><string>v</string>"), damaged, 4},
        {"an element inside a text", inDict("<key>k</key><string>a<b/></string>"), damaged, 4},
        {"text inside <true>", inDict("<key>k</key><true>1</true>"), damaged, 4},
        {"an unclosed comment", inDict("<!-- <key>k</key>"), damaged, 4},
        {"an unclosed instruction", "<?xml version=\"1.0\"", damaged, 1},
        {"an unclosed CDATA section", inDict("<key>k</key><string><![CDATA[v</string>"), damaged, 4},
        {"an unclosed document type", "<!DOCTYPE plist \"x>\n<dict/>", damaged, 1},
        {"an attribute without quotes", "<plist version=1.0><dict/></plist>", damaged, 1},
        {"an attribute without value", "<plist version><dict/></plist>", damaged, 1},
        {"attributes run together", "<plist a=\"1\"b=\"2\"><dict/></plist>", damaged, 1},
        {"'<' in an attribute", "<plist a=\"<\"><dict/></plist>", damaged, 1},
        {"a stray '&' in an attribute", "<plist a=\"&\"><dict/></plist>", damaged, 1},
        {"an unclosed attribute", "<plist a=\"1><dict/></plist>", damaged, 1},
        {"a stray '/' in a tag", "<plist / ><dict/></plist>", damaged, 1},
        {"a tag cut short", "<plist version=\"1.0\"", damaged, 1},
        {"an empty <plist>", "<plist></plist>", damaged, 1},
        {"an empty-element <plist>", "<plist/>", damaged, 1},
        {"an array in <plist>", "<plist>\n<array/></plist>", damaged, 2},
        {"a bare root array", "<array/>", damaged, 1},
        {"two values in <plist>", "<plist><dict/>\n<dict/></plist>", damaged, 2},
        {"an unexpected element", inDict("<key>k</key>\n<color/>"), damaged, 5},
        {"a key without value", inDict("<key>k</key>"), damaged, 4},
        {"an entry without key", inDict("<string>v</string>"), damaged, 4},
        {"a declaration inside a dictionary", inDict("<!ELEMENT x>"), damaged, 4},
    };
    // A NUL or a byte that is not UTF-8 anywhere, even where the reader keeps no text: a save
    // would write it back (a NUL would cut the text there).
    const std::vector<std::pair<const char*, std::string>> badBytes = {
        {"a NUL byte in a text", inDict("<key>k</key><string>a_b</string>")},
        {"a NUL byte in a CDATA section", inDict("<key>k</key><string><![CDATA[a_b]]></string>")},
        {"a NUL byte in a comment", inDict("<!-- _ --><key>k</key><string>v</string>")},
        {"a NUL byte in an attribute", inDict("<key a=\"_\">k</key><string>v</string>")},
    };
    for (const auto& [what, xml] : badBytes) {
        std::string withNul = xml;
        // The NUL is put in afterwards because a literal passed as a C string would end at it. The
        // underscore marks the place; the wrapper that inDict() adds contains none, so the first
        // one found is the one in the body.
        withNul[withNul.find('_')] = '\0';
        cases.push_back({what, withNul, damaged, 4});
    }
    for (const char* bytes : {"\x80", "\xBF", "\xC3", "\xC0\xAF", "\xC1\xBF", "\xE0\x80\xAF", "\xED\xA0\x80",
                              "\xF4\x90\x80\x80", "\xF5\x80\x80\x80", "\xFF", "\xE4\xB8", "\xF0\x9F\x98"}) {
        // The sequences break UTF-8 in different ways: a continuation byte with no lead, a lead
        // byte whose followers are missing, a character spelled in more bytes than it needs
        // (\xC0\xAF would be "/"), half of a surrogate pair (\xED\xA0\x80 would be U+D800) and a
        // value past the last code point (\xF4\x90\x80\x80 would be U+110000). In the cut
        // sequences the "<" or "]" that follows stands where a continuation byte is due.
        cases.push_back(
            {"not UTF-8 in a text", inDict(std::string("<key>k</key><string>a") + bytes + "</string>"), damaged, 4});
        // CDATA gets the same bytes because its content is taken as written, without looking at
        // entities or tags; the check of the encoding has to hold there as well.
        cases.push_back({"not UTF-8 in a CDATA section",
                         inDict(std::string("<key>k</key><string><![CDATA[") + bytes + "]]></string>"), damaged, 4});
    }
    cases.push_back({"not UTF-8 in a key", inDict("<key>\xE4\xB8k</key><string>v</string>"), damaged, 4});
    // The root is already closed here, so checking the bytes cannot stop at its end tag.
    cases.push_back({"not UTF-8 at the very end", "<plist><dict/></plist>\n\xE4", damaged, 2});
    // No NUL, no half of a UTF-16 pair, nothing past U+10FFFF, digits of the base only.
    for (const char* reference : {"&#0;", "&#x0;", "&#xD800;", "&#xDFFF;", "&#x110000;", "&#1114112;", "&#;", "&#x;",
                                  "&#12a;", "&#xG;", "&#X41;", "&#99999999999;", "&#-1;"}) {
        // The reference doubles as the name of its case. 1114112 is 0x110000 in decimal, one past
        // the last code point, and 99999999999 does not fit in 32 bits, so a number must not slip
        // through by wrapping round. The capital X is refused because XML knows only the small
        // one.
        cases.push_back({reference, inDict(std::string("<key>k</key><string>") + reference + "</string>"), damaged, 4});
    }
    for (const Case& c : cases) {
        const PlistResult result = PlistReader::readText(c.xml);
        EXPECT_EQ(result.status, c.status) << c.what;
        // Even a refusal hands back a dictionary, and an empty one: entries read before the fault
        // are not passed on. This check has to stop the test, since the next line dereferences the
        // pointer.
        ASSERT_NE(result.dict, nullptr) << c.what;
        EXPECT_EQ(result.dict->count(), 0u) << c.what;
        EXPECT_FALSE(result.message.empty()) << c.what;
        // A line of 0 marks the empty inputs, where only the presence of a message is checked and
        // not a place in it.
        if (c.line > 0) {
            EXPECT_TRUE(result.message.ends_with(" line " + std::to_string(c.line)))
                << c.what << ": " << result.message;
        }
    }
}

// The reference: tinyxml2's document of the same bytes, turned into values the plain way.
RefPtr<Ref> referenceValue(const tinyxml2::XMLElement* element)
{
    // A view makes the comparisons below go by content; comparing the returned pointer with a
    // literal would compare addresses. The characters belong to the document, which outlives this
    // call.
    const std::string_view name = element->Name();
    if (name == "dict") {
        auto dict = make<ValueDict>();
        // Keys and values are siblings that take turns, so each round moves on by two elements.
        // This relies on every key being followed by a value, since the step goes through the
        // value without a null check. Comments in between do no harm, because only elements are
        // visited.
        for (const auto* key = element->FirstChildElement(); key;
             key = key->NextSiblingElement()->NextSiblingElement()) {
            // GetText() gives null for an element without text, and a std::string must not be
            // built from null; hence the fallback to an empty text here and at the end of the
            // function.
            dict->setObject(referenceValue(key->NextSiblingElement()), key->GetText() ? key->GetText() : "");
        }
        return dict;
    }
    if (name == "array") {
        auto array = make<ValueArray>();
        for (const auto* item = element->FirstChildElement(); item; item = item->NextSiblingElement()) {
            array->addObject(referenceValue(item));
        }
        return array;
    }
    if (name == "true" || name == "false") {
        // A property list has booleans, but the reader gives them as the texts "1" and "0", so the
        // reference has to do the same to be comparable.
        return make<ValueString>(name == "true" ? "1" : "0");
    }
    // Whatever is no container or boolean ends up here, so numbers, dates and data are compared as
    // their text, with no conversion that could hide a difference such as 1.50 against 1.5.
    return make<ValueString>(element->GetText() ? element->GetText() : "");
}

// Where two trees first differ ("" when they do not), as a path of keys and indexes.
std::string difference(const Ref* expected, const Ref* actual, const std::string& path)
{
    // The type of the expected value picks the branch, and the actual value is cast to that same
    // type; a value of another type or a missing one gives null there and counts as a difference.
    // With {"a":["x","y"]} expected and {"a":["x","z"]} read, the result is /a/1: "y" read as "z".
    const auto* expectedText = dynamic_cast<const ValueString*>(expected);
    const auto* expectedDict = dynamic_cast<const ValueDict*>(expected);
    const auto* expectedArray = dynamic_cast<const ValueArray*>(expected);
    if (expectedText) {
        const auto* text = dynamic_cast<const ValueString*>(actual);
        return text && text->getString() == expectedText->getString()
                   ? ""
                   : path + ": " + describe(expected) + " read as " + describe(actual);
    }
    if (expectedDict) {
        const auto* dict = dynamic_cast<const ValueDict*>(actual);
        // Comparing the keys first means that the loop below looks up only keys both sides have,
        // and that a surplus key on the actual side is noticed, which a walk over the expected
        // entries alone would miss.
        if (!dict || dict->allKeys() != expectedDict->allKeys()) {
            return path + ": a dictionary of other keys, or none";
        }
        for (const ValueDict::Entry& entry : *expectedDict) {
            const std::string found = difference(entry.value, dict->objectForKey(entry.key), path + "/" + entry.key);
            // The first difference is passed straight up through all levels, so the message names
            // one exact place instead of printing two large trees.
            if (!found.empty()) {
                return found;
            }
        }
        return "";
    }
    const auto* array = dynamic_cast<const ValueArray*>(actual);
    // The expected side is tested too, because a null or a value of some other type also arrives
    // here. Equal counts keep the index in range for both arrays in the loop.
    if (!expectedArray || !array || array->count() != expectedArray->count()) {
        return path + ": an array of another length, or none";
    }
    for (std::size_t i = 0; i < array->count(); ++i) {
        const std::string found =
            difference(expectedArray->objectAtIndex(i), array->objectAtIndex(i), path + "/" + std::to_string(i));
        if (!found.empty()) {
            return found;
        }
    }
    return "";
}

TEST(PlistReader, ReadsEveryShippedFileAsATinyxml2DocumentOfItReads)
{
    const std::vector<fs::path> files = testsupport::shippedPlists();
    // With no files the loop would compare nothing and the test would pass.
    ASSERT_FALSE(files.empty());
    for (const fs::path& file : files) {
        const std::string bytes = TempFolder::read(file.string());
        tinyxml2::XMLDocument document;
        // The reference parser has to accept the file first; without its document there is nothing
        // to compare the reader with.
        ASSERT_EQ(document.Parse(bytes.data(), bytes.size()), tinyxml2::XML_SUCCESS) << file;
        const tinyxml2::XMLElement* plist = document.FirstChildElement("plist");
        // Both forms of root are allowed for, as in the reader: a dictionary inside <plist>, or
        // one standing bare.
        const tinyxml2::XMLElement* root =
            plist ? plist->FirstChildElement("dict") : document.FirstChildElement("dict");
        ASSERT_NE(root, nullptr) << file;
        const RefPtr<Ref> expected = referenceValue(root);

        const PlistResult result = PlistReader::readText(bytes);
        // A refusal ends the test at this file, while a mere difference in the next check is noted
        // and the other files are still compared.
        ASSERT_TRUE(result.ok()) << file << ": " << result.message;
        EXPECT_EQ(difference(expected, result.dict, ""), "") << file;
    }
}

// The first records of the task table, the bytes as they stand in the file, closed as the file
// closes: small enough to cut at many offsets under the sanitizers. The whole table when it is
// not laid out as the writer lays it out (the hand-written fixture, which is small).
std::string firstRecords(const std::string& table, int records)
{
    // A line end and exactly eight blanks pick out the keys one level below the root dictionary in
    // the writer's layout; keys nested deeper are indented further and do not match.
    const std::string_view recordKey = "\n        <key>";
    std::size_t at = 0;
    // The loop looks for one key more than the records wanted: for 2 it stops at the third, and
    // everything before that is kept. Starting at at + 1 steps past the previous hit. The test for
    // npos has to end the loop, because npos + 1 wraps to 0 and the search would begin again from
    // the top.
    for (int i = 0; i <= records && at != std::string::npos; ++i) {
        at = table.find(recordKey, at + 1);
    }
    // The match begins with its line end, so the cut drops that and the added closing tags bring
    // their own. The result is a complete document again.
    return at == std::string::npos ? table : table.substr(0, at) + "\n    </dict>\n</plist>\n";
}

TEST(PlistReader, TaskTableCutShortOrWithAByteChangedIsRefusedOrReadButNeverOverrun)
{
    fs::path file = fs::path(VESTIRO_ASSET_DIR) / "defaulttasks.plist";
    if (!fs::exists(file)) {
        file = fs::path(VESTIRO_TEST_DATA) / "data" / "defaulttasks.plist";
    }
    const std::string shipped = firstRecords(TempFolder::read(file.string()), 2);
    // One past the last byte of the closing tag. A cut exactly here keeps the whole root and loses
    // at most what follows it, so this is the border between refused and read.
    const std::size_t rootEnd = shipped.rfind("</plist>") + std::string_view("</plist>").size();
    const PlistResult whole = PlistReader::readText(shipped);
    ASSERT_TRUE(whole.ok()) << whole.message;
    ASSERT_GE(whole.dict->count(), 2u);
    // Read from a copy of exactly its size, so that under the sanitizers a read past the end is
    // caught: the reader is handed views of files, never NUL-terminated strings.
    const auto read = [](std::string_view bytes) {
        // A vector of exactly this many bytes has no terminator behind them, unlike a std::string,
        // whose trailing NUL could be read unnoticed.
        const std::vector<char> exact(bytes.begin(), bytes.end());
        return PlistReader::readText(std::string_view(exact.data(), exact.size()));
    };

    // Cut anywhere in the declaration and document type and in the closing tags, and all
    // through the records: every cut before the end of the root is refused.
    std::vector<std::size_t> cuts;
    // Starts at 1 because a cut at 0 leaves nothing, which is reported as empty and not as
    // damaged.
    for (std::size_t cut = 1; cut < 300; ++cut)
        cuts.push_back(cut);
    // Steps of 7 keep the number of parses small; as 7 is odd and shares no factor with the usual
    // indentation, the cuts fall at varying places within the lines.
    for (std::size_t cut = 300; cut < rootEnd - 40; cut += 7)
        cuts.push_back(cut);
    // The last 40 bytes before the end of the root are cut one by one again, since they hold the
    // closing tags and the border itself. The full length is included, so the uncut text is read
    // too.
    for (std::size_t cut = rootEnd - 40; cut <= shipped.size(); ++cut)
        cuts.push_back(cut);
    for (const std::size_t cut : cuts) {
        const PlistResult result = read(std::string_view(shipped).substr(0, cut));
        // Past the end of the root only the final line end can be missing, and that must not
        // matter.
        EXPECT_EQ(result.status, cut < rootEnd ? PlistStatus::Damaged : PlistStatus::Ok) << "cut at " << cut;
    }

    // One byte changed, to a byte of markup or any byte: refused or read, whichever it is.
    std::mt19937 random(20130501);
    static constexpr char kMarkup[] = "<>&/\"';!?[]-=#x\r\n \xEF\0";
    // The length is given because the list holds a NUL of its own, at which a plain C string would
    // stop. Subtracting 1 leaves out only the terminator that the literal adds.
    const std::string markup(kMarkup, sizeof kMarkup - 1);
    for (int round = 0; round < 400; ++round) {
        std::string changed = shipped;
        // Only bytes up to the end of the root are changed. The generator has a fixed seed, so a
        // failing round comes back on the next run with the same library.
        const std::size_t at = std::uniform_int_distribution<std::size_t>(0, rootEnd - 1)(random);
        const auto any = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random));
        // Odd rounds take the random byte; even ones walk through the markup list by round / 2, so
        // rounds 0, 2 and 4 use its first three characters. With 200 even rounds and 20
        // characters, each is tried ten times at random places. A byte may happen to be replaced
        // by itself, which is one reason why a successful read is accepted.
        changed[at] = round % 2 ? any : markup[static_cast<std::size_t>(round / 2) % markup.size()];
        const PlistResult result = read(changed);
        // Empty is not accepted, since one changed byte cannot turn a whole document into blanks.
        EXPECT_TRUE(result.status == PlistStatus::Ok || result.status == PlistStatus::Damaged) << "byte " << at;
        ASSERT_NE(result.dict, nullptr);
        // Status and message have to agree in both directions: a success carries no message, and a
        // refusal always explains itself.
        EXPECT_EQ(result.ok(), result.message.empty()) << "byte " << at << ": " << result.message;
    }
}

} // namespace
