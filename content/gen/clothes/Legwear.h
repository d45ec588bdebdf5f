#pragma once
// Shapes shared by what is worn on the legs and feet (socks, shoes, anklets).
#include "content/gen/clothes/Garment.h"

namespace content::garment {

// The foot's outline grown outwards by `grow` points all round.
Path footGrown(int side, double grow);

} // namespace content::garment
