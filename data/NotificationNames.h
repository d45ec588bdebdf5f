#pragma once
// The names of the notifications screens send each other (engine::NotificationCenter), the one
// place they are spelled, with who posts each, what it carries and who listens.
namespace NotificationNames {

// Posted by the task dialogue when the outfit is submitted; carries the task as a dictionary
// (NTask::revertToDictionary). The main screen stores the worn outfit with the task.
inline constexpr const char* kGetMatch = "GetMatch";
// Posted by the appraisal scene on entry; no payload. The main screen undresses the girl.
inline constexpr const char* kCleanClothes = "CleanClothes";
// Posted when clothes become owned (wardrobe, appraisal, diary); carries a dictionary whose
// kNewClothesFileNameKey holds an array of clothes ids, the first naming the category.
inline constexpr const char* kNewClothes = "newClothes";
inline constexpr const char* kNewClothesFileNameKey = "fileName";
// Posted by the task dialogue when a task is accepted; no payload.
inline constexpr const char* kReceiveTask = "receiveTask";
// Observed by the wardrobe screens to refresh their coin label; nothing posts it.
inline constexpr const char* kAddMoney = "addMoney";
// Posted by the start-up code when the drawing context is re-created; nobody observes it.
inline constexpr const char* kEventComeToForeground = "event_come_to_foreground";

} // namespace NotificationNames
