// Claiming achievements, one by one from the details popup or all at once from the list.
#pragma once

struct Zorv_AchievementDetail;

// Grants the rewards and reports it. False, with nothing done, when it is not claimable.
bool ClaimAchievement(Zorv_AchievementDetail& achievement);

// Once after a claim, or a batch of them: the sound, and the wallet where the scene has one.
void ShowAchievementsClaimed();
