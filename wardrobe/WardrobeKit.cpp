/*
 * Supplies the helpers that build shared parts of the wardrobe screens and read the player's
 * balance. Screen rows get the layout scale here; mask rows get none, since they inherit it from
 * the mask sprite. Balance reads go through one check, wholeNumber(), so the label's text and the
 * numeric balance accept the same input.
 */
#include "wardrobe/WardrobeKit.h"

#include "app/LocalizedStrings.h"
#include "app/ScreenKit.h"
#include "data/DicManager.h"
#include "wardrobe/WardrobeLayout.h"

#include "platform/base/Log.h"

#include <cerrno>
#include <cstdlib>
#include <set>

namespace WardrobeKit {

engine::Sprite* addMask(engine::Node* parent, const Layout& layout)
{
    engine::Sprite* mask = ScreenKit::addPicture(parent, WardrobeLayout::kMask, layout);
    if (maskHeight(mask) <= 0) {
        engine::log("WARDROBE: the mask %s is missing; the rack hangs from the window's top",
                    WardrobeLayout::kMask.picture);
    }
    addInMask(mask, WardrobeLayout::kRack, maskHeight(mask));
    return mask;
}

float maskHeight(const engine::Sprite* mask)
{
    return mask ? mask->getContentSize().height : 0;
}

engine::Sprite* addInMask(engine::Node* node, const Placement::Picture& row, float maskH)
{
    engine::Sprite* sprite = engine::Sprite::create(row.picture);
    // An empty sprite stands in for a missing picture, so callers still get a node and the row's
    // tag still finds one.
    if (!sprite) {
        sprite = engine::Sprite::create();
    }
    sprite->setAnchorPoint(ScreenKit::anchorOf(row.anchor));
    // With a mask 960 high, the rack's y of 64 becomes 896, counted up from the mask's bottom
    // edge.
    sprite->setPosition(inMask(row.x, row.y, maskH));
    node->addChild(sprite, row.z, row.tag);
    return sprite;
}

engine::Label* addCoinBalance(engine::Node* screen, const Layout& layout)
{
    ScreenKit::addPicture(screen, WardrobeLayout::kCoinBar, layout);
    const Placement::Picture& row = WardrobeLayout::kCoinLabel;
    engine::Label* label =
        engine::Label::create(balanceText(), WardrobeLayout::kCoinFont, WardrobeLayout::kCoinFontSize);
    label->setColor({0, 0, 0});
    label->setAnchorPoint(ScreenKit::anchorOf(row.anchor));
    label->setPosition(ScreenKit::positionOf(row, layout));
    label->setScale(layout.sx, layout.sy);
    screen->addChild(label, row.z, row.tag);
    return label;
}

std::optional<long long> wholeNumber(const std::string& text)
{
    // Nineteen characters hold the largest long long, 9223372036854775807; a sign counts towards
    // the limit. 9999999999999999999 also fits but overflows, and is caught by the ERANGE test
    // below.
    if (text.empty() || text.size() > 19) {
        return std::nullopt;
    }
    std::size_t at = (text[0] == '-' || text[0] == '+') ? 1 : 0;
    if (at == text.size()) {
        return std::nullopt;
    }
    for (std::size_t i = at; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return std::nullopt;
        }
    }
    // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE would
    // otherwise reject a good number.
    errno = 0;
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (errno == ERANGE) {
        return std::nullopt;
    }
    return value;
}

std::string balanceText()
{
    const engine::ValueString* money = DicManager::shareDicManager()->getMoney();
    const std::string text = money ? money->getString() : std::string();
    if (wholeNumber(text)) {
        return text;
    }
    // The label is refreshed on every entry and every "addMoney": one line per damaged text.
    static std::set<std::string> reported;
    if (reported.insert(text).second) {
        engine::log("WARDROBE: the balance \"%s\" is not a number; nothing can be bought", text.c_str());
    }
    return std::string();
}

std::optional<long long> balance()
{
    const std::string text = balanceText();
    // Empty here means the text was refused, so a balance of "0" still gives 0 and not none.
    return text.empty() ? std::nullopt : wholeNumber(text);
}

engine::Sprite* swingFrame(int frame)
{
    // The remainder keeps a running counter in range: frame 4 shows picture 0 again, frame 5
    // picture 1.
    const char* picture =
        WardrobeLayout::kSwingFrames[std::size_t(frame) % WardrobeLayout::kSwingFrames.size()];
    engine::Sprite* sprite = engine::Sprite::create(picture);
    return sprite ? sprite : engine::Sprite::create();
}

std::string languageText(const char* key)
{
    if (const engine::ValueString* text = LocalizedStrings::getStringByKey(key)) {
        return text->getString();
    }
    engine::log("WARDROBE: the language table has no \"%s\"", key);
    return std::string();
}

} // namespace WardrobeKit
