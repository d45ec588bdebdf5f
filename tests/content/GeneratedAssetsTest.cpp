// The generated pictures, sheets and sounds, looked up the way the game looks them up: files
// through the asset search path, frames through the engine's sprite-frame cache (which reads
// the sheets and uploads their pictures to a headless renderer). Every name the game asks for,
// every item's worn, card and icon pictures, and every portrait and voice of the dialogues.
#include "content/gen/common/Manifest.h"
#include "dressing/ClothesPictures.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/Log.h"
#include "platform/base/ValueArray.h"
#include "platform/base/ValueDict.h"
#include "platform/base/ValueString.h"
#include "platform/io/FileUtils.h"
#include "platform/io/PlistReader.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Each test gets its own headless renderer and a freshly loaded manifest, and takes both down
// again. The file search path, the frame cache and the texture cache are process-wide singletons,
// so whatever a test puts into them has to be removed before the next one starts.
class GeneratedAssets : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::FileUtils::shared().setSearchPaths({VESTIRO_ASSET_DIR});
        engine::Renderer::Options options;
        options.backend = engine::Renderer::Backend::Headless;
        options.width = 64;
        options.height = 64;
        std::string error;
        // The renderer has to exist before any test loads a sheet, because loading one uploads its
        // picture. A failed creation ends the set-up here with the renderer's own message.
        renderer_ = engine::Renderer::create(options, &error);
        ASSERT_TRUE(renderer_) << error;
        manifest_ = content::loadManifest(VESTIRO_CONTENT_DIR);
    }

    void TearDown() override
    {
        // Frames, textures and autoreleased objects are let go while the renderer that took the
        // uploads is still alive; it is destroyed only after them.
        engine::SpriteFrameCache::shared().removeSpriteFrames();
        engine::TextureCache::shared().removeAllTextures();
        engine::drainAutoreleasePool();
        renderer_.reset();
        engine::FileUtils::shared().setSearchPaths({});
    }

    // An empty path is how the lookup reports a file that it can't find on the search path.
    static bool exists(const std::string& name)
    {
        return !engine::FileUtils::shared().fullPathForFilename(name).empty();
    }

    // The frames of one sheet alone, so that a frame found is a frame of that sheet.
    static std::set<std::string> framesOf(const std::string& sheet)
    {
        // The cache is shared and would otherwise still hold the frames of the sheet asked for
        // before. The returned set owns copies of the names, so earlier results stay valid after
        // this clearing.
        engine::SpriteFrameCache::shared().removeSpriteFrames();
        std::set<std::string> names;
        // A sheet that doesn't load gives an empty set, so callers report all of its frames as
        // missing instead of stopping.
        if (!engine::SpriteFrameCache::shared().addSpriteFramesWithFile(sheet)) {
            return names;
        }
        // The sheet is read a second time for its list of names, and each name is then asked of
        // the cache. A name that is listed but yields no frame is left out.
        const engine::PlistResult plist = engine::PlistReader::readFile(sheet);
        for (const auto& entry : *plist.dict->dictForKey("frames")) {
            if (engine::SpriteFrameCache::shared().spriteFrameByName(entry.key)) {
                names.insert(entry.key);
            }
        }
        return names;
    }

    std::unique_ptr<engine::Renderer> renderer_;
    content::Manifest manifest_;
};

} // namespace

TEST_F(GeneratedAssets, EveryNameTheGameAsksForExists)
{
    std::ifstream in(std::string(VESTIRO_CONTENT_DIR) + "/required-assets.txt");
    ASSERT_TRUE(in);
    std::string line;
    std::vector<std::string> missing;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        // A line is either a plain file name or "<frame> frame in <sheet>". The separator is 10
        // characters long: in "icon1001.png frame in icon1-hd.plist" it is found at 12, so the
        // frame is the first 12 characters and the sheet starts at 22.
        const std::size_t frame = line.find(" frame in ");
        if (frame == std::string::npos) {
            if (!exists(line)) {
                missing.push_back(line);
            }
        } else if (!framesOf(line.substr(frame + 10)).count(line.substr(0, frame))) {
            missing.push_back(line);
        }
    }
    // The message is evaluated only when the expectation fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing, the first: " << missing.front();
}

TEST_F(GeneratedAssets, EveryItemHasItsWornCardAndIconPictures)
{
    std::vector<std::string> missing;
    for (int category = 1; category <= 8; ++category) {
        // Sheets are loaded once per category rather than once per item, since each call clears
        // the cache and reads the sheet again.
        const std::set<std::string> icons = framesOf("icon" + std::to_string(category) + "-hd.plist");
        // Category 8 has its icons in a second sheet without the "-hd" suffix as well; for the
        // other categories this set stays empty and isn't consulted.
        const std::set<std::string> accessoryIcons = category == 8 ? framesOf("icon8.plist") : std::set<std::string>{};
        for (const content::ClothesItem& item : manifest_.clothes) {
            if (item.category != category) {
                continue;
            }
            std::vector<std::string> pictures;
            if (item.parts == 1) {
                pictures.push_back(item.id + "-hd.png");
            } else {
                // An item of several parts has one picture per part and one more for the whole.
                // With id 4001 and 2 parts these are 4001-1-hd.png, 4001-2-hd.png and
                // 4001quan-hd.png.
                for (int part = 1; part <= item.parts; ++part) {
                    pictures.push_back(item.id + "-" + std::to_string(part) + "-hd.png");
                }
                pictures.push_back(item.id + "quan-hd.png");
            }
            // The game's own rule decides which items need a separate card picture, so the test
            // follows it when it changes.
            if (ClothesPictures::hasOwnCardPicture(item.id)) {
                pictures.push_back("D" + item.id + "-hd.png");
            }
            for (const std::string& picture : pictures) {
                if (!exists(picture)) {
                    missing.push_back(picture);
                }
            }
            const std::string icon = "icon" + item.id + ".png";
            if (!icons.count(icon)) {
                missing.push_back(icon + " in icon" + std::to_string(category) + "-hd.plist");
            }
            if (category == 8 && !accessoryIcons.count(icon)) {
                missing.push_back(icon + " in icon8.plist");
            }
        }
    }
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing, the first: " << missing.front();
}

TEST_F(GeneratedAssets, EveryPortraitAndVoiceOfTheDialoguesExists)
{
    const std::set<std::string> portraits = framesOf("duihuabiaoqing-hd.plist");
    // A set, because the same portrait or voice can be used by many lines and should be counted
    // once.
    std::set<std::string> missing;
    for (const content::TaskDef& task : manifest_.tasks) {
        for (const content::DialogueLine& line : task.lines) {
            const std::string frame = content::portraitFrameFor(line);
            // An empty name means that the line has no portrait, which is allowed; the voice below
            // is treated alike.
            if (!frame.empty() && !portraits.count(frame)) {
                missing.insert(frame);
            }
            const std::string voice = content::voiceFileFor(line);
            if (!voice.empty() && !exists(voice)) {
                missing.insert(voice);
            }
        }
    }
    // These two frames are required whether or not a dialogue line uses them.
    for (const char* first : {"大喵2.png", "苏蓝蓝1.png"}) {
        if (!portraits.count(first)) {
            missing.insert(first);
        }
    }
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing, the first: " << *missing.begin();
}
