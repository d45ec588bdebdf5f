#pragma once
// Pictures: the list of interface pictures to make. Each module of this folder adds its
// pictures (a name and a function that draws it on a canvas of the size the size table gives
// that name); drawScreens then draws and writes them on several threads. A drawing function
// must touch nothing but its canvas.
#include "content/gen/common/Draw.h"
#include "content/gen/common/Manifest.h"
#include "content/gen/common/Output.h"

#include <functional>
#include <string>
#include <vector>

namespace content::screens {

struct PictureJob {
    std::string name; // asset name; ".jpg" names are written as JPEG
    std::function<void(draw::Canvas&)> draw;
};

using PictureJobs = std::vector<PictureJob>;

void addTitlePictures(PictureJobs& jobs);    // Title.cpp: title, star, logos, launch, tablet frame, flash
void addRoomPictures(PictureJobs& jobs);     // Rooms.cpp: room, masks, frames, time bar, panels of screens
void addButtonPictures(PictureJobs& jobs);   // Buttons.cpp: every button and its pressed form
void addPanelPictures(PictureJobs& jobs);    // Panels.cpp: questions, card, bubbles, pop-ups, award panel
void addBadgePictures(PictureJobs& jobs);    // Badges.cpp: ranks, states, lock, marks, awards, bars
void addWardrobePictures(PictureJobs& jobs); // Wardrobe.cpp: rack, hangers, hooks, price plates, categories
void addTaskIcons(PictureJobs& jobs, const Manifest& manifest);  // TaskIcons.cpp
void addDiaryPages(PictureJobs& jobs, const Manifest& manifest); // DiaryPages.cpp
void addHelpOverlays(PictureJobs& jobs);                         // HelpOverlays.cpp

// The ten tall-phone fillers, written as frames "i500.png" ... "i509.png" of "iphone5Add.plist".
void writeFillerSheet(Output& out);

} // namespace content::screens
