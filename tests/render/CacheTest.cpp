/*
 * Exercises the two shared caches: textures loaded from picture files, and sprite frames cut from
 * sheets. Each test writes small pictures and sheets, asks a cache for them by name and compares
 * pointers to tell a cached object from a freshly loaded one. Use is judged by references: a
 * RefPtr or a sprite frame keeps a texture in the cache through a cleanup, a bare pointer does
 * not. Failed loads give null or false, and the log is checked for what is reported and how often.
 */
#include "RenderTestSupport.h"

#include "platform/base/Log.h"
#include "platform/render/SpriteFrame.h"

using namespace engine;
using namespace rendertest;

namespace {

using TextureCacheTest = HeadlessTest;

TEST_F(TextureCacheTest, LoadsEachPictureOnceAndLogsAMissingOneOnce)
{
    writePicture("a.png", 4, 4, {255, 0, 0, 255});
    Texture* first = TextureCache::shared().addImage("a.png");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(TextureCache::shared().addImage("a.png"), first);
    EXPECT_EQ(first->fileName(), "a.png");
    EXPECT_EQ(first->contentSize(), Size(4, 4));

    LogCapture log;
    EXPECT_EQ(TextureCache::shared().addImage("gone.png"), nullptr);
    EXPECT_EQ(TextureCache::shared().addImage("gone.png"), nullptr);
    EXPECT_EQ(log.count("gone.png"), 1u);
    // A file that exists but cannot be decoded is treated like a missing one: null and one log
    // line. Neither enters the count, which stays at 1 for a.png.
    writeText("broken.png", "not a picture");
    EXPECT_EQ(TextureCache::shared().addImage("broken.png"), nullptr);
    EXPECT_EQ(log.count("broken.png"), 1u);
    EXPECT_EQ(TextureCache::shared().count(), 1u);
}

TEST_F(TextureCacheTest, RemovingUnusedTexturesKeepsThoseSomebodyHolds)
{
    for (const char* name : {"held.png", "free.png", "frame.png"}) {
        writePicture(name, 4, 4, {0, 0, 255, 255});
    }
    RefPtr<Texture> held = TextureCache::shared().addImage("held.png");
    // The returned pointer is dropped, so the cache alone refers to this texture and the cleanup
    // may take it.
    TextureCache::shared().addImage("free.png");
    RefPtr<SpriteFrame> frame = make<SpriteFrame>(TextureCache::shared().addImage("frame.png"), Rect(0, 0, 2, 2), "f");

    TextureCache::shared().removeUnusedTextures();
    EXPECT_EQ(TextureCache::shared().textureForKey("held.png"), held.get());
    EXPECT_NE(TextureCache::shared().textureForKey("frame.png"), nullptr) << "a sprite frame holds its sheet";
    EXPECT_EQ(TextureCache::shared().textureForKey("free.png"), nullptr);

    // Once both holders let go, the same call that spared these textures has to remove them.
    held.reset();
    frame.reset();
    TextureCache::shared().removeUnusedTextures();
    EXPECT_EQ(TextureCache::shared().count(), 0u);
}

TEST_F(TextureCacheTest, RemovingOneByNameLeavesItsHoldersAWorkingTexture)
{
    writePicture("one.png", 4, 4, {0, 255, 0, 255});
    RefPtr<Texture> held = TextureCache::shared().addImage("one.png");
    TextureCache::shared().removeTextureForKey("one.png");
    EXPECT_EQ(TextureCache::shared().textureForKey("one.png"), nullptr);
    EXPECT_NE(held->handle(), nullptr);
    // The old texture is still alive through "held", so a new one cannot share its address.
    // Different pointers therefore prove a second load.
    EXPECT_NE(TextureCache::shared().addImage("one.png"), held.get()) << "loaded afresh";
}

class SheetTest : public HeadlessTest {
protected:
    // Wraps ready-made frame entries in a complete sheet document. The names and entries are
    // inserted as they are, so they must already be valid XML. The size entry stays 32,16 whatever
    // the picture measures; the 16 by 16 pictures further down load with it all the same.
    void writeSheet(const std::string& name, const std::string& picture, const std::string& frames)
    {
        writeText(name,
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                  "<key>frames</key><dict>" +
                      frames +
                      "</dict>"
                      "<key>metadata</key><dict><key>textureFileName</key><string>" +
                      picture + "</string><key>size</key><string>32,16</string></dict></dict></plist>\n");
    }
    // The rectangle is a text of the form x,y,width,height. It is not checked here, which lets
    // tests pass broken ones.
    static std::string frame(const std::string& name, const std::string& rect)
    {
        return "<key>" + name + "</key><dict><key>rect</key><string>" + rect + "</string></dict>";
    }
};

TEST_F(SheetTest, ReadsEveryFrameWithItsRectangleOnTheSheetPicture)
{
    writePicture("icons.png", 32, 16, {255, 255, 255, 255});
    // The second rectangle ends exactly on the picture's edges, 16 + 16 = 32 across and 4 + 12 =
    // 16 down, and must still count as inside.
    writeSheet("icons.plist", "icons.png", frame("icon1055.png", "0,0,16,16") + frame("大喵2.png", "16,4,16,12"));
    ASSERT_TRUE(SpriteFrameCache::shared().addSpriteFramesWithFile("icons.plist"));
    EXPECT_TRUE(SpriteFrameCache::shared().addSpriteFramesWithFile("icons.plist")) << "a second time is harmless";
    EXPECT_EQ(SpriteFrameCache::shared().count(), 2u);

    SpriteFrame* cat = SpriteFrameCache::shared().spriteFrameByName("大喵2.png");
    ASSERT_NE(cat, nullptr);
    EXPECT_EQ(cat->getRect(), Rect(16, 4, 16, 12));
    EXPECT_EQ(cat->getTexture(), TextureCache::shared().textureForKey("icons.png"));
    EXPECT_EQ(cat->getName(), "大喵2.png");
}

TEST_F(SheetTest, DamagedFramesAreLeftOutAndTheRestKept)
{
    writePicture("icons.png", 32, 16, {255, 255, 255, 255});
    // Each bad entry breaks one rule: 28 + 8 = 36 reaches past the width of 32, letters stand for
    // numbers, a width is negative, a number is missing, and a text stands where a dictionary
    // belongs. The call still succeeds, because one usable frame remains.
    writeSheet("icons.plist", "icons.png",
               frame("good.png", "0,0,8,8") + frame("outside.png", "28,0,8,8") + frame("words.png", "a,b,c,d") +
                   frame("negative.png", "0,0,-4,4") + frame("short.png", "0,0,4") +
                   "<key>nodict.png</key><string>0,0,4,4</string>");
    LogCapture log;
    ASSERT_TRUE(SpriteFrameCache::shared().addSpriteFramesWithFile("icons.plist"));
    EXPECT_EQ(SpriteFrameCache::shared().count(), 1u);
    EXPECT_NE(SpriteFrameCache::shared().spriteFrameByName("good.png"), nullptr);
    for (const char* bad : {"outside.png", "words.png", "negative.png", "short.png", "nodict.png"}) {
        EXPECT_TRUE(log.contains(bad)) << bad;
    }
}

TEST_F(SheetTest, UnusableSheetsAreRefusedAndMissingFramesLoggedOnce)
{
    // Three different failures: this sheet is well formed but its picture does not exist, the next
    // has an array as its root, and absent.plist is never written.
    writeSheet("nopicture.plist", "absent.png", frame("x.png", "0,0,1,1"));
    writeText("garbage.plist", "<plist><array/></plist>");
    LogCapture log;
    EXPECT_FALSE(SpriteFrameCache::shared().addSpriteFramesWithFile("absent.plist"));
    EXPECT_FALSE(SpriteFrameCache::shared().addSpriteFramesWithFile("nopicture.plist"));
    EXPECT_FALSE(SpriteFrameCache::shared().addSpriteFramesWithFile("garbage.plist"));
    EXPECT_EQ(SpriteFrameCache::shared().count(), 0u);

    EXPECT_EQ(SpriteFrameCache::shared().spriteFrameByName("i503.png"), nullptr);
    EXPECT_EQ(SpriteFrameCache::shared().spriteFrameByName("i503.png"), nullptr);
    EXPECT_EQ(log.count("i503.png"), 1u);
}

TEST_F(SheetTest, ALaterSheetReplacesAFrameOfTheSameName)
{
    writePicture("one.png", 16, 16, {255, 0, 0, 255});
    writePicture("two.png", 16, 16, {0, 0, 255, 255});
    writeSheet("one.plist", "one.png", frame("shared.png", "0,0,4,4"));
    writeSheet("two.plist", "two.png", frame("shared.png", "4,4,8,8"));
    ASSERT_TRUE(SpriteFrameCache::shared().addSpriteFramesWithFile("one.plist"));
    ASSERT_TRUE(SpriteFrameCache::shared().addSpriteFramesWithFile("two.plist"));
    // This variable hides the frame() helper from here to the end of the test, so further sheets
    // have to be written above it.
    SpriteFrame* frame = SpriteFrameCache::shared().spriteFrameByName("shared.png");
    ASSERT_NE(frame, nullptr);
    // Texture and rectangle are both checked, since a replacement that changed just one of them
    // would show the wrong part of a picture.
    EXPECT_EQ(frame->getTexture(), TextureCache::shared().textureForKey("two.png"));
    EXPECT_EQ(frame->getRect(), Rect(4, 4, 8, 8));
}

} // namespace

namespace {

TEST_F(TextureCacheTest, PicturesNobodyDrawsAreKeptUpToTheBudgetLeastRecentlyUsedFirst)
{
    TextureCache& cache = TextureCache::shared();
    for (const char* name : {"a.png", "b.png", "c.png", "d.png", "e.png", "held.png"}) {
        writePicture(name, 8, 8, {0, 0, 255, 255}); // 256 bytes of pixels each
    }
    // Room for three unused pictures of 8 x 8 pixels at 4 bytes each, 768 bytes in all.
    cache.setBudget(3 * 256);
    RefPtr<Texture> held = cache.addImage("held.png");
    for (const char* name : {"a.png", "b.png", "c.png"}) {
        // The pointer goes out of scope with each round, so the three pictures become unused in
        // the order a, b, c and fill the budget exactly.
        RefPtr<Texture> shown = cache.addImage(name); // drawn a while, then let go
    }
    EXPECT_EQ(cache.unusedBytes(), 3u * 256);
    // No reference is kept; being asked for is enough to renew the picture. From oldest to
    // freshest the order is now b, c, a.
    cache.addImage("a.png"); // asked for again: now the freshest
    {
        RefPtr<Texture> shown = cache.addImage("d.png");
        EXPECT_EQ(cache.count(), 5u) << "a picture in use does not count against the budget";
    }
    // When d was let go, the unused pictures came to 4 x 256 = 1024 bytes, over the budget of 768.
    // Loading e trims them: b goes, and c, a and d remain.
    RefPtr<Texture> shown = cache.addImage("e.png"); // a new picture: the budget is kept again
    EXPECT_EQ(cache.textureForKey("b.png"), nullptr) << "the least recently used went first";
    for (const char* name : {"a.png", "c.png", "d.png", "e.png", "held.png"}) {
        EXPECT_NE(cache.textureForKey(name), nullptr) << name;
    }
    EXPECT_EQ(cache.unusedBytes(), 3u * 256);
    // All five remaining pictures count here, 1280 bytes, while unusedBytes() above leaves out
    // held.png and e.png, which are in use.
    EXPECT_EQ(cache.cachedBytes(), 5u * 256);
    // Lets go of e.png, so that held.png is the only picture still in use when the budget drops to
    // zero.
    shown.reset();

    // A lower budget takes effect at once, without waiting for the next new picture.
    cache.setBudget(0);
    EXPECT_EQ(cache.count(), 1u);
    EXPECT_EQ(cache.textureForKey("held.png"), held.get()) << "a picture in use is never dropped";
    // The cache is shared, so a budget of zero would otherwise carry over to later users of it.
    cache.setBudget(TextureCache::kDefaultBudget);
}

} // namespace
