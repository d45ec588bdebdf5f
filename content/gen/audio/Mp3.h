#pragma once
// Mp3: MPEG-1 layer III encoding with libmp3lame, constant bit rate, mono. The first frame is
// the LAME tag, which tells a decoder how many samples of encoder delay and padding to drop,
// so that a decoder that honours it (the game's, mpg123 through SDL_mixer) gives back exactly
// the samples that went in: a loop stays a loop. No ID3 tag, nothing that depends on time.
#include "content/gen/audio/Pcm.h"

#include <string>

namespace content {

std::string encodeMp3(const Pcm& pcm, int kbps); // throws std::runtime_error on failure

} // namespace content
