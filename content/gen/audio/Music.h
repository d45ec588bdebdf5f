#pragma once
// Music: the composed pieces. The title tune "lanlan.mp3" is a 24-bar loop in C major at 120
// beats a minute (48 s: A, B, A' of eight bars, the last bar turning back to the first), with
// a soft square lead, celesta, plucked bass, off-beat keys and light percussion; its loop point
// is a bar line and the sound is periodic across it. The four wardrobe jingles are short
// cheerful motifs, each in its own key and colour. Pure functions of nothing: deterministic.
#include "content/gen/audio/Pcm.h"

namespace content {

inline constexpr int kMusicRate = 44100;
inline constexpr double kMusicBpm = 120;
inline constexpr int kMusicBars = 24;

Pcm makeTitleMusic();      // normalised, exactly kMusicBars bars long, loops seamlessly
Pcm makeJingle(int which); // 1 .. 4, about 1.5 s each, soft edges

} // namespace content
