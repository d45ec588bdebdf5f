#pragma once
// DataFiles: the pristine data files the game copies into its writable folder at first start,
// and the two tables it reads from its assets, built from the manifest as value trees in the
// shape the data store reads and written with the engine's property-list writer:
//   defaultclothes.plist       the catalogue: category id -> clothes id -> entry
//   defaultclothesbuyed.plist  the starter wardrobe: "buyedArray"
//   defaulttasks.plist         the 101 task records with their dialogues
//   defaultgrading.plist       per task key, the grade letter of every item that matters
//   defaultnotsale.plist       the award-only accessories: task prizes and the random pool
//   defaultachievement.plist, defaultfgrading.plist   empty
//   zh.plist                   the shop's two words;  tucao.plist   the cat's remarks
// Keys keep the manifest's order, which the game relies on (price ties, the random pool).
// Values are held by RefPtr, not auto-released: the generator has no frame loop to drain a pool.
#include "content/gen/common/Manifest.h"
#include "content/gen/common/Output.h"
#include "content/gen/common/Placements.h"
#include "platform/base/RefPtr.h"
#include "platform/base/ValueDict.h"

#include <string>
#include <vector>

namespace content {

using DictPtr = engine::RefPtr<engine::ValueDict>;

// Stand-in positions for a manifest whose pictures are not drawn yet: one per category, so the
// data files can be made and read before the clothes exist.
Placements standInPlacements(const Manifest& manifest);

// Problems with the placements: items without one, and items the game draws at fixed points
// (hair 1055, the content update's T-shirts) placed elsewhere.
std::vector<std::string> checkPlacements(const Manifest& manifest, const Placements& placements);

std::string formatScale(float scale); // "1.0", "0.85"
std::string taskKey(int index);       // "task01" .. "task09", "task10" .. "task101"

DictPtr buildCatalogue(const Manifest& manifest, const Placements& placements);
DictPtr buildOwnership(const Manifest& manifest);
DictPtr buildTasks(const Manifest& manifest);
DictPtr buildGrading(const Manifest& manifest);
DictPtr buildNotSale(const Manifest& manifest);
DictPtr buildLanguage();
DictPtr buildRemarks();

// All of the above, written into `out`.
void writeDataFiles(const Manifest& manifest, const Placements& placements, Output& out);

} // namespace content
