/*
 * Turns the bytes of an XML property list into dictionaries, arrays and strings in one forward
 * pass of a cursor, p_, which the methods share. parse() checks the bytes, then document() finds
 * the root dictionary, and dict(), array() and value() call one another for what is nested in it.
 * Between elements next() skips layout and tells what follows without consuming it; startTag(),
 * endTag() and text() consume it, so each relies on where the step before left p_. A failing
 * method records status and message and returns false, null or Next::Error, and its callers give
 * up at once.
 */
#include "platform/io/PlistParser.h"

#include "platform/base/ValueArray.h"
#include "platform/base/ValueString.h"
#include "platform/io/Utf8.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <cstring>

namespace engine {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kCommentOpen = "<!--";
constexpr std::string_view kCdataOpen = "<![CDATA[";
constexpr std::string_view kDocTypeOpen = "<!DOCTYPE";

// The bytes that end a run of plain text: markup, a reference, and a carriage return that
// becomes a line feed.
constexpr auto kTextStop = [] {
    std::array<bool, 256> stop{};
    // A line feed is not a stop, so text of many lines that end in LF is still copied as one run.
    stop['<'] = stop['&'] = stop['\r'] = true;
    return stop;
}();

// Letters, digits, "_:-." and every byte of a multi-byte character. Finer rules would buy
// nothing: an element outside the property-list vocabulary is refused by name anyway.
constexpr auto kNameByte = [] {
    std::array<bool, 256> name{};
    for (int c = 0; c < 256; ++c) {
        name[static_cast<std::size_t>(c)] = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                                            (c >= '0' && c <= '9') || c == '_' || c == ':' || c == '-' ||
                                            c == '.' || c >= 0x80;
    }
    return name;
}();

// The cast matters where char is signed: a byte such as 0xC3 would otherwise become a negative
// index into the table.
bool isNameByte(char c)
{
    return kNameByte[static_cast<unsigned char>(c)];
}

bool isBlank(char c)
{
    return c == ' ' || c == '\n' || c == '\t' || c == '\r';
}

// Writes one code point as one to four bytes, six bits in each byte after the first: 0x20AC gives
// E2 82 AC. It checks nothing itself; reference() has already refused values above 0x10FFFF and
// the surrogates.
void appendUtf8(std::string& out, std::uint32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Raw text with its line ends made LF, as an XML reader hands them over: CR LF and a lone CR
// alike. (A CR written as a character reference stays a CR.)
void appendWithLineFeeds(std::string& out, const char* from, const char* to)
{
    while (from < to) {
        const char* cr =
            static_cast<const char*>(std::memchr(from, '\r', static_cast<std::size_t>(to - from)));
        if (!cr) {
            out.append(from, to);
            return;
        }
        out.append(from, cr);
        out += '\n';
        // "a\r\nb\rc" comes out as "a\nb\nc": the pair is stepped over as one line end, the lone
        // CR as another. The bound is tested before cr[1] is read, because the CR may be the last
        // byte of the range.
        from = cr + 1 < to && cr[1] == '\n' ? cr + 2 : cr + 1;
    }
}

// Gives -1 for a character that is no digit in this base, so 'f' is 15 in base 16 and refused in
// base 10.
int digitValue(char c, int base)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (base == 16 && c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (base == 16 && c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

bool isContainer(std::string_view name)
{
    return name == "dict" || name == "array";
}

// The content of these is kept as written and not checked against the element's name: an integer
// element holding "abc" gives the string "abc".
bool isTextElement(std::string_view name)
{
    return name == "string" || name == "integer" || name == "real" || name == "date" || name == "data";
}

std::string quoted(std::string_view name)
{
    return "<" + std::string(name) + ">";
}

} // namespace

// Leads each outcome to a filled result: a null dict after the checks means failure, and only then
// are status_ and message_ copied over the Ok default. The message is moved out, one reason a
// parser serves a single document.
PlistResult PlistParser::parse()
{
    // Skipped before the test for an empty file, so a file holding a byte order mark and nothing
    // else counts as empty.
    if (startsWith(kByteOrderMark)) {
        p_ += kByteOrderMark.size();
    }
    PlistResult result;
    if (!checkBytes()) {
        // the failure is filled in below
    } else if (std::all_of(p_, end_, isBlank)) {
        status_ = PlistStatus::Empty;
        message_ = "the file is empty";
    } else {
        result.dict = document();
    }
    if (!result.dict) {
        assert(status_ != PlistStatus::Ok && "probably a failure path that returns without saying why");
        result.dict = make<ValueDict>();
        result.status = status_;
        result.message = std::move(message_);
    }
    return result;
}

// Over the whole document before any of it is read: neither a NUL nor a byte that is not UTF-8
// may reach a value, from which the next save would write it back (a NUL even cuts the text
// there); a CDATA section or a comment would otherwise carry them past the element checks.
bool PlistParser::checkBytes()
{
    const std::size_t size = static_cast<std::size_t>(end_ - p_);
    const auto* nul = static_cast<const char*>(std::memchr(p_, '\0', size));
    const std::size_t invalid = findInvalidUtf8(std::string_view(p_, size));
    const char* bad = invalid == std::string_view::npos ? nullptr : p_ + invalid;
    // When both faults are present the earlier one is reported, so that the line in the message is
    // the first place to look.
    if (nul && (!bad || nul < bad)) {
        return fail(nul, "a NUL byte, which XML cannot hold,");
    }
    if (bad) {
        return fail(bad, "a byte that is not UTF-8");
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Structure

RefPtr<ValueDict> PlistParser::document()
{
    // The XML declaration needs no step of its own: it begins like a processing instruction and is
    // skipped as one.
    if (!skipMisc(true)) {
        return nullptr;
    }
    if (p_ == end_) {
        fail(p_, "no root element");
        return nullptr;
    }
    if (*p_ != '<') {
        fail(p_, "text outside the root element");
        return nullptr;
    }
    StartTag root;
    if (!startTag(root)) {
        return nullptr;
    }
    // <plist> holding one <dict>, or a bare <dict> as the root.
    const bool wrapped = root.name == "plist";
    // For a bare dictionary the root is also the top element. When there is a plist around it, the
    // copy is overwritten by the startTag() call below, while root is kept for matching the end
    // tag.
    StartTag top = root;
    if (wrapped) {
        // An empty plist element has no content to look at and no end tag, so calling next() would
        // read what follows the element as if it were inside. It is treated as having ended
        // already.
        const Next next = root.empty ? Next::EndTag : this->next(root);
        if (next == Next::Error) {
            return nullptr;
        }
        if (next == Next::EndTag) {
            fail(root.at, "no <dict> at the root of the property list");
            return nullptr;
        }
        if (!startTag(top)) {
            return nullptr;
        }
    }
    if (top.name != "dict") {
        fail(top.at, "no <dict> at the root of the property list");
        return nullptr;
    }
    // The root dictionary is level 1; dict() and array() pass depth + 1 to value() for what they
    // hold.
    RefPtr<ValueDict> result = dict(top, 1);
    if (!result) {
        return nullptr;
    }
    if (wrapped) {
        // After the dictionary only layout may come before the end tag of plist. next() leaves p_
        // on the '<' it found, which is the place the message below names.
        const Next next = this->next(root);
        if (next == Next::Error) {
            return nullptr;
        }
        if (next == Next::StartTag) {
            fail(p_, "a second value in <plist>");
            return nullptr;
        }
        if (!endTag(root)) {
            return nullptr;
        }
    }
    if (!skipMisc(false)) {
        return nullptr;
    }
    if (p_ != end_) {
        fail(p_, "more after the root element");
        return nullptr;
    }
    return result;
}

// Builds the value whose start tag has just been read and leaves p_ behind its end tag. Null means
// failure, with the reason already recorded, so an empty text or container must still come back as
// an object.
RefPtr<Ref> PlistParser::value(const StartTag& tag, int depth)
{
    if (isTextElement(tag.name)) { // by far the most common: first
        std::string content;
        if (!text(tag, content)) {
            return nullptr;
        }
        return make<ValueString>(std::move(content));
    }
    if (isContainer(tag.name)) {
        // Checked before the container is entered, so a document nested a hundred thousand
        // levels costs 64 frames of the stack, not a hundred thousand.
        if (depth > PlistReader::kMaxDepth) {
            // Set directly because fail() would record Damaged, and callers are to be able to tell
            // the two apart.
            status_ = PlistStatus::TooDeep;
            message_ = "nested deeper than " + std::to_string(PlistReader::kMaxDepth) + " levels";
            return nullptr;
        }
        if (tag.name == "dict") {
            return dict(tag, depth);
        }
        return array(tag, depth);
    }
    if (tag.name == "true" || tag.name == "false") {
        if (!nothing(tag)) {
            return nullptr;
        }
        return make<ValueString>(tag.name == "true" ? "1" : "0");
    }
    fail(tag.at, "unexpected element " + quoted(tag.name));
    return nullptr;
}

// Reads pairs of key and value until the end tag. next() is asked before the key and again before
// the value, so comments and blanks may stand in either place, and a key followed by the end tag
// is caught.
RefPtr<ValueDict> PlistParser::dict(const StartTag& tag, int depth)
{
    auto result = make<ValueDict>();
    // Written as an empty element, it has no end tag; going on would consume the parent's content.
    if (tag.empty) {
        return result;
    }
    for (;;) {
        Next next = this->next(tag);
        if (next == Next::Error) {
            return nullptr;
        }
        if (next == Next::EndTag) {
            return endTag(tag) ? result : nullptr;
        }
        StartTag keyTag;
        if (!startTag(keyTag)) {
            return nullptr;
        }
        if (keyTag.name != "key") {
            fail(keyTag.at, "a <dict> entry without <key>");
            return nullptr;
        }
        // Declared inside the loop since text() only appends and the key is moved away below; each
        // entry must start from an empty one.
        std::string key;
        if (!text(keyTag, key)) {
            return nullptr;
        }
        next = this->next(tag);
        if (next == Next::Error) {
            return nullptr;
        }
        if (next == Next::EndTag) {
            fail(keyTag.at, "a <key> without value");
            return nullptr;
        }
        StartTag valueTag;
        if (!startTag(valueTag)) {
            return nullptr;
        }
        // The value is one level below this dictionary, whatever its kind; value() applies the
        // limit if it is a container.
        const RefPtr<Ref> item = value(valueTag, depth + 1);
        if (!item) {
            return nullptr;
        }
        // setObject, not a plain append: a key given twice keeps the dictionary's own rule.
        result->setObject(item.get(), std::move(key));
    }
}

// The same loop as dict() without the keys: each start tag begins an item, and items keep the
// order of the document.
RefPtr<Ref> PlistParser::array(const StartTag& tag, int depth)
{
    auto result = make<ValueArray>();
    if (tag.empty) {
        return result;
    }
    for (;;) {
        const Next next = this->next(tag);
        if (next == Next::Error) {
            return nullptr;
        }
        if (next == Next::EndTag) {
            return endTag(tag) ? result : nullptr;
        }
        StartTag itemTag;
        if (!startTag(itemTag)) {
            return nullptr;
        }
        const RefPtr<Ref> item = value(itemTag, depth + 1);
        if (!item) {
            return nullptr;
        }
        result->addObject(item.get());
    }
}

// Appends the content of an element to out and consumes its end tag. Plain bytes are copied in
// runs, from run to the next stop byte. For "a", a reference to '<' and "b", it appends "a", lets
// reference() add the '<', then appends "b" at the end tag. Blanks are kept, unlike between
// elements.
bool PlistParser::text(const StartTag& tag, std::string& out)
{
    if (tag.empty) {
        return true;
    }
    const char* run = p_;
    for (;;) {
        while (p_ < end_ && !kTextStop[static_cast<unsigned char>(*p_)]) {
            ++p_;
        }
        if (p_ == end_) {
            return failUnclosed(tag);
        }
        // Done before the stop byte is handled, because each branch below may append to out itself
        // and the order of the text would be lost.
        out.append(run, p_);
        const char c = *p_;
        if (c == '<') {
            if (p_ + 1 < end_ && p_[1] == '/') {
                return endTag(tag);
            }
            // A comment adds nothing and does not split the text: "ab", a comment and "cd" give
            // "abcd".
            if (startsWith(kCommentOpen)) {
                if (!skipComment()) {
                    return false;
                }
            } else if (startsWith("<?")) {
                if (!skipInstruction()) {
                    return false;
                }
            } else if (startsWith(kCdataOpen)) {
                // Inside the section '<' and '&' are plain characters, so it is searched for its
                // end and not scanned for stop bytes; only its line ends are changed.
                const char* const content = p_ + kCdataOpen.size();
                const std::size_t close =
                    std::string_view(content, static_cast<std::size_t>(end_ - content)).find("]]>");
                if (close == std::string_view::npos) {
                    return fail(p_, "an unclosed CDATA section");
                }
                appendWithLineFeeds(out, content, content + close);
                p_ = content + close + 3;
            } else {
                return fail(p_, "an element inside " + quoted(tag.name));
            }
        } else if (c == '&') {
            if (!reference(out)) {
                return false;
            }
        } else {
            out += '\n'; // a carriage return
            ++p_;
            if (p_ < end_ && *p_ == '\n') {
                ++p_;
            }
        }
        // Each branch that gets here has moved p_ past what it handled, so the next run starts
        // behind it and no byte is copied twice.
        run = p_;
    }
}

// Accepts the empty form or a start and end tag with only layout between them; text in there is
// refused by next().
bool PlistParser::nothing(const StartTag& tag)
{
    if (tag.empty) {
        return true;
    }
    const Next next = this->next(tag);
    if (next == Next::Error) {
        return false;
    }
    if (next == Next::StartTag) {
        return fail(p_, "an element inside " + quoted(tag.name));
    }
    return endTag(tag);
}

// ---------------------------------------------------------------------------------------------
// Markup

PlistParser::Next PlistParser::next(const StartTag& parent)
{
    for (;;) {
        while (p_ < end_ && isBlank(*p_)) {
            ++p_;
        }
        if (p_ == end_) {
            failUnclosed(parent);
            return Next::Error;
        }
        if (*p_ != '<') {
            fail(p_, "text inside " + quoted(parent.name));
            return Next::Error;
        }
        // A '<' as the very last byte yields a NUL here and is reported as a start tag; startTag()
        // then finds no name and refuses it, without a read past the end.
        const char c = p_ + 1 < end_ ? p_[1] : '\0';
        if (c == '/') {
            return Next::EndTag;
        }
        if (c == '?') {
            if (!skipInstruction()) {
                return Next::Error;
            }
            continue;
        }
        if (c != '!') {
            return Next::StartTag;
        }
        if (startsWith(kCommentOpen)) {
            if (!skipComment()) {
                return Next::Error;
            }
            continue;
        }
        if (startsWith(kCdataOpen)) {
            // Character data like any other: blanks are layout, anything else is out of place.
            const char* const at = p_;
            const char* const content = p_ + kCdataOpen.size();
            const std::size_t close =
                std::string_view(content, static_cast<std::size_t>(end_ - content)).find("]]>");
            if (close == std::string_view::npos) {
                fail(at, "an unclosed CDATA section");
                return Next::Error;
            }
            if (!std::all_of(content, content + close, isBlank)) {
                fail(at, "text inside " + quoted(parent.name));
                return Next::Error;
            }
            p_ = content + close + 3;
            continue;
        }
        fail(p_, "unexpected markup inside " + quoted(parent.name));
        return Next::Error;
    }
}

// Needs p_ on a '<'. The name it stores is a view into the input, not a copy, so it stays usable
// after p_ has moved on.
bool PlistParser::startTag(StartTag& tag)
{
    tag.at = p_;
    const char* const name = ++p_;
    while (p_ < end_ && isNameByte(*p_)) {
        ++p_;
    }
    if (p_ == name) {
        // The bound comes first because name may equal end_. The '!' case is reached from
        // document(), for example by a second document type before the root.
        return fail(tag.at, name < end_ && *name == '!' ? "unexpected markup" : "a stray '<'");
    }
    // The byte table allows these characters anywhere in a name, so the rule that a name cannot
    // begin with one is applied here.
    if ((*name >= '0' && *name <= '9') || *name == '-' || *name == '.') {
        return fail(tag.at, "a stray '<'");
    }
    tag.name = std::string_view(name, static_cast<std::size_t>(p_ - name));
    if (p_ < end_ && *p_ == '>') { // no attributes: nearly every tag
        ++p_;
        tag.empty = false;
        return true;
    }
    return attributes(tag);
}

bool PlistParser::attributes(StartTag& tag)
{
    for (;;) {
        // Remembered to tell whether any blank was skipped: in a tag with b="1"c="2" the second
        // attribute starts exactly here and is refused.
        const char* const before = p_;
        while (p_ < end_ && isBlank(*p_)) {
            ++p_;
        }
        if (p_ == end_) {
            return fail(tag.at, "an unfinished tag " + quoted(tag.name));
        }
        if (*p_ == '>') {
            ++p_;
            tag.empty = false;
            return true;
        }
        if (*p_ == '/') {
            if (p_ + 1 < end_ && p_[1] == '>') {
                p_ += 2;
                tag.empty = true;
                return true;
            }
            return fail(p_, "a stray '/' in the tag " + quoted(tag.name));
        }
        const char* const attribute = p_;
        while (p_ < end_ && isNameByte(*p_)) {
            ++p_;
        }
        // An attribute needs a name, and a blank between it and what comes before.
        if (p_ == attribute || attribute == before) {
            return fail(attribute, "a malformed tag " + quoted(tag.name));
        }
        while (p_ < end_ && isBlank(*p_)) {
            ++p_;
        }
        if (p_ == end_ || *p_ != '=') {
            return fail(attribute, "an attribute without a value in " + quoted(tag.name));
        }
        ++p_;
        while (p_ < end_ && isBlank(*p_)) {
            ++p_;
        }
        if (p_ == end_ || (*p_ != '"' && *p_ != '\'')) {
            return fail(attribute, "an attribute value without quotes in " + quoted(tag.name));
        }
        const char quote = *p_++;
        // Nothing reads attributes; their values are only checked for what makes them malformed.
        std::string ignored;
        for (;;) {
            // Only the quote that opened the value closes it, so an apostrophe may stand between
            // double quotes.
            while (p_ < end_ && *p_ != quote && *p_ != '<' && *p_ != '&') {
                ++p_;
            }
            if (p_ == end_) {
                return fail(attribute, "an unclosed attribute value in " + quoted(tag.name));
            }
            if (*p_ == quote) {
                ++p_;
                break;
            }
            if (*p_ == '<') {
                return fail(p_, "a '<' in an attribute value");
            }
            // Called for its checks alone: a stray '&' or an unknown entity makes the document
            // damaged here just as it does in text.
            if (!reference(ignored)) {
                return false;
            }
        }
    }
}

// Needs p_ on "</", which next() and text() have established, so stepping over two bytes stays
// within the input. Blanks are allowed between the name and '>'.
bool PlistParser::endTag(const StartTag& tag)
{
    const char* const at = p_;
    p_ += 2; // "</"
    const std::size_t size = tag.name.size();
    // The length is compared first so that memcmp never reads past the end. A longer name with the
    // same beginning passes this test but then meets a name byte where '>' is due, and falls
    // through to the failure.
    if (static_cast<std::size_t>(end_ - p_) >= size && std::memcmp(p_, tag.name.data(), size) == 0) {
        p_ += size;
        while (p_ < end_ && isBlank(*p_)) {
            ++p_;
        }
        if (p_ == end_) {
            return failUnclosed(tag);
        }
        if (*p_ == '>') { // only blanks were skipped, so the name ended where it should
            ++p_;
            return true;
        }
    }
    // Read again from the start, as p_ may have moved by now. With fail() adding its own line, the
    // message names both ends: where the element was opened and where the wrong end tag stands.
    const char* name = at + 2;
    const char* nameEnd = name;
    while (nameEnd < end_ && isNameByte(*nameEnd)) {
        ++nameEnd;
    }
    return fail(at, "</" + std::string(name, nameEnd) + "> ends the " + quoted(tag.name) + " of line " +
                        std::to_string(lineOf(tag.at)));
}

// Decodes one reference, p_ being on its '&', and appends the character to out. On success p_ is
// behind the semicolon.
bool PlistParser::reference(std::string& out)
{
    const char* const at = p_;
    const char* const name = p_ + 1;
    const char* semicolon = name;
    // Stops at the first byte that cannot belong to a reference, so the '&' in "a & b" is refused
    // on the spot and no distant semicolon is taken for its end.
    while (semicolon < end_ && (isNameByte(*semicolon) || *semicolon == '#')) {
        ++semicolon;
    }
    if (semicolon == end_ || *semicolon != ';' || semicolon == name) {
        return fail(at, "a stray '&'");
    }
    const std::string_view entity(name, static_cast<std::size_t>(semicolon - name));
    p_ = semicolon + 1;
    if (entity == "lt") {
        out += '<';
    } else if (entity == "gt") {
        out += '>';
    } else if (entity == "amp") {
        out += '&';
    } else if (entity == "quot") {
        out += '"';
    } else if (entity == "apos") {
        out += '\'';
    } else if (entity[0] == '#') {
        // The entity "#x41" gives the digits "41" in base 16, thus 4 * 16 + 1 = 65, an 'A'; "#65"
        // gives the same in base 10. A capital X is not taken as the hexadecimal mark and fails as
        // a decimal digit.
        const bool hex = entity.size() > 1 && entity[1] == 'x';
        const std::string_view digits = entity.substr(hex ? 2 : 1);
        const int base = hex ? 16 : 10;
        std::uint32_t code = 0;
        for (const char c : digits) {
            const int digit = digitValue(c, base);
            // Tested after every digit, not once at the end: code is then at most 0x10FFFF before
            // the next multiplication, and 0x10FFFF * 16 + 15 fits easily in 32 bits. However many
            // digits follow, it cannot wrap round to a valid value.
            if (digit < 0 || (code = code * static_cast<std::uint32_t>(base) +
                                     static_cast<std::uint32_t>(digit)) > 0x10FFFF) {
                return fail(at, "an invalid character reference &" + std::string(entity) + ";");
            }
        }
        // No NUL and no half of a UTF-16 pair: neither is a character a document may hold.
        if (digits.empty() || code == 0 || (code >= 0xD800 && code <= 0xDFFF)) {
            return fail(at, "an invalid character reference &" + std::string(entity) + ";");
        }
        appendUtf8(out, code);
    } else {
        return fail(at, "an unknown entity &" + std::string(entity) + ";");
    }
    return true;
}

bool PlistParser::skipComment()
{
    // The search starts behind the opening mark, so its own two dashes cannot serve as part of the
    // closing one.
    const char* const from = p_ + kCommentOpen.size();
    const std::size_t close = std::string_view(from, static_cast<std::size_t>(end_ - from)).find("-->");
    if (close == std::string_view::npos) {
        return fail(p_, "an unclosed comment");
    }
    p_ = from + close + 3;
    return true;
}

bool PlistParser::skipInstruction()
{
    const char* const from = p_ + 2;
    const std::size_t close = std::string_view(from, static_cast<std::size_t>(end_ - from)).find("?>");
    if (close == std::string_view::npos) {
        return fail(p_, "an unclosed processing instruction");
    }
    p_ = from + close + 2;
    return true;
}

// Either form: a real document type, perhaps with an internal subset in brackets, or the one
// our writer prints as an element, which ends in "/>".
bool PlistParser::skipDocumentType()
{
    const char* const at = p_;
    p_ += kDocTypeOpen.size();
    bool subset = false;
    while (p_ < end_) {
        const char c = *p_;
        // A quoted text is skipped whole, since a '>' or a bracket inside it must not end the
        // document type or its subset.
        if (c == '"' || c == '\'') {
            const void* close = std::memchr(p_ + 1, c, static_cast<std::size_t>(end_ - p_ - 1));
            if (!close) {
                break;
            }
            p_ = static_cast<const char*>(close) + 1;
        } else if (subset && startsWith(kCommentOpen)) {
            if (!skipComment()) {
                return false;
            }
        } else {
            ++p_;
            if (c == '[') {
                subset = true;
            } else if (c == ']') {
                subset = false;
            } else if (c == '>' && !subset) {
                return true;
            }
        }
    }
    return fail(at, "an unclosed document type");
}

// Skips what may stand around the root element and stops at the first thing that is something
// else, or at the end of the input. That is a success here; document() judges what it finds there.
bool PlistParser::skipMisc(bool inProlog)
{
    bool docType = false;
    for (;;) {
        while (p_ < end_ && isBlank(*p_)) {
            ++p_;
        }
        if (startsWith(kCommentOpen)) {
            if (!skipComment()) {
                return false;
            }
        } else if (startsWith("<?")) {
            if (!skipInstruction()) {
                return false;
            }
        } else if (inProlog && !docType && startsWith(kDocTypeOpen)) {
            docType = true;
            if (!skipDocumentType()) {
                return false;
            }
        } else {
            return true;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Failures

bool PlistParser::fail(const char* at, const std::string& what)
{
    status_ = PlistStatus::Damaged;
    message_ = what + " on line " + std::to_string(lineOf(at));
    return false;
}

// Points at the start tag, since the end of the input, where the lack is noticed, says little
// about which element is open.
bool PlistParser::failUnclosed(const StartTag& tag)
{
    return fail(tag.at, quoted(tag.name) + " is never closed");
}

// Counts line feeds from the start of the input, so the first line is 1. Scanning costs time only
// when a message is made, and the parser need not count lines as it goes.
int PlistParser::lineOf(const char* at) const
{
    return 1 + static_cast<int>(std::count(begin_, std::min(at, end_), '\n'));
}

} // namespace engine
