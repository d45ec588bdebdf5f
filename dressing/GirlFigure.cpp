/*
 * Builds the girl out of child sprites and changes what they show. The dressing room's girl gets
 * her sprites once, in the order of kGirlSprites; dress() then swaps textures, visibility,
 * position and depth on those same sprites. A saved outfit's figure gets the body and the pictures
 * its items need, and is not changed afterwards. Both kinds go through addPicture(), which reads
 * scale_ and height_, so the factories set those before they build. Whether a main sprite is
 * visible is the record of what is worn, and MainLayer reads it back.
 */
#include "dressing/GirlFigure.h"

#include "dressing/ClothesPictures.h"
#include "platform/base/Log.h"
#include "platform/base/ValueString.h"
#include "platform/render/TextureCache.h"

namespace {

const engine::Vec2 kTopLeft{0, 1};
const engine::Vec2 kTopRight{1, 1};

engine::Vec2 designOf(const OutfitRules::DesignPoint& point)
{
    return {float(point.x), float(point.y)};
}

// Gives the sprite the whole of the named picture; a missing picture (logged by the cache)
// leaves the sprite showing nothing rather than the garment it showed before.
void setWholeImage(engine::Sprite* sprite, const std::string& picture)
{
    engine::Texture* texture = engine::TextureCache::shared().addImage(picture);
    sprite->setTexture(texture);
    // The rectangle is set anew because garments differ in size: a 200x300 picture after a 120x80
    // one would otherwise be cut to the older size.
    const engine::Size size = texture ? texture->contentSize() : engine::Size();
    sprite->setTextureRect(engine::Rect(0, 0, size.width, size.height));
}

} // namespace

GirlFigure* GirlFigure::createForDressingRoom(float scale, float height)
{
    GirlFigure* girl = engine::createWithInit<GirlFigure>();
    if (girl) {
        // Scale and height go in before the build, because place() needs them for each sprite:
        // with scale 0.5 and height 480 the design point (200, 100) lands at (100, 430).
        girl->scale_ = scale;
        girl->height_ = height;
        girl->buildDressingRoom();
    }
    return girl;
}

GirlFigure* GirlFigure::createWithOutfit(const engine::ValueDict* outfit, OutfitRules::Stacking policy,
                                         float height)
{
    GirlFigure* girl = engine::createWithInit<GirlFigure>();
    if (girl) {
        // scale_ keeps its default of 1 here. A null outfit gives the bare body.
        girl->height_ = height;
        girl->addOutfit(outfit, policy);
    }
    return girl;
}

engine::Sprite* GirlFigure::addPicture(const std::string& picture, const engine::Vec2& anchor,
                                       const OutfitRules::DesignPoint& at, bool visible, int tag, int z)
{
    engine::Sprite* sprite = picture.empty() ? nullptr : engine::Sprite::create(picture);
    if (!sprite) {
        sprite = engine::Sprite::create(); // the stack keeps its shape without its art
    }
    sprite->setAnchorPoint(anchor);
    // A sprite that waits empty is not placed yet; dress() positions it together with its first
    // picture.
    if (!picture.empty()) {
        sprite->setPosition(place(designOf(at)));
    }
    sprite->setScale(scale_);
    sprite->setVisible(visible);
    addChild(sprite, z, tag);
    return sprite;
}

void GirlFigure::buildDressingRoom()
{
    using OutfitRules::Piece;
    constexpr int none = engine::kNodeTagInvalid;
    for (const OutfitRules::GirlSprite& piece : OutfitRules::kGirlSprites) {
        switch (piece.piece) {
        case Piece::Body:
            body_ = addPicture(OutfitRules::kBodyPicture, kTopLeft, OutfitRules::kBodyAt, true, none,
                               OutfitRules::kBodyDepth);
            break;
        case Piece::ClosedEyes:
            closedEyes_ = addPicture(OutfitRules::kClosedEyesPicture, kTopRight, OutfitRules::kClosedEyesAt,
                                     false, none, OutfitRules::kBodyDepth);
            break;
        case Piece::BaseTshirt:
            baseTshirt_ = addPicture(OutfitRules::kBaseTshirtPicture, kTopRight, OutfitRules::kBaseTshirtAt,
                                     true, none, OutfitRules::kBaseTshirtDepth);
            break;
        case Piece::Clothes: {
            // No item is known yet, so the depth is asked for with an empty id; dress() asks again
            // with the real one for the categories that isReorderedOnChange() names.
            const int z =
                OutfitRules::depthOf(OutfitRules::Stacking::DressingRoom, piece.tag, "", piece.part);
            // The tag goes to the main part alone, since getMainSprite() searches by it; a back
            // part with the same tag could be returned in its place.
            const int tag = piece.part == 1 ? piece.tag : none;
            // She starts in the default hair; every other category's sprites wait empty.
            const bool hair = piece.tag == ClothesTagHair;
            const std::string picture =
                hair ? ClothesPictures::worn(ClothesCategory::kDefaultHair, 2, piece.part) : "";
            engine::Sprite* sprite =
                addPicture(picture, kTopRight, OutfitRules::kDefaultHairAt, hair, tag, z);
            // Back parts are reached through pointers instead. The array is indexed by tag, so a
            // tag with a second part must stay below 9, and there is a single slot for a third
            // part, the dress's.
            if (piece.part == 2) {
                secondParts_[std::size_t(piece.tag)] = sprite;
            } else if (piece.part == 3) {
                dressThird_ = sprite;
            }
            break;
        }
        }
    }
}

void GirlFigure::addOutfit(const engine::ValueDict* outfit, OutfitRules::Stacking policy)
{
    addPicture(OutfitRules::kBodyPicture, kTopLeft, OutfitRules::kBodyAt, true, engine::kNodeTagInvalid,
               OutfitRules::kBodyDepth);
    if (!outfit) {
        return;
    }
    for (const engine::ValueDict::Entry& worn : *outfit) {
        // A value that is no string, or a key that gives tag 0, drops just this entry; the rest of
        // the outfit is still drawn.
        const auto* id = dynamic_cast<const engine::ValueString*>(worn.value.get());
        const int tag = ClothesCategory::tagOfId(worn.key);
        const std::optional<ClothesEntry> item =
            id ? ClothesEntry::find(id->getString(), "FIGURE") : std::nullopt;
        if (!item || !tag) {
            engine::log("FIGURE: \"%s\" holds no clothes the catalogue knows; left out", worn.key.c_str());
            continue;
        }
        const OutfitRules::DesignPoint at{int(item->position.x), int(item->position.y)};
        const int shown = OutfitRules::partsShown(policy, tag, item->parts);
        for (int part = 1; part <= shown; ++part) {
            addPicture(item->wornPicture(part), kTopRight, at, true,
                       part == 1 ? tag : engine::kNodeTagInvalid,
                       OutfitRules::depthOf(policy, tag, item->id, part));
        }
    }
}

engine::Sprite* GirlFigure::getMainSprite(int tag) const
{
    return dynamic_cast<engine::Sprite*>(getChildByTag(tag));
}

engine::Sprite* GirlFigure::getSecondPart(int tag) const
{
    // The tag is checked before it indexes the array. A small figure fills no entries, so it gives
    // null for a valid tag too.
    return ClothesCategory::isTag(tag) ? secondParts_[std::size_t(tag)] : nullptr;
}

void GirlFigure::hideBackParts(int tag)
{
    if (engine::Sprite* second = getSecondPart(tag)) {
        second->setVisible(false);
    }
    if (tag == ClothesTagDress && dressThird_) {
        dressThird_->setVisible(false);
    }
}

void GirlFigure::dress(const ClothesEntry& item, bool worn)
{
    const int tag = item.tag;
    engine::Sprite* mainSprite = getMainSprite(tag);
    // With no sprite for the category, as on a small figure that lacks it, nothing changes.
    if (!mainSprite) {
        return;
    }
    const engine::Vec2 at = place(item.position);
    auto dressUp = [&](engine::Sprite* sprite, int part, bool visible) {
        // The picture is loaded even when the item is being taken off; only this flag differs.
        sprite->setVisible(visible);
        setWholeImage(sprite, item.wornPicture(part));
        sprite->setPosition(at);
        sprite->setScale(scale_);
    };

    const bool neverOff = tag == OutfitRules::kNeverOff;
    dressUp(mainSprite, 1, worn || neverOff);
    if (OutfitRules::isReorderedOnChange(tag)) {
        reorderChild(mainSprite, OutfitRules::depthOf(OutfitRules::Stacking::DressingRoom, tag, item.id, 1));
    }
    // An excluded category loses its main and back sprites together, or the back of a hidden
    // garment would still show behind the body.
    for (int other = ClothesCategory::kFirstTag; other <= ClothesCategory::kLastTag; ++other) {
        if (OutfitRules::excludes(tag, other)) {
            getMainSprite(other)->setVisible(false);
            hideBackParts(other);
        }
    }
    // The previous item's back parts go first: when a one-part item follows a two-part one,
    // nothing below touches the second sprite, and it would stay visible.
    hideBackParts(tag);

    const int shown = OutfitRules::partsShown(OutfitRules::Stacking::DressingRoom, tag, item.parts);
    // partsShown() must answer 2 or more just for categories that have a second sprite.
    if (shown >= 2) {
        dressUp(getSecondPart(tag), 2, worn || neverOff);
    }
    // The third picture belongs to dresses, which do come off, so the hair's exception is not
    // needed here.
    if (shown >= 3) {
        dressUp(dressThird_, 3, worn);
    }
}

void GirlFigure::undress()
{
    showBaseTshirt(true);
    for (int tag = ClothesCategory::kFirstTag; tag <= ClothesCategory::kLastTag; ++tag) {
        // Sprites are hidden but keep their pictures; MainLayer::getMatchDic() later finds them
        // hidden and drops their entries from the outfit.
        if (tag != OutfitRules::kNeverOff) {
            getMainSprite(tag)->setVisible(false);
            hideBackParts(tag);
        }
    }
}

void GirlFigure::showBaseTshirt(bool shown)
{
    // A small figure has no base T-shirt, so the call does nothing there.
    if (baseTshirt_) {
        baseTshirt_->setVisible(shown);
    }
}
