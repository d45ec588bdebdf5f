#pragma once
// The random source behind the game's draws: random32() gives an unsigned 32-bit value, like
// arc4random. It is seeded from the system at start; seedRandom() makes a run reproducible
// (the desktop program's --seed, and tests). Main thread only.
#include <cstdint>

namespace engine {

std::uint32_t random32();
void seedRandom(std::uint64_t seed);

} // namespace engine
