/*
 * Turns a catalogue dictionary into a plain ClothesEntry, replacing unusable fields with defaults
 * so that callers always get a drawable item from read. find looks the id up first and returns
 * nothing for an unknown one, whereas read accepts a null entry. The picture methods pass id and
 * parts to ClothesPictures, which holds the naming rules.
 */
#include "dressing/ClothesEntry.h"

#include "app/TextHelpers.h"
#include "data/DataFileKeys.h"
#include "data/DicManager.h"
#include "dressing/ClothesPictures.h"
#include "platform/base/Log.h"

namespace {

// "x,y" as a design point; none when either number is missing.
std::optional<engine::Vec2> pointOf(const engine::ValueString* text)
{
    // "12,-30" becomes the point (12, -30); "12" has no second field and gives none. Fields after
    // the second are ignored.
    const engine::ValueArray* fields = componentsSeparatedByString(text, ',');
    const auto* x = fields->objectAtIndexAs<engine::ValueString>(0);
    const auto* y = fields->objectAtIndexAs<engine::ValueString>(1);
    if (!x || !y) {
        return std::nullopt;
    }
    return engine::Vec2(x->floatValue(), y->floatValue());
}

} // namespace

ClothesEntry ClothesEntry::read(const std::string& id, const engine::ValueDict* entry, const char* subsystem)
{
    ClothesEntry item;
    item.id = id;
    // Taken from the id alone ("1055" gives 1), so the tag is set even when there is no catalogue
    // entry.
    item.tag = ClothesCategory::tagOfItem(id);
    if (!entry) {
        engine::log("%s: %s has no catalogue entry; drawn as one picture at the corner", subsystem,
                    id.c_str());
        return item;
    }
    const engine::ValueInt* parts = getInteger(entry->objectForKey(ClothesKeys::kParts));
    if (parts) {
        item.parts = parts->getValue();
    } else {
        engine::log("%s: %s has no \"%s\"; drawn as one picture", subsystem, id.c_str(), ClothesKeys::kParts);
    }
    if (const std::optional<engine::Vec2> at = pointOf(entry->stringForKey(ClothesKeys::kPosition))) {
        item.position = *at;
    } else {
        engine::log("%s: %s has no usable \"%s\"; drawn at the corner", subsystem, id.c_str(),
                    ClothesKeys::kPosition);
    }
    // Unlike the position above, a missing card position falls back to the default point without a
    // log line.
    item.cardPosition = pointOf(entry->stringForKey(ClothesKeys::kDesPosition)).value_or(engine::Vec2());
    if (const engine::ValueString* scale = entry->stringForKey(ClothesKeys::kScale)) {
        item.scale = scale->floatValue();
    }
    if (const engine::ValueString* price = entry->stringForKey(ClothesKeys::kPrice)) {
        item.price = price->getString();
    }
    const engine::ValueString* owned = entry->stringForKey(ClothesKeys::kHasBuy);
    // A missing text counts as not owned; a text other than kNo counts as owned.
    item.owned = owned && owned->getString() != ClothesKeys::kNo;
    if (const engine::ValueString* description = entry->stringForKey(ClothesKeys::kDescription)) {
        item.description = description->getString();
    }
    return item;
}

std::optional<ClothesEntry> ClothesEntry::find(const std::string& id, const char* subsystem)
{
    const engine::ValueDict* entry = DicManager::shareDicManager()->getFileDicByFileName(id);
    if (!entry) {
        return std::nullopt;
    }
    // The entry is known to exist here, so the fallback for a missing one in read is not reached
    // from find.
    return read(id, entry, subsystem);
}

bool ClothesEntry::isForSale() const
{
    // The price is compared as text, just as the catalogue writes it; no number is parsed.
    return price != ClothesKeys::kNotForSalePrice;
}

std::string ClothesEntry::wornPicture(int part) const
{
    // The part is passed on unchecked; the caller keeps it within 1 to parts.
    return ClothesPictures::worn(id, parts, part);
}

std::string ClothesEntry::iconFrame() const
{
    return ClothesPictures::iconFrame(id);
}

std::string ClothesEntry::cardPicture() const
{
    return ClothesPictures::card(id, parts);
}

bool ClothesEntry::hangsFromBottomOnCard() const
{
    return ClothesPictures::hangsFromBottomOnCard(id);
}
