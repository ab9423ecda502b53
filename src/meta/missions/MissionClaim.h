// Claiming missions, one by one from their rows or all at once from the panel.
#pragma once

#include "engine/routines/Routine.h"

struct Zorv_MissionDetail;

// Grants the rewards and has the next missions handed out, which may drop this one from the profile. False, with
// nothing done, when it is not claimable.
bool ClaimMission(Zorv_MissionDetail& mission);

// Shows the reward popup of each level that the player has gained since `oldLevel`, one after another.
Routine ShowLevelsGainedSince(int oldLevel);
