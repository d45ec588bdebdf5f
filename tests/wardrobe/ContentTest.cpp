// The generated content has every picture the wardrobe asks for: the furniture of its screens
// and dialogs, and for every item of the catalogue as the game runs it (the login T-shirts of
// the content update included) its icon in its category's sheet and its picture on the card.
#include "wardrobe/WardrobeFixture.h"

#include "app/RoomLayout.h"
#include "dressing/ClothesEntry.h"
#include "dressing/ClothesPictures.h"
#include "wardrobe/ClothesAction.h"
#include "wardrobe/NeedCoins.h"
#include "wardrobe/NoSacle.h"

#include "platform/io/FileUtils.h"
#include "platform/render/SpriteFrameCache.h"

#include <gmock/gmock.h>

class WardrobeContent : public wardrobetest::WardrobeFixture {};

TEST_F(WardrobeContent, EveryPictureTheWardrobeAsksForIsThere)
{
    using namespace WardrobeLayout;
    std::vector<std::string> pictures = {
        kMask.picture,
        kRack.picture,
        kHook.picture,
        kHangerPicture,
        kCoinBar.picture,
        Menu::kSister.picture,
        Page::kPagePlate.picture,
        Page::kPricePlate.picture,
        Page::kQuestionMark,
        Card::kCard.picture,
        ClothesAction::kPanelPicture,
        NeedCoins::kPanelPicture,
        NoSacle::kPanelPicture,
        RoomLayout::kBackButton.normal,
        RoomLayout::kBackButton.pressed,
    };
    pictures.insert(pictures.end(), kSwingFrames.begin(), kSwingFrames.end());
    pictures.insert(pictures.end(), Menu::kCategoryPictures.begin(), Menu::kCategoryPictures.end());
    std::vector<std::string> missing;
    for (const std::string& picture : pictures) {
        if (!engine::FileUtils::isFileExist(engine::FileUtils::shared().fullPathForFilename(picture))) {
            missing.push_back(picture);
        }
    }
    for (int position = 0; position < 8; ++position) {
        ASSERT_TRUE(
            engine::SpriteFrameCache::shared().addSpriteFramesWithFile(ClothesPictures::iconSheet(position + 1)));
        for (const std::string& id : idsOf(position)) {
            const ClothesEntry item = ClothesEntry::read(id, entry(id), "TEST");
            if (!engine::SpriteFrameCache::shared().spriteFrameByName(item.iconFrame())) {
                missing.push_back(item.iconFrame());
            }
            if (!engine::FileUtils::isFileExist(engine::FileUtils::shared().fullPathForFilename(item.cardPicture()))) {
                missing.push_back(item.cardPicture());
            }
        }
    }
    EXPECT_THAT(missing, testing::IsEmpty());
    EXPECT_NE(entry("4212"), nullptr) << "the catalogue as the game runs it";
}
