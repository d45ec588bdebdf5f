// The help overlays point at the real buttons of their screens: every note names a picture of
// its screen, stays on the screen, hides neither another note nor the button it explains, and
// (where the screen has room) no button at all.
#include "content/gen/screens/HelpOverlays.h"
#include "content/gen/screens/Layout.h"

#include <gtest/gtest.h>

using content::draw::Box;
using namespace content::screens;

namespace {

bool overlaps(const Box& a, const Box& b)
{
    return std::min(a.right(), b.right()) > std::max(a.x, b.x) && std::min(a.bottom(), b.bottom()) > std::max(a.y, b.y);
}

const Placement* find(const ScreenLayout& screen, const std::string& picture)
{
    for (const Placement& p : screen.items)
        if (p.picture == picture)
            return &p;
    return nullptr;
}

} // namespace

TEST(HelpOverlays, NotesPointAtPicturesOfTheirScreen)
{
    ASSERT_EQ(helpOverlays().size(), 3u);
    for (const HelpOverlay& help : helpOverlays()) {
        const ScreenLayout& screen = screenLayout(help.screen);
        for (const HelpNote& note : help.notes) {
            if (!note.target.empty()) {
                EXPECT_TRUE(find(screen, note.target))
                    << help.picture << ": " << note.target << " is not on " << help.screen;
            }
            // On the screen, and under the time bar, which the screens draw over the overlay.
            const Box p = note.plate;
            EXPECT_TRUE(p.x >= 0 && p.y >= 60 && p.right() <= 640 && p.bottom() <= 960)
                << help.picture << ": " << note.text;
        }
    }
}

TEST(HelpOverlays, NotesHideNeitherEachOtherNorButtons)
{
    for (const HelpOverlay& help : helpOverlays()) {
        const ScreenLayout& screen = screenLayout(help.screen);
        for (std::size_t i = 0; i < help.notes.size(); ++i)
            for (std::size_t j = i + 1; j < help.notes.size(); ++j)
                EXPECT_FALSE(overlaps(help.notes[i].plate, help.notes[j].plate))
                    << help.picture << ": \"" << help.notes[i].text << "\" and \"" << help.notes[j].text << "\"";
        for (const HelpNote& note : help.notes)
            for (std::size_t k = 0; k < screen.items.size(); ++k) {
                const Placement& p = screen.items[k];
                if (p.role != Role::Button && p.picture != note.target)
                    continue;
                // The task list fills its screen with task cards: notes may lie over other cards,
                // never over the card or badge they explain.
                if (help.screen == "task list" && p.picture.starts_with("R_renwu_") && p.picture != note.target)
                    continue;
                EXPECT_FALSE(overlaps(note.plate, placedBox(screen, k)))
                    << help.picture << ": \"" << note.text << "\" covers " << p.picture;
            }
    }
}
