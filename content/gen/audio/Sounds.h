#pragma once
// Sounds and fonts: synthesized interface effects (WAV), the four wardrobe jingles and the
// looping title music (MP3, encoded with libmp3lame), a voice for every speaker and
// expression the dialogue scripts use (espeak-ng, a pitch per speaker), and the font table
// "fonts.txt" with the font files it names, copied from the system's Debian fonts.
#include "content/gen/Manifest.h"
#include "content/gen/Output.h"

namespace content {

void makeSounds(const Manifest& manifest, Output& out);
void installFonts(Output& out);

// The voice file of a dialogue line ("voicedamiao2.wav"), or "" when the line has no voice
// (speakers whose name starts with 学校). The same rule the task dialogue uses.
std::string voiceFileFor(const DialogueLine& line);

} // namespace content
