/*
 * Property list writing and reading are checked against each other and, for the writer, against
 * tinyxml2. Writer tests compare serialize() with a literal text or with the longer route through
 * buildDocument() and print(), first on a hand-made tree full of awkward cases and then on real
 * files. roundTrip() joins the two halves: a dictionary is written to text and parsed back, so a
 * value passes only if reader and writer agree on its escaping. Reader tests feed in XML text and
 * look at the status, the key order and the dictionary that comes back even when a document is
 * refused.
 */
#include "platform/base/ValueArray.h"
#include "platform/base/ValueDict.h"
#include "platform/base/ValueInt.h"
#include "platform/base/ValueString.h"
#include "platform/io/PlistReader.h"
#include "platform/io/PlistWriter.h"
#include "support/NestedPlist.h"
#include "support/ShippedPlists.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <algorithm>

using namespace engine;

namespace {

// EXPECT rather than ASSERT is used because a gtest ASSERT can only return from a void function. A
// failed parse is therefore reported and the dictionary still handed back, so callers check a
// value for null before they use it.
RefPtr<ValueDict> roundTrip(const ValueDict* dict)
{
    PlistResult result = PlistReader::readText(PlistWriter::serialize(dict));
    EXPECT_TRUE(result.ok()) << result.message;
    return result.dict;
}

} // namespace

TEST(PlistWriter, PrintsTheDocumentLayoutReadersExpect)
{
    auto dict = make<ValueDict>();
    dict->setObject(make<ValueString>("200"), "money");
    dict->setObject(make<ValueDict>(), "empty");
    // Containers without entries have to print as self-closing tags, <dict/> and <array/>, not as
    // an open and close pair.
    dict->setObject(make<ValueArray>(), "none");
    // tinyxml2's printer leaves a blank line after a closed top-level element; readers skip it.
    EXPECT_EQ(
        PlistWriter::serialize(dict),
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\"/>\n"
        "\n"
        "<plist version=\"1.0\">\n"
        "    <dict>\n"
        "        <key>money</key>\n"
        "        <string>200</string>\n"
        "        <key>empty</key>\n"
        "        <dict/>\n"
        "        <key>none</key>\n"
        "        <array/>\n"
        "    </dict>\n"
        "</plist>\n");
}

TEST(PlistWriter, PrintsExactlyWhatTinyxml2PrintsForTheSameTree)
{
    // serialize() prints straight from the tree; the document route is the reference.
    auto inner = make<ValueDict>();
    inner->setObject(make<ValueString>(""), "empty text");
    // Both routes have to treat a ValueInt alike. It appears beside other entries here, as the
    // sole entry of a dictionary below, and both among others and alone in an array, since a
    // container that holds only numbers has entries and yet nothing to print.
    inner->setObject(make<ValueInt>(5), "a number is not stored");
    inner->setObject(make<ValueArray>(), "empty array");
    auto onlyNumbers = make<ValueDict>();
    onlyNumbers->setObject(make<ValueInt>(1), "n");
    inner->setObject(onlyNumbers, "prints as an empty dict");
    auto lines = make<ValueArray>();
    lines->addObject(make<ValueString>("蓝蓝带大喵去了学校。"));
    lines->addObject(make<ValueInt>(3));
    lines->addObject(make<ValueArray>());
    lines->addObject(inner);
    auto numbersOnly = make<ValueArray>();
    numbersOnly->addObject(make<ValueInt>(2));
    lines->addObject(numbersOnly);

    auto root = make<ValueDict>();
    root->setObject(make<ValueString>("a & b < c > d \"e\" 'f'"), "entities & <keys>");
    // The length is passed because a string built from a plain literal would stop at the NUL. The
    // 8 counts "cut", the NUL and "here": 3 + 1 + 4.
    root->setObject(make<ValueString>(std::string("cut\0here", 8)), "nul");
    // The space before "end" closes the \x7f escape; without it the "e" would be taken as another
    // hex digit. The key carries a carriage return so that keys meet the control character
    // handling too.
    root->setObject(make<ValueString>("\r\n\t\x01\x1f\x7f end"), "controls\r");
    // Blanks alone, as value and as key, could be mistaken for indentation, so both routes must
    // write them in the same form.
    root->setObject(make<ValueString>(" \n\t"), "   ");
    root->setObject(lines, "lines");
    root->setObject(nullptr, "nothing");
    root->setObject(make<ValueDict>(), "empty");
    // A text longer than the printer's first buffer, and nesting deeper than its fast indentation.
    root->setObject(make<ValueString>(std::string(100000, 'x') + "<&>"), "long");
    RefPtr<ValueDict> deepest = make<ValueDict>();
    deepest->setObject(make<ValueString>("bottom"), "k");
    // Each round wraps the tree in one more dictionary, and odd rounds put an array in between.
    // The 20 rounds add 20 dictionaries and 10 arrays around the innermost one, so both container
    // kinds are printed at deep indentation.
    for (int level = 0; level < 20; ++level) {
        auto outer = make<ValueDict>();
        if (level % 2) {
            auto items = make<ValueArray>();
            items->addObject(deepest);
            outer->setObject(items, "items");
        } else {
            outer->setObject(deepest, "inner");
        }
        deepest = outer;
    }
    root->setObject(deepest, "deep");

    // The parts are printed again as roots of their own, because a dictionary at the top is
    // reached by another path than a nested one. The null pointer checks that both routes give the
    // same text when there is no dictionary at all.
    for (const ValueDict* dict : std::vector<const ValueDict*>{root.get(), inner.get(), onlyNumbers.get(), nullptr}) {
        tinyxml2::XMLDocument document;
        PlistWriter::buildDocument(dict, document);
        EXPECT_EQ(PlistWriter::serialize(dict), PlistWriter::print(document));
    }
}

TEST(PlistWriter, PrintsEveryShippedFileExactlyAsTinyxml2Does)
{
    const auto files = testsupport::shippedPlists();
    // An empty list would let the loop below pass without comparing anything.
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        const PlistResult read = PlistReader::readText(TempFolder::read(file.string()));
        ASSERT_TRUE(read.ok()) << file << ": " << read.message;
        tinyxml2::XMLDocument document;
        PlistWriter::buildDocument(read.dict, document);
        const std::string expected = PlistWriter::print(document);
        const std::string printed = PlistWriter::serialize(read.dict);
        // Where the two part, rather than two whole files side by side.
        const auto at = static_cast<std::size_t>(
            std::mismatch(printed.begin(), printed.end(), expected.begin(), expected.end()).first - printed.begin());
        // The sizes are compared separately because a text that is merely longer by more than the
        // 80 byte window shows its extra length only here. If one text is a prefix of the other,
        // the mismatch position is the shorter length, which substr() still accepts as a start.
        EXPECT_EQ(printed.size(), expected.size()) << file;
        EXPECT_EQ(printed.substr(at, 80), expected.substr(at, 80)) << file << " differs from byte " << at;
    }
}

TEST(PlistWriter, TextSurvivesASaveAndALoadUnchanged)
{
    const std::vector<std::string> texts = {
        "a & b < c > d \"e\" 'f'",
        "蓝蓝带大喵去了学校。",
        "line\r\nbreak\rand\nfeed",
        "bell\x07 tab\t esc\x1b del\x7f",
        "  leading and trailing  ",
        // Text of blanks alone, which a reader drops as if it were the indentation around it.
        " ",
        "\n",
        "\t",
        " \n\t ",
        "\r\n",
    };
    for (const std::string& text : texts) {
        auto dict = make<ValueDict>();
        dict->setObject(make<ValueString>(text), text); // keys go through the same escaping
        RefPtr<ValueDict> back = roundTrip(dict);
        // A key that changed on the way is not found, so this catches damage to the key before the
        // next line dereferences the result.
        ASSERT_NE(back->stringForKey(text), nullptr) << text;
        EXPECT_EQ(back->stringForKey(text)->getString(), text);
    }
}

TEST(PlistReader, RefusesDocumentsNestedTooDeep)
{
    // Levels count dictionaries and arrays, the root dictionary being the first.
    EXPECT_TRUE(PlistReader::readText(testsupport::nestedDicts(PlistReader::kMaxDepth)).ok());
    // The first depth is the smallest that must fail, next to the largest that must pass above.
    // The depth of 100000 shows that the limit takes effect before nesting on that scale can
    // exhaust the reader.
    for (const int depth : {PlistReader::kMaxDepth + 1, 100, 100000}) {
        PlistResult deep = PlistReader::readText(testsupport::nestedDicts(depth));
        EXPECT_EQ(deep.status, PlistStatus::TooDeep) << depth;
        // A refusal still delivers a dictionary, and it is empty: no levels read before the limit
        // are left in it.
        EXPECT_EQ(deep.dict->count(), 0u) << depth;
        EXPECT_FALSE(deep.message.empty()) << depth;
    }
    std::string arrays = "<plist version=\"1.0\"><dict><key>k</key>";
    // The root dictionary is level 1, so kMaxDepth arrays inside it reach kMaxDepth + 1. An
    // implementation that counted only dictionaries would let this document through.
    for (int i = 0; i < PlistReader::kMaxDepth; ++i)
        arrays += "<array>";
    for (int i = 0; i < PlistReader::kMaxDepth; ++i)
        arrays += "</array>";
    EXPECT_EQ(PlistReader::readText(arrays + "</dict></plist>").status, PlistStatus::TooDeep);
}

TEST(PlistReader, ScalarsBecomeTheirTextAndOrderIsKept)
{
    PlistResult result = PlistReader::readText(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\"><dict>"
        "<key>z</key><integer>-12</integer><key>y</key><real>1.50</real><key>x</key><true/>"
        "<key>w</key><false/><key>v</key><string/><key>u</key><array><string>a</string><integer>7</integer></array>"
        "</dict></plist>");
    ASSERT_TRUE(result.ok()) << result.message;
    // The keys run backwards through the alphabet, so a reader that sorted them would fail here.
    EXPECT_EQ(result.dict->allKeys(), (std::vector<std::string>{"z", "y", "x", "w", "v", "u"}));
    // Numbers keep their spelling: 1.50 does not become 1.5. The flags turn into "1" and "0", and
    // an empty string element is a present key with an empty text, not an absent key.
    const std::vector<std::pair<const char*, const char*>> texts = {
        {"z", "-12"}, {"y", "1.50"}, {"x", "1"}, {"w", "0"}, {"v", ""},
    };
    for (const auto& [key, text] : texts) {
        ASSERT_NE(result.dict->stringForKey(key), nullptr) << key;
        EXPECT_EQ(result.dict->stringForKey(key)->getString(), text) << key;
    }
    const auto* array = result.dict->objectForKeyAs<ValueArray>("u");
    ASSERT_NE(array, nullptr);
    // Scalars inside an array are turned into text as well: the integer 7 is found as a
    // ValueString.
    EXPECT_EQ(array->objectAtIndexAs<ValueString>(1)->getString(), "7");
}

TEST(PlistReader, SaysWhyADocumentIsNotAPropertyList)
{
    // Empty covers text with nothing but blanks. The Damaged cases are a cut-off document, text
    // that is not XML, a root that is not a dictionary, a value without a key, a key without a
    // value, and an element of an unknown kind.
    const std::vector<std::pair<std::string, PlistStatus>> cases = {
        {"", PlistStatus::Empty},
        {" \n\t", PlistStatus::Empty},
        {"<plist version=\"1.0\"><dict><key>a</key>", PlistStatus::Damaged},
        {"not xml at all", PlistStatus::Damaged},
        {"<plist version=\"1.0\"><array/></plist>", PlistStatus::Damaged},
        {"<plist version=\"1.0\"><dict><string>x</string></dict></plist>", PlistStatus::Damaged},
        {"<plist version=\"1.0\"><dict><key>a</key></dict></plist>", PlistStatus::Damaged},
        {"<plist version=\"1.0\"><dict><key>a</key><color/></dict></plist>", PlistStatus::Damaged},
    };
    for (const auto& [xml, status] : cases) {
        PlistResult result = PlistReader::readText(xml);
        EXPECT_EQ(result.status, status) << xml;
        // Callers may use the dictionary without looking at the status first, so it has to exist
        // for each kind of failure.
        EXPECT_NE(result.dict, nullptr) << xml;
        EXPECT_EQ(result.dict->count(), 0u) << xml;
    }
    EXPECT_EQ(PlistReader::readFile("/nonexistent/vestiro/file.plist").status, PlistStatus::Missing);
}
