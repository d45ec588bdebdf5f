// The text helpers, the integer pair and the language table.
#include "DataStoreFixture.h"

#include "app/LocalizedStrings.h"
#include "app/MyIndexPath.h"
#include "app/TextHelpers.h"
#include "platform/base/Log.h"

#include <climits>

using engine::ValueString;

namespace {

// Copies the pieces into plain strings, so that a whole split can be compared with a list in one
// EXPECT_EQ. The cast is unchecked and relies on the splitter putting nothing but ValueString
// objects into its array.
std::vector<std::string> piecesOf(const char* text, char separator)
{
    std::vector<std::string> pieces;
    for (const auto& item : *componentsSeparatedByString(ValueString::create(text), separator)) {
        pieces.push_back(static_cast<const ValueString*>(item.get())->getString());
    }
    return pieces;
}

} // namespace

TEST(TextHelpers, FormatsTextOfAnyLength)
{
    EXPECT_STREQ(StringWithFormat("task0%d", 7), "task07");
    EXPECT_STREQ(StringWithFormat("%s", ""), "");
    // Far past any fixed buffer: the whole text, in memory the text owns (AddressSanitizer
    // would catch a write past it).
    const std::string longText(5000, 'x');
    // The result is 5005 characters long: the 5000 of longText and five more for the brackets, the
    // bar and 42.
    const char* formatted = StringWithFormat("[%s|%d]", longText.c_str(), 42);
    EXPECT_EQ(std::string(formatted), "[" + longText + "|42]");
    // The pool is drained last, after the final read through `formatted`.
    engine::drainAutoreleasePool();
}

TEST(TextHelpers, SplitsAtEverySeparator)
{
    using Pieces = std::vector<std::string>;
    const std::vector<std::pair<const char*, Pieces>> cases = {
        {"331,229", {"331", "229"}},
        {"1,22,333", {"1", "22", "333"}},
        {"480", {"480"}},
        {",5,6,", {"5", "6"}},    // a leading or trailing separator adds no empty piece
        {"5,,6", {"5", "", "6"}}, // between two separators the piece is kept, empty
        {"", {}},
        {",", {}},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(piecesOf(text, ','), expected) << "[" << text << "]";
    }
    // A null text still gives an array, an empty one, so callers can ask for its count without a
    // null check.
    EXPECT_EQ(componentsSeparatedByString(nullptr, ',')->count(), 0u);
    engine::drainAutoreleasePool();
}

TEST(TextHelpers, PrefixMembershipSubstringAndInteger)
{
    const ValueString* abc = ValueString::create("abc");
    EXPECT_TRUE(hasPrefix(abc, "ab"));
    EXPECT_TRUE(hasPrefix(abc, ""));
    EXPECT_TRUE(hasPrefix(abc, "abc"));
    EXPECT_FALSE(hasPrefix(abc, "abcd"));
    EXPECT_FALSE(hasPrefix(abc, "b"));
    // The prefix is two characters but six bytes in UTF-8; the match must hold for text beyond
    // ASCII.
    EXPECT_TRUE(hasPrefix(ValueString::create("大喵2"), "大喵"));

    engine::ValueArray* owned = engine::ValueArray::create();
    owned->addObject(engine::ValueInt::create(4001)); // not a text: never equal
    owned->addObject(ValueString::create("4002"));
    EXPECT_TRUE(containsString(owned, ValueString::create("4002")));
    // 4001 is in the array, but as an integer. Membership compares texts and does not turn a
    // number into its digits.
    EXPECT_FALSE(containsString(owned, ValueString::create("4001")));
    EXPECT_FALSE(containsString(nullptr, ValueString::create("4002")));

    EXPECT_EQ(substringToIndex("4201", 1)->getString(), "4");
    EXPECT_EQ(substringToIndex("42", 9)->getString(), "42"); // never past the text's end
    // A null text gives an empty text object and not null, so getString() can follow directly.
    EXPECT_EQ(substringToIndex(nullptr, 1)->getString(), "");

    EXPECT_EQ(getInteger(ValueString::create("007"))->getValue(), 7);
    // Reading stops at the first character that is not a digit: "-12ab" gives -12.
    EXPECT_EQ(getInteger(ValueString::create("-12ab"))->getValue(), -12);
    // 99999999999 does not fit an int, so it is clamped to INT_MAX instead of wrapping round.
    EXPECT_EQ(getInteger(ValueString::create("99999999999"))->getValue(), INT_MAX);
    engine::ValueInt* number = engine::ValueInt::create(5);
    // An integer object comes back as the very same object: the pointers are compared here, not
    // the values.
    EXPECT_EQ(getInteger(number), number);
    // A value that is neither text nor integer gives null, as a null argument does, so callers
    // must check the result.
    EXPECT_EQ(getInteger(engine::ValueDict::create()), nullptr);
    EXPECT_EQ(getInteger(nullptr), nullptr);
    engine::drainAutoreleasePool();
}

TEST(TextHelpers, IndexPathIsAPlainPair)
{
    const MyIndexPath progress = MyIndexPath::create(3, 20);
    EXPECT_EQ(progress.first, 3);
    EXPECT_EQ(progress.second, 20);
    EXPECT_EQ(progress, MyIndexPath::create(3, 20));
}

using LanguageTable = DataStoreFixture;

TEST_F(LanguageTable, GivesTheTextOfAKeyOrNone)
{
    EXPECT_EQ(LocalizedStrings::getStringByKey("hasbuyed")->getString(), "已购买");
    EXPECT_EQ(LocalizedStrings::getStringByKey("nottosale")->getString(), "非卖品");
    engine::LogCapture log;
    EXPECT_EQ(LocalizedStrings::getStringByKey("price"), nullptr);
    // The key was found a moment ago. With the file gone it must miss, so an earlier successful
    // read does not answer for it.
    std::filesystem::remove(assetPath("zh.plist"));
    EXPECT_EQ(LocalizedStrings::getStringByKey("hasbuyed"), nullptr);
    // The capture began after the two successful lookups, so the two lines belong to the two
    // failed ones.
    EXPECT_EQ(log.lines().size(), 2u);
}
