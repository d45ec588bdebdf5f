/*
 * Gathers the drawing jobs for the interface pictures, then draws and saves them on up to four
 * threads. Each job's size is checked before a thread starts. The workers share one job index and
 * one failure slot, and the filler sheet and desktop art are written only once every job has
 * succeeded.
 */
#include "content/gen/screens/Screens.h"

#include "content/gen/screens/DesktopArt.h"
#include "content/gen/screens/Pictures.h"
#include "content/gen/screens/Sizes.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace content {

using namespace screens;

void drawScreens(const Manifest& manifest, Output& out)
{
    PictureJobs jobs;
    addTitlePictures(jobs);
    addRoomPictures(jobs);
    addButtonPictures(jobs);
    addPanelPictures(jobs);
    addBadgePictures(jobs);
    addWardrobePictures(jobs);
    addTaskIcons(jobs, manifest);
    addDiaryPages(jobs, manifest);
    addHelpOverlays(jobs);

    // The big pictures first, so that no thread is left with a large one at the end.
    std::stable_sort(jobs.begin(), jobs.end(), [](const PictureJob& a, const PictureJob& b) {
        // A name with no size counts as area 0, so the sort can finish and the check below can
        // report the name.
        const auto sa = pictureSize(a.name), sb = pictureSize(b.name);
        return (sa ? sa->width * sa->height : 0) > (sb ? sb->width * sb->height : 0);
    });
    // The workers dereference the lookup result without a test, so a missing size has to stop the
    // run here.
    for (const PictureJob& job : jobs)
        if (!pictureSize(job.name))
            throw std::runtime_error("screens: no size for " + job.name + " in the size table");

    std::atomic<std::size_t> next{0};
    std::mutex failureMutex;
    std::exception_ptr failure;
    const auto work = [&] {
        // The atomic next++ gives each index to one thread only.
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            try {
                const PictureJob& job = jobs[i];
                const PictureSize size = *pictureSize(job.name);
                draw::Canvas canvas(size.width, size.height);
                job.draw(canvas);
                if (job.name.ends_with(".jpg"))
                    out.writeJpeg(job.name, canvas.surface());
                else
                    out.writePng(job.name, canvas.surface());
            } catch (...) {
                // An exception leaving a pool thread would end the program, so the first is kept
                // and the remaining jobs still run.
                const std::lock_guard lock(failureMutex);
                if (!failure)
                    failure = std::current_exception();
            }
        }
    };
    // hardware_concurrency may return 0, which max raises to 1. The calling thread works too, so 4
    // means three pool threads.
    const unsigned threads = std::max(1u, std::min(4u, std::thread::hardware_concurrency()));
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t)
        pool.emplace_back(work);
    work();
    for (std::thread& t : pool)
        t.join();
    // After the joins no worker can touch failure, so it is read without the lock.
    if (failure)
        std::rethrow_exception(failure);

    writeFillerSheet(out);
    writeDesktopArt(out);
}

} // namespace content
