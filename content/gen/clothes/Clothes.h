#pragma once
// The heroine and her clothes, in one body geometry: the body, the closed eyes and the base
// T-shirt; for every item its worn pictures, its card picture and its icon frame in the icon
// sheet of its category; the other characters (portraits for the dialogue sheet, the cat's
// moods, the heroine's and the sister's pictures). Returns where every item lands.
#include "content/gen/common/Manifest.h"
#include "content/gen/common/Output.h"
#include "content/gen/common/Placements.h"

namespace content {

Placements drawClothes(const Manifest& manifest, Output& out);
void drawCharacters(const Manifest& manifest, Output& out);

} // namespace content
