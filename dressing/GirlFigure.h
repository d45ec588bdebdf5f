#pragma once
// GirlFigure: the heroine as a stack of sprites in one container, dressed by the outfit rules
// (OutfitRules.h). Two kinds:
//   - the dressing room's girl: her body, a pair of closed eyes for blinking, a plain base
//     T-shirt, and for each category a main sprite (tagged with the category's tag) and the
//     sprites of the parts that lie behind the body, added in the order the rules give (it
//     breaks ties of equal depth); she starts in hair 1055 and the base T-shirt, and dress()
//     puts items on and takes them off;
//   - a small figure of a saved outfit: the body and each item's pictures at the depths of a
//     stacking policy, fixed once built (the verdict's figure).
// The container is an empty sprite; the screen places, scales and moves it. Main thread only.
#include "dressing/ClothesEntry.h"
#include "dressing/OutfitRules.h"

#include "platform/base/ValueDict.h"
#include "platform/scene/Sprite.h"

#include <array>
#include <string>

class GirlFigure : public engine::Sprite {
public:
    // The dressing room's girl. A design point (x, y) of the 640x960 design lands at
    // (scale x, height - scale y) in the container, and every sprite is scaled by `scale`.
    static GirlFigure* createForDressingRoom(float scale, float height);
    // A small figure wearing `outfit` (category id -> clothes id, as a task stores it) stacked by
    // `policy`, in the container's own unscaled coordinates: a design point (x, y) lands at
    // (x, height - y). Items the catalogue lacks are left out (logged).
    static GirlFigure* createWithOutfit(const engine::ValueDict* outfit, OutfitRules::Stacking policy,
                                        float height);
    std::string typeName() const override { return "GirlFigure"; }

    // Dressing room: loads the item's pictures into the sprites of its category and shows them
    // when `worn` (else takes the item off), puts the main sprite at the item's depth, takes off
    // what the category excludes and hides the back parts the item does not have. The hair
    // never comes off. The base T-shirt is the screen's to show (showBaseTshirt).
    void dress(const ClothesEntry& item, bool worn);
    // Everything off but the hair, the base T-shirt on.
    void undress();
    void showBaseTshirt(bool shown);

    // The sprites (dressing room). The main sprite of a category is its child of that tag.
    engine::Sprite* getMainSprite(int tag) const;
    engine::Sprite* getSecondPart(int tag) const; // none for top, bottom and socks
    engine::Sprite* getDressThirdPart() const { return dressThird_; }
    engine::Sprite* getBody() const { return body_; }
    engine::Sprite* getClosedEyes() const { return closedEyes_; }
    engine::Sprite* getBaseTshirt() const { return baseTshirt_; }

private:
    void buildDressingRoom();
    void addOutfit(const engine::ValueDict* outfit, OutfitRules::Stacking policy);
    // A child sprite of the picture (an empty one when it is none or missing), hung by `anchor`
    // at the design point.
    engine::Sprite* addPicture(const std::string& picture, const engine::Vec2& anchor,
                               const OutfitRules::DesignPoint& at, bool visible, int tag, int z);
    engine::Vec2 place(const engine::Vec2& design) const
    {
        return {scale_ * design.x, height_ - scale_ * design.y};
    }
    void hideBackParts(int tag);

    float scale_ = 1;
    float height_ = 0;
    // Children: the container holds them.
    engine::Sprite* body_ = nullptr;
    engine::Sprite* closedEyes_ = nullptr;
    engine::Sprite* baseTshirt_ = nullptr;
    std::array<engine::Sprite*, 9> secondParts_{}; // by tag
    engine::Sprite* dressThird_ = nullptr;
};
