/*
 * Holds one generator for the whole process, seeded from the system on first use and reset in full
 * by seedRandom().
 */
#include "platform/base/Random.h"

#include <random>

namespace engine {

namespace {

// xoshiro128**: small, fast and good enough for game draws; state seeded through splitmix64.
struct Xoshiro128 {
    std::uint32_t s[4] = {};

    // k must stay within 1 to 31: at 0 the right shift would be by 32, which is undefined.
    static std::uint32_t rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

    void seed(std::uint64_t value)
    {
        // All four words are rewritten, so the same seed gives the same sequence whatever was
        // drawn before.
        for (std::uint32_t& word : s) {
            value += 0x9e3779b97f4a7c15ULL;
            std::uint64_t z = value;
            z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
            z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
            word = static_cast<std::uint32_t>((z ^ (z >> 31)) >> 16);
        }
        // From an all-zero state next() would return 0 for ever, since its steps turn zeros into
        // zeros.
        if ((s[0] | s[1] | s[2] | s[3]) == 0) {
            s[0] = 1;
        }
    }

    std::uint32_t next()
    {
        const std::uint32_t result = rotl(s[1] * 5, 7) * 9;
        const std::uint32_t t = s[1] << 9;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = rotl(s[3], 11);
        return result;
    }
};

Xoshiro128& generator()
{
    static Xoshiro128 g = [] {
        Xoshiro128 seeded;
        std::random_device device;
        seeded.seed((static_cast<std::uint64_t>(device()) << 32) ^ device());
        return seeded;
    }();
    return g;
}

} // namespace

std::uint32_t random32()
{
    return generator().next();
}

void seedRandom(std::uint64_t seed)
{
    generator().seed(seed);
}

} // namespace engine
