#include "platform/base/ValueArray.h"
#include "platform/base/ValueDict.h"
#include "platform/base/ValueString.h"
#include "platform/io/PlistReader.h"
#include "platform/io/PlistWriter.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

RefPtr<ValueDict> roundTrip(const ValueDict* dict)
{
    PlistResult result = PlistReader::readText(PlistWriter::serialize(dict));
    EXPECT_TRUE(result.ok()) << result.message;
    return result.dict;
}

std::string nested(int depth)
{
    std::string xml = "<plist version=\"1.0\">";
    for (int i = 0; i < depth; ++i) xml += "<dict><key>k</key>";
    xml += "<string>x</string>";
    for (int i = 0; i < depth; ++i) xml += "</dict>";
    return xml + "</plist>";
}

} // namespace

TEST(PlistWriter, PrintsTheDocumentLayoutReadersExpect)
{
    auto dict = make<ValueDict>();
    dict->setObject(make<ValueString>("200"), "money");
    dict->setObject(make<ValueDict>(), "empty");
    dict->setObject(make<ValueArray>(), "none");
    // tinyxml2's printer leaves a blank line after a closed top-level element; readers skip it.
    EXPECT_EQ(PlistWriter::serialize(dict),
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

TEST(PlistWriter, TextSurvivesASaveAndALoadUnchanged)
{
    const std::vector<std::string> texts = {
        "a & b < c > d \"e\" 'f'", "蓝蓝带大喵去了学校。", "line\r\nbreak\rand\nfeed",
        "bell\x07 tab\t esc\x1b del\x7f", "  leading and trailing  ",
    };
    for (const std::string& text : texts) {
        auto dict = make<ValueDict>();
        dict->setObject(make<ValueString>(text), text);   // keys go through the same escaping
        RefPtr<ValueDict> back = roundTrip(dict);
        ASSERT_NE(back->stringForKey(text), nullptr) << text;
        EXPECT_EQ(back->stringForKey(text)->getString(), text);
    }
}

TEST(PlistReader, RefusesDocumentsNestedTooDeep)
{
    // Levels count dictionaries and arrays, the root dictionary being the first.
    EXPECT_TRUE(PlistReader::readText(nested(PlistReader::kMaxDepth)).ok());
    for (const int depth : {PlistReader::kMaxDepth + 1, 100, 100000}) {
        PlistResult deep = PlistReader::readText(nested(depth));
        EXPECT_EQ(deep.status, PlistStatus::TooDeep) << depth;
        EXPECT_EQ(deep.dict->count(), 0u) << depth;
        EXPECT_FALSE(deep.message.empty()) << depth;
    }
    std::string arrays = "<plist version=\"1.0\"><dict><key>k</key>";
    for (int i = 0; i < PlistReader::kMaxDepth; ++i) arrays += "<array>";
    for (int i = 0; i < PlistReader::kMaxDepth; ++i) arrays += "</array>";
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
    EXPECT_EQ(result.dict->allKeys(), (std::vector<std::string>{"z", "y", "x", "w", "v", "u"}));
    const std::vector<std::pair<const char*, const char*>> texts = {
        {"z", "-12"}, {"y", "1.50"}, {"x", "1"}, {"w", "0"}, {"v", ""},
    };
    for (const auto& [key, text] : texts) {
        ASSERT_NE(result.dict->stringForKey(key), nullptr) << key;
        EXPECT_EQ(result.dict->stringForKey(key)->getString(), text) << key;
    }
    const auto* array = result.dict->objectForKeyAs<ValueArray>("u");
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(array->objectAtIndexAs<ValueString>(1)->getString(), "7");
}

TEST(PlistReader, SaysWhyADocumentIsNotAPropertyList)
{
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
        EXPECT_NE(result.dict, nullptr) << xml;
        EXPECT_EQ(result.dict->count(), 0u) << xml;
    }
    EXPECT_EQ(PlistReader::readFile("/nonexistent/vestiro/file.plist").status, PlistStatus::Missing);
}
