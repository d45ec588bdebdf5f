#pragma once
// AchieveMentType: the state of a diary entry, stored in decimal in "achievement.plist" under the
// entry's number. An entry only moves forward: the achievement check marks it reached, the
// diary marks it awarded when its award is paid. An entry absent from the file is open.
enum AchieveMentType : int {
    AchieveMentTypeNone = 0,    // open: its condition is not met yet
    AchieveMentTypeReached = 1, // reached: the diary offers its award
    AchieveMentTypeAwarded = 2, // the award was taken; final
};
