#pragma once
// Sounds and fonts: synthesized interface effects (WAV), the four wardrobe jingles and the
// looping title music (MP3, encoded with libmp3lame), a voice for every speaker and
// expression the dialogue scripts use (espeak-ng, a pitch per speaker), and the font table
// "fonts.txt" with the font files it names, copied from the system's Debian fonts.
// makeSounds runs the music, the short sounds and the voices on three threads (the speech
// synthesiser keeps global state, so all voices share one) and writes every file from the
// calling thread. Both throw std::runtime_error with a line saying what is wrong.
#include "content/gen/common/Manifest.h"
#include "content/gen/common/Output.h"

namespace content {

void makeSounds(const Manifest& manifest, Output& out);
void installFonts(Output& out);

} // namespace content
