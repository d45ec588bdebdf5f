#pragma once
// Effects: the interface sounds, each synthesised from scratch with its own character:
//   anjianyin.wav     a button that changes screen: a soft, rounded pop
//   huadongyin.wav    sliding and page turns: a soft swish of drawn silk
//   camera_click.wav  the camera: a two-stage shutter
//   jinbi.wav         coins: a bright two-note ding
//   yichuanjian.wav   a hanger tapped in the wardrobe: a light wooden clack
//   yichuhuadong.wav  the wardrobe rack sliding: a fabric rustle over a rolling rail
// All mono at 44100 Hz, a fraction of a second, starting and ending at zero.
#include "content/gen/audio/Pcm.h"

#include <string>
#include <vector>

namespace content {

inline constexpr int kEffectRate = 44100;

const std::vector<std::string>& effectNames();
Pcm makeEffect(const std::string& name); // throws std::invalid_argument for an unknown name

} // namespace content
