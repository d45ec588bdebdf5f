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
    EXPECT_TRUE(PlistReader::readText(nested(PlistReader::kMaxDepth - 1)).ok());
    PlistResult deep = PlistReader::readText(nested(100));
    EXPECT_EQ(deep.status, PlistStatus::TooDeep);
    EXPECT_EQ(deep.dict->count(), 0u);
    EXPECT_EQ(PlistReader::readText(nested(100000)).status, PlistStatus::TooDeep);
}
