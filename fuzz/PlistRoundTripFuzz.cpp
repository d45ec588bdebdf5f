// Read, write, read again: whatever the reader accepts, the writer writes in a form the reader
// accepts again, holding the very values first read. Every data file of the game is rewritten
// this way at some save; a difference here is a player's text cut or changed by a save.
#include "platform/base/AutoreleasePool.h"
#include "platform/base/ValueArray.h"
#include "platform/base/ValueDict.h"
#include "platform/base/ValueInt.h"
#include "platform/base/ValueString.h"
#include "platform/io/PlistReader.h"
#include "platform/io/PlistWriter.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

bool sameValues(const engine::Ref* a, const engine::Ref* b)
{
    if (const auto* text = dynamic_cast<const engine::ValueString*>(a)) {
        const auto* other = dynamic_cast<const engine::ValueString*>(b);
        return other && other->getString() == text->getString();
    }
    if (const auto* number = dynamic_cast<const engine::ValueInt*>(a)) {
        const auto* other = dynamic_cast<const engine::ValueInt*>(b);
        return other && other->getValue() == number->getValue();
    }
    if (const auto* dict = dynamic_cast<const engine::ValueDict*>(a)) {
        const auto* other = dynamic_cast<const engine::ValueDict*>(b);
        if (!other || other->count() != dict->count()) {
            return false;
        }
        auto there = other->begin();
        for (const engine::ValueDict::Entry& entry : *dict) {
            if (entry.key != there->key || !sameValues(entry.value.get(), there->value.get())) {
                return false;
            }
            ++there;
        }
        return true;
    }
    if (const auto* array = dynamic_cast<const engine::ValueArray*>(a)) {
        const auto* other = dynamic_cast<const engine::ValueArray*>(b);
        if (!other || other->count() != array->count()) {
            return false;
        }
        for (std::size_t i = 0; i < array->count(); ++i) {
            if (!sameValues(array->objectAtIndex(i), other->objectAtIndex(i))) {
                return false;
            }
        }
        return true;
    }
    return a == b; // only two empty places are the same
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const engine::PlistResult first =
        engine::PlistReader::readText(std::string_view(reinterpret_cast<const char*>(data), size));
    if (first.ok()) {
        const std::string written = engine::PlistWriter::serialize(first.dict);
        const engine::PlistResult second = engine::PlistReader::readText(written);
        if (!second.ok()) {
            std::fprintf(stderr, "the writer's output is refused: %s\n", second.message.c_str());
            std::abort();
        }
        if (!sameValues(first.dict.get(), second.dict.get())) {
            std::fprintf(stderr, "a value changed between the first read and the second\n");
            std::abort();
        }
    }
    engine::drainAutoreleasePool();
    return 0;
}
