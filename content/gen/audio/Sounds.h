#pragma once
// Sounds: synthesized interface effects (WAV), the four wardrobe jingles and the looping title
// music (MP3, encoded with libmp3lame), and a voice for every speaker and expression the
// dialogue scripts use (espeak-ng, a pitch per speaker).
// makeSounds runs the music, the short sounds and the voices on three threads (the speech
// synthesiser keeps global state, so all voices share one) and writes every file from the
// calling thread. Throws std::runtime_error with a line saying what is wrong.
#include "content/gen/common/Manifest.h"
#include "content/gen/common/Output.h"

namespace content {

void makeSounds(const Manifest& manifest, Output& out);

} // namespace content
