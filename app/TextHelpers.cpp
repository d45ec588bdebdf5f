/*
 * Small conversions between C strings, engine text values and arrays, with no state of their own.
 * Apart from the formatter, they accept null for the value they examine and answer with an empty
 * result, false or null.
 */
#include "app/TextHelpers.h"

#include "platform/base/StringFormat.h"

#include <cstdarg>
#include <cstring>

const char* StringWithFormat(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = engine::formatStringV(format, args);
    va_end(args);
    return engine::ValueString::create(std::move(text))->getCString();
}

engine::ValueArray* componentsSeparatedByString(const engine::ValueString* text, char separator)
{
    engine::ValueArray* pieces = engine::ValueArray::create();
    if (!text) {
        return pieces;
    }
    const std::string& bytes = text->getString();
    std::size_t start = 0;
    // In ",a,,b" the separator at 0 only moves start to 1; the one at 2 yields "a", the one at 3
    // an empty piece, and "b" is left for the tail.
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != separator) {
            continue;
        }
        if (i > 0) {
            pieces->addObject(engine::ValueString::create(bytes.substr(start, i - start)));
        }
        start = i + 1;
    }
    // After a trailing separator start equals the size, so no tail is added; empty text yields no
    // pieces for the same reason.
    if (start < bytes.size()) {
        pieces->addObject(engine::ValueString::create(bytes.substr(start)));
    }
    return pieces;
}

bool containsString(const engine::ValueArray* array, const engine::ValueString* text)
{
    if (!array || !text) {
        return false;
    }
    for (const engine::RefPtr<engine::Ref>& item : *array) {
        if (text->isEqual(item.get())) {
            return true;
        }
    }
    return false;
}

bool hasPrefix(const engine::ValueString* text, const std::string& prefix)
{
    // A null text gives false, even for the empty prefix.
    return text && text->getString().starts_with(prefix);
}

engine::ValueString* substringToIndex(const char* text, std::size_t n)
{
    if (!text) {
        return engine::ValueString::create("");
    }
    // strnlen looks at no more than n bytes, so the text needs no terminator within them. As n
    // counts bytes, a cut can fall inside a multi-byte character.
    return engine::ValueString::create(std::string(text, strnlen(text, n)));
}

engine::ValueInt* getInteger(engine::Ref* value)
{
    if (auto* number = dynamic_cast<engine::ValueInt*>(value)) {
        return number;
    }
    if (const auto* text = dynamic_cast<const engine::ValueString*>(value)) {
        return engine::ValueInt::create(text->intValue());
    }
    return nullptr;
}
