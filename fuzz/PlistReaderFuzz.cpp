// Any bytes given to the property-list reader: it answers a tree or a failure with a reason,
// never crashes, never reads past its input, and what it refuses it refuses with a message.
#include "platform/base/AutoreleasePool.h"
#include "platform/io/PlistReader.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const engine::PlistResult result =
        engine::PlistReader::readText(std::string_view(reinterpret_cast<const char*>(data), size));
    // Never without a tree (an empty one on failure), and a failure says why.
    if (!result.dict || (!result.ok() && (result.message.empty() || result.dict->count() != 0))) {
        std::abort();
    }
    engine::drainAutoreleasePool();
    return 0;
}
